// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordsSession.h"

#include "core/AssignmentText.h"
#include "core/PupilName.h"
#include "core/Recorder.h"
#include "core/ServerAddress.h"
#include "core/UserSettings.h"
#include "platform/ScreenFit.h"
#include "records/ModuleLoader.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace records {
namespace {

std::int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace

QString rememberedPupil()
{
    return platform::UserSettings::pupil();
}

void rememberPupil(const QString& name)
{
    platform::UserSettings::setPupil(name);
}

namespace {

// Gives `window` the size it asks for, never larger than the screen at
// `point` with room for its frame.
void sizeToScreen(QWidget* window, const QPoint& point)
{
    const QRect area = platform::availableAreaAt(point);
    window->resize(window->sizeHint().boundedTo(area.size() - QSize(16, 48)));
}

}  // namespace

QString rememberedClassServer()
{
    const QString address = platform::UserSettings::classServer();
    // Only an address is taken, never a file name someone wrote there.
    if (!isServerAddress(address))
        return QString();
    // The class chosen last, or the one the presets name, kept apart from
    // the server so that a server the school locks still lets the class
    // be chosen.
    QString error;
    const std::optional<ServerAddress> server = parseServerAddress(address, error);
    const QString className = platform::UserSettings::className();
    return server && server->className.isEmpty() && !className.isEmpty() ? withClassName(address, className) : address;
}

void rememberClassServer(const QString& address)
{
    QString error;
    const std::optional<ServerAddress> server = parseServerAddress(address, error);
    if (!server) {
        platform::UserSettings::setClassServer(address);
        return;
    }
    platform::UserSettings::setClassServer(withClassName(address, QString()));
    platform::UserSettings::setClassName(server->className);
}

namespace {

// An address as kept in the settings: as shown, without any password.
QString addressKey(const QString& address)
{
    QString error;
    const std::optional<ServerAddress> server = parseServerAddress(address, error);
    return server ? server->shown() : QString();
}

}  // namespace

bool isTeacherAt(const QString& address)
{
    const QString key = addressKey(address);
    return !key.isEmpty() && platform::UserSettings::teacherServer() == key;
}

void rememberTeacherRole(const QString& address, bool teacher)
{
    const QString key = addressKey(address);
    if (teacher)
        platform::UserSettings::setTeacherServer(key);
    else if (isTeacherAt(address))
        platform::UserSettings::setTeacherServer(QString());
}

RecordsSession::RecordsSession(Setup setup)
    : QObject(setup.mainWindow)
    , setup_(std::move(setup))
{
}

RecordsSession::~RecordsSession()
{
    // A problem half-written when the program closes is recorded as left,
    // and a pupil signed in signs out (the windows that would show it are
    // going: nothing is told).
    if (recorder_)
        recorder_->finish();
    if (signedIn_ && store_)
        store_->signOut(pupil_);
}

bool RecordsSession::openStore()
{
    if (store_)
        return true;
    QString error;
    if (!module_)
        module_ = loadModule(error);
    if (module_) {
        const QString file = setup_.recordsLocation.isEmpty() ? defaultDatabaseFile() : setup_.recordsLocation;
        store_ = setup_.openStore ? setup_.openStore(file, error) : module_->open(file, error);
        // One tutor writes a pupil's records at a time.
        if (store_ && !store_->claim(error))
            store_.reset();
    }
    if (!store_) {
        tell(tr("Records cannot be kept: %1\n\nThe tutor goes on without keeping records.").arg(error));
        return false;
    }
    // A class server out of reach is said once a run, in one quiet line a
    // child can read (no box, no driver's words: those go to standard
    // error); the records wait on this computer until it is back.
    store_->setTroubleHandler([this](const QString& trouble) {
        // Everything that waited has been sent: the line goes.
        if (trouble.isEmpty()) {
            if (serverTroubleShown_ && setup_.note)
                setup_.note(QString());
            serverTroubleShown_ = false;
            return;
        }
        std::fprintf(stderr, "zembrisk: %s\n", qPrintable(trouble));
        if (serverTroubleShown_)
            return;
        serverTroubleShown_ = true;
        if (setup_.note)
            setup_.note(tr("Your work is saved on this computer and will be sent later."));
    });
    store_->setRoleHandler([this, address = store_->classServer()](bool teacher) {
        rememberTeacherRole(address, teacher);
        if (setup_.roleChanged)
            setup_.roleChanged();
    });
    return true;
}

void RecordsSession::choosePupil(const QString& name)
{
    if (name.isEmpty()) {
        signOut();
        setPupil(QString());
        rememberPupil(QString());
        return;
    }
    // A name from anywhere (the command line, the dialog, the settings file
    // or an administrator's preset) passes the rules a typed name does: one
    // that fails names no pupil, so that it never reaches the records.
    const QString normal = normalPupilName(name);
    if (const QString problem = whyNameIsRefused(normal); !problem.isEmpty()) {
        tell(QCoreApplication::translate("records", "No pupil is chosen: %1").arg(problem));
        return;
    }
    if (!openStore())
        return;
    // A teacher's own computer (its role connected as a teacher's before)
    // needs no code: the server gives the teacher's role its rights.
    if (store_->signsIn() && !isTeacherAt(store_->classServer())) {
        // The pupil before signs out, whoever signs in next.
        signOut();
        module_->signIn(*store_, normal, setup_.mainWindow,
                        [this](const QString& signedIn) { pupilSignedIn(signedIn); });
        return;
    }
    QString error;
    const std::optional<QString> spelt = store_->addPupil(normal, error);
    if (!spelt) {
        tell(error);
        return;
    }
    setPupil(*spelt);
    rememberPupil(*spelt);
}

void RecordsSession::pupilSignedIn(const QString& name)
{
    // A pupil who signs in is not signed in again by the next start.
    signedIn_ = true;
    setPupil(name);
    rememberPupil(QString());
    if (!idleSignOut_) {
        idleSignOut_ = new QTimer(this);
        idleSignOut_->setObjectName(QStringLiteral("idleSignOut"));
        idleSignOut_->setSingleShot(true);
        connect(idleSignOut_, &QTimer::timeout, this, &RecordsSession::signOut);
        QCoreApplication::instance()->installEventFilter(this);
    }
    idleSignOut_->start(std::chrono::minutes(platform::UserSettings::signOutMinutes()));
}

void RecordsSession::signOut()
{
    if (!signedIn_)
        return;
    signedIn_ = false;
    if (idleSignOut_)
        idleSignOut_->stop();
    const QString pupil = pupil_;
    setPupil(QString());
    if (store_)
        store_->signOut(pupil);
}

bool RecordsSession::eventFilter(QObject* watched, QEvent* event)
{
    // A key or a click anywhere keeps the pupil signed in.
    if (signedIn_ && idleSignOut_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
        idleSignOut_->start(std::chrono::minutes(platform::UserSettings::signOutMinutes()));
    return QObject::eventFilter(watched, event);
}

void RecordsSession::openPupilDialog()
{
    // Closed to send the records elsewhere, the dialog opens again on the
    // pupils there.
    for (;;) {
        if (!openStore())
            return;
        const PupilChoice choice = module_->choosePupil(*store_, pupil_, setup_.mainWindow);
        if (choice.pupil)
            choosePupil(*choice.pupil);
        if (!choice.database || !useDatabase(*choice.database))
            return;
    }
}

bool RecordsSession::useDatabase(const QString& database)
{
    // The work so far belongs where it was begun.
    if (recorder_)
        recorder_->finish();
    const QString before = setup_.recordsLocation;
    progress_.reset();
    classWindow_.reset();
    store_.reset();
    serverTroubleShown_ = false;
    writeFailureShown_ = false;
    readFailureShown_ = false;
    setup_.recordsLocation = database;
    if (!openStore()) {
        setup_.recordsLocation = before;
        return false;
    }
    rememberClassServer(database);
    Q_EMIT databaseChanged(database);
    // The pupil goes on with the records kept in the new place; on a
    // school's computer, once they sign in there.
    if (!pupil_.isEmpty() && store_->signsIn()) {
        signedIn_ = false;
        setPupil(QString());
        rememberPupil(QString());
    } else if (!pupil_.isEmpty()) {
        QString error;
        if (!store_->addPupil(pupil_, error))
            tell(error);
    }
    return true;
}

void RecordsSession::openProgress()
{
    if (pupil_.isEmpty() || !openStore())
        return;
    if (!progress_) {
        progress_.reset(module_->createProgressWindow(store_, setup_.mainWindow));
        module_->showProgress(progress_.get(), pupil_);
        placeBesideMainWindow(progress_.get());
    }
    module_->showProgress(progress_.get(), pupil_);
    progress_->show();
    progress_->raise();
    progress_->activateWindow();
}

void RecordsSession::openClassWindow(const QString& address, bool alone)
{
    if (classWindow_ && classWindow_->property("address").toString() != address)
        classWindow_.reset();
    if (!classWindow_) {
        QString error;
        if (!module_)
            module_ = loadModule(error);
        if (!module_) {
            tell(tr("The class cannot be shown: %1").arg(error));
            return;
        }
        classWindow_.reset(module_->createClassWindow(address, alone ? nullptr : setup_.mainWindow));
        classWindow_->setProperty("address", address);
        if (alone)
            sizeToScreen(classWindow_.get(), QCursor::pos());
        else
            placeBesideMainWindow(classWindow_.get());
    }
    classWindow_->show();
    classWindow_->raise();
    classWindow_->activateWindow();
}

void RecordsSession::placeBesideMainWindow(QWidget* window)
{
    if (!setup_.mainWindow)
        return;
    sizeToScreen(window, setup_.mainWindow->frameGeometry().center());
    platform::moveBeside(window, setup_.mainWindow);
}

practice::LessonBook* RecordsSession::lessonBook()
{
    return pupil_.isEmpty() || !store_ ? nullptr : &lessonBook_;
}

practice::LessonState RecordsSession::PupilLessonBook::lessonState()
{
    RecordsSession& s = session_;
    if (s.pupil_.isEmpty() || !s.store_)
        return {};
    QString error;
    if (std::optional<practice::LessonState> state = s.store_->lessonState(s.pupil_, error))
        return *state;
    // The pupil goes on from the first lesson, told why.
    s.readFailed(error);
    return {};
}

void RecordsSession::PupilLessonBook::write(
    const std::function<bool(PupilRecords&, const QString& pupil, QString& error)>& what)
{
    RecordsSession& s = session_;
    if (s.pupil_.isEmpty() || !s.store_)
        return;
    // A write that fails is said once for the pupil; the work goes on.
    QString error;
    if (!what(*s.store_, s.pupil_, error) && !s.writeFailureShown_) {
        s.writeFailureShown_ = true;
        s.tell(error);
    }
}

void RecordsSession::PupilLessonBook::markLesson(int lesson, practice::LessonMark mark)
{
    write([&](PupilRecords& store, const QString& pupil, QString& error) {
        return store.markLesson(pupil, lesson, mark, nowMs(), error);
    });
}

std::optional<practice::StepFigures> RecordsSession::PupilLessonBook::stepFigures()
{
    RecordsSession& s = session_;
    if (s.pupil_.isEmpty() || !s.store_)
        return std::nullopt;
    QString error;
    std::optional<practice::StepFigures> figures = s.store_->stepFigures(s.pupil_, error);
    if (!figures)
        s.readFailed(error);
    return figures;
}

practice::ClassParameters RecordsSession::PupilLessonBook::tracingParameters()
{
    RecordsSession& s = session_;
    return s.store_ ? s.store_->tracingParameters() : practice::ClassParameters{};
}

std::vector<practice::Assignment> RecordsSession::PupilLessonBook::openAssignments()
{
    RecordsSession& s = session_;
    std::vector<practice::Assignment> open;
    if (s.pupil_.isEmpty() || !s.store_)
        return open;
    QString error;
    const std::optional<std::vector<practice::Assignment>> all = s.store_->assignments(error);
    if (!all) {
        s.readFailed(error);
        return open;
    }
    for (const practice::Assignment& assignment : *all) {
        if (practice::isOpenFor(assignment, s.pupil_.toStdString()))
            open.push_back(assignment);
    }
    return open;
}

void RecordsSession::PupilLessonBook::markAssignmentTried(std::int64_t assignment,
                                                          const practice::Assignment::Try& tried)
{
    write([&](PupilRecords& store, const QString& pupil, QString& error) {
        return store.markAssignmentTried(pupil, assignment, tried, nowMs(), error);
    });
}

void RecordsSession::PupilLessonBook::markAssignmentDone(std::int64_t assignment)
{
    write([&](PupilRecords& store, const QString& pupil, QString& error) {
        return store.markAssignmentDone(pupil, assignment, nowMs(), error);
    });
}

void RecordsSession::showAnswerSwitchedOn()
{
    if (recorder_)
        recorder_->showAnswerSwitchedOn();
}

void RecordsSession::setPupil(const QString& name)
{
    if (name == pupil_)
        return;
    // The work so far belongs to the pupil who did it.
    if (recorder_)
        recorder_->finish();
    pupil_ = name;
    readFailureShown_ = false;
    if (pupil_.isEmpty()) {
        recorder_.reset();
        if (progress_)
            progress_->close();
    } else if (!recorder_ && setup_.page) {
        Recorder::Hooks hooks;
        hooks.sink = [this](const ProblemRecord& problem) { write(problem); };
        if (setup_.lessonUnderWay)
            hooks.lesson = setup_.lessonUnderWay;
        hooks.now = nowMs;
        hooks.activity = [this](const Activity& activity) {
            if (store_ && !pupil_.isEmpty())
                store_->noteActivity(pupil_, activity);
        };
        recorder_ = std::make_unique<Recorder>(*setup_.page, std::move(hooks));
    }
    if (progress_ && progress_->isVisible() && module_ && !pupil_.isEmpty())
        module_->showProgress(progress_.get(), pupil_);
    // New work from the teacher is told when the pupil sits down, and as it
    // arrives (the queue copies it from the server every half minute).
    workTold_.clear();
    if (!pupil_.isEmpty() && store_ && !store_->classServer().isEmpty()) {
        if (!workWatch_) {
            workWatch_ = new QTimer(this);
            workWatch_->setInterval(30'000);
            connect(workWatch_, &QTimer::timeout, this, &RecordsSession::tellNewWork);
        }
        workWatch_->start();
        QTimer::singleShot(0, this, &RecordsSession::tellNewWork);
    } else if (workWatch_) {
        workWatch_->stop();
    }
    Q_EMIT pupilChanged(pupil_);
}

void RecordsSession::tellNewWork()
{
    QStringList work;
    for (const practice::Assignment& assignment : lessonBook_.openAssignments()) {
        if (workTold_.insert(assignment.id).second)
            work.append(practice::assignmentWork(assignment));
    }
    if (!work.isEmpty() && setup_.note)
        setup_.note(tr("Your teacher has set you new work: %1.").arg(work.join(QStringLiteral("; "))));
}

void RecordsSession::write(const ProblemRecord& problem)
{
    if (!store_ || pupil_.isEmpty())
        return;
    QString error;
    if (!store_->writeProblem(pupil_, problem, error)) {
        // Said once a run: the pupil goes on working either way.
        if (!writeFailureShown_) {
            writeFailureShown_ = true;
            tell(error);
        }
        return;
    }
    if (progress_ && progress_->isVisible())
        module_->showProgress(progress_.get(), pupil_);
}

void RecordsSession::readFailed(const QString& error)
{
    // Said once for the pupil chosen (the lessons are read again and again),
    // and on standard error for whoever looks after the computer.
    std::fprintf(stderr, "zembrisk: the records of %s cannot be read: %s\n", qPrintable(pupil_), qPrintable(error));
    if (readFailureShown_)
        return;
    readFailureShown_ = true;
    tell(QCoreApplication::translate("records",
                                     "The records of %1 cannot be read (%2). Practice goes on without them: the "
                                     "lessons as if from the start, and no work from the teacher.")
             .arg(pupil_, error));
}

void RecordsSession::tell(const QString& message)
{
    // One box, made once and kept: a second message replaces the first.
    if (!messageBox_) {
        messageBox_.reset(
            new QMessageBox(QMessageBox::Warning, setup_.title, QString(), QMessageBox::Ok, setup_.mainWindow));
        messageBox_->setObjectName(QStringLiteral("error"));
        // Messages name pupils and files: shown as typed, never as markup.
        messageBox_->setTextFormat(Qt::PlainText);
    }
    messageBox_->setText(message);
    messageBox_->open();
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RecordsModule.h"
#include "platform/OwnedWindow.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>

class QMessageBox;
class QWidget;

namespace workpage {
class MainFormModel;
}

namespace records {

class Recorder;

// The pupil whose work is recorded, the records database and the windows
// that show it. Made on first use: the database is opened, and the module
// that holds it loaded, only when a pupil is chosen.
class RecordsSession : public QObject {
    Q_OBJECT

public:
    using StoreOpener = std::function<std::unique_ptr<Store>(const QString& location, QString& error)>;
    struct Setup {
        workpage::MainFormModel* page = nullptr;
        QWidget* mainWindow = nullptr;
        // The lesson under way, 0 for none.
        std::function<int()> lessonUnderWay;
        // The records file or a class server's address; empty for the file
        // in the user's data folder.
        QString recordsLocation;
        // Shows a quiet line beside the work page (the explainer's), for what
        // the pupil should know but need not act on.
        std::function<void(const QString&)> note;
        // Told when the class server says whether this computer's role is
        // the teacher's (remembered for the address by then).
        std::function<void()> roleChanged;
        // The caption of the boxes that say what went wrong.
        QString title;
        // Opens the records at a location in place of the records module
        // (tests keep them in memory); empty for the module's.
        StoreOpener openStore;
    };

    explicit RecordsSession(Setup setup);
    ~RecordsSession() override;

    // Chooses `name` (added when new) and remembers the choice for the next
    // run; an empty name chooses no pupil. When the database cannot be opened
    // a message says why and nothing is recorded.
    void choosePupil(const QString& name);
    // On a school's computer the pupil signs in first (the sign-in dialog),
    // and is not remembered for the next run; the pupil signed in signs
    // out: from the menu, when another pupil is chosen, and after some
    // minutes without a key or a click (`[records] signOutMinutes`).
    void signOut();
    // Whether the pupil chosen signed in (and may sign out).
    bool signedIn() const { return signedIn_; }
    // The pupil dialog.
    void openPupilDialog();
    // The Progress window of the chosen pupil.
    void openProgress();
    // The teacher's view of the class on the server at `address`: beside
    // the main window, or on its own when `alone` (nothing else is shown).
    void openClassWindow(const QString& address, bool alone);

    void showAnswerSwitchedOn();
    // The chosen pupil's lesson state, kept in the records; null without a
    // pupil.
    practice::LessonBook* lessonBook();

    QString pupil() const { return pupil_; }

Q_SIGNALS:
    void pupilChanged(const QString& name);
    // Where the records go changed in the pupil dialog (see Setup::recordsLocation).
    void databaseChanged(const QString& database);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Chooses the pupil the sign-in dialog signed in.
    void pupilSignedIn(const QString& name);

    // Loads the module and opens the database unless they are open; false
    // after a message when they cannot be.
    bool openStore();
    void setPupil(const QString& name);
    // Sends the records to `database` from now on, and remembers it for the
    // next run; false after a message when it cannot be opened, and the
    // records stay where they were.
    bool useDatabase(const QString& database);
    // `window` beside the main window, never larger than the screen.
    void placeBesideMainWindow(QWidget* window);
    void write(const ProblemRecord& problem);
    // Tells the pupil, in the quiet line, of work the teacher set that this
    // run has not told of yet (on a class's computer).
    void tellNewWork();
    // Shows `message` in a box that does not hold up the event that
    // called for it (a key press, or the start-up).
    void tell(const QString& message);
    // The pupil's records could not be read for practice (`error` says why).
    void readFailed(const QString& error);

    // The lesson state of the pupil chosen at the time of each call.
    class PupilLessonBook : public practice::LessonBook {
    public:
        explicit PupilLessonBook(RecordsSession& session)
            : session_(session)
        {
        }
        practice::LessonState lessonState() override;
        void markLesson(int lesson, practice::LessonMark mark) override;
        std::optional<practice::StepFigures> stepFigures() override;
        practice::ClassParameters tracingParameters() override;
        std::vector<practice::Assignment> openAssignments() override;
        void markAssignmentDone(std::int64_t assignment) override;
        void markAssignmentTried(std::int64_t assignment, const practice::Assignment::Try& tried) override;

    private:
        // Runs `what` on the chosen pupil's records, telling once when it fails.
        void write(const std::function<bool(PupilRecords&, const QString& pupil, QString& error)>& what);

        RecordsSession& session_;
    };

    Setup setup_;
    PupilLessonBook lessonBook_{*this};
    Module* module_ = nullptr;
    // Shared with the Progress window, which reads it (the windows below,
    // owned here, go first).
    std::shared_ptr<Store> store_;
    std::unique_ptr<Recorder> recorder_;
    platform::OwnedWindow<QWidget> progress_;
    platform::OwnedWindow<QWidget> classWindow_;
    platform::OwnedWindow<QMessageBox> messageBox_;
    QString pupil_;
    // The pupil chosen signed in, and the time without a key that signs
    // them out.
    bool signedIn_ = false;
    QTimer* idleSignOut_ = nullptr;
    bool writeFailureShown_ = false;
    bool readFailureShown_ = false;
    bool serverTroubleShown_ = false;
    // The work told of to the pupil chosen, and the look for new work.
    std::set<std::int64_t> workTold_;
    QTimer* workWatch_ = nullptr;
};

// The pupil chosen last, kept in the user's settings folder.
QString rememberedPupil();
void rememberPupil(const QString& name);
// The class server chosen last in the pupil dialog; empty for none.
QString rememberedClassServer();
void rememberClassServer(const QString& address);
// Whether this computer last connected to the class server at `address` as
// the teacher's role (so "Class..." shows offline too).
bool isTeacherAt(const QString& address);
void rememberTeacherRole(const QString& address, bool teacher);

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
// Records on a class server: the address, the dialogs, and the records on a
// real server when the tests are given one.
#include "../support/ReadReports.h"
#include "../support/SettingsFolders.h"
#include "../support/SimulatedLearner.h"
#include "app/Startup.h"
#include "core/PupilName.h"
#include "core/ServerAddress.h"
#include "core/ViewZoom.h"
#include "forms/MainFormModel.h"
#include "progress/ClassServerDialog.h"
#include "progress/ClassWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/PupilDialog.h"
#include "progress/PupilsDialog.h"
#include "progress/SignInDialog.h"
#include "shell/TfMain.h"
#include "stores/ClassComputerStore.h"
#include "stores/ClassQueue.h"
#include "stores/ConnectionWatch.h"
#include "stores/FileStore.h"
#include "stores/KeptCopy.h"
#include "stores/QueueStore.h"
#include "stores/ServerStore.h"
#include "stores/SqlStore.h"
#include "stores/Tracing.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

#include <utility>
#include <vector>

TEST(ServerAddress, ReadsWhatLibpqNeedsAndRefusesThePassword)
{
    struct Case {
        const char* text;
        bool ok;
        const char* shownOrError;  // shown() when ok, else a part of the message
        const char* options;
    };
    const std::vector<Case> cases = {
        {"postgresql://ada@school.example.org:5433/class4b", true, "ada@school.example.org:5433/class4b", ""},
        {"postgresql://ada@localhost/class", true, "ada@localhost:5432/class", ""},
        {"POSTGRESQL://ada@localhost/class", true, "ada@localhost:5432/class", ""},
        {"Postgres://ada@localhost/class", true, "ada@localhost:5432/class", ""},
        {"postgres://pc07@10.0.0.5:5432/class?sslmode=verify-full&connect_timeout=5", true, "pc07@10.0.0.5:5432/class",
         "sslmode='verify-full';connect_timeout='5'"},
        // A value is one value, whatever it holds: it cannot add a setting.
        {"postgresql://pc01@school/class?application_name=zk%20sslmode=disable", true, "pc01@school:5432/class",
         "application_name='zk sslmode=disable'"},
        {"postgresql://pc01@school/class?application_name=zk%20password=x%20user=teacher", true,
         "pc01@school:5432/class", "application_name='zk password=x user=teacher'"},
        {"postgresql://pc01@school/class?application_name=it's%5Cme", true, "pc01@school:5432/class",
         "application_name='it\\'s\\\\me'"},
        {"postgresql://pc01@school/class?user=teacher", false, "setting user is not one", ""},
        {"postgresql://pc01@school/class?password=x", false, "setting password is not one", ""},
        {"postgresql://pc01@school/class?port=1", false, "setting port is not one", ""},
        {"postgresql://pc01@school/class?sslmode=disable%20host=evil", false, "setting sslmode is not one", ""},
        {"postgresql://pc01@school/class?sslmode=require&sslmode=disable", false, "setting sslmode is not one", ""},
        {"postgresql://pc01@school/class?connect_timeout=5%20options=x", false, "setting connect_timeout is not one",
         ""},
        {"postgresql://pc01@school/class?application_name=a%3Bb", false, "setting application_name is not one", ""},
        {"postgresql://pc01@school/class?application_name=a%0Ab", false, "setting application_name is not one", ""},
        {"postgresql://ada:secret@school/class", false, "may not hold the password", ""},
        {"postgresql://school/class", false, "must name the user", ""},
        {"postgresql://ada@school/", false, "must name the user", ""},
        {"postgresql://ada@school/class?options=-c%20x", false, "setting options is not one", ""},
        {"postgresql://ada@school/class?sslmode=require;host=evil", false, "setting sslmode is not one", ""},
        {"records.sqlite", false, "is not a class server address", ""},
    };
    for (const Case& c : cases) {
        QString error;
        const auto address = records::parseServerAddress(QString::fromLatin1(c.text), error);
        ASSERT_EQ(address.has_value(), c.ok) << c.text << ": " << qPrintable(error);
        if (c.ok) {
            EXPECT_EQ(address->shown(), QString::fromLatin1(c.shownOrError)) << c.text;
            EXPECT_EQ(address->connectOptions, QString::fromLatin1(c.options)) << c.text;
        } else {
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.shownOrError))) << c.text << ": " << qPrintable(error);
        }
    }
}

// The class server of the tests' own, which tests/classserver/check-class-server
// starts: the teacher's address (ZEMBRISK_TEST_SERVER), the two computers'
// (ZEMBRISK_TEST_COMPUTERS) and the script that stops, starts, freezes and
// thaws it (ZEMBRISK_TEST_PG_CLUSTER). Without them every test here is skipped,
// which that script does not allow.
class ClassServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString teacherText = qEnvironmentVariable("ZEMBRISK_TEST_SERVER");
        const QStringList computerTexts
            = qEnvironmentVariable("ZEMBRISK_TEST_COMPUTERS").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (teacherText.isEmpty() || computerTexts.size() != 2
            || qEnvironmentVariableIsEmpty("ZEMBRISK_TEST_PG_CLUSTER"))
            GTEST_SKIP() << "no class server of the tests' own (tests/classserver/check-class-server starts one)";
        QString error;
        teacherAddress = records::parseServerAddress(teacherText, error);
        ASSERT_TRUE(teacherAddress) << qPrintable(error);
        for (const QString& text : computerTexts) {
            const auto address = records::parseServerAddress(text, error);
            ASSERT_TRUE(address) << qPrintable(error);
            computerAddresses.push_back(*address);
        }
    }

    // The teacher's store, which sets up the schema or brings it up to date.
    std::unique_ptr<records::SqlStore> openTeacher()
    {
        QString error;
        auto store = records::ServerStore::open(*teacherAddress, error);
        EXPECT_NE(store, nullptr) << qPrintable(error);
        return store;
    }

    // A connection to the server as its superuser, named `name`, open unless
    // lastError() says why: for what a test sets up that no role may do.
    QSqlDatabase superuser(const QString& name) const
    {
        QSqlDatabase root = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        root.setHostName(teacherAddress->host);
        root.setPort(teacherAddress->port);
        root.setDatabaseName(teacherAddress->database);
        root.setUserName(QStringLiteral("postgres"));
        root.open();
        return root;
    }

    // The teacher's class window, reading the class at once.
    std::unique_ptr<progress::ClassWindow> openClassWindow()
    {
        return std::make_unique<progress::ClassWindow>(
            [this](QString& openError, records::ConnectionWatch&) -> std::unique_ptr<records::Store> {
                return records::ServerStore::open(*teacherAddress, openError);
            },
            teacherAddress->shown(), nullptr);
    }

    // The code the pupil signs in with, given by the teacher of the
    // address's class (the pupil added to it when new); the same code for
    // the same pupil all through the tests, since a new one ends the sign-ins
    // made with the old.
    static std::map<std::pair<QString, QString>, QString>& codeBook()
    {
        static std::map<std::pair<QString, QString>, QString> codes;
        return codes;
    }
    QString codeOf(const QString& pupil, const QString& className = {})
    {
        auto& codes = codeBook();
        const auto key = std::pair(records::pupilNameKey(className), records::pupilNameKey(pupil));
        if (const auto known = codes.find(key); known != codes.end())
            return known->second;
        QString error;
        records::ServerAddress address = *teacherAddress;
        address.className = className;
        auto teacher = records::ServerStore::open(address, error);
        EXPECT_NE(teacher, nullptr) << qPrintable(error);
        if (!teacher)
            return {};
        std::optional<QString> code = teacher->hasPupil(pupil, error) ? teacher->newCode(pupil, error)
                                                                      : teacher->addPupilWithCode(pupil, error);
        EXPECT_TRUE(code) << qPrintable(error);
        return codes[key] = code.value_or(QString());
    }

    // The pupil signs in on the computer, as the sign-in dialog does it.
    ::testing::AssertionResult signIn(records::ClassComputerStore& computer, const QString& pupil)
    {
        const QString code = codeOf(pupil, computer.address().className);
        const records::ServerSignIn answer
            = records::ServerStore::signInAt(records::quickToConnect(computer.address()), pupil, code);
        const records::SignInResult result = computer.settleSignIn(pupil, code, answer);
        if (result.outcome == records::SignInResult::Outcome::SignedIn)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << qPrintable(pupil) << " could not sign in: " << static_cast<int>(result.outcome) << " "
            << qPrintable(result.error) << qPrintable(answer.error);
    }

    // A connection of the computer's role bound to the pupil's new sign-in
    // there, by its session secret (reading and adding) or its offline
    // token (adding alone).
    std::unique_ptr<records::ServerStore> boundAs(const records::ServerAddress& computer, const QString& pupil,
                                                  bool session = true)
    {
        QString error;
        const records::ServerSignIn answer
            = records::ServerStore::signInAt(computer, pupil, codeOf(pupil, computer.className));
        EXPECT_EQ(answer.outcome, records::ServerSignIn::Outcome::SignedIn) << qPrintable(answer.error);
        auto store = records::ServerStore::open(computer, error);
        EXPECT_NE(store, nullptr) << qPrintable(error);
        if (!store)
            return nullptr;
        EXPECT_EQ(store->bind(session ? answer.secret : answer.token, error),
                  session ? QStringLiteral("session") : QStringLiteral("token"))
            << qPrintable(error);
        return store;
    }

    // Types the pupil's code into the sign-in dialog when it shows, as the
    // pupil does, and signs in.
    void typeCodeWhenAsked(const QString& pupil, const QString& className = {})
    {
        const QString code = codeOf(pupil, className);
        auto* look = new QTimer(QCoreApplication::instance());
        QObject::connect(look, &QTimer::timeout, [look, code] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() != QLatin1String("fSignIn") || !top->isVisible())
                    continue;
                look->stop();
                look->deleteLater();
                QTest::keyClicks(top->findChild<QLineEdit*>(QStringLiteral("SignInCode")), code);
                QTest::mouseClick(top->findChild<QPushButton*>(QStringLiteral("SignInButton")), Qt::LeftButton);
                return;
            }
        });
        look->start(20);
    }

    std::optional<records::ServerAddress> teacherAddress;
    std::vector<records::ServerAddress> computerAddresses;
};

// The schema made on an empty database, and records kept there as in a file.
TEST_F(ClassServer, SetsUpTheSchemaAndKeepsRecordsLikeTheFile)
{
    QString error;
    const std::optional<records::ServerAddress>& address = teacherAddress;

    // Neither a computer nor a teacher can use a server the school's
    // administrator has not set up, nor set it up themselves.
    for (const records::ServerAddress& user : {*address, computerAddresses[0]}) {
        EXPECT_EQ(records::ServerStore::open(user, error), nullptr);
        EXPECT_TRUE(error.contains(QLatin1String("not set up"))) << qPrintable(error);
        EXPECT_EQ(records::ServerStore::setUpSchool(user, error), std::nullopt);
        EXPECT_TRUE(error.contains(QLatin1String("cannot be set up"))) << qPrintable(error);
    }
    const auto admin = records::parseServerAddress(qEnvironmentVariable("ZEMBRISK_TEST_ADMIN"), error);
    ASSERT_TRUE(admin) << qPrintable(error);
    const std::optional<QString> done = records::ServerStore::setUpSchool(*admin, error);
    ASSERT_TRUE(done) << qPrintable(error);
    EXPECT_TRUE(done->contains(QLatin1String("are set up"))) << qPrintable(*done);
    // Again: nothing to do but the grants.
    EXPECT_TRUE(records::ServerStore::setUpSchool(*admin, error)) << qPrintable(error);

    // The teacher's first class is named after the database.
    auto store = records::ServerStore::open(*address, error);
    ASSERT_NE(store, nullptr) << qPrintable(error);
    EXPECT_EQ(store->addPupil(QStringLiteral("Ada"), error), QStringLiteral("Ada"));
    EXPECT_EQ(store->addPupil(QStringLiteral("ADA"), error), QStringLiteral("Ada"));  // names ignore case
    EXPECT_EQ(store->addPupil(QStringLiteral("bo"), error), QStringLiteral("bo"));
    EXPECT_EQ(store->pupils(error), (QStringList{QStringLiteral("Ada"), QStringLiteral("bo")}));

    records::ProblemRecord problem;
    problem.multiplicand = "47";
    problem.multiplier = 3;
    problem.startedMs = 1'780'000'000'000;
    problem.solved = true;
    problem.digits = {{1, "firstNumber", 1, 1, true, true, "", problem.startedMs + 1000},
                      {2, "middleNumber", 3, 4, false, true, "forgot-carry", problem.startedMs + 2000},
                      {2, "middleNumber", 4, 4, true, false, "", problem.startedMs + 3000},
                      {3, "lastNumber", 1, 1, true, true, "", problem.startedMs + 4000}};
    problem.uid = "0b7e2a4c-5d1f-4e3a-9c8b-2f6d1e0a7b93";
    problem.practice = "weak";
    ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), problem, error)) << qPrintable(error);
    const std::optional<records::ProblemRecord> kept = store->problemRecord(QString::fromStdString(problem.uid), error);
    ASSERT_TRUE(kept) << qPrintable(error);
    EXPECT_EQ(kept->practice, "weak");
    // The weak steps' figures: first digits only, with the slips behind them.
    const std::optional<practice::StepFigures> figures = store->stepFigures(QStringLiteral("Ada"), error);
    ASSERT_TRUE(figures) << qPrintable(error);
    const practice::CellFigures& middle = figures->at({3, rules::TNumberPosition::middleNumber});
    EXPECT_EQ(std::make_pair(middle.right, middle.count), std::make_pair(0, 1));
    EXPECT_EQ(middle.lastMs, problem.startedMs + 2000);
    EXPECT_EQ(middle.slips, (std::map<rules::Slip, int>{{rules::Slip::ForgotCarry, 1}}));
    EXPECT_EQ(figures->at({3, rules::TNumberPosition::lastNumber}).right, 1);
    // Sent again (a connection lost before the answer came): recorded once.
    ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), problem, error)) << qPrintable(error);
    EXPECT_TRUE(store->markLessonDone(QStringLiteral("Ada"), 2, problem.startedMs, error)) << qPrintable(error);
    EXPECT_TRUE(store->markLessonDone(QStringLiteral("Ada"), 2, problem.startedMs, error)) << qPrintable(error);
    EXPECT_EQ(support::ProblemsAndSolved(*store, QStringLiteral("Ada")), std::make_pair(1, 1));
    EXPECT_EQ(support::LessonsDone(*store, QStringLiteral("Ada")), std::vector<int>{2});
    const auto days = support::ShareByDay(*store, QStringLiteral("Ada"));
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days.front().second.right, 2);
    EXPECT_EQ(days.front().second.count, 3);
    problem.uid.clear();  // a new problem
    EXPECT_FALSE(store->writeProblem(QStringLiteral("Nobody"), problem, error));

    // Opened again, the schema is there and a computer may use it.
    store.reset();
    auto again = records::ServerStore::open(*address, error);
    ASSERT_NE(again, nullptr) << qPrintable(error);
    EXPECT_EQ(support::ProblemsAndSolved(*again, QStringLiteral("ada")), std::make_pair(1, 1));  // as in the file
}

namespace {

// Runs the test cluster script: "stop" or "start" the server of the tests.
bool cluster(const char* action)
{
    const QByteArray script = qgetenv("ZEMBRISK_TEST_PG_CLUSTER");
    const QByteArray folder = qgetenv("ZEMBRISK_TEST_PG_FOLDER");
    const QByteArray command = script + ' ' + action + ' ' + folder + " >/dev/null";
    return !script.isEmpty() && std::system(command.constData()) == 0;
}

// Waits up to `seconds` for the condition, handling the events posted meanwhile.
// The column of the class window's table under `heading`, -1 for none.
int columnHeaded(const QTableWidget& table, const char* heading)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.horizontalHeaderItem(column)->text() == QLatin1String(heading))
            return column;
    }
    return -1;
}

bool eventually(const std::function<bool()>& condition, int seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > seconds * 1000)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    QCoreApplication::processEvents();
    return true;
}

}  // namespace

// A class's records of the release before (one database, its tables the
// teacher's) become one class of a school: every row kept, the class's name
// kept, its teacher the class's teacher and no longer the tables' owner;
// work a computer queued meanwhile arrives in that class.
TEST_F(ClassServer, AClassOfTheReleaseBeforeMovesUpIntoTheSchoolWithEveryRow)
{
    const QString oneClass = qEnvironmentVariable("ZEMBRISK_TEST_ONE_CLASS");
    ASSERT_FALSE(oneClass.isEmpty()) << "tests/classserver/check-class-server loads the release before's records";
    QString error;
    const auto as = [&](const char* role) {
        return records::parseServerAddress(QStringLiteral("postgresql://%1@%2").arg(QLatin1String(role), oneClass),
                                           error)
            .value();
    };
    const auto onServer = [&](const QString& pupil) {
        auto teacher = records::ServerStore::open(as("teacher"), error);
        return teacher ? support::ProblemsAndSolved(*teacher, pupil).first : -1;
    };
    // While the records wait to move up, no pupil signs in on a computer
    // of the class: it says why.
    QTemporaryDir dir;
    auto computer = records::ClassComputerStore::open(as("pc_a"), dir.filePath(QStringLiteral("queue.sqlite")), error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    const records::ServerSignIn early = records::ServerStore::signInAt(as("pc_a"), QStringLiteral("Ada"), "123456");
    EXPECT_EQ(early.outcome, records::ServerSignIn::Outcome::Unreachable);
    EXPECT_TRUE(early.error.contains(QLatin1String("not set up"))) << qPrintable(early.error);
    EXPECT_EQ(computer->settleSignIn(QStringLiteral("Ada"), QStringLiteral("123456"), early).outcome,
              records::SignInResult::Outcome::Unreachable);
    EXPECT_EQ(onServer(QStringLiteral("Ada")), -1);  // the teacher cannot open them either

    // Moved up by the administrator (here the server's superuser, who may
    // act as the teacher and as the school's owner).
    const std::optional<QString> done = records::ServerStore::setUpSchool(as("postgres"), error);
    ASSERT_TRUE(done) << qPrintable(error);
    EXPECT_TRUE(done->contains(QLatin1String("the class 4b keeps its 2 pupils and 5 problems, and teacher is its"
                                             " teacher")))
        << qPrintable(*done);
    // Then Ada signs in with the code her teacher gives her, and works.
    std::optional<QString> code
        = records::ServerStore::open(as("teacher"), error)->newCode(QStringLiteral("Ada"), error);
    ASSERT_TRUE(code) << qPrintable(error);
    const records::SignInResult signedIn = computer->settleSignIn(
        QStringLiteral("Ada"), *code, records::ServerStore::signInAt(as("pc_a"), QStringLiteral("Ada"), *code));
    ASSERT_EQ(signedIn.outcome, records::SignInResult::Outcome::SignedIn) << qPrintable(signedIn.error);
    records::ProblemRecord problem;
    problem.multiplicand = "12";
    problem.multiplier = 4;
    problem.solved = true;
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    problem.digits = {{1, "firstNumber", 8, 8, true, true, "", 1}, {2, "lastNumber", 4, 4, true, true, "", 2}};
    for (int n = 0; n < 2; ++n)
        ASSERT_TRUE(computer->writeProblem(QStringLiteral("Ada"), problem, error)) << qPrintable(error);
    EXPECT_TRUE(eventually([&] { return onServer(QStringLiteral("Ada")) == 5; }, 40))
        << onServer(QStringLiteral("Ada"));
    auto teacher = records::ServerStore::open(as("teacher"), error);
    ASSERT_NE(teacher, nullptr) << qPrintable(error);
    EXPECT_EQ(teacher->className(error).value_or(QString()), QStringLiteral("4b"));
    EXPECT_EQ(teacher->pupils(error), (QStringList{QStringLiteral("Ada"), QStringLiteral("Ben")}));
    EXPECT_EQ(support::ProblemsAndSolved(*teacher, QStringLiteral("Ben")), std::make_pair(2, 2));
    EXPECT_EQ(teacher->assignments(error).value_or(std::vector<practice::Assignment>()).size(), 1u);
    EXPECT_TRUE(teacher->isTeacherRole());
    // The teacher owns nothing now: row-level security holds them too.
    for (const char* statement :
         {"DROP TABLE problems", "ALTER TABLE pupils DISABLE ROW LEVEL SECURITY", "CREATE TABLE public.mine (x int)"}) {
        QSqlQuery query(teacher->database());
        EXPECT_FALSE(query.exec(QString::fromLatin1(statement))) << statement;
    }
}

// The queue: problems written while the server is away are kept on the
// computer and sent, each once, when it is back; the pupil is told once.
TEST_F(ClassServer, ProblemsWrittenWhileTheServerIsAwayArriveOnceWhenItIsBack)
{
    QString error;
    const std::optional<records::ServerAddress>& address = teacherAddress;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    const auto onServer = [&teacher] { return support::ProblemsAndSolved(*teacher, QStringLiteral("Cy")).first; };

    QTemporaryDir dir;
    auto computer = records::ClassComputerStore::open(*address, dir.filePath(QStringLiteral("queue.sqlite")), error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    int troubles = 0;
    int allSent = 0;  // told once what waited has been sent
    computer->setTroubleHandler([&](const QString& trouble) { ++(trouble.isEmpty() ? allSent : troubles); });
    ASSERT_TRUE(signIn(*computer, QStringLiteral("Cy")));
    records::ProblemRecord problem;
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    problem.multiplicand = "5";
    problem.multiplier = 2;
    problem.solved = true;
    problem.digits = {{1, "firstNumber", 0, 0, true, true, "", 1}, {2, "lastNumber", 1, 1, true, true, "", 2}};
    ASSERT_TRUE(computer->writeProblem(QStringLiteral("Cy"), problem, error)) << qPrintable(error);
    EXPECT_TRUE(eventually([&] { return onServer() == 1; }, 10));

    teacher.reset();
    ASSERT_TRUE(cluster("stop"));
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(computer->writeProblem(QStringLiteral("Cy"), problem, error)) << qPrintable(error);
    EXPECT_TRUE(computer->markLessonDone(QStringLiteral("Cy"), 1, 5, error)) << qPrintable(error);
    // The lesson state goes the same way: a lesson started, then passed.
    EXPECT_TRUE(computer->markLesson(QStringLiteral("Cy"), 2, practice::LessonMark::Started, 6, error));
    EXPECT_TRUE(computer->markLesson(QStringLiteral("Cy"), 2, practice::LessonMark::Passed, 7, error));
    EXPECT_TRUE(eventually([&] { return troubles > 0; }, 10));
    EXPECT_EQ(support::ProblemsAndSolved(*computer, QStringLiteral("Cy")).first, 4);  // all here, on the computer

    ASSERT_TRUE(cluster("start"));
    teacher = records::ServerStore::open(*address, error);
    ASSERT_NE(teacher, nullptr) << qPrintable(error);
    EXPECT_TRUE(eventually(
        [&] {
            const std::optional<practice::LessonState> state = teacher->lessonState(QStringLiteral("Cy"), error);
            return onServer() == 4 && state && state->passed == std::vector<int>{2};
        },
        40));
    const std::optional<practice::LessonState> state = teacher->lessonState(QStringLiteral("Cy"), error);
    ASSERT_TRUE(state) << qPrintable(error);
    EXPECT_EQ(state->done, (std::vector<int>{1, 2}));
    EXPECT_EQ(state->current, 2);
    EXPECT_EQ(troubles, 1);
    EXPECT_TRUE(eventually([&] { return allSent == 1; }, 10));
    QElapsedTimer closing;
    closing.start();
    computer.reset();
    EXPECT_LT(closing.elapsed(), 3000);
    EXPECT_EQ(onServer(), 4);
}

// One pupil is one pupil on the computer and on the server: names that
// differ in case, width or invisible joiners are one, by the same key on
// both; the key is the server's own, whatever a computer writes.
TEST_F(ClassServer, NamesOfOneKeyAreOnePupilOnTheComputerAndTheServer)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    QTemporaryDir dir;
    auto computer
        = records::ClassComputerStore::open(computerAddresses[0], dir.filePath(QStringLiteral("q.sqlite")), error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    records::ProblemRecord problem;
    problem.multiplicand = "3";
    problem.multiplier = 2;
    problem.solved = true;
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    problem.digits = {{1, "firstNumber", 6, 6, true, true, "", 1}};
    const struct {
        QString first;
        QStringList same;
    } cases[] = {
        {QStringLiteral("\u00C9milie"), {QStringLiteral("\u00E9milie"), QStringLiteral("\u00C9MILIE")}},
        {QStringLiteral("Adele"), {QStringLiteral("\uFF21\uFF44\uFF45\uFF4C\uFF45"), QStringLiteral("A\u200Ddele")}},
    };
    for (const auto& c : cases) {
        for (const QString& name : QStringList{c.first} + c.same) {
            ASSERT_TRUE(signIn(*computer, name));
            EXPECT_EQ(computer->addPupil(name, error), c.first) << qPrintable(name) << qPrintable(error);
            EXPECT_EQ(teacher->addPupil(name, error), c.first) << qPrintable(name) << qPrintable(error);
            ASSERT_TRUE(computer->writeProblem(name, problem, error)) << qPrintable(error);
            problem.uid.clear();
        }
        const int problems = static_cast<int>(c.same.size()) + 1;
        EXPECT_TRUE(eventually([&] { return support::ProblemsAndSolved(*teacher, c.first).first == problems; }, 20))
            << qPrintable(c.first);
        EXPECT_EQ(support::ProblemsAndSolved(*computer, c.same.back()).first, problems);
    }
    // The server keys a name itself.
    QSqlQuery key(teacher->database());
    ASSERT_TRUE(key.exec(QStringLiteral("SELECT count(*) FROM pupils WHERE name_key = 'adele'")) && key.next());
    EXPECT_EQ(key.value(0).toInt(), 1);
    const auto direct = records::ServerStore::open(computerAddresses[0], error);
    ASSERT_NE(direct, nullptr) << qPrintable(error);
    QSqlQuery forged(direct->database());
    EXPECT_FALSE(forged.exec(QStringLiteral("INSERT INTO pupils (name, name_key) VALUES ('Zed', 'adele')")));
}

// One entry the server refuses for what it holds (a name or a lesson its
// checks refuse, whatever put it in the queue) never holds back the others:
// it is set aside in the queue with the server's reason, the rest is sent,
// and another version of the program tries it again.
TEST_F(ClassServer, AnEntryTheServerRefusesIsSetAsideAndTheRestIsSent)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    QTemporaryDir dir;
    const QString queue = dir.filePath(QStringLiteral("queue.sqlite"));
    auto computer = records::ClassComputerStore::open(computerAddresses[0], queue, error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    ASSERT_TRUE(signIn(*computer, QStringLiteral("Flo")));
    // Queued ahead of Flo's work, as a hand-edited settings file or an older
    // program could have queued them.
    {
        QSqlQuery poison(computer->database());
        for (const char* entry : {"('lesson', '=Poison', 1, 5)", "('lesson', 'Flo', 100, 5)",
                                  "('lesson', 'Flo', 1, 9223372036854775807)"}) {
            ASSERT_TRUE(poison.exec(QStringLiteral("INSERT INTO outbox (kind, pupil, lesson, done_ms) VALUES ")
                                    + QLatin1String(entry)))
                << qPrintable(poison.lastError().text());
        }
    }
    records::ProblemRecord problem;
    problem.multiplicand = "21";
    problem.multiplier = 4;
    problem.solved = true;
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    problem.digits = {{1, "firstNumber", 4, 4, true, true, "", 1}, {2, "lastNumber", 8, 8, true, true, "", 2}};
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(computer->writeProblem(QStringLiteral("Flo"), problem, error)) << qPrintable(error);
    ASSERT_TRUE(computer->markLessonDone(QStringLiteral("Flo"), 2, problem.startedMs, error)) << qPrintable(error);
    EXPECT_TRUE(eventually(
        [&] {
            return support::ProblemsAndSolved(*teacher, QStringLiteral("Flo")).first == 3
                && support::LessonsDone(*teacher, QStringLiteral("Flo")) == std::vector<int>{2};
        },
        20));
    EXPECT_TRUE(eventually([&] { return computer->setAsideCount(QString()) == 3; }, 10));
    EXPECT_EQ(computer->setAsideCount(QStringLiteral("Flo")), 2);
    EXPECT_FALSE(teacher->hasPupil(QStringLiteral("=Poison"), error));
    // The class window counts them, as the computer told the server.
    EXPECT_TRUE(eventually([&] { return teacher->setAsideOnComputers(error).value_or(0) == 3; }, 10));
    computer.reset();

    // Kept with the reasons, and queued again by another version.
    const QString connection = QStringLiteral("set-aside-check");
    {
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        file.setDatabaseName(queue);
        ASSERT_TRUE(file.open());
        QSqlQuery query(file);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT set_aside FROM outbox ORDER BY seq")));
        int kept = 0;
        while (query.next()) {
            EXPECT_FALSE(query.value(0).toString().isEmpty());
            ++kept;
        }
        EXPECT_EQ(kept, 3);
        EXPECT_TRUE(records::firstQueued(file, 50).empty());
        const QString version = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(version + QStringLiteral(".1"));
        EXPECT_TRUE(records::prepareQueue(file, error)) << qPrintable(error);
        QCoreApplication::setApplicationVersion(version);
        EXPECT_EQ(records::firstQueued(file, 50).size(), 3u);
    }
    QSqlDatabase::removeDatabase(connection);
}

// The computers of a class add records under their own roles for the pupil
// signed in there, and read that pupil's alone, from whichever computer;
// a computer's role alone reads no pupil's records and adds nothing; neither
// they nor anyone else but the teacher change or remove any.
TEST_F(ClassServer, ComputersAddTheirOwnRecordsReadEveryOneAndChangeNone)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);

    records::ProblemRecord problem;
    problem.multiplicand = "3";
    problem.multiplier = 3;
    problem.solved = true;
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    problem.digits = {{1, "firstNumber", 9, 9, true, true, "", 1}};
    // Without a sign-in a computer reads nothing of any pupil's and adds nothing.
    const auto alone = records::ServerStore::open(computerAddresses[0], error);
    ASSERT_NE(alone, nullptr) << qPrintable(error);
    ASSERT_FALSE(codeOf(QStringLiteral("Dee")).isEmpty());
    for (const char* table : {"pupils", "problems", "digits", "lessons_done", "lesson_marks", "activity", "assignments",
                              "assignment_pupils", "assignments_done", "cell_counts"}) {
        QSqlQuery count(alone->database());
        ASSERT_TRUE(count.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))) && count.next())
            << table << ": " << qPrintable(count.lastError().text());
        EXPECT_EQ(count.value(0).toInt(), 0) << table;
    }
    EXPECT_FALSE(alone->writeProblem(QStringLiteral("Dee"), problem, error));
    EXPECT_FALSE(alone->addPupil(QStringLiteral("Mallory"), error));
    problem.uid.clear();
    std::vector<std::unique_ptr<records::ServerStore>> stores;
    for (const records::ServerAddress& address : computerAddresses) {
        stores.push_back(boundAs(address, QStringLiteral("Dee")));
        ASSERT_NE(stores.back(), nullptr);
        ASSERT_TRUE(stores.back()->writeProblem(QStringLiteral("Dee"), problem, error)) << qPrintable(error);
        problem.uid.clear();
        ASSERT_TRUE(stores.back()->markLessonDone(QStringLiteral("Dee"), 1, problem.startedMs, error))
            << qPrintable(error);
    }
    // Signed in as Dee, a computer reads and writes no one else's rows.
    ASSERT_FALSE(codeOf(QStringLiteral("Eli")).isEmpty());
    EXPECT_FALSE(stores[0]->writeProblem(QStringLiteral("Eli"), problem, error));
    problem.uid.clear();
    QSqlQuery others(stores[0]->database());
    ASSERT_TRUE(
        others.exec(QStringLiteral("SELECT (SELECT count(*) FROM pupils WHERE name <> 'Dee'), (SELECT count(*)"
                                   " FROM problems p JOIN pupils u ON u.id = p.pupil_id WHERE u.name <> 'Dee')"))
        && others.next());
    EXPECT_EQ(others.value(0).toInt() + others.value(1).toInt(), 0);
    // Every computer sees both problems, as the teacher does, each tagged
    // with the computer it came from.
    EXPECT_EQ(support::ProblemsAndSolved(*stores[0], QStringLiteral("Dee")), std::make_pair(2, 2));
    EXPECT_EQ(support::ProblemsAndSolved(*stores[1], QStringLiteral("Dee")), std::make_pair(2, 2));
    EXPECT_EQ(support::ProblemsAndSolved(*teacher, QStringLiteral("Dee")), std::make_pair(2, 2));
    QSqlQuery tags(teacher->database());
    ASSERT_TRUE(tags.exec(QStringLiteral("SELECT DISTINCT computer FROM problems p JOIN pupils u ON u.id = p.pupil_id"
                                         " WHERE u.name = 'Dee' ORDER BY computer")));
    QStringList tagged;
    while (tags.next())
        tagged.append(tags.value(0).toString());
    EXPECT_EQ(tagged, (QStringList{QStringLiteral("pc_a"), QStringLiteral("pc_b")}));

    // The teacher's view: a line per pupil, and the class's CSV with the
    // computer of each row; a computer's CSV holds the pupil's rows from every computer.
    const std::vector<records::PupilSummary> summary = support::ClassSummary(*teacher);
    const auto dee = std::find_if(summary.begin(), summary.end(),
                                  [](const records::PupilSummary& row) { return row.name == QLatin1String("Dee"); });
    ASSERT_NE(dee, summary.end()) << qPrintable(error);
    EXPECT_EQ(dee->lessonsDone, 1);
    EXPECT_EQ(dee->firstDigits.right, 2);
    EXPECT_EQ(dee->firstDigits.count, 2);
    // The whole class's map adds up every pupil's.
    int firstStepsTimesThree = 0;
    for (const records::PupilSummary& row : summary)
        firstStepsTimesThree += support::MasteryOf(*teacher, row.name)[3][0].count;
    EXPECT_EQ(support::MasteryOf(*teacher, QString())[3][0].count, firstStepsTimesThree);
    EXPECT_GE(firstStepsTimesThree, 2);

    // The teacher's window shows the same: Dee's line, and her map.
    auto window = openClassWindow();
    QSignalSpy read(window.get(), &progress::ClassWindow::finished);
    ASSERT_TRUE(read.wait(10000));
    const auto* pupils = window->findChild<QTableWidget*>(QStringLiteral("PupilTable"));
    const auto deeRow = pupils->findItems(QStringLiteral("Dee"), Qt::MatchExactly);
    ASSERT_EQ(deeRow.size(), 1);
    EXPECT_EQ(pupils->item(deeRow.front()->row(), columnHeaded(*pupils, "Lessons done"))->text(), QStringLiteral("1"));
    EXPECT_EQ(pupils->item(deeRow.front()->row(), columnHeaded(*pupils, "Right first digits"))->text(),
              QStringLiteral("100% of 2"));
    EXPECT_EQ(pupils->rowCount(), static_cast<int>(summary.size()));
    auto* mapOf = window->findChild<QComboBox*>(QStringLiteral("MapOf"));
    mapOf->setCurrentIndex(mapOf->findText(QStringLiteral("Dee")));
    ASSERT_TRUE(read.wait(10000));  // a pupil's map is read when shown
    EXPECT_EQ(window->findChild<QTableWidget*>(QStringLiteral("MasteryMap"))->item(3, 0)->text(),
              QStringLiteral("100% of 2"));
    QTemporaryDir dir;
    const QString classCsv = dir.filePath(QStringLiteral("class.csv"));
    ASSERT_TRUE(teacher->exportClassCsv(classCsv, error)) << qPrintable(error);
    QFile classFile(classCsv);
    ASSERT_TRUE(classFile.open(QIODevice::ReadOnly));
    const QByteArray classText = classFile.readAll();
    EXPECT_TRUE(classText.startsWith("pupil,time,multiplicand,multiplier,position,kind,typed,expected,right,slip,"
                                     "computer\r\n"));
    EXPECT_TRUE(classText.contains(",3,3,1,firstNumber,9,9,yes,,pc_a\r\n")) << classText.constData();
    EXPECT_TRUE(classText.contains(",3,3,1,firstNumber,9,9,yes,,pc_b\r\n")) << classText.constData();
    const QString ownCsv = dir.filePath(QStringLiteral("own.csv"));
    ASSERT_TRUE(stores[0]->exportCsv(QStringLiteral("Dee"), ownCsv, error)) << qPrintable(error);
    QFile ownFile(ownCsv);
    ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(ownFile.readAll().count("\r\n"), 3);  // the header and the pupil's digit from each computer

    // No computer changes or removes a record, its own or another's.
    for (const char* statement :
         {"UPDATE problems SET solved = 0", "DELETE FROM digits", "DELETE FROM problems",
          "UPDATE pupils SET name = 'x'", "DELETE FROM lessons_done", "DELETE FROM lesson_marks",
          "UPDATE schema_version SET version = 99", "DROP TABLE problems"}) {
        QSqlQuery change(stores[0]->database());
        EXPECT_FALSE(change.exec(QString::fromLatin1(statement))) << statement;
        EXPECT_TRUE(change.lastError().text().contains(QLatin1String("permission denied"))
                    || change.lastError().text().contains(QLatin1String("must be owner")))
            << statement << ": " << qPrintable(change.lastError().text());
    }
    // Nor may it write a record in another computer's name.
    QSqlQuery forged(stores[0]->database());
    EXPECT_FALSE(forged.exec(QStringLiteral("INSERT INTO problems (pupil_id, multiplicand, multiplier, started_ms,"
                                            " answer_shown, seconds, solved, uid, computer)"
                                            " SELECT id, '1', 1, 0, 0, 0, 1, 'forged', 'pc_b' FROM pupils LIMIT 1")));
    EXPECT_EQ(support::ProblemsAndSolved(*teacher, QStringLiteral("Dee")), std::make_pair(2, 2));

    // Bound by the offline token, a computer adds the pupil's work of the
    // sign-in's window and reads none of their digits.
    const auto byToken = boundAs(computerAddresses[0], QStringLiteral("Dee"), false);
    ASSERT_NE(byToken, nullptr);
    EXPECT_TRUE(byToken->writeProblem(QStringLiteral("Dee"), problem, error)) << qPrintable(error);
    problem.uid.clear();
    QSqlQuery tokenReads(byToken->database());
    ASSERT_TRUE(tokenReads.exec(QStringLiteral("SELECT count(*) FROM digits")) && tokenReads.next());
    EXPECT_EQ(tokenReads.value(0).toInt(), 0);
    records::ProblemRecord early = problem;
    early.startedMs -= 24LL * 60 * 60 * 1000;  // before the sign-in
    EXPECT_FALSE(byToken->writeProblem(QStringLiteral("Dee"), early, error));
    EXPECT_EQ(support::ProblemsAndSolved(*teacher, QStringLiteral("Dee")), std::make_pair(3, 3));
}

// A pupil's work done on one computer of the class shows on another (its
// Progress and lesson state read the copy there, offline too); each
// computer learns whether its role is the teacher's.
// A computer keeps the records of the pupils chosen on it, read from the
// server, and no one else's; it drops a pupil's copy once the pupil has not
// been chosen there for a while, or once the teacher took the pupil out of
// the class, and never what still waits to be sent.
TEST_F(ClassServer, APupilsRecordsFollowThemToTheComputersTheyAreChosenOn)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    QTemporaryDir dir;
    auto first
        = records::ClassComputerStore::open(computerAddresses[0], dir.filePath(QStringLiteral("a.sqlite")), error);
    ASSERT_NE(first, nullptr) << qPrintable(error);
    ASSERT_TRUE(signIn(*first, QStringLiteral("Ida")));
    ASSERT_TRUE(signIn(*first, QStringLiteral("Jo")));
    records::ProblemRecord problem;
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    problem.multiplicand = "21";
    problem.multiplier = 4;
    problem.solved = true;
    problem.digits = {{1, "firstNumber", 5, 4, false, true, "forgot-odd-five", 1},
                      {1, "firstNumber", 4, 4, true, false, "", 2},
                      {2, "lastNumber", 8, 8, true, true, "", 3}};
    ASSERT_TRUE(first->writeProblem(QStringLiteral("Ida"), problem, error)) << qPrintable(error);
    ASSERT_TRUE(first->writeProblem(QStringLiteral("Jo"), problem, error)) << qPrintable(error);
    ASSERT_TRUE(first->markLesson(QStringLiteral("Ida"), 3, practice::LessonMark::Started,
                                  QDateTime::currentMSecsSinceEpoch(), error));
    ASSERT_TRUE(first->markLesson(QStringLiteral("Ida"), 3, practice::LessonMark::Passed,
                                  QDateTime::currentMSecsSinceEpoch(), error));
    ASSERT_TRUE(eventually(
        [&] {
            const std::optional<practice::LessonState> state = teacher->lessonState(QStringLiteral("Ida"), error);
            return state && state->passed == std::vector<int>{3}
            && support::ProblemsAndSolved(*teacher, QStringLiteral("Jo")).first == 1;
        },
        10));

    std::vector<bool> roles;
    auto second
        = records::ClassComputerStore::open(computerAddresses[1], dir.filePath(QStringLiteral("b.sqlite")), error);
    ASSERT_NE(second, nullptr) << qPrintable(error);
    second->setRoleHandler([&roles](bool isTeacher) { roles.push_back(isTeacher); });
    const auto idaHere = [&] {
        QString readError;
        const std::optional<practice::LessonState> state = second->lessonState(QStringLiteral("Ida"), readError);
        return support::ProblemsAndSolved(*second, QStringLiteral("Ida")).first == 1 && state
            && state->passed == std::vector<int>{3};
    };
    const auto rowsHere = [&](const QString& statement) {
        QSqlQuery query(second->database());
        return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
    };
    // Ida's records arrive once she is chosen there; Jo, never chosen there, is not copied.
    ASSERT_TRUE(signIn(*second, QStringLiteral("Ida")));
    EXPECT_TRUE(eventually(idaHere, 20));
    EXPECT_EQ(roles, std::vector<bool>{false});
    EXPECT_EQ(rowsHere(QStringLiteral("SELECT count(*) FROM pupils WHERE name = 'Jo'")), 0);
    // The figures counted as digits arrive, on the server and in the copy.
    for (records::SqlStore* store : std::array<records::SqlStore*, 2>{teacher.get(), second.get()}) {
        const auto [kept, counted] = support::CellCountsAndDigits(store->database());
        EXPECT_EQ(kept, counted);
        EXPECT_FALSE(kept.isEmpty());
    }
    EXPECT_EQ(support::MasteryOf(*second, QStringLiteral("Ida"))[4][0].right, 0);

    // Not chosen there for longer than the copy is kept: it goes at the
    // next copy (another pupil chosen brings one at once).
    QSqlQuery age(second->database());
    ASSERT_TRUE(age.exec(QStringLiteral("UPDATE kept_pupils SET used_ms = 0 WHERE name = 'Ida'")));
    ASSERT_TRUE(signIn(*second, QStringLiteral("Kim")));
    EXPECT_TRUE(eventually([&] { return rowsHere(QStringLiteral("SELECT count(*) FROM pupils")) == 1; }, 20));
    EXPECT_EQ(rowsHere(QStringLiteral("SELECT count(*) FROM problems")), 0);
    EXPECT_EQ(rowsHere(QStringLiteral("SELECT count(*) FROM cell_counts")), 0);
    EXPECT_EQ(rowsHere(QStringLiteral("SELECT count(*) FROM lesson_marks")), 0);
    // Chosen again, she has her records again: every computer's, this one's too.
    ASSERT_TRUE(signIn(*second, QStringLiteral("Ida")));
    EXPECT_TRUE(eventually(idaHere, 20));
    // What was copied here is not sent back: the server has it once.
    second.reset();
    EXPECT_EQ(support::ProblemsAndSolved(*teacher, QStringLiteral("Ida")), std::make_pair(1, 1));

    // The teacher takes Jo out of the class: the work still queued for him
    // is set aside on his computer, not sent, and his copy there goes; the
    // server does not take him back from a computer.
    QSqlQuery remove(teacher->database());
    ASSERT_TRUE(remove.exec(QStringLiteral("DELETE FROM pupils WHERE name = 'Jo'")))
        << qPrintable(remove.lastError().text());
    EXPECT_EQ(support::ProblemsAndSolved(*teacher, QStringLiteral("Jo")), std::make_pair(0, 0));
    ASSERT_TRUE(first->writeProblem(QStringLiteral("Jo"), problem, error)) << qPrintable(error);
    EXPECT_TRUE(eventually([&] { return first->setAsideCount(QStringLiteral("Jo")) == 1; }, 20));
    ASSERT_TRUE(signIn(*first, QStringLiteral("Ida")));  // a copy at once
    EXPECT_TRUE(eventually(
        [&] {
            QSqlQuery jo(first->database());
            return jo.exec(QStringLiteral("SELECT count(*) FROM kept_pupils WHERE name = 'Jo'")) && jo.next()
                && jo.value(0).toInt() == 0;
        },
        20));
    // The problem set aside stays on the computer, with its digits.
    QSqlQuery kept(first->database());
    ASSERT_TRUE(kept.exec(QStringLiteral("SELECT count(*) FROM problems p JOIN pupils u ON u.id = p.pupil_id"
                                         " WHERE u.name = 'Jo'"))
                && kept.next());
    EXPECT_EQ(kept.value(0).toInt(), 1);
    // A statement left open would hold the file's old state, which the
    // computer's next write could not start from.
    kept.finish();
    EXPECT_EQ(support::ProblemsAndSolved(*teacher, QStringLiteral("Jo")), std::make_pair(0, 0));
    // The teacher may add him again, with a new code, and his work is
    // taken again once he signs in with it.
    ASSERT_TRUE(teacher->addPupil(QStringLiteral("Jo"), error)) << qPrintable(error);
    QSqlQuery departed(teacher->database());
    ASSERT_TRUE(departed.exec(QStringLiteral("SELECT count(*) FROM departed_pupils")) && departed.next());
    EXPECT_EQ(departed.value(0).toInt(), 0);
    codeBook().erase({QString(), records::pupilNameKey(QStringLiteral("Jo"))});
    ASSERT_TRUE(signIn(*first, QStringLiteral("Jo")));
    ASSERT_TRUE(first->writeProblem(QStringLiteral("Jo"), problem, error)) << qPrintable(error);
    EXPECT_TRUE(eventually([&] { return support::ProblemsAndSolved(*teacher, QStringLiteral("Jo")).first == 1; }, 20));
    first.reset();

    // The teacher's own computer is told it is the teacher's.
    roles.clear();
    auto own = records::ClassComputerStore::open(*teacherAddress, dir.filePath(QStringLiteral("t.sqlite")), error);
    ASSERT_NE(own, nullptr) << qPrintable(error);
    own->setRoleHandler([&roles](bool isTeacher) { roles.push_back(isTeacher); });
    EXPECT_TRUE(eventually([&] { return !roles.empty(); }, 20));
    EXPECT_EQ(roles, std::vector<bool>{true});
}

// What a pupil's computer says as the pupil works reaches the teacher's
// view of the class: working now, the problem, its wrong digits, and the
// stuck mark; what waited more than five minutes in the queue is dropped.
TEST_F(ClassServer, ActivityShowsWhoIsWorkingAndWhoIsStuck)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    QTemporaryDir dir;
    auto computer
        = records::ClassComputerStore::open(computerAddresses[0], dir.filePath(QStringLiteral("q.sqlite")), error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    ASSERT_TRUE(signIn(*computer, QStringLiteral("Kit")));
    ASSERT_TRUE(signIn(*computer, QStringLiteral("Lu")));
    {
        // Queued long ago (the computer was away): never sent.
        QSqlDatabase queue = computer->database();
        ASSERT_TRUE(records::queueActivity(queue, QStringLiteral("Lu"), {records::ActivityKind::Started, "99", 9, 0},
                                           QDateTime::currentMSecsSinceEpoch() - 6 * 60 * 1000, error))
            << qPrintable(error);
    }
    using K = records::ActivityKind;
    computer->noteActivity(QStringLiteral("Kit"), {K::Started, "47", 7, 0});
    computer->noteActivity(QStringLiteral("Lu"), {K::Started, "12", 3, 0});
    computer->noteActivity(QStringLiteral("Lu"), {K::Right, "12", 3, 1});
    for (int n = 0; n < 3; ++n)
        computer->noteActivity(QStringLiteral("Kit"), {K::Wrong, "47", 7, 2});
    std::map<QString, records::PupilNow> now;
    EXPECT_TRUE(eventually(
        [&] {
            const auto read = teacher->classNow(error);
            now.clear();
            if (read) {
                for (const auto& [name, pupilNow] : *read)
                    now[name] = pupilNow;
            }
            return now.count(QStringLiteral("Kit")) && now[QStringLiteral("Kit")].wrongDigits == 3
                && now.count(QStringLiteral("Lu"));
        },
        20))
        << qPrintable(error);
    const records::PupilNow kit = now[QStringLiteral("Kit")];
    EXPECT_TRUE(kit.working);
    EXPECT_EQ(kit.multiplicand, "47");
    EXPECT_EQ(kit.multiplier, 7);
    EXPECT_TRUE(kit.stuck);
    const records::PupilNow lu = now[QStringLiteral("Lu")];
    EXPECT_TRUE(lu.working);
    EXPECT_EQ(lu.multiplicand, "12");
    EXPECT_FALSE(lu.stuck);
    // Last seen is the last thing done, not the last problem recorded
    // (Kit has recorded none).
    const auto summary = teacher->classSummary(error);
    ASSERT_TRUE(summary) << qPrintable(error);
    const auto kitLine = std::find_if(summary->begin(), summary->end(), [](const records::PupilSummary& row) {
        return row.name == QLatin1String("Kit");
    });
    ASSERT_NE(kitLine, summary->end());
    EXPECT_NEAR(static_cast<double>(kitLine->lastSeenMs), static_cast<double>(QDateTime::currentMSecsSinceEpoch()),
                120'000);
    QSqlQuery stale(teacher->database());
    ASSERT_TRUE(stale.exec(QStringLiteral("SELECT count(*) FROM activity WHERE multiplicand = '99'")) && stale.next());
    EXPECT_EQ(stale.value(0).toInt(), 0);
    // The class window shows it: Kit's line says working, the problem, and stuck.
    auto window = openClassWindow();
    QSignalSpy read(window.get(), &progress::ClassWindow::finished);
    ASSERT_TRUE(read.wait(10000));
    const auto* pupils = window->findChild<QTableWidget*>(QStringLiteral("PupilTable"));
    const auto kitRow = pupils->findItems(QStringLiteral("Kit"), Qt::MatchExactly);
    ASSERT_EQ(kitRow.size(), 1);
    QStringList cells;
    for (const char* heading : {"Now", "Problem", "Wrong digits", "Stuck"})
        cells.append(pupils->item(kitRow.front()->row(), columnHeaded(*pupils, heading))->text());
    EXPECT_EQ(cells,
              (QStringList{QStringLiteral("working"), QStringLiteral("47 x 7"), QStringLiteral("3"),
                           QStringLiteral("stuck")}));

    // The server's clock times the rows, whatever a computer would send.
    const auto other = boundAs(computerAddresses[1], QStringLiteral("Kit"), false);
    ASSERT_NE(other, nullptr);
    QSqlQuery direct(other->database());
    EXPECT_TRUE(direct.exec(QStringLiteral("INSERT INTO activity (pupil_id, kind, multiplier, position, at_ms)"
                                           " SELECT id, 'started', 1, 0, 0 FROM pupils WHERE name = 'Kit'")))
        << qPrintable(direct.lastError().text());
    EXPECT_EQ(direct.numRowsAffected(), 1);
    ASSERT_TRUE(stale.exec(QStringLiteral("SELECT at_ms FROM activity ORDER BY id DESC LIMIT 1")) && stale.next());
    EXPECT_GT(stale.value(0).toLongLong(), 1'700'000'000'000LL);
}

// The teacher sets work on the server; a pupil's computer has it (offline
// too, from its copy), and what the pupil did arrives on the server, sent
// at once or later. Only the teacher's role sets assignments.
TEST_F(ClassServer, AssignmentsReachThePupilsAndComeBackDone)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    ASSERT_TRUE(teacher->addPupil(QStringLiteral("Nia"), error));
    ASSERT_TRUE(teacher->addPupil(QStringLiteral("Oz"), error));
    practice::Assignment lesson;
    lesson.lesson = 5;
    lesson.dueDay = "2026-12-18";
    ASSERT_TRUE(teacher->addAssignment(lesson, error)) << qPrintable(error);
    practice::Assignment custom;
    custom.kind = practice::Assignment::Kind::Custom;
    custom.custom = {{7, 8}, 2, 3};
    custom.problems = 5;
    custom.wholeClass = false;
    custom.pupils = {"Oz"};
    ASSERT_TRUE(teacher->addAssignment(custom, error)) << qPrintable(error);

    QTemporaryDir dir;
    auto computer
        = records::ClassComputerStore::open(computerAddresses[0], dir.filePath(QStringLiteral("q.sqlite")), error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    ASSERT_TRUE(signIn(*computer, QStringLiteral("Nia")));  // chosen here
    ASSERT_TRUE(signIn(*computer, QStringLiteral("Oz")));
    const auto find = [](const std::vector<practice::Assignment>& list, std::int64_t id) {
        const auto found
            = std::find_if(list.begin(), list.end(), [id](const practice::Assignment& a) { return a.id == id; });
        return found == list.end() ? practice::Assignment{} : *found;
    };
    std::vector<practice::Assignment> here;
    // Each pupil signed in here has their part of the work copied.
    EXPECT_TRUE(eventually(
        [&] {
            here = computer->assignments(error).value_or(std::vector<practice::Assignment>{});
            return here.size() >= 2 && practice::isOpenFor(find(here, custom.id), "Oz");
        },
        20));
    ASSERT_GE(here.size(), 2u);
    EXPECT_EQ(find(here, lesson.id).lesson, 5);
    EXPECT_EQ(find(here, lesson.id).dueDay, "2026-12-18");
    EXPECT_TRUE(practice::isOpenFor(find(here, lesson.id), "Nia"));
    EXPECT_FALSE(practice::isOpenFor(find(here, custom.id), "Nia"));
    EXPECT_TRUE(practice::isOpenFor(find(here, custom.id), "Oz"));
    EXPECT_EQ(find(here, custom.id).custom.multipliers, (std::vector<int>{7, 8}));

    // Come to the end with problems skipped: not done, and the teacher sees
    // how far the pupil got; a try at work set for someone else is refused.
    ASSERT_TRUE(computer->markAssignmentTried(QStringLiteral("Oz"), lesson.id, {2, 8},
                                              QDateTime::currentMSecsSinceEpoch(), error))
        << qPrintable(error);
    ASSERT_TRUE(computer->markAssignmentTried(QStringLiteral("Oz"), custom.id, {3, 5},
                                              QDateTime::currentMSecsSinceEpoch(), error))
        << qPrintable(error);
    EXPECT_TRUE(practice::isOpenFor(find(computer->assignments(error).value(), custom.id), "Oz"));
    const auto pupilsOwn = boundAs(computerAddresses[0], QStringLiteral("Nia"));
    ASSERT_NE(pupilsOwn, nullptr);
    EXPECT_FALSE(pupilsOwn->markAssignmentTried(QStringLiteral("Nia"), custom.id, {1, 5},
                                                QDateTime::currentMSecsSinceEpoch(), error));
    EXPECT_TRUE(error.contains(QLatin1String("is not for this pupil"))) << qPrintable(error);
    EXPECT_TRUE(eventually(
        [&] {
            const auto list = teacher->assignments(error);
            return list && find(*list, custom.id).triedBy.size() == 1 && find(*list, lesson.id).triedBy.size() == 1;
        },
        10));
    const practice::Assignment tried = find(teacher->assignments(error).value(), custom.id);
    ASSERT_EQ(tried.triedBy.size(), 1u);
    EXPECT_EQ(tried.triedBy[0].pupil, "Oz");
    EXPECT_EQ(tried.triedBy[0].tried.worked, 3);
    EXPECT_EQ(tried.triedBy[0].tried.posed, 5);
    EXPECT_TRUE(tried.doneBy.empty());

    // Done online.
    ASSERT_TRUE(
        computer->markAssignmentDone(QStringLiteral("Nia"), lesson.id, QDateTime::currentMSecsSinceEpoch(), error))
        << qPrintable(error);
    EXPECT_FALSE(practice::isOpenFor(find(computer->assignments(error).value(), lesson.id), "Nia"));
    const auto doneOnServer = [&](std::int64_t id, const char* pupil) {
        const auto list = teacher->assignments(error);
        if (!list)
            return false;
        const practice::Assignment a = find(*list, id);
        return std::find(a.doneBy.begin(), a.doneBy.end(), pupil) != a.doneBy.end();
    };
    EXPECT_TRUE(eventually([&] { return doneOnServer(lesson.id, "Nia"); }, 10));

    // Done offline: kept, and sent once the server is back.
    teacher.reset();
    ASSERT_TRUE(cluster("stop"));
    ASSERT_TRUE(
        computer->markAssignmentDone(QStringLiteral("Oz"), custom.id, QDateTime::currentMSecsSinceEpoch(), error))
        << qPrintable(error);
    EXPECT_FALSE(practice::isOpenFor(find(computer->assignments(error).value(), custom.id), "Oz"));
    ASSERT_TRUE(cluster("start"));
    teacher = records::ServerStore::open(*teacherAddress, error);
    ASSERT_NE(teacher, nullptr) << qPrintable(error);
    EXPECT_TRUE(eventually([&] { return doneOnServer(custom.id, "Oz"); }, 40));

    // The teacher sets work in the class window for the pupil chosen, and
    // sees who did what.
    auto window = openClassWindow();
    QSignalSpy read(window.get(), &progress::ClassWindow::finished);
    ASSERT_TRUE(read.wait(10000));
    auto* pupils = window->findChild<QTableWidget*>(QStringLiteral("PupilTable"));
    const auto niaRow = pupils->findItems(QStringLiteral("Nia"), Qt::MatchExactly);
    ASSERT_EQ(niaRow.size(), 1);
    pupils->selectRow(niaRow.front()->row());
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog && dialog->objectName() == QLatin1String("fAssign"));
        dialog->findChild<QComboBox*>(QStringLiteral("AssignKind"))->setCurrentIndex(2);
        dialog->findChild<QCheckBox*>(QStringLiteral("AssignMultiplier6"))->setChecked(true);
        dialog->findChild<QPushButton*>(QStringLiteral("AssignOkButton"))->click();
    });
    window->findChild<QPushButton*>(QStringLiteral("AssignButton"))->click();
    // Set, then the class read again with it.
    const auto* list = window->findChild<QListWidget*>(QStringLiteral("AssignmentList"));
    EXPECT_TRUE(QTest::qWaitFor([list] { return list->count() == 3; }, 20000));
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines.append(list->item(row)->text());
    EXPECT_EQ(lines.size(), 3) << qPrintable(lines.join(QLatin1Char('\n')));
    // Written for the teacher: whom each is for, who did it, how far those
    // who skipped problems got.
    EXPECT_TRUE(lines.value(0).startsWith(QLatin1String("Lesson 5, by "))) << qPrintable(lines.value(0));
    // Of as many as the class has (the server is shared by these tests).
    EXPECT_TRUE(lines.value(0).contains(QLatin1String(", for the whole class: done by Nia (1 of ")))
        << qPrintable(lines.value(0));
    EXPECT_TRUE(lines.value(0).endsWith(QLatin1String("; not done: Oz (worked 2 of 8)"))) << qPrintable(lines.value(0));
    EXPECT_EQ(lines.value(1), QStringLiteral("5 problems times 7, 8, for Oz: done by Oz (1 of 1 pupil)"));
    EXPECT_EQ(lines.value(2), QStringLiteral("10 problems times 6, for Nia: done by nobody yet"));

    // The class is named by the teacher, kept on the server, and its window
    // carries the name; until then the database's name.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Class class"));
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog && dialog->objectName() == QLatin1String("ClassNameDialog"));
        EXPECT_EQ(dialog->textValue(), QStringLiteral("class"));
        dialog->setTextValue(QStringLiteral(" 4b "));
        dialog->accept();
    });
    window->findChild<QPushButton*>(QStringLiteral("NameButton"))->click();
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window->windowTitle() == QLatin1String("Class 4b"); }, 20000))
        << qPrintable(window->windowTitle());
    EXPECT_EQ(teacher->className(error).value_or(QString()), QStringLiteral("4b"));
    EXPECT_FALSE(teacher->setClassName(QStringLiteral("=cmd()"), error));
    // (The server was restarted since: a new connection.)
    const auto computerNow = records::ServerStore::open(computerAddresses[0], error);
    ASSERT_NE(computerNow, nullptr) << qPrintable(error);
    EXPECT_FALSE(computerNow->setClassName(QStringLiteral("Hacked"), error));
    EXPECT_TRUE(error.contains(QLatin1String("permission denied"))) << qPrintable(error);
    EXPECT_EQ(teacher->className(error).value_or(QString()), QStringLiteral("4b"));

    // A computer sets nothing.
    const auto pupilsComputer = records::ServerStore::open(computerAddresses[1], error);
    ASSERT_NE(pupilsComputer, nullptr) << qPrintable(error);
    practice::Assignment forged;
    EXPECT_FALSE(pupilsComputer->addAssignment(forged, error));
    EXPECT_TRUE(error.contains(QLatin1String("permission denied"))) << qPrintable(error);

    // With the server away the work is not lost without a word: the dialog
    // stays open and says so, and Assign works once the server is back.
    const std::size_t setBefore = teacher->assignments(error).value_or(std::vector<practice::Assignment>{}).size();
    teacher.reset();
    ASSERT_TRUE(cluster("stop"));
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog && dialog->objectName() == QLatin1String("fAssign"));
        dialog->findChild<QPushButton*>(QStringLiteral("AssignOkButton"))->click();
    });
    window->findChild<QPushButton*>(QStringLiteral("AssignButton"))->click();
    QWidget* dialog = nullptr;
    const auto said = [&dialog] {
        dialog = QApplication::activeModalWidget();
        return dialog && !dialog->findChild<QLabel*>(QStringLiteral("AssignMessage"))->text().isEmpty();
    };
    EXPECT_TRUE(QTest::qWaitFor(said, 20000));
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("AssignMessage"))->text(),
              QStringLiteral("The work was not set: the class server cannot be reached."));
    ASSERT_TRUE(cluster("start"));
    dialog->findChild<QPushButton*>(QStringLiteral("AssignOkButton"))->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
    teacher = records::ServerStore::open(*teacherAddress, error);
    ASSERT_NE(teacher, nullptr) << qPrintable(error);
    EXPECT_EQ(teacher->assignments(error).value_or(std::vector<practice::Assignment>{}).size(), setBefore + 1);
}

// The pupil does the teacher's work at the computer as any lesson, from the
// Lessons dialog, typing each digit: finishing it marks it done, and the
// server learns of it at once, or once it is back when it was away.
TEST_F(ClassServer, AnAssignmentIsDoneAtThePupilsComputerOnlineAndOffline)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    ASSERT_TRUE(teacher->addPupil(QStringLiteral("Ike"), error));
    // Set in the class window, for the pupil chosen there.
    const auto assign = [&](int multiplier, int problems) {
        auto window = openClassWindow();
        QSignalSpy read(window.get(), &progress::ClassWindow::finished);
        EXPECT_TRUE(read.wait(10000));
        auto* pupils = window->findChild<QTableWidget*>(QStringLiteral("PupilTable"));
        const auto row = pupils->findItems(QStringLiteral("Ike"), Qt::MatchExactly);
        EXPECT_EQ(row.size(), 1);
        pupils->selectRow(row.value(0)->row());
        QTimer::singleShot(0, [multiplier, problems] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog && dialog->objectName() == QLatin1String("fAssign"));
            dialog->findChild<QComboBox*>(QStringLiteral("AssignKind"))->setCurrentIndex(2);
            dialog->findChild<QCheckBox*>(QStringLiteral("AssignMultiplier%1").arg(multiplier))->setChecked(true);
            dialog->findChild<QSpinBox*>(QStringLiteral("AssignMinDigits"))->setValue(1);
            dialog->findChild<QSpinBox*>(QStringLiteral("AssignMaxDigits"))->setValue(2);
            dialog->findChild<QSpinBox*>(QStringLiteral("AssignProblems"))->setValue(problems);
            dialog->findChild<QPushButton*>(QStringLiteral("AssignOkButton"))->click();
        });
        window->findChild<QPushButton*>(QStringLiteral("AssignButton"))->click();
        // The dialog closes once the work is set.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
        const auto made = teacher->assignments(error).value_or(std::vector<practice::Assignment>{});
        const auto found = std::find_if(made.begin(), made.end(), [multiplier](const practice::Assignment& a) {
            return a.pupils == std::vector<std::string>{"Ike"} && a.custom.multipliers == std::vector<int>{multiplier};
        });
        EXPECT_NE(found, made.end());
        return found == made.end() ? std::int64_t{-1} : found->id;
    };
    const std::int64_t online = assign(2, 2);
    const std::int64_t offline = assign(3, 2);
    // On the pupil's computer, which has both by the time the pupil sits down.
    const records::ServerAddress& computer = computerAddresses[0];
    QFile::remove(records::queueFileFor(computer));
    {
        auto store = records::ClassComputerStore::open(computer, records::queueFileFor(computer), error);
        ASSERT_NE(store, nullptr) << qPrintable(error);
        ASSERT_TRUE(signIn(*store, QStringLiteral("Ike")));
        ASSERT_TRUE(eventually(
            [&] { return store->assignments(error).value_or(std::vector<practice::Assignment>{}).size() >= 2; }, 20));
    }
    const auto doneOnServer = [&](std::int64_t id) {
        const auto list = teacher ? teacher->assignments(error) : std::nullopt;
        return list && std::any_of(list->begin(), list->end(), [id](const practice::Assignment& a) {
                   return a.id == id && a.doneBy == std::vector<std::string>{"Ike"};
               });
    };

    // From the Lessons dialog to the summary, every digit typed as the pupil does.
    const auto doAssignment = [&](const QString& line) {
        app::Windows windows = app::createWindows();
        windows.fMain->show();
        typeCodeWhenAsked(QStringLiteral("Ike"));
        app::Options options;
        options.recordsLocation = computer.text;
        options.pupil = QStringLiteral("Ike");
        options.seed = 5;
        app::applyOptions(windows, options);
        // The pupil is told of the work in the explainer's quiet line.
        const auto told = [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                const auto* memo = top->findChild<QPlainTextEdit*>(QStringLiteral("MemoExplain"));
                if (memo && memo->toPlainText().contains(QLatin1String("Your teacher has set you new work: ")))
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(eventually(told, 5));
        QStringList lines;
        QString summary;
        QString preselected;  // the line chosen as the dialog opens
        int solved = 0;
        QTimer dialogs;
        QObject::connect(&dialogs, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            if (dialog->objectName() == QLatin1String("fLessons")) {
                auto* list = dialog->findChild<QListWidget*>(QStringLiteral("LessonList"));
                if (lines.isEmpty())
                    preselected = list->currentItem()->text();
                for (int row = 0; row < list->count(); ++row) {
                    lines.append(list->item(row)->text());
                    if (list->item(row)->text() == line)
                        list->setCurrentRow(row);
                }
                if (list->currentItem()->text() != line)
                    dialog->close();
                else
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("StartButton")), Qt::LeftButton);
            } else if (dialog->objectName() == QLatin1String("fCorrect")) {
                ++solved;
                QTest::keyClick(dialog, Qt::Key_Return);
            } else if (dialog->objectName() == QLatin1String("fSummary")) {
                summary = dialog->findChild<QLabel*>(QStringLiteral("SummaryText"))->text();
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        dialogs.start(20);
        windows.fMain->findChild<QAction*>(QStringLiteral("mnuLessons"))->trigger();
        // Each problem of the work: its product typed from the right.
        for (int problem = 0; problem < 3 && summary.isEmpty(); ++problem) {
            QString multiplicand;
            for (int n = 4; n >= 1; --n) {
                auto* digit = windows.fMain->findChild<QLineEdit*>(QStringLiteral("Emd%1").arg(n));
                if (!digit->isHidden())
                    multiplicand += digit->text();
            }
            const QString product = QString::number(
                multiplicand.toInt() * windows.fMain->findChild<QLineEdit*>(QStringLiteral("Emr1"))->text().toInt());
            for (qsizetype k = product.size() - 1; k >= 0; --k)
                QTest::keyClick(windows.fMain->focusWidget(), product.at(k).toLatin1());
            eventually([&] { return solved > problem; }, 5);
        }
        EXPECT_TRUE(eventually([&] { return !summary.isEmpty(); }, 5)) << qPrintable(lines.join(QLatin1Char('\n')));
        // The oldest open work (listed first) is chosen as the dialog opens.
        EXPECT_EQ(preselected, lines.value(0));
        EXPECT_TRUE(preselected.startsWith(QLatin1String("From your teacher: "))) << qPrintable(preselected);
        return summary;
    };

    EXPECT_TRUE(doAssignment(QStringLiteral("From your teacher: 2 problems times 2"))
                    .startsWith(QLatin1String("Your teacher's work is done.")));
    EXPECT_TRUE(eventually([&] { return doneOnServer(online); }, 20));

    // The server away: the work is done all the same, and arrives later.
    teacher.reset();
    ASSERT_TRUE(cluster("stop"));
    EXPECT_TRUE(doAssignment(QStringLiteral("From your teacher: 2 problems times 3"))
                    .startsWith(QLatin1String("Your teacher's work is done.")));
    ASSERT_TRUE(cluster("start"));
    {
        // Only what the pupil has not done is offered.
        auto store = records::ClassComputerStore::open(computer, records::queueFileFor(computer), error);
        ASSERT_NE(store, nullptr) << qPrintable(error);
        const auto here = store->assignments(error).value_or(std::vector<practice::Assignment>{});
        EXPECT_TRUE(std::none_of(here.begin(), here.end(), [&](const practice::Assignment& a) {
            return (a.id == online || a.id == offline) && practice::isOpenFor(a, "Ike");
        }));
        teacher = records::ServerStore::open(*teacherAddress, error);
        ASSERT_NE(teacher, nullptr) << qPrintable(error);
        EXPECT_TRUE(eventually([&] { return doneOnServer(offline); }, 40));
    }
}

// A server that refuses the password or cannot be reached: the pupil is told
// once, works on, and the problems wait on the computer.
TEST_F(ClassServer, AWrongPasswordOrAnUnreachableServerIsToldOnceAndTheProblemsWait)
{
    QString error;
    const std::optional<records::ServerAddress>& teacher = teacherAddress;
    struct Case {
        QString address;
        const char* said;  // a part of what the pupil is told
    };
    const std::vector<Case> cases = {
        // A role with no password in the password file.
        {QStringLiteral("postgresql://stranger@%1:%2/%3").arg(teacher->host).arg(teacher->port).arg(teacher->database),
         "stranger"},
        // Nothing listens on port 1.
        {QStringLiteral("postgresql://pc_a@127.0.0.1:1/%1?connect_timeout=2").arg(teacher->database),
         "cannot be reached"},
    };
    for (const Case& c : cases) {
        const auto address = records::parseServerAddress(c.address, error);
        ASSERT_TRUE(address) << qPrintable(error);
        QTemporaryDir dir;
        auto computer
            = records::ClassComputerStore::open(*address, dir.filePath(QStringLiteral("queue.sqlite")), error);
        ASSERT_NE(computer, nullptr) << qPrintable(error);
        QStringList told;
        computer->setTroubleHandler([&told](const QString& message) { told.append(message); });
        // Fay signed in here earlier, with the server reachable.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const records::ServerSignIn earlier{records::ServerSignIn::Outcome::SignedIn,
                                            0,
                                            QStringLiteral("secret"),
                                            QStringLiteral("token"),
                                            now,
                                            now + 3'600'000,
                                            {},
                                            {}};
        ASSERT_EQ(computer->settleSignIn(QStringLiteral("Fay"), QStringLiteral("123456"), earlier).outcome,
                  records::SignInResult::Outcome::SignedIn);
        records::ProblemRecord problem;
        problem.multiplicand = "2";
        problem.multiplier = 2;
        problem.digits = {{1, "singleDigitProduct", 4, 4, true, true, "", 1}};
        problem.startedMs = now;
        for (int n = 0; n < 3; ++n)
            EXPECT_TRUE(computer->writeProblem(QStringLiteral("Fay"), problem, error)) << qPrintable(error);
        EXPECT_TRUE(eventually([&told] { return !told.isEmpty(); }, 15)) << qPrintable(c.address);
        eventually([] { return false; }, 2);  // the sender tries again meanwhile
        ASSERT_EQ(told.size(), 1) << qPrintable(told.join(QLatin1String(" | ")));
        EXPECT_TRUE(told.front().contains(QLatin1String(c.said))) << qPrintable(told.front());
        EXPECT_EQ(support::ProblemsAndSolved(*computer, QStringLiteral("Fay")).first, 3);
        QSqlQuery queued(computer->database());
        ASSERT_TRUE(queued.exec(QStringLiteral("SELECT count(*) FROM outbox")) && queued.next());
        EXPECT_EQ(queued.value(0).toInt(), 3);
    }
}

// Exporting onto a class's queue file would lose what waits there: refused.
TEST_F(ClassServer, AnExportNeverReplacesTheQueue)
{
    QString error;
    const auto address = records::parseServerAddress(QStringLiteral("postgresql://pc_a@127.0.0.1:1/class"), error);
    ASSERT_TRUE(address);
    QTemporaryDir dir;
    const QString queue = dir.filePath(QStringLiteral("queue.sqlite"));
    auto computer = records::ClassComputerStore::open(*address, queue, error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    EXPECT_FALSE(computer->exportCsv(QStringLiteral("Ada"), queue, error));
    EXPECT_TRUE(error.contains(QLatin1String("records file itself"))) << qPrintable(error);
    computer.reset();
    EXPECT_NE(records::FileStore::open(queue, error), nullptr) << qPrintable(error);  // still a records file
}

// A server that hangs (every process of it stopped) holds up neither the
// end of the program, which keeps every problem not yet sent in the queue,
// nor the teacher's window, whose events go on while it waits.
TEST_F(ClassServer, AServerThatHangsHoldsUpNeitherTheEndNorTheClassWindow)
{
    QString error;
    const records::ServerAddress& computerAddress = computerAddresses.front();
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);

    QTemporaryDir dir;
    const QString queue = dir.filePath(QStringLiteral("queue.sqlite"));
    auto computer = records::ClassComputerStore::open(computerAddress, queue, error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    ASSERT_TRUE(signIn(*computer, QStringLiteral("Hal")));
    records::ProblemRecord problem;
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    problem.multiplicand = "6";
    problem.multiplier = 2;
    problem.solved = true;
    problem.digits = {{1, "firstNumber", 2, 2, true, true, "", 1}, {2, "lastNumber", 1, 1, true, true, "", 2}};
    ASSERT_TRUE(computer->writeProblem(QStringLiteral("Hal"), problem, error)) << qPrintable(error);
    ASSERT_TRUE(eventually([&] { return support::ProblemsAndSolved(*teacher, QStringLiteral("Hal")).first == 1; }, 10));
    teacher.reset();

    // The sender is in the middle of a send when the server stops answering.
    ASSERT_TRUE(cluster("freeze"));
    struct Thaw {
        ~Thaw() { cluster("thaw"); }
    } thaw;
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(computer->writeProblem(QStringLiteral("Hal"), problem, error)) << qPrintable(error);
    QThread::msleep(500);
    QElapsedTimer closing;
    closing.start();
    computer.reset();
    EXPECT_LT(closing.elapsed(), 3000);
    {
        auto file = records::FileStore::open(queue, error);
        ASSERT_NE(file, nullptr) << qPrintable(error);
        QSqlQuery queued(file->database());
        ASSERT_TRUE(queued.exec(QStringLiteral("SELECT count(*) FROM outbox")) && queued.next());
        EXPECT_EQ(queued.value(0).toInt(), 3);
    }

    // The teacher's window reads on its own thread: its events go on.
    auto window = std::make_unique<progress::ClassWindow>(
        [&](QString& openError, records::ConnectionWatch& watch) -> std::unique_ptr<records::Store> {
            return records::ServerStore::open(records::quickToConnect(*teacherAddress), openError,
                                              [&watch](const QSqlDatabase& opened) { watch.watch(opened); });
        },
        teacherAddress->shown(), nullptr);
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    ticking.start(50);
    QTest::qWait(1000);
    EXPECT_GE(ticks, 10);
    EXPECT_TRUE(window->busy());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("MessageLabel"))->text(), QStringLiteral("Reading..."));
    closing.restart();
    window.reset();
    EXPECT_LT(closing.elapsed(), 3000);
}

// A queue file made before the queue had a version of its own is taken as
// it is, with what waits in it, and given its version; one of a newer
// version is left alone.
TEST_F(ClassServer, AQueueOfTheEarlierLayoutIsMigratedAndANewerOneRefused)
{
    QString error;
    const auto address = records::parseServerAddress(QStringLiteral("postgresql://pc_a@127.0.0.1:1/class"), error);
    ASSERT_TRUE(address);
    QTemporaryDir dir;
    const QString queue = dir.filePath(QStringLiteral("queue.sqlite"));
    {
        auto file = records::FileStore::open(queue, error);
        ASSERT_NE(file, nullptr) << qPrintable(error);
        QSqlQuery make(file->database());
        ASSERT_TRUE(make.exec(QStringLiteral("CREATE TABLE outbox (seq INTEGER PRIMARY KEY, kind TEXT NOT NULL,"
                                             " uid TEXT, pupil TEXT NOT NULL, lesson INTEGER, done_ms INTEGER)")));
        ASSERT_TRUE(make.exec(QStringLiteral("INSERT INTO outbox (kind, pupil, lesson, done_ms)"
                                             " VALUES ('lesson', 'Ada', 3, 5)")));
    }
    const auto read = [&queue](const QString& statement) {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw-queue"));
        raw.setDatabaseName(queue);
        QVariant value;
        if (raw.open()) {
            QSqlQuery query(raw);
            if (query.exec(statement) && query.next())
                value = query.value(0);
        }
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw-queue"));
        return value;
    };
    {
        auto computer = records::ClassComputerStore::open(*address, queue, error);
        ASSERT_NE(computer, nullptr) << qPrintable(error);
    }
    EXPECT_EQ(read(QStringLiteral("SELECT version FROM queue_version")).toInt(), records::kQueueVersion);
    EXPECT_EQ(read(QStringLiteral("SELECT kind || ' ' || pupil || ' ' || lesson FROM outbox")).toString(),
              QStringLiteral("lesson Ada 3"));

    read(QStringLiteral("UPDATE queue_version SET version = 99 RETURNING version"));
    EXPECT_EQ(records::ClassComputerStore::open(*address, queue, error), nullptr);
    EXPECT_TRUE(error.contains(QLatin1String("queue version 99"))) << qPrintable(error);
    EXPECT_EQ(read(QStringLiteral("SELECT count(*) FROM outbox")).toInt(), 1);
}

namespace {

// A class's computer (its queue in `dir`) with the pupil Ada; null, the
// reason reported, when it cannot be opened.
std::shared_ptr<records::SqlStore> computerWithAda(const records::ServerAddress& address, const QTemporaryDir& dir)
{
    QString error;
    std::shared_ptr<records::SqlStore> computer
        = records::ClassComputerStore::open(address, dir.filePath(QStringLiteral("queue.sqlite")), error);
    if (!computer || !computer->addPupil(QStringLiteral("Ada"), error)) {
        ADD_FAILURE() << qPrintable(error);
        return nullptr;
    }
    return computer;
}

// A class's computer whose server is out of reach, its queue file in `dir`.
std::unique_ptr<records::ClassComputerStore> computerWithoutServer(const QTemporaryDir& dir)
{
    QString error;
    const auto address
        = records::parseServerAddress(QStringLiteral("postgresql://pc_a@127.0.0.1:1/class?connect_timeout=1"), error);
    auto computer = address
        ? records::ClassComputerStore::open(*address, dir.filePath(QStringLiteral("queue.sqlite")), error)
        : nullptr;
    EXPECT_NE(computer, nullptr) << qPrintable(error);
    if (computer)
        computer->setTroubleHandler([](const QString&) {});
    return computer;
}

}  // namespace

// With the server out of reach, a pupil signs in by what the computer kept
// of their last sign-in there, within its window only, and wrong codes are
// counted there with the server's limits; the work done carries the
// sign-in's token.
TEST(ClassQueue, ASignInWithoutTheServerHoldsForItsWindowAndCountsWrongCodes)
{
    using Outcome = records::SignInResult::Outcome;
    QString error;
    QTemporaryDir dir;
    auto computer = computerWithoutServer(dir);
    ASSERT_NE(computer, nullptr);
    const QString ada = QStringLiteral("Ada");
    const QString code = QStringLiteral("314159");
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const records::ServerSignIn online{records::ServerSignIn::Outcome::SignedIn,
                                       0,
                                       QStringLiteral("s"),
                                       QStringLiteral("t-ada"),
                                       now,
                                       now + 3'600'000,
                                       {},
                                       {}};
    records::ServerSignIn away;
    away.error = QStringLiteral("the class server cannot be reached");
    // Bo never signed in here: nothing to go on.
    EXPECT_EQ(computer->settleSignIn(QStringLiteral("Bo"), code, away).outcome, Outcome::Unreachable);
    ASSERT_EQ(computer->settleSignIn(ada, code, online).outcome, Outcome::SignedIn);
    QSqlQuery query(computer->database());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT code_check NOT LIKE '%314159%' FROM sign_ins")) && query.next());
    EXPECT_TRUE(query.value(0).toBool());  // the code itself is not kept
    query.finish();
    const records::SignInResult offline = computer->settleSignIn(ada, code, away);
    EXPECT_EQ(offline.outcome, Outcome::SignedIn);
    EXPECT_TRUE(offline.offline);
    records::ProblemRecord problem;
    problem.multiplicand = "3";
    problem.multiplier = 2;
    problem.solved = true;
    problem.digits = {{1, "firstNumber", 6, 6, true, true, "", 1}};
    problem.startedMs = now;
    ASSERT_TRUE(computer->writeProblem(ada, problem, error)) << qPrintable(error);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT DISTINCT sign_in FROM outbox")) && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("t-ada"));

    // Five wrong codes lock the sign-in for a minute, the right one too;
    // after it, five more lock it for two.
    const QString wrong = QStringLiteral("000000");
    const struct {
        const char* code;
        Outcome outcome;
        int waitSeconds;
    } tries[] = {{"000000", Outcome::Wrong, 0},  {"000000", Outcome::Wrong, 0},   {"000000", Outcome::Wrong, 0},
                 {"000000", Outcome::Wrong, 0},  {"000000", Outcome::Locked, 60}, {"314159", Outcome::Locked, 60},
                 {"000000", Outcome::Locked, 60}};
    for (const auto& t : tries) {
        const records::SignInResult result = computer->settleSignIn(ada, QLatin1String(t.code), away);
        EXPECT_EQ(result.outcome, t.outcome) << t.code;
        EXPECT_NEAR(result.waitSeconds, t.waitSeconds, 1) << t.code;
    }
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE offline_tries SET locked_until_ms = 0")));  // the minute is over
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(computer->settleSignIn(ada, wrong, away).outcome, Outcome::Wrong);
    const records::SignInResult locked = computer->settleSignIn(ada, wrong, away);
    EXPECT_EQ(locked.outcome, Outcome::Locked);
    EXPECT_NEAR(locked.waitSeconds, 120, 1);
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE offline_tries SET locked_until_ms = 0")));
    EXPECT_EQ(computer->settleSignIn(ada, code, away).outcome, Outcome::SignedIn);
    // The window over, the computer signs no one in without the server.
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE sign_ins SET window_to_ms = %1").arg(now - 1)));
    EXPECT_EQ(computer->settleSignIn(ada, code, away).outcome, Outcome::Unreachable);
}

// What a computer keeps of a signed-out pupil is sealed with the key the
// server handed out at their sign-in: the file shows none of it, and it is
// back when the pupil signs in again, with the server or without it.
TEST(ClassQueue, ASignedOutPupilsRecordsAreSealedWithTheirKey)
{
    using Outcome = records::SignInResult::Outcome;
    QString error;
    QTemporaryDir dir;
    auto computer = computerWithoutServer(dir);
    ASSERT_NE(computer, nullptr);
    const QString ada = QStringLiteral("Ada");
    const QString code = QStringLiteral("271828");
    const QByteArray key(32, 'k');
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    records::ServerSignIn online;
    online.outcome = records::ServerSignIn::Outcome::SignedIn;
    online.secret = QStringLiteral("s");
    online.token = QStringLiteral("t");
    online.fromMs = now;
    online.toMs = now + 3'600'000;
    online.copyKey = QString::fromLatin1(key.toHex());
    records::ServerSignIn away;
    away.error = QStringLiteral("the class server cannot be reached");

    ASSERT_EQ(computer->settleSignIn(ada, code, online).outcome, Outcome::SignedIn);
    const auto work = [&](const char* multiplicand, qint64 at) {
        records::ProblemRecord problem;
        problem.multiplicand = multiplicand;
        problem.multiplier = 2;
        problem.solved = true;
        problem.digits = {{1, "firstNumber", 6, 6, true, true, "", at}};
        problem.startedMs = at;
        return computer->writeProblem(ada, problem, error);
    };
    ASSERT_TRUE(work("4321", now)) << qPrintable(error);
    ASSERT_TRUE(computer->markLessonDone(ada, 3, now, error)) << qPrintable(error);
    // The first problem and the lesson reached the server; the second waits.
    QSqlQuery query(computer->database());
    ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM outbox")));
    ASSERT_TRUE(work("8765", now + 1)) << qPrintable(error);
    const auto count = [&](const QString& sql) {
        const int n = query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
        query.finish();
        return n;
    };
    const auto solved = [&] { return computer->problemsAndSolved(ada, error).value_or(std::pair(-1, -1)).first; };
    EXPECT_EQ(solved(), 2);

    computer->signOut(ada);
    // Only the problem still waiting is in the file as it is.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM problems WHERE multiplicand = '4321'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM problems WHERE multiplicand = '8765'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM lessons_done")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sign_ins WHERE copy_key IS NOT NULL")), 0);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT sealed FROM sealed_copies")) && query.next());
    const QByteArray sealed = query.value(0).toByteArray();
    query.finish();
    EXPECT_TRUE(records::openBytes(sealed, key));
    EXPECT_FALSE(records::openBytes(sealed, QByteArray(32, 'x')));

    // The waiting problem is sent: it goes from the file too, to be read
    // again from the server at her next sign-in.
    ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM outbox")));
    QSqlDatabase db = computer->database();
    ASSERT_TRUE(records::takeSentWork(db, error)) << qPrintable(error);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM problems")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM digits")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM kept_rereads")), 1);
    EXPECT_EQ(solved(), 0);

    // Without the server, within the window: her code opens it again.
    const records::SignInResult offline = computer->settleSignIn(ada, code, away);
    ASSERT_EQ(offline.outcome, Outcome::SignedIn) << qPrintable(offline.error);
    EXPECT_EQ(solved(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM lessons_done")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM digits")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sealed_copies")), 0);

    // A program that ends with her signed in leaves it sealed at the next
    // start; the window over, only the server's key opens it.
    computer.reset();
    computer = computerWithoutServer(dir);
    ASSERT_NE(computer, nullptr);
    query = QSqlQuery(computer->database());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM problems")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sealed_copies")), 1);
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE sign_ins SET window_to_ms = %1").arg(now - 1)));
    EXPECT_EQ(computer->settleSignIn(ada, code, away).outcome, Outcome::Unreachable);
    ASSERT_EQ(computer->settleSignIn(ada, code, online).outcome, Outcome::SignedIn);
    EXPECT_EQ(solved(), 1);

    // A copy that does not open with the key the server hands out is
    // forgotten, and read again from the server in full.
    computer->signOut(ada);
    online.copyKey = QString::fromLatin1(QByteArray(32, 'z').toHex());
    ASSERT_EQ(computer->settleSignIn(ada, code, online).outcome, Outcome::SignedIn);
    EXPECT_EQ(solved(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sealed_copies")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT complete + last_problem FROM kept_pupils")), 0);
}

// A sealed copy opens with its key alone, whole and unchanged.
TEST(ClassQueue, ASealedCopyOpensOnlyWholeAndWithItsKey)
{
    const QByteArray key(32, 'k');
    const QByteArray plain("Ada's problems");
    const std::optional<QByteArray> sealed = records::sealBytes(plain, key);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(records::openBytes(*sealed, key), plain);
    EXPECT_NE(records::sealBytes(plain, key), sealed);  // a nonce of its own each time
    EXPECT_FALSE(records::sealBytes(plain, QByteArray(16, 'k')));
    QByteArray flipped = *sealed;
    flipped[flipped.size() - 1] = static_cast<char>(flipped[flipped.size() - 1] ^ 1);
    QByteArray otherFormat = *sealed;
    otherFormat[3] = '2';
    for (const QByteArray& bad : {flipped, otherFormat, sealed->left(20), QByteArray()})
        EXPECT_FALSE(records::openBytes(bad, key)) << bad.toHex().constData();
}

// The sign-in dialog and the teacher's pupils dialog name each of their
// controls for a screen reader, grow with the zoom, and fit a screen of
// 1024x768 with room for their frame at 200 percent.
TEST(ClassQueue, TheSignInAndPupilsDialogsNameTheirControlsAndFitAZoomedSmallScreen)
{
    QTemporaryDir dir;
    auto computer = computerWithoutServer(dir);
    ASSERT_NE(computer, nullptr);
    std::map<int, std::vector<QSize>> sizes;
    for (const int zoom : {100, 200}) {
        platform::setViewZoom(zoom);
        progress::SignInDialog signIn(
            *computer, QStringLiteral("Ada"), [](const QString&) {}, nullptr);
        progress::PupilsDialog pupils(
            QStringLiteral("4b"), [](auto, auto) {}, [](const auto&, QLabel*) {}, nullptr);
        for (QDialog* dialog : {static_cast<QDialog*>(&signIn), static_cast<QDialog*>(&pupils)}) {
            int named = 0;
            for (QWidget* control : dialog->findChildren<QWidget*>()) {
                if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
                    || qobject_cast<QLabel*>(control))
                    continue;
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
                EXPECT_TRUE(face && !face->text(QAccessible::Name).isEmpty()) << qPrintable(control->objectName());
                ++named;
            }
            EXPECT_GE(named, 5) << qPrintable(dialog->objectName());
            const QSize size = dialog->sizeHint();
            sizes[zoom].push_back(size);
            EXPECT_LE(size.width(), 1024) << qPrintable(dialog->objectName());
            EXPECT_LE(size.height(), 768 - 60) << qPrintable(dialog->objectName());
        }
    }
    platform::setViewZoom(100);
    for (std::size_t n = 0; n < sizes[100].size(); ++n) {
        EXPECT_GT(sizes[200][n].width(), sizes[100][n].width());
        EXPECT_GT(sizes[200][n].height(), sizes[100][n].height());
    }
}

// The Progress window of a class's computer says how many of the pupil's
// entries the server refused, kept on this computer.
TEST(ClassQueue, ProgressCountsThePupilsEntriesSetAside)
{
    QString error;
    const auto address = records::parseServerAddress(QStringLiteral("postgresql://pc_a@127.0.0.1:1/class"), error);
    ASSERT_TRUE(address);
    QTemporaryDir dir;
    const std::shared_ptr<records::SqlStore> computer = computerWithAda(*address, dir);
    ASSERT_NE(computer, nullptr);
    {
        QSqlQuery aside(computer->database());
        ASSERT_TRUE(
            aside.exec(QStringLiteral("INSERT INTO outbox (kind, pupil, lesson, done_ms, set_aside, set_aside_by)"
                                      " VALUES ('lesson', 'Ada', 13, 5, 'violates check constraint', 'x'),"
                                      " ('lesson', 'Bo', 13, 5, 'violates check constraint', 'x')")));
    }
    progress::ProgressWindow window(computer, nullptr);
    window.showPupil(QStringLiteral("Ada"));
    const QString totals = window.findChild<QLabel*>(QStringLiteral("Totals"))->text();
    EXPECT_TRUE(totals.contains(QLatin1String("1 of this pupil's records was refused by the class server")))
        << qPrintable(totals);
}

// Progress on a class's computer exports from the server on a thread of its
// own, its events going on: closed while the server does not answer, it
// writes nothing.
TEST(ClassQueue, ProgressClosedWhileItExportsFromTheServerWritesNothing)
{
    // A server that takes the connection and never answers.
    const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof where;
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&where), length), 0);
    ASSERT_EQ(::listen(listening, 4), 0);
    ASSERT_EQ(::getsockname(listening, reinterpret_cast<sockaddr*>(&where), &length), 0);
    struct Close {
        int socket;
        ~Close() { ::close(socket); }
    } closeListening{listening};

    QString error;
    const auto address = records::parseServerAddress(
        QStringLiteral("postgresql://pc_a@127.0.0.1:%1/class").arg(ntohs(where.sin_port)), error);
    ASSERT_TRUE(address);
    QTemporaryDir dir;
    const std::shared_ptr<records::SqlStore> computer = computerWithAda(*address, dir);
    ASSERT_NE(computer, nullptr);
    auto window = std::make_unique<progress::ProgressWindow>(computer, nullptr);
    window->showPupil(QStringLiteral("Ada"));
    const QString csv = dir.filePath(QStringLiteral("ada.csv"));
    QTimer::singleShot(0, [&csv] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->selectFile(csv);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QElapsedTimer clicked;
    clicked.start();
    window->findChild<QPushButton*>(QStringLiteral("ExportButton"))->click();
    // The window's events go on while it waits.
    EXPECT_LT(clicked.elapsed(), 1000);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("MessageLabel"))->text(), QStringLiteral("Reading..."));
    QTest::qWait(300);
    // It waits for the connection to give up (libpq's time-out) and writes nothing.
    window.reset();
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(csv));
}

// The address typed for a class server is checked before it is taken; no
// password is ever kept.
TEST(ClassServerDialog, TakesOnlyAnAddressItCanUse)
{
    const struct {
        const char* typed;
        bool taken;
        const char* said;
    } cases[] = {
        {"  postgresql://pc1@school/class?sslmode=require ", true, ""},
        {"", true, ""},  // the records stay on this computer
        {"postgresql://pc1:secret@school/class", false, "may not hold the password"},
        {"records.sqlite", false, "is not a class server address"},
        {"postgresql://school/class", false, "must name the user"},
    };
    for (const auto& c : cases) {
        progress::ClassServerDialog dialog(QString(), nullptr);
        dialog.findChild<QLineEdit*>(QStringLiteral("ServerAddress"))->setText(QString::fromUtf8(c.typed));
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.taken) << c.typed;
        const QString said = dialog.findChild<QLabel*>(QStringLiteral("MessageLabel"))->text();
        EXPECT_TRUE(c.taken ? said.isEmpty() : said.contains(QLatin1String(c.said)))
            << c.typed << ": " << qPrintable(said);
        if (c.taken) {
            EXPECT_EQ(dialog.address(), QString::fromUtf8(c.typed).trimmed());
        }
    }
}

// A computer cannot change what it has sent: its pupils keep their names.
TEST_F(ClassServer, PupilsSentToAServerAreNotRenamedOnTheComputer)
{
    QString error;
    // Nothing listens on port 1: the records wait on the computer.
    const auto address
        = records::parseServerAddress(QStringLiteral("postgresql://pc1@127.0.0.1:1/class?connect_timeout=1"), error);
    ASSERT_TRUE(address) << qPrintable(error);
    QTemporaryDir dir;
    auto computer = records::ClassComputerStore::open(*address, dir.filePath(QStringLiteral("queue.sqlite")), error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    computer->setTroubleHandler([](const QString&) {});
    ASSERT_TRUE(computer->addPupil(QStringLiteral("Ada"), error));
    EXPECT_FALSE(computer->renamePupil(QStringLiteral("Ada"), QStringLiteral("Bea"), error));
    EXPECT_TRUE(error.contains(QLatin1String("cannot be renamed"))) << qPrintable(error);
    EXPECT_EQ(computer->pupils(error), QStringList{QStringLiteral("Ada")});

    // On a school's computer the pupils are the teacher's to add and name:
    // the dialog lists them, to sign in.
    progress::PupilDialog dialog(*computer, QStringLiteral("Ada"), nullptr);
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("DatabaseLabel"))->text().contains(address->text));
    EXPECT_EQ(dialog.findChild<QListWidget*>(QStringLiteral("PupilList"))->currentItem()->text(),
              QStringLiteral("Ada"));
    for (const char* name : {"RenameButton", "AddButton", "PupilName"})
        EXPECT_TRUE(dialog.findChild<QWidget*>(QLatin1String(name))->isHidden()) << name;
}

// A computer's role used directly (psql, say) cannot choose the keys other
// computers' rows will need, act as the group of all computers, or write
// what the program never would.
TEST_F(ClassServer, AComputerCannotChooseKeysActAsTheGroupOrWriteWhatTheProgramWouldNot)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    // Both signed in as Eve, each on its own computer.
    const auto honestStore = boundAs(computerAddresses[0], QStringLiteral("Eve"));
    const auto hostileStore = boundAs(computerAddresses[1], QStringLiteral("Eve"));
    ASSERT_TRUE(honestStore && hostileStore);
    records::SqlStore& honest = *honestStore;
    records::SqlStore& hostile = *hostileStore;
    // Nothing when done, else the SQLSTATE and the server's words.
    const auto exec = [](records::SqlStore& store, const QString& statement) {
        QSqlQuery query(store.database());
        const bool ok = query.exec(statement);
        return ok ? QString() : query.lastError().nativeErrorCode() + QLatin1Char(' ') + query.lastError().text();
    };

    // Keys just ahead of the sequence, and the sequence itself.
    EXPECT_FALSE(exec(hostile, QStringLiteral("SELECT nextval(pg_get_serial_sequence('problems', 'id'))")).isEmpty());
    EXPECT_FALSE(
        exec(hostile, QStringLiteral("SELECT setval(pg_get_serial_sequence('problems', 'id'), 1000000)")).isEmpty());
    EXPECT_FALSE(exec(hostile,
                      QStringLiteral("INSERT INTO problems (id, pupil_id, multiplicand, multiplier, started_ms,"
                                     " answer_shown, seconds, solved, uid) SELECT max(id) + 1, 1, '1', 1, 0,"
                                     " 0, 0, 1, md5('plain') FROM problems"))
                     .isEmpty());
    EXPECT_EQ(exec(hostile,
                   QStringLiteral("INSERT INTO problems (id, pupil_id, multiplicand, multiplier, started_ms,"
                                  " answer_shown, seconds, solved, uid) OVERRIDING SYSTEM VALUE"
                                  " SELECT (SELECT coalesce(max(id), 0) FROM problems) + n, u.id, '1', 1, %1,"
                                  " 0, 0, 1, md5(n::text || 'ahead') FROM generate_series(1, 200) n,"
                                  " (SELECT id FROM pupils WHERE name = 'Eve') u")
                       .arg(QDateTime::currentMSecsSinceEpoch())),
              QString());
    // The honest computer goes on sending.
    records::ProblemRecord problem;
    problem.multiplicand = "12";
    problem.multiplier = 3;
    problem.solved = true;
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    problem.digits = {{1, "firstNumber", 6, 6, true, true, "", 1}, {2, "lastNumber", 3, 3, true, true, "", 2}};
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(honest.writeProblem(QStringLiteral("Eve"), problem, error)) << qPrintable(error);
    // Each reads every one of Eve's problems: the 200 the hostile one wrote, and the honest three.
    EXPECT_EQ(support::ProblemsAndSolved(honest, QStringLiteral("Eve")), std::make_pair(203, 203));

    // The group's role: assumed, it still writes only as the computer.
    EXPECT_EQ(exec(hostile, QStringLiteral("SET ROLE zembrisk_computers")), QString());
    EXPECT_EQ(support::ProblemsAndSolved(hostile, QStringLiteral("Eve")), std::make_pair(203, 203));
    EXPECT_FALSE(exec(hostile,
                      QStringLiteral("INSERT INTO problems (pupil_id, multiplicand, multiplier, started_ms,"
                                     " answer_shown, seconds, solved, uid, computer) SELECT id, '1', 1, 0, 0,"
                                     " 0, 1, md5('group'), 'zembrisk_computers' FROM pupils LIMIT 1"))
                     .isEmpty());
    EXPECT_EQ(exec(hostile, QStringLiteral("RESET ROLE")), QString());

    // What the program never writes: formulas, markup, control characters,
    // names longer than it takes, slips and kinds it does not know, lessons
    // it does not have, times ahead of the server's clock, assignments done
    // that were not set for the pupil.
    practice::Assignment forOthers;
    forOthers.kind = practice::Assignment::Kind::Lesson;
    forOthers.lesson = 3;
    forOthers.wholeClass = false;
    ASSERT_TRUE(teacher->addPupil(QStringLiteral("Ola"), error));
    forOthers.pupils = {"Ola"};
    ASSERT_TRUE(teacher->addAssignment(forOthers, error)) << qPrintable(error);
    practice::Assignment forAll;
    forAll.kind = practice::Assignment::Kind::Lesson;
    forAll.lesson = 4;
    ASSERT_TRUE(teacher->addAssignment(forAll, error)) << qPrintable(error);
    const QString assignmentDone
        = QStringLiteral("INSERT INTO assignments_done (assignment_id, pupil_id, done_ms) SELECT %1, id, %2"
                         " FROM pupils WHERE name = 'Eve'");
    const QString now = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString aDayAhead = QString::number(QDateTime::currentMSecsSinceEpoch() + 86'400'000);
    const QString insertProblem
        = QStringLiteral("INSERT INTO problems (pupil_id, multiplicand, multiplier, started_ms, answer_shown, seconds,"
                         " solved, uid) SELECT id, %1, %2, %3, 0, 0, 1, md5(random()::text) FROM pupils"
                         " WHERE name = 'Eve'")
              .replace(QStringLiteral("%3"), now);
    const QString insertDigit = QStringLiteral(
        "INSERT INTO digits (problem_id, position, kind, typed, expected, is_right, time_ms, slip,"
        " first_try) SELECT max(id), 1, %1, 1, 1, 1, 0, %2, 1 FROM problems WHERE computer = session_user");
    const struct {
        const char* what;
        QString statement;
    } refused[] = {
        {"a formula as a multiplicand", insertProblem.arg(QStringLiteral("'=1+2'"), QStringLiteral("3"))},
        {"a multiplier of 12", insertProblem.arg(QStringLiteral("'12'"), QStringLiteral("12"))},
        {"a spreadsheet command as a slip",
         insertDigit.arg(QStringLiteral("'firstNumber'"), QStringLiteral("'@SUM(1+1)|'' /C calc''!A0'"))},
        {"an unknown kind", insertDigit.arg(QStringLiteral("'<b>x</b>'"), QStringLiteral("''"))},
        {"a lesson of -1",
         QStringLiteral("INSERT INTO lessons_done (pupil_id, lesson, done_ms)"
                        " SELECT id, -1, %1 FROM pupils WHERE name = 'Eve'")
             .arg(now)},
        {"a lesson mark the program does not know",
         QStringLiteral("INSERT INTO lesson_marks (pupil_id, lesson, mark, at_ms)"
                        " SELECT id, 1, '<script>', %1 FROM pupils WHERE name = 'Eve'")
             .arg(now)},
        {"lesson 13 done",
         QStringLiteral("INSERT INTO lessons_done (pupil_id, lesson, done_ms) SELECT id, 13, %1 FROM pupils"
                        " WHERE name = 'Eve'")
             .arg(now)},
        {"a problem of lesson 99",
         QStringLiteral("INSERT INTO problems (pupil_id, multiplicand, multiplier, started_ms, lesson, answer_shown,"
                        " seconds, solved, uid) SELECT id, '12', 3, %1, 99, 0, 0, 1, md5(random()::text) FROM pupils"
                        " WHERE name = 'Eve'")
             .arg(now)},
        {"a lesson mark a day ahead",
         QStringLiteral("INSERT INTO lesson_marks (pupil_id, lesson, mark, at_ms) SELECT id, 1, 'started', %1"
                        " FROM pupils WHERE name = 'Eve'")
             .arg(aDayAhead)},
        {"an assignment done at the end of time",
         assignmentDone.arg(forAll.id).arg(QStringLiteral("9223372036854775807"))},
        {"an assignment done before 1970", assignmentDone.arg(forAll.id).arg(-5)},
        {"an assignment done before it was set", assignmentDone.arg(forAll.id).arg(1'000'000)},
        {"an assignment for another pupil done", assignmentDone.arg(forOthers.id).arg(now)},
    };
    for (const auto& c : refused) {
        const QString said = exec(honest, c.statement);
        EXPECT_TRUE(said.startsWith(QLatin1String("23514 "))) << c.what << ": " << qPrintable(said);
    }
    // Names the program would refuse, as the teacher adds pupils (a
    // computer adds none).
    const char* const badNames[][2] = {
        {"a formula as a name", "'=HYPERLINK(\"x\")'"},
        {"a name of 100,000 characters", "repeat('a', 100000)"},
        {"a control character in a name", "E'Ada\\rBo'"},
        {"a right-to-left override in a name", "E'Ada\\u202Eevil'"},
        {"a name of 41 characters", "repeat('a', 41)"},
        {"a name of 401 code points", "repeat('a', 40) || repeat(E'\\u0301', 361)"},
        {"a zero-width space in a name", "E'Ada\\u200Bx'"},
        {"a line separator in a name", "E'Ada\\u2028Bo'"},
        {"a byte-order mark in a name", "E'\\uFEFFAda'"},
    };
    for (const auto& [what, name] : badNames) {
        const QString said
            = exec(*teacher, QStringLiteral("INSERT INTO pupils (name) VALUES (%1)").arg(QLatin1String(name)));
        EXPECT_TRUE(said.startsWith(QLatin1String("23514 "))) << what << ": " << qPrintable(said);
        EXPECT_TRUE(exec(honest, QStringLiteral("INSERT INTO pupils (name) VALUES ('Mo')"))
                        .startsWith(QLatin1String("42501 ")));
    }
    // Work of another pupil, or timed outside the sign-in, is refused as
    // what the entry holds.
    EXPECT_TRUE(exec(honest,
                     QStringLiteral("INSERT INTO lessons_done (pupil_id, lesson, done_ms) SELECT id, 1, %1"
                                    " FROM public.zembrisk_class_pupils() p JOIN pupils u ON u.name = p"
                                    " WHERE p = 'Ola'")
                         .arg(now))
                    .isEmpty());  // Ola cannot even be found
    EXPECT_TRUE(
        exec(honest,
             insertProblem.arg(QStringLiteral("'12'"), QStringLiteral("3")).replace(now, QStringLiteral("1000")))
            .startsWith(QLatin1String("23514 ")));
    // More activity than a pupil can type is dropped without a word.
    EXPECT_EQ(exec(honest,
                   QStringLiteral("INSERT INTO activity (pupil_id, kind, multiplicand, multiplier, position)"
                                  " SELECT id, 'right', '12', 3, 1 FROM pupils, generate_series(1, 700)"
                                  " WHERE name = 'Eve'")),
              QString());
    {
        QSqlQuery kept(honest.database());
        ASSERT_TRUE(kept.exec(QStringLiteral("SELECT count(*) FROM activity WHERE computer = session_user"
                                             " AND at_ms > (extract(epoch FROM now()) * 1000)::bigint - 60000"))
                    && kept.next());
        // At most what the computer may send in a minute, whoever's.
        EXPECT_GT(kept.value(0).toInt(), 0);
        EXPECT_LE(kept.value(0).toInt(), 600);
    }
    // Done now, for the whole class: taken, stamped with the server's arrival.
    EXPECT_EQ(exec(honest, assignmentDone.arg(forAll.id).arg(now)), QString());
    {
        QSqlQuery arrived(honest.database());
        ASSERT_TRUE(
            arrived.exec(QStringLiteral("SELECT arrived_ms FROM assignments_done WHERE computer = session_user")));
        ASSERT_TRUE(arrived.next());
        EXPECT_NEAR(arrived.value(0).toDouble(), now.toDouble(), 60'000);
    }
    EXPECT_EQ(exec(*teacher, QStringLiteral("INSERT INTO pupils (name) VALUES ('\u05D3\u05E0\u05D4\u200F')")),
              QString());
    // The slips of this version are all taken.
    EXPECT_EQ(exec(honest, insertDigit.arg(QStringLiteral("'middleNumber'"), QStringLiteral("'wrote-neighbor'"))),
              QString());
}

// A connection through which nothing comes back any more (a network that
// swallows every packet, behind a proxy of the test's) is given up, and the
// queue is sent once the network is back, without a restart. Closing the
// program meanwhile takes under three seconds and keeps the queue.
TEST_F(ClassServer, ADeadConnectionIsDroppedAndTheQueueSentWhenTheNetworkIsBack)
{
    const QString proxyText = qEnvironmentVariable("ZEMBRISK_TEST_PROXY");
    const pid_t proxy = qEnvironmentVariable("ZEMBRISK_TEST_PROXY_PID").toInt();
    if (proxyText.isEmpty() || proxy <= 0)
        GTEST_SKIP() << "no proxy to the class server (ZEMBRISK_TEST_PROXY, ZEMBRISK_TEST_PROXY_PID)";
    QString error;
    const auto proxyAddress = records::parseServerAddress(proxyText, error);
    ASSERT_TRUE(proxyAddress) << qPrintable(error);
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    const auto onServer = [&teacher] { return support::ProblemsAndSolved(*teacher, QStringLiteral("Gil")).first; };

    QTemporaryDir dir;
    const QString queue = dir.filePath(QStringLiteral("queue.sqlite"));
    auto computer = records::ClassComputerStore::open(*proxyAddress, queue, error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    int troubles = 0;
    computer->setTroubleHandler([&troubles](const QString& trouble) { troubles += trouble.isEmpty() ? 0 : 1; });
    ASSERT_TRUE(signIn(*computer, QStringLiteral("Gil")));
    records::ProblemRecord problem;
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    problem.multiplicand = "7";
    problem.multiplier = 2;
    problem.solved = true;
    problem.digits = {{1, "firstNumber", 4, 4, true, true, "", 1}, {2, "lastNumber", 1, 1, true, true, "", 2}};
    ASSERT_TRUE(computer->writeProblem(QStringLiteral("Gil"), problem, error)) << qPrintable(error);
    ASSERT_TRUE(eventually([&] { return onServer() == 1; }, 10));
    // The other computers' rows copied here first (they are many by now): the
    // send, not the copy, is what meets the dead network below.
    QSqlQuery newest(teacher->database());
    ASSERT_TRUE(
        newest.exec(
            QStringLiteral("SELECT coalesce(max(id), 0) FROM problems WHERE computer <> '%1'").arg(proxyAddress->user))
        && newest.next());
    const qlonglong others = newest.value(0).toLongLong();
    EXPECT_TRUE(eventually(
        [&] {
            QSqlQuery pulled(computer->database());
            return pulled.exec(QStringLiteral("SELECT last_problem, complete FROM kept_pupils WHERE name = 'Gil'"))
                && pulled.next() && (pulled.value(0).toLongLong() >= others || pulled.value(1).toBool());
        },
        60));

    // The network dies with the connection open; problems wait meanwhile.
    ASSERT_EQ(kill(proxy, SIGUSR1), 0);
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(computer->writeProblem(QStringLiteral("Gil"), problem, error)) << qPrintable(error);
    eventually([] { return false; }, 3);
    EXPECT_EQ(onServer(), 1);
    ASSERT_EQ(kill(proxy, SIGUSR2), 0);  // back, for new connections
    EXPECT_TRUE(eventually([&] { return onServer() == 4; }, 45));
    EXPECT_EQ(troubles, 1);

    // Closing while a send hangs: quick, and what waits stays queued.
    ASSERT_EQ(kill(proxy, SIGUSR1), 0);
    EXPECT_TRUE(computer->writeProblem(QStringLiteral("Gil"), problem, error)) << qPrintable(error);
    eventually([] { return false; }, 1);
    QElapsedTimer closing;
    closing.start();
    computer.reset();
    EXPECT_LT(closing.elapsed(), 3000);
    ASSERT_EQ(kill(proxy, SIGUSR2), 0);
    auto file = records::FileStore::open(queue, error);
    ASSERT_NE(file, nullptr) << qPrintable(error);
    QSqlQuery queued(file->database());
    ASSERT_TRUE(queued.exec(QStringLiteral("SELECT count(*) FROM outbox")) && queued.next());
    EXPECT_EQ(queued.value(0).toInt(), 1);
    EXPECT_EQ(onServer(), 4);
}

// A teacher of two classes works with each in the class window; a computer
// of the school chooses the class in the pupil dialog, among the school's
// classes. The class made here is deleted by its teacher at the end.
TEST_F(ClassServer, ATeacherWorksWithEachOfTheirClassesAndAComputerChoosesTheClass)
{
    QString error;
    records::ServerAddress second = *teacherAddress;
    second.className = QStringLiteral("5c");
    auto made = records::ServerStore::open(second, error);  // made, the teacher's
    ASSERT_NE(made, nullptr) << qPrintable(error);
    ASSERT_TRUE(made->addPupil(QStringLiteral("Zoe"), error)) << qPrintable(error);
    const auto removeClass = [&made] {
        QString deleteError;
        const bool deleted = made->deleteClass(deleteError);
        EXPECT_TRUE(deleted) << qPrintable(deleteError);
        return deleted;
    };

    // The window opens the teacher's first class, and lists both.
    progress::ClassWindow window(
        [this](QString& openError, records::ConnectionWatch&) -> std::unique_ptr<records::Store> {
            return records::ServerStore::open(*teacherAddress, openError);
        },
        teacherAddress->shown(), nullptr);
    window.setClassChooser([this](const QString& name) {
        records::ServerAddress address = *teacherAddress;
        address.className = name;
        return progress::ClassWindow::Opener(
            [address](QString& openError, records::ConnectionWatch&) -> std::unique_ptr<records::Store> {
                return records::ServerStore::open(address, openError);
            });
    });
    QSignalSpy read(&window, &progress::ClassWindow::finished);
    ASSERT_TRUE(read.wait(10000));
    auto* classes = window.findChild<QComboBox*>(QStringLiteral("ClassChoice"));
    ASSERT_EQ(classes->count(), 2);
    EXPECT_EQ(classes->itemText(1), QStringLiteral("5c"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Class %1").arg(classes->itemText(0)));
    classes->setFocus();
    QTest::keyClick(classes, Qt::Key_Down);
    ASSERT_TRUE(eventually([&] { return window.windowTitle() == QLatin1String("Class 5c"); }, 10));
    const QString totals = window.findChild<QLabel*>(QStringLiteral("ClassTotals"))->text();
    EXPECT_TRUE(totals.startsWith(QLatin1String("Pupils: 1. Problems: 0, solved: 0."))) << qPrintable(totals);
    EXPECT_EQ(window.findChild<QTableWidget*>(QStringLiteral("PupilTable"))->item(0, 0)->text(), QStringLiteral("Zoe"));

    // A computer whose address names no class, in a school of two: the
    // dialog lists the classes, none chosen yet; choosing one reopens the
    // records there.
    QTemporaryDir dir;
    auto computer
        = records::ClassComputerStore::open(computerAddresses[0], dir.filePath(QStringLiteral("queue.sqlite")), error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    progress::PupilDialog dialog(*computer, QString(), nullptr);
    auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("ClassChoice"));
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(eventually([&] { return choice->count() == 3; }, 10)) << choice->count();
    EXPECT_EQ(choice->currentText(), QStringLiteral("(choose the class)"));
    EXPECT_EQ(choice->itemText(2), QStringLiteral("5c"));
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_End);
    ASSERT_TRUE(dialog.database());
    EXPECT_EQ(*dialog.database(), records::withClassName(computerAddresses[0].text, QStringLiteral("5c")));
    QString parseError;
    EXPECT_EQ(records::parseServerAddress(*dialog.database(), parseError)->className, QStringLiteral("5c"));
    // There, the class's pupils are listed as the server has them, though
    // this computer keeps none of them yet.
    const auto inClass = records::parseServerAddress(*dialog.database(), parseError);
    ASSERT_TRUE(inClass) << qPrintable(parseError);
    auto there = records::ClassComputerStore::open(*inClass, dir.filePath(QStringLiteral("5c.sqlite")), error);
    ASSERT_NE(there, nullptr) << qPrintable(error);
    EXPECT_EQ(there->pupils(error), QStringList());
    progress::PupilDialog inFiveC(*there, QString(), nullptr);
    auto* listed = inFiveC.findChild<QListWidget*>(QStringLiteral("PupilList"));
    ASSERT_TRUE(eventually([&] { return listed->count() == 1; }, 10));
    EXPECT_EQ(listed->item(0)->text(), QStringLiteral("Zoe"));

    // Its teacher deletes the class, its pupil with it. What a computer of
    // the class queued is set aside there, not left to wait for a class
    // that will not come back, and the server is told how much.
    ASSERT_TRUE(signIn(*there, QStringLiteral("Zoe")));
    ASSERT_TRUE(removeClass());
    records::ProblemRecord late;
    late.startedMs = QDateTime::currentMSecsSinceEpoch();
    late.multiplicand = "4";
    late.multiplier = 2;
    late.solved = true;
    late.digits = {{1, "firstNumber", 8, 8, true, true, "", 1}};
    ASSERT_TRUE(there->writeProblem(QStringLiteral("Zoe"), late, error)) << qPrintable(error);
    EXPECT_TRUE(eventually([&] { return there->setAsideCount(QStringLiteral("Zoe")) == 1; }, 20));
    there.reset();
    {
        // A class made again under that name sees the count (and starts empty).
        auto again = records::ServerStore::open(second, error);
        ASSERT_NE(again, nullptr) << qPrintable(error);
        EXPECT_EQ(again->setAsideOnComputers(error), 1);
        EXPECT_EQ(again->pupils(error), QStringList());
        made = std::move(again);
        ASSERT_TRUE(removeClass());
    }
    auto first = openTeacher();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->classNames(error), QStringList{first->className(error).value_or(QString())});
}

// The school year in the class window: a pupil moved to another of the
// teacher's classes with their records, a pupil and then the class deleted
// after the window said what goes, a second teacher added, who reads the
// class while added and no longer once removed, and a class handed on.
TEST_F(ClassServer, ATeacherMovesAndDeletesPupilsAddsATeacherDeletesAClassAndHandsOneOn)
{
    QString error;
    records::ServerAddress sixA = *teacherAddress;
    sixA.className = QStringLiteral("6a");
    records::ServerAddress sixB = *teacherAddress;
    sixB.className = QStringLiteral("6b");
    auto inSixA = records::ServerStore::open(sixA, error);
    ASSERT_NE(inSixA, nullptr) << qPrintable(error);
    auto inSixB = records::ServerStore::open(sixB, error);
    ASSERT_NE(inSixB, nullptr) << qPrintable(error);
    for (const char* pupil : {"Una", "Vic", "Wim"})
        ASSERT_TRUE(inSixA->addPupil(QLatin1String(pupil), error)) << qPrintable(error);
    records::ProblemRecord problem;
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    problem.multiplicand = "12";
    problem.multiplier = 3;
    problem.solved = true;
    problem.digits = {{1, "firstNumber", 6, 6, true, true, "", 1}, {2, "lastNumber", 3, 3, true, true, "", 2}};
    ASSERT_TRUE(inSixA->writeProblem(QStringLiteral("Vic"), problem, error)) << qPrintable(error);

    const auto opener = [](const records::ServerAddress& address) {
        return progress::ClassWindow::Opener(
            [address](QString& openError, records::ConnectionWatch&) -> std::unique_ptr<records::Store> {
                return records::ServerStore::open(address, openError);
            });
    };
    progress::ClassWindow window(opener(sixA), sixA.shown(), nullptr);
    window.setClassChooser([&](const QString& name) {
        records::ServerAddress address = *teacherAddress;
        address.className = name;
        return opener(address);
    });
    QSignalSpy read(&window, &progress::ClassWindow::finished);
    ASSERT_TRUE(read.wait(10000));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("PupilTable"));
    const auto choose = [table](const QString& pupil) {
        table->clearSelection();
        const auto found = table->findItems(pupil, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        table->selectRow(found.front()->row());
    };
    const auto pupilsOf = [&error](records::SqlStore& store) { return store.pupils(error).value_or(QStringList()); };

    // Vic goes to 6b, his problem with him.
    choose(QStringLiteral("Vic"));
    window.findChild<QAction*>(QStringLiteral("MovePupilAction"))->trigger();
    auto* move = window.findChild<QInputDialog*>(QStringLiteral("MovePupilDialog"));
    ASSERT_NE(move, nullptr);
    move->setTextValue(QStringLiteral("6b"));
    move->accept();
    EXPECT_TRUE(eventually([&] { return support::ProblemsAndSolved(*inSixB, QStringLiteral("Vic")).first == 1; }, 10))
        << qPrintable(window.findChild<QLabel*>(QStringLiteral("MessageLabel"))->text());
    EXPECT_EQ(pupilsOf(*inSixA), (QStringList{QStringLiteral("Una"), QStringLiteral("Wim")}));

    // Una goes, once the teacher has read what goes with her and said yes.
    ASSERT_TRUE(eventually([&] { return table->findItems(QStringLiteral("Vic"), Qt::MatchExactly).isEmpty(); }, 10));
    const auto confirm = [&window](const QString& words) {
        // The one shown now (one answered before may wait to be deleted).
        QMessageBox* box = nullptr;
        EXPECT_TRUE(eventually(
            [&] {
                for (QMessageBox* shown : window.findChildren<QMessageBox*>(QStringLiteral("ConfirmDialog"))) {
                    if (shown->isVisible())
                        box = shown;
                }
                return box != nullptr;
            },
            10));
        if (!box)
            return;
        EXPECT_TRUE(box->text().contains(words)) << qPrintable(box->text());
        box->button(QMessageBox::Yes)->click();
    };
    choose(QStringLiteral("Una"));
    window.findChild<QAction*>(QStringLiteral("DeletePupilAction"))->trigger();
    confirm(QStringLiteral("Delete Una from the class with all their records (0 problems)?"));
    EXPECT_TRUE(eventually([&] { return pupilsOf(*inSixA) == QStringList{QStringLiteral("Wim")}; }, 10));

    // A second teacher, added by the class's own: reads the class while added.
    window.findChild<QPushButton*>(QStringLiteral("TeachersButton"))->click();
    auto* teachers = window.findChild<QDialog*>(QStringLiteral("TeachersDialog"));
    ASSERT_NE(teachers, nullptr);
    auto* list = teachers->findChild<QListWidget*>(QStringLiteral("TeacherList"));
    ASSERT_TRUE(eventually([&] { return list->count() == 1; }, 10));
    EXPECT_EQ(list->item(0)->text(), teacherAddress->user);
    const auto addTeacher = [&teachers](const QString& name) {
        teachers->findChild<QLineEdit*>(QStringLiteral("TeacherName"))->setText(name);
        teachers->findChild<QPushButton*>(QStringLiteral("AddTeacherButton"))->click();
    };
    addTeacher(computerAddresses[0].user);
    auto* said = teachers->findChild<QLabel*>(QStringLiteral("TeachersMessage"));
    EXPECT_TRUE(eventually([&] { return said->text().contains(QLatin1String("is not a teacher")); }, 10));
    addTeacher(QStringLiteral("teacher_b"));
    ASSERT_TRUE(eventually([&] { return list->count() == 2; }, 10));
    records::ServerAddress asSecond = sixA;
    asSecond.user = QStringLiteral("teacher_b");
    {
        auto second = records::ServerStore::open(asSecond, error);
        ASSERT_NE(second, nullptr) << qPrintable(error);
        EXPECT_EQ(pupilsOf(*second), QStringList{QStringLiteral("Wim")});
    }
    list->setCurrentRow(1);
    teachers->findChild<QPushButton*>(QStringLiteral("RemoveTeacherButton"))->click();
    ASSERT_TRUE(eventually([&] { return list->count() == 1; }, 10));
    EXPECT_EQ(records::ServerStore::open(asSecond, error), nullptr);
    teachers->reject();

    // The class goes, with what it holds said first; the window opens
    // another of the teacher's classes.
    window.findChild<QPushButton*>(QStringLiteral("DeleteClassButton"))->click();
    confirm(QStringLiteral("Delete the class 6a with its 1 pupil"));
    EXPECT_TRUE(eventually([&] { return !window.windowTitle().contains(QLatin1String("6a")) && !window.busy(); }, 10));
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    EXPECT_FALSE(teacher->classNames(error).value_or(QStringList()).contains(QStringLiteral("6a")));
    EXPECT_EQ(support::ProblemsAndSolved(*inSixB, QStringLiteral("Vic")).first, 1);

    // 6b is handed to the second teacher, added first: the window leaves it.
    auto* classes = window.findChild<QComboBox*>(QStringLiteral("ClassChoice"));
    const int sixBIndex = classes->findText(QStringLiteral("6b"));
    ASSERT_GE(sixBIndex, 0);
    classes->setCurrentIndex(sixBIndex);
    Q_EMIT classes->activated(sixBIndex);
    ASSERT_TRUE(eventually([&] { return window.windowTitle() == QLatin1String("Class 6b") && !window.busy(); }, 10));
    window.findChild<QPushButton*>(QStringLiteral("TeachersButton"))->click();
    teachers = window.findChild<QDialog*>(QStringLiteral("TeachersDialog"));
    ASSERT_NE(teachers, nullptr);
    list = teachers->findChild<QListWidget*>(QStringLiteral("TeacherList"));
    ASSERT_TRUE(eventually([&] { return list->count() == 1; }, 10));
    addTeacher(QStringLiteral("teacher_b"));
    ASSERT_TRUE(eventually([&] { return list->count() == 2; }, 10));
    list->setCurrentRow(1);
    teachers->findChild<QPushButton*>(QStringLiteral("HandClassButton"))->click();
    confirm(QStringLiteral("Hand the class 6b to teacher_b?"));
    EXPECT_TRUE(eventually([&] { return !window.windowTitle().contains(QLatin1String("6b")) && !window.busy(); }, 10));
    EXPECT_FALSE(openTeacher()->classNames(error).value_or(QStringList()).contains(QStringLiteral("6b")));
    // The school is left with its one class, as the computers' tests after
    // this one expect: its new teacher deletes it.
    records::ServerAddress sixBOfSecond = sixB;
    sixBOfSecond.user = QStringLiteral("teacher_b");
    auto ofSecond = records::ServerStore::open(sixBOfSecond, error);
    ASSERT_NE(ofSecond, nullptr) << qPrintable(error);
    EXPECT_EQ(support::ProblemsAndSolved(*ofSecond, QStringLiteral("Vic")).first, 1);
    EXPECT_TRUE(ofSecond->deleteClass(error)) << qPrintable(error);
}

// The teacher adds a pupil in the class window's Pupils and Codes...: the
// code shows once, a pupil from before has none yet, and the sign-in cards
// make new codes (the old one stops working), saved as a PDF.
TEST_F(ClassServer, TheTeacherAddsPupilsWithCodesAndPrintsTheirCards)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    ASSERT_TRUE(teacher->addPupil(QStringLiteral("Uri"), error)) << qPrintable(error);  // as before codes
    auto window = openClassWindow();
    window->setClassChooser([this](const QString& name) {
        records::ServerAddress address = *teacherAddress;
        address.className = name;
        return progress::ClassWindow::Opener(
            [address](QString& openError, records::ConnectionWatch&) -> std::unique_ptr<records::Store> {
                return records::ServerStore::open(address, openError);
            });
    });
    QSignalSpy read(window.get(), &progress::ClassWindow::finished);
    ASSERT_TRUE(read.wait(10000));
    auto* pupilsButton = window->findChild<QPushButton*>(QStringLiteral("PupilsButton"));
    ASSERT_TRUE(pupilsButton && pupilsButton->isVisibleTo(window.get()));
    pupilsButton->click();
    QDialog* dialog = nullptr;
    ASSERT_TRUE(eventually(
        [&] {
            dialog = window->findChild<QDialog*>(QStringLiteral("PupilsDialog"));
            return dialog && dialog->isVisible();
        },
        10));
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("PupilCodeTable"));
    const auto rowOf = [table](const QString& pupil) {
        const auto found = table->findItems(pupil, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.front()->row();
    };
    const auto codeOfRow = [table, &rowOf](const QString& pupil) {
        const int row = rowOf(pupil);
        return row < 0 ? QString() : table->item(row, 1)->text();
    };
    ASSERT_TRUE(eventually([&] { return rowOf(QStringLiteral("Uri")) >= 0; }, 10));
    EXPECT_EQ(codeOfRow(QStringLiteral("Uri")), QStringLiteral("no code yet"));

    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("NewPupilName"));
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Tia"));
    QTest::keyClick(name, Qt::Key_Return);
    const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    ASSERT_TRUE(eventually([&] { return sixDigits.match(codeOfRow(QStringLiteral("Tia"))).hasMatch(); }, 10))
        << qPrintable(codeOfRow(QStringLiteral("Tia")));
    const QString first = codeOfRow(QStringLiteral("Tia"));
    const records::ServerAddress& computer = computerAddresses[0];
    const records::ServerSignIn firstSignIn = records::ServerStore::signInAt(computer, QStringLiteral("Tia"), first);
    EXPECT_EQ(firstSignIn.outcome, records::ServerSignIn::Outcome::SignedIn) << qPrintable(firstSignIn.error);
    // Another window's read shows the code as given, never the code itself.
    {
        const auto states = teacher->signInStates(error);
        ASSERT_TRUE(states) << qPrintable(error);
        const auto tia = std::find_if(states->begin(), states->end(), [](const records::Store::SignInState& s) {
            return s.pupil == QLatin1String("Tia");
        });
        ASSERT_NE(tia, states->end());
        EXPECT_TRUE(tia->hasCode);
        EXPECT_EQ(tia->signIns, 1);
    }

    // The cards: Tia chosen, asked first, saved where the teacher says.
    QTemporaryDir dir;
    const QString cards = dir.filePath(QStringLiteral("cards.pdf"));
    table->selectRow(rowOf(QStringLiteral("Tia")));
    QTimer::singleShot(0, [dialog] {
        for (QMessageBox* box : dialog->findChildren<QMessageBox*>(QStringLiteral("ConfirmDialog"))) {
            if (box->isVisible())
                box->button(QMessageBox::Yes)->click();
        }
    });
    bool saved = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            files->selectFile(cards);
            QMetaObject::invokeMethod(files, "accept");
            saved = true;
        }
    });
    look.start(20);
    dialog->findChild<QPushButton*>(QStringLiteral("PrintCardsButton"))->click();
    ASSERT_TRUE(eventually([&] { return saved && QFile::exists(cards); }, 20));
    look.stop();
    ASSERT_TRUE(eventually([&] { return codeOfRow(QStringLiteral("Tia")) != first; }, 10));
    const QString second = codeOfRow(QStringLiteral("Tia"));
    EXPECT_TRUE(sixDigits.match(second).hasMatch()) << qPrintable(second);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {cards, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QLatin1String("Tia"))) << qPrintable(printed);
    EXPECT_TRUE(QString(printed).remove(QLatin1Char(' ')).contains(second)) << qPrintable(printed);
    EXPECT_TRUE(
        dialog->findChild<QLabel*>(QStringLiteral("PupilCodesMessage"))->text().startsWith(QLatin1String("Saved in")));
    // The old code no longer signs in, and the sign-in made with it is over.
    EXPECT_EQ(records::ServerStore::signInAt(computer, QStringLiteral("Tia"), first).outcome,
              records::ServerSignIn::Outcome::Wrong);
    EXPECT_EQ(records::ServerStore::signInAt(computer, QStringLiteral("Tia"), second).outcome,
              records::ServerSignIn::Outcome::SignedIn);
    dialog->close();
}

// Work done in a sign-in the teacher ended is set aside on the computer,
// never sent and never dropped, with why; a new sign-in's work goes again.
TEST_F(ClassServer, WorkOfASignInTheTeacherEndedIsSetAside)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    QTemporaryDir dir;
    auto computer
        = records::ClassComputerStore::open(computerAddresses[1], dir.filePath(QStringLiteral("q.sqlite")), error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    computer->setTroubleHandler([](const QString&) {});
    ASSERT_TRUE(signIn(*computer, QStringLiteral("Vera")));
    const std::optional<int> ended = teacher->endSignIns(QStringLiteral("Vera"), error);
    ASSERT_TRUE(ended) << qPrintable(error);
    EXPECT_GE(*ended, 1);
    records::ProblemRecord problem;
    problem.multiplicand = "7";
    problem.multiplier = 3;
    problem.solved = true;
    problem.digits = {{1, "firstNumber", 1, 1, true, true, "", 1}, {2, "lastNumber", 2, 2, true, true, "", 2}};
    problem.startedMs = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(computer->writeProblem(QStringLiteral("Vera"), problem, error)) << qPrintable(error);
    EXPECT_TRUE(eventually([&] { return computer->setAsideCount(QStringLiteral("Vera")) == 1; }, 20));
    QSqlQuery why(computer->database());
    ASSERT_TRUE(why.exec(QStringLiteral("SELECT set_aside FROM outbox")) && why.next());
    EXPECT_EQ(why.value(0).toString(), QStringLiteral("the teacher ended the sign-in it was done in"));
    why.finish();
    EXPECT_EQ(support::ProblemsAndSolved(*teacher, QStringLiteral("Vera")).first, 0);
    // Signed in again (her code still good), her next work arrives.
    ASSERT_TRUE(signIn(*computer, QStringLiteral("Vera")));
    problem.uid.clear();
    ASSERT_TRUE(computer->writeProblem(QStringLiteral("Vera"), problem, error)) << qPrintable(error);
    EXPECT_TRUE(
        eventually([&] { return support::ProblemsAndSolved(*teacher, QStringLiteral("Vera")).first == 1; }, 20));
    EXPECT_EQ(computer->setAsideCount(QStringLiteral("Vera")), 1);
}

// Work that reaches the server long after it was done, while its computer
// could not reach the server, is marked in the class window.
TEST_F(ClassServer, TheClassWindowMarksWorkThatCameInOffline)
{
    QString error;
    QTemporaryDir dir;
    auto computer
        = records::ClassComputerStore::open(computerAddresses[0], dir.filePath(QStringLiteral("q.sqlite")), error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    computer->setTroubleHandler([](const QString&) {});
    const QString wren = QStringLiteral("Wren");
    ASSERT_TRUE(signIn(*computer, wren));
    {
        // Her sign-in began an hour ago, as the server's superuser sets it.
        QSqlDatabase root = superuser(QStringLiteral("root"));
        ASSERT_TRUE(root.isOpen()) << qPrintable(root.lastError().text());
        QSqlQuery earlier(root);
        ASSERT_TRUE(earlier.exec(QStringLiteral("UPDATE pupil_sign_ins SET began_ms = began_ms - 3600000 WHERE"
                                                " pupil_id IN (SELECT id FROM pupils WHERE name = 'Wren')")))
            << qPrintable(earlier.lastError().text());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("root"));
    // One problem done 40 minutes ago, one now.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const qint64 at : {now - 40 * 60'000, now}) {
        records::ProblemRecord problem;
        problem.multiplicand = "6";
        problem.multiplier = 4;
        problem.solved = true;
        problem.seconds = 20;
        problem.digits = {{1, "firstNumber", 4, 4, true, true, "", at}, {2, "lastNumber", 2, 2, true, true, "", at}};
        problem.startedMs = at;
        ASSERT_TRUE(computer->writeProblem(wren, problem, error)) << qPrintable(error);
    }
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    ASSERT_TRUE(eventually([&] { return support::ProblemsAndSolved(*teacher, wren).first == 2; }, 20));

    auto window = openClassWindow();
    QSignalSpy read(window.get(), &progress::ClassWindow::finished);
    ASSERT_TRUE(read.wait(10000));
    auto* pupils = window->findChild<QTableWidget*>(QStringLiteral("PupilTable"));
    const auto row = pupils->findItems(wren, Qt::MatchExactly);
    ASSERT_EQ(row.size(), 1);
    int lastSeen = -1;
    for (int column = 0; column < pupils->columnCount(); ++column) {
        if (pupils->horizontalHeaderItem(column)->text() == QLatin1String("Last seen"))
            lastSeen = column;
    }
    const QTableWidgetItem* seen = pupils->item(row.value(0)->row(), lastSeen);
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen->text().endsWith(QLatin1String(" (1 came in offline)"))) << qPrintable(seen->text());
    EXPECT_TRUE(seen->toolTip().contains(QLatin1String("while their computer could not reach the class server")))
        << qPrintable(seen->toolTip());
}

// The teacher's program fits knowledge tracing's parameters to the class's
// first digits, at most once a day, and the class's computers practise by
// them.
using practice::StepCell;

TEST_F(ClassServer, TheTeacherFitsTheClassStepsAndItsComputersUseThem)
{
    QString error;
    auto teacher = openTeacher();
    ASSERT_NE(teacher, nullptr);
    const QString tia = QStringLiteral("Tia");
    // 60 pupils, each with three problems of 4444 x 4 (three middle steps
    // each) written as a learner that knows them with a chance of 0.2 at
    // first.
    const StepCell middle{4, rules::TNumberPosition::middleNumber};
    const support::LearnerCell truth{0.2, 0.2, 0.2, 0.1, 0, false};
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    std::vector<support::SimulatedLearner> learners;
    for (int pupil = 0; pupil < 60; ++pupil) {
        ASSERT_TRUE(teacher->addPupil(pupil == 0 ? tia : QStringLiteral("Tia %1").arg(pupil), error))
            << qPrintable(error);
        learners.emplace_back(std::vector<StepCell>{middle}, truth, static_cast<std::uint32_t>(pupil));
    }
    for (int n = 0; n < 180; ++n) {
        const int pupil = n % 60;
        support::SimulatedLearner& learner = learners[static_cast<std::size_t>(pupil)];
        records::ProblemRecord problem;
        problem.multiplicand = "4444";
        problem.multiplier = 4;
        problem.solved = true;
        problem.startedMs = now - 60'000 + n;
        problem.digits.push_back({1, "firstNumber", 6, 6, true, true, "", problem.startedMs});
        for (int k = 2; k <= 4; ++k) {
            const bool right = learner.firstDigit(middle);
            problem.digits.push_back({k, "middleNumber", right ? 7 : 0, 7, right, true, "", problem.startedMs + k});
        }
        problem.digits.push_back({5, "lastNumber", 1, 1, true, true, "", problem.startedMs + 5});
        ASSERT_TRUE(teacher->writeProblem(pupil == 0 ? tia : QStringLiteral("Tia %1").arg(pupil), problem, error))
            << qPrintable(error);
    }
    const auto fitted = [&] {
        QSqlDatabase db = teacher->database();
        qint64 when = 0;
        QString unread;
        const auto parameters = records::readServerTracing(db, &when, unread);
        EXPECT_TRUE(parameters) << qPrintable(unread);
        return std::pair(parameters.value_or(practice::ClassParameters{}), when);
    };
    EXPECT_EQ(fitted().second, 0);
    ASSERT_TRUE(teacher->fitTracingIfDue(error)) << qPrintable(error);
    const auto [parameters, when] = fitted();
    EXPECT_GT(when, 0);
    // The middle steps fitted (540 first digits; loosely, from so few), the
    // others too few: the defaults.
    EXPECT_NEAR(parameters.of(middle.kind).known, truth.known, 0.15);
    EXPECT_NEAR(parameters.of(middle.kind).guess, truth.guess, 0.15);
    EXPECT_NE(parameters.of(middle.kind), practice::ClassParameters{}.byKind[1]);
    EXPECT_EQ(parameters.of(rules::TNumberPosition::lastNumber), practice::ClassParameters{}.byKind[2]);
    // Not again within the day.
    ASSERT_TRUE(teacher->fitTracingIfDue(error)) << qPrintable(error);
    EXPECT_EQ(fitted().second, when);

    // A computer of the class reads them, and keeps them for practice
    // without the server.
    QTemporaryDir dir;
    auto computer
        = records::ClassComputerStore::open(computerAddresses[0], dir.filePath(QStringLiteral("q.sqlite")), error);
    ASSERT_NE(computer, nullptr) << qPrintable(error);
    computer->setTroubleHandler([](const QString&) {});
    ASSERT_TRUE(signIn(*computer, tia));
    EXPECT_TRUE(
        eventually([&] { return computer->tracingParameters().of(middle.kind) == parameters.of(middle.kind); }, 20));
}

// A pupil signed in at the program signs out when another pupil is chosen,
// from Practice > Sign Out, and after the presets' minutes without a key or
// a click: each time the window names nobody, and the server ends the
// sign-in, so that its secret reads and adds nothing more.
TEST_F(ClassServer, APupilSignsOutWhenAnotherIsChosenFromTheMenuAndWhenIdle)
{
    const support::SettingsFolders folders;
    folders.preset("records.ini", QStringLiteral("[records]\nsignOutMinutes=2\n"));
    const records::ServerAddress& computer = computerAddresses[1];
    QFile::remove(records::queueFileFor(computer));
    const QString xan = QStringLiteral("Xan");
    const QString yul = QStringLiteral("Yul");
    // Ask for both codes before the program runs: the teacher adds them.
    ASSERT_FALSE(codeOf(xan, computer.className).isEmpty());
    ASSERT_FALSE(codeOf(yul, computer.className).isEmpty());

    QSqlDatabase root = superuser(QStringLiteral("root"));
    ASSERT_TRUE(root.isOpen()) << qPrintable(root.lastError().text());
    // The pupil's sign-ins the server holds open.
    const auto openOnServer = [&root](const QString& pupil) {
        QSqlQuery query(root);
        query.prepare(QStringLiteral("SELECT count(*) FROM pupil_sign_ins WHERE signed_out_ms IS NULL"
                                     " AND pupil_id IN (SELECT id FROM pupils WHERE name = ?)"));
        query.addBindValue(pupil);
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    };
    {
        app::Windows windows = app::createWindows();
        windows.fMain->show();
        auto* signOutItem = windows.fMain->findChild<QAction*>(QStringLiteral("mnuSignOut"));
        ASSERT_NE(signOutItem, nullptr);
        const auto signedInAs = [&](const QString& pupil) {
            return QTest::qWaitFor([&] { return windows.fMain->pupil() == pupil; }, 20000) && signOutItem->isVisible();
        };

        typeCodeWhenAsked(xan, computer.className);
        app::Options options;
        options.recordsLocation = computer.text;
        options.pupil = xan;
        app::applyOptions(windows, options);
        ASSERT_TRUE(signedInAs(xan));
        EXPECT_EQ(openOnServer(xan), 1);

        // Another pupil chosen: the first signs out, whatever the second does.
        typeCodeWhenAsked(yul, computer.className);
        windows.fMain->choosePupil(yul);
        ASSERT_TRUE(signedInAs(yul));
        EXPECT_TRUE(eventually([&] { return openOnServer(xan) == 0; }, 20));
        EXPECT_EQ(openOnServer(yul), 1);

        signOutItem->trigger();
        EXPECT_EQ(windows.fMain->pupil(), QString());
        EXPECT_FALSE(signOutItem->isVisible());
        EXPECT_TRUE(eventually([&] { return openOnServer(yul) == 0; }, 20));

        // The presets' two minutes, begun again by each key.
        typeCodeWhenAsked(xan, computer.className);
        windows.fMain->choosePupil(xan);
        ASSERT_TRUE(signedInAs(xan));
        auto* idle = windows.fMain->findChild<QTimer*>(QStringLiteral("idleSignOut"));
        ASSERT_NE(idle, nullptr);
        EXPECT_TRUE(idle->isActive());
        EXPECT_EQ(idle->interval(), 120'000);
        // A key the pupil presses begins them again.
        idle->start(60'000);
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : windows.fMain.get(), Qt::Key_Shift);
        EXPECT_EQ(idle->interval(), 120'000) << (focused ? qPrintable(focused->objectName()) : "no focus");
        // The minutes pass without a key.
        idle->start(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return windows.fMain->pupil().isEmpty(); }, 5000));
        EXPECT_FALSE(signOutItem->isVisible());
        EXPECT_TRUE(eventually([&] { return openOnServer(xan) == 0; }, 20));
    }
    root.close();
    root = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("root"));
}

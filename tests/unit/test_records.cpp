// SPDX-License-Identifier: GPL-3.0-or-later
// The records: following the pupil's work, the database file (schema,
// migration, every way a file can fail to open) and the CSV export.
#include "../runner/ScenarioFile.h"
#include "../runner/ScenarioRunner.h"
#include "../support/HeadlessPupil.h"
#include "../support/InMemoryStore.h"
#include "../support/ProductWalk.h"
#include "../support/ReadReports.h"
#include "../support/SettingsFolders.h"
#include "../support/Unprivileged.h"
#include "app/Startup.h"
#include "core/Csv.h"
#include "core/PupilName.h"
#include "core/Recorder.h"
#include "core/UserSettings.h"
#include "progress/ClassWindow.h"
#include "progress/MasteryMap.h"
#include "progress/ProgressWindow.h"
#include "progress/PupilDialog.h"
#include "records/RecordsSession.h"
#include "rules/Steps.h"
#include "shell/TfMain.h"
#include "stores/ClassComputerStore.h"
#include "stores/ConnectionWatch.h"
#include "stores/FileStore.h"
#include "stores/FileSystem.h"
#include "stores/QueueStore.h"
#include "stores/ReadBudget.h"
#include "stores/ServerStore.h"
#include "stores/SqlStore.h"
#include "teaching/Poser.h"
#include "teaching/ProblemGenerator.h"
#include "teaching/WeakSteps.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace records;

namespace {

QByteArray digest(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

std::string readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Runs SQL on a file through a connection of its own, closed afterwards.
class RawConnection {
public:
    explicit RawConnection(const QString& file)
        : name_(QStringLiteral("raw-%1").arg(++count_))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(file);
        database.open();
    }
    ~RawConnection()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool exec(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        const bool ok = query.exec(statement);
        EXPECT_TRUE(ok) << statement.toStdString() << ": " << query.lastError().text().toStdString();
        return ok;
    }
    QVariantList column(const QString& statement)
    {
        QVariantList values;
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        while (query.next())
            values.append(query.value(0));
        return values;
    }

private:
    QString name_;
    static inline int count_ = 0;
};

// A problem of two digits, the first wrong once.
ProblemRecord sampleProblem()
{
    ProblemRecord problem;
    problem.multiplicand = "12";
    problem.multiplier = 4;
    problem.startedMs = 1765000000000;
    problem.seconds = 3.5;
    problem.solved = true;
    problem.digits = {
        {1, "firstNumber", 6, 8, false, true, "", 1765000001000},
        {1, "firstNumber", 8, 8, true, false, "", 1765000002000},
        {2, "lastNumber", 4, 4, true, true, "", 1765000003000},
    };
    return problem;
}

}  // namespace

TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    const struct {
        std::string field;
        std::string written;
    } cases[] = {
        {"Ada", "Ada"},
        {"", ""},
        {"Lovelace, Ada", "\"Lovelace, Ada\""},
        {"Ada \"the first\"", "\"Ada \"\"the first\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"Zoë", "Zoë"},
        // What a spreadsheet would run is kept as text.
        {"=1+2", "'=1+2"},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)|' /C calc'!A0", "'@SUM(A1)|' /C calc'!A0"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"=A1,B1", "\"'=A1,B1\""},
        {"a=1", "a=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.field), c.written) << c.field;
    EXPECT_EQ(csvRecord({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(PupilName, NamesThatCannotBeKeptAreRefused)
{
    EXPECT_EQ(normalPupilName(QStringLiteral("  Ada \t Lovelace ")), QStringLiteral("Ada Lovelace"));
    for (const char* good : {"Ada", "Zoë O'Neil", "Ada, \"the first\"", "7b", "Ada-Lee"})
        EXPECT_TRUE(whyNameIsRefused(QString::fromUtf8(good)).isEmpty()) << good;
    for (const char* bad : {"", "=SUM(A1)", "+1", "-x", "@home", "a\x01z", "12345678901234567890123456789012345678901"})
        EXPECT_FALSE(whyNameIsRefused(QString::fromUtf8(bad)).isEmpty()) << bad;
}

TEST(PupilName, CharactersAreCountedAsAReaderSeesThem)
{
    const QString family
        = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");  // one emoji of five code points
    const struct {
        QString name;
        bool kept;
    } cases[] = {
        {QStringLiteral("\U0001F600").repeated(21), true},
        {QStringLiteral("\U0001F600").repeated(40), true},
        {QStringLiteral("\U0001F600").repeated(41), false},
        // Each person of it is counted, as a class server counts them.
        {family.repeated(13), true},
        {family.repeated(14), false},
        {QStringLiteral("a").repeated(40) + QStringLiteral("\u0301").repeated(359), true},
        {QStringLiteral("a").repeated(40) + QStringLiteral("\u0301").repeated(361), false},  // 401 code points
        {QStringLiteral("Ada\u200Bx"), false},  // a zero-width space
        {QStringLiteral("Ada\u2028Bo"), false},  // a line separator
        {QStringLiteral("Ada\u2029Bo"), false},  // a paragraph separator
        {QStringLiteral("Ana\u200DLee"), true},  // a joiner is no character
        {QStringLiteral("Zoe\u0308").repeated(10), true},  // e and a combining diaeresis: one character
        {QStringLiteral("\u05D3\u05E0\u05D4\u200F"), true},  // a right-to-left name with its mark
        {QStringLiteral("Ada\u202Eevil"), false},  // a right-to-left override
        {QStringLiteral("Ada\uFEFF"), false},
        {QStringLiteral("a").repeated(41), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whyNameIsRefused(c.name).isEmpty(), c.kept) << c.name.toStdString();
}

TEST(Recorder, KeepsEachProblemWithItsDigitsKindsAndSlips)
{
    support::CountingFormModel page;
    support::HeadlessPupil pupil(page);
    std::vector<ProblemRecord> written;
    std::int64_t clock = 1000;
    int lesson = 3;
    std::vector<std::string> told;  // what a class server hears as it happens
    Recorder recorder(page,
                      {[&](const ProblemRecord& problem) { written.push_back(problem); }, [&] { return lesson; },
                       [&] { return clock += 500; },
                       [&](const Activity& activity) {
                           told.push_back(std::string(activityName(activity.kind)) + " " + activity.multiplicand + "x"
                                          + std::to_string(activity.multiplier) + "@"
                                          + std::to_string(activity.position));
                       }});

    // 47 x 3 = 141, the first digit wrong once: five not added for the odd 7.
    pupil.click("Emd2");
    for (char c : std::string("473"))
        pupil.type(c);
    ASSERT_EQ(pupil.focus(), "Ep1");
    for (char c : std::string("6141"))
        pupil.type(c);
    ASSERT_EQ(page.gamesOffered(), 1);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(told,
              (std::vector<std::string>{"started 47x3@0", "wrong 47x3@1", "right 47x3@1", "right 47x3@2",
                                        "right 47x3@3", "solved 47x3@0"}));
    const ProblemRecord& solved = written[0];
    EXPECT_EQ(solved.multiplicand, "47");
    EXPECT_EQ(solved.multiplier, 3);
    EXPECT_EQ(solved.lesson, 3);
    EXPECT_TRUE(solved.solved);
    EXPECT_FALSE(solved.answerShown);
    EXPECT_GT(solved.seconds, 0);
    ASSERT_EQ(solved.digits.size(), 4u);
    const struct {
        int position;
        const char* kind;
        int typed;
        int expected;
        bool right;
        bool firstTry;
        const char* slip;
    } digits[] = {
        {1, "firstNumber", 6, 1, false, true, "forgot-odd-five"},
        {1, "firstNumber", 1, 1, true, false, ""},
        {2, "middleNumber", 4, 4, true, true, ""},
        {3, "lastNumber", 1, 1, true, true, ""},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const DigitRecord& d = solved.digits[i];
        EXPECT_EQ(d.position, digits[i].position) << i;
        EXPECT_EQ(d.kind, digits[i].kind) << i;
        EXPECT_EQ(d.typed, digits[i].typed) << i;
        EXPECT_EQ(d.expected, digits[i].expected) << i;
        EXPECT_EQ(d.right, digits[i].right) << i;
        EXPECT_EQ(d.firstTry, digits[i].firstTry) << i;
        EXPECT_EQ(d.slip, digits[i].slip) << i;
    }

    // A problem left half-written when the page is cleared, Show Answer on.
    lesson = 0;
    page.ClearWorkPage();
    pupil.click("Emd1");
    pupil.type('8');
    pupil.type('9');
    page.mnuShowAnswerClick();
    pupil.type('2');
    page.ClearWorkPage();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].multiplicand, "8");
    EXPECT_FALSE(written[1].solved);
    EXPECT_TRUE(written[1].answerShown);
    EXPECT_EQ(written[1].lesson, 0);
    ASSERT_EQ(written[1].digits.size(), 1u);
    EXPECT_EQ(written[1].digits[0].kind, "firstNumber");
    EXPECT_FALSE(recorder.problemUnderWay());
}

namespace {

// A page typed on by a pupil, followed by a recorder that keeps what it writes.
struct RecordedPage : ::testing::Test {
    support::CountingFormModel page;
    support::HeadlessPupil pupil{page};
    std::vector<ProblemRecord> written;
    Recorder recorder{page,
                      {[this](const ProblemRecord& problem) { written.push_back(problem); }, [] { return 0; },
                       [] { return std::int64_t{0}; }, nullptr}};
};

}  // namespace

TEST_F(RecordedPage, AProblemChangedAfterItIsSolvedIsANewRecord)
{
    pupil.click("Emd1");
    for (char c : std::string("6724"))  // 6 x 7 = 42
        pupil.type(c);
    ASSERT_EQ(written.size(), 1u);
    pupil.click("Emr1");
    pupil.backspace();
    pupil.type('5');  // now 6 x 5
    EXPECT_TRUE(recorder.problemUnderWay());
    pupil.type('0');
    recorder.finish();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].multiplier, 5);
    EXPECT_FALSE(written[1].solved);
    EXPECT_EQ(written[1].digits.size(), 1u);
    recorder.finish();
    EXPECT_EQ(written.size(), 2u);
}

TEST_F(RecordedPage, AProblemPassedOverWithoutADigitIsNoRecord)
{
    pupil.click("Emd1");
    for (char c : std::string("67"))  // 6 x 7, the focus in the product
        pupil.type(c);
    EXPECT_TRUE(recorder.problemUnderWay());
    recorder.finish();  // the program ends (Next Problem or a lesson end it the same way)
    EXPECT_TRUE(written.empty());

    pupil.type('3');  // a wrong digit: now the problem was worked on
    recorder.finish();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].multiplier, 7);
    EXPECT_FALSE(written[0].solved);
}

TEST_F(RecordedPage, PosedProblemsLeftUntouchedAreNoRecords)
{
    // Next Problem pressed again and again, a lesson started over a posed
    // problem, the page cleared: no product digit, no record.
    practice::poseProblem(page, {"58", 7});
    practice::poseProblem(page, {"12", 3});
    practice::poseProblem(page, {"406", 9});
    page.ClearWorkPage();
    practice::poseProblem(page, {"7", 2});
    recorder.finish();
    EXPECT_TRUE(written.empty());
}

class RecordsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        file_ = dir_.filePath(QStringLiteral("records.sqlite"));
    }
    std::unique_ptr<SqlStore> open(QString& error) { return FileStore::open(file_, error); }
    std::unique_ptr<SqlStore> openWell()
    {
        QString error;
        auto store = open(error);
        EXPECT_TRUE(store) << error.toStdString();
        return store;
    }

    QTemporaryDir dir_;
    QString file_;
};

TEST_F(RecordsFile, ANewFileGetsTheWholeSchema)
{
    {
        auto store = openWell();
        ASSERT_TRUE(store);
    }
    RawConnection raw(file_);
    EXPECT_EQ(raw.column(QStringLiteral("PRAGMA user_version")), QVariantList{kSchemaVersion});
    EXPECT_EQ(raw.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
              (QVariantList{QStringLiteral("activity"), QStringLiteral("assignment_pupils"),
                            QStringLiteral("assignment_tries"), QStringLiteral("assignments"),
                            QStringLiteral("assignments_done"), QStringLiteral("cell_counts"), QStringLiteral("digits"),
                            QStringLiteral("lesson_marks"), QStringLiteral("lessons_done"), QStringLiteral("problems"),
                            QStringLiteral("pupils"), QStringLiteral("settings")}));
    // Opening again changes nothing.
    auto again = openWell();
    QString error;
    EXPECT_EQ(again->pupils(error), QStringList());
}

TEST(FileSystem, NetworkFileSystemsGetTheRollbackJournal)
{
    const struct {
        const char* name;
        long type;
        records::Journal journal;
    } cases[] = {
        {"NFS", 0x6969, records::Journal::Rollback},
        {"SMB", 0x517B, records::Journal::Rollback},
        {"CIFS", 0xFF534D42L, records::Journal::Rollback},
        {"CIFS, sign-extended", static_cast<long>(static_cast<std::int32_t>(0xFF534D42U)), records::Journal::Rollback},
        {"SMB2", 0xFE534D42L, records::Journal::Rollback},
        {"FUSE", 0x65735546, records::Journal::Rollback},
        {"ext4", 0xEF53, records::Journal::WriteAheadLog},
        {"btrfs", 0x9123683EL, records::Journal::WriteAheadLog},
        {"xfs", 0x58465342, records::Journal::WriteAheadLog},
        {"tmpfs", 0x01021994, records::Journal::WriteAheadLog},
    };
    for (const auto& c : cases)
        EXPECT_EQ(records::journalFor(c.type), c.journal) << c.name;
#if defined(Q_OS_LINUX)
    EXPECT_TRUE(records::fileSystemType(QDir::tempPath() + QStringLiteral("/not-made-yet.sqlite")).has_value());
#endif
}

// The journal set on the file itself: the log on a local disk, the rollback
// journal (and every commit synced) on a network file system.
TEST_F(RecordsFile, ARecordsFileOnANetworkFileSystemUsesTheRollbackJournal)
{
    // The same file first on a local disk, then seen on a network one (a
    // home folder moved to the school's server): its log becomes the journal.
    int problems = 0;
    for (const long type : {0xEF53L, 0x6969L}) {
        records::setFileSystemProbe([type](const QString&) { return std::optional<long>(type); });
        QString error;
        ProblemRecord problem = sampleProblem();
        {
            auto store = openWell();
            ASSERT_TRUE(store);
            ASSERT_TRUE(store->addPupil(QStringLiteral("Ada"), error));
            ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), problem, error)) << error.toStdString();
            QSqlQuery query(store->database());
            ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
            EXPECT_EQ(query.value(0).toString(), type == 0x6969 ? QStringLiteral("delete") : QStringLiteral("wal"));
            ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
            EXPECT_EQ(query.value(0).toInt(), type == 0x6969 ? 2 : 1);  // FULL, NORMAL
            EXPECT_EQ(QFile::exists(file_ + QStringLiteral("-wal")), type != 0x6969);
        }
        auto again = openWell();
        ASSERT_TRUE(again);
        ++problems;
        EXPECT_EQ(support::ProblemsAndSolved(*again, QStringLiteral("Ada")), std::make_pair(problems, problems));
    }
    records::setFileSystemProbe(nullptr);
}

// Names that differ only in case, width or invisible joiners are one pupil:
// the second adds nothing, and each finds the first's records.
TEST_F(RecordsFile, NamesOfOneKeyAreOnePupil)
{
    const struct {
        QString first;
        QStringList same;
        QStringList other;
    } cases[] = {
        {QStringLiteral("\u00C9mile"),
         {QStringLiteral("\u00E9mile"), QStringLiteral("E\u0301mile")},
         {QStringLiteral("Emile")}},
        {QStringLiteral("Ada"),
         {QStringLiteral("\uFF21\uFF44\uFF41"), QStringLiteral("A\u200Dda"), QStringLiteral("ADA")},
         {QStringLiteral("Adda")}},
        {QStringLiteral("\u039F\u0394\u03A5\u03A3\u03A3\u0395\u03A5\u03A3"),
         {QStringLiteral("\u03BF\u03B4\u03C5\u03C3\u03C3\u03B5\u03C5\u03C2")},
         {}},
    };
    auto store = openWell();
    ASSERT_TRUE(store);
    QString error;
    for (const auto& c : cases) {
        ASSERT_EQ(store->addPupil(c.first, error), c.first) << qPrintable(error);
        ASSERT_TRUE(store->writeProblem(c.first, sampleProblem(), error)) << qPrintable(error);
        for (const QString& name : c.same) {
            EXPECT_EQ(store->addPupil(name, error), c.first) << qPrintable(name);
            EXPECT_TRUE(store->writeProblem(name, sampleProblem(), error)) << qPrintable(error);
            EXPECT_EQ(support::ProblemsAndSolved(*store, name).first, 2 + (&name - c.same.data())) << qPrintable(name);
        }
        for (const QString& name : c.other)
            EXPECT_EQ(store->addPupil(name, error), name);
    }
    EXPECT_EQ(store->pupils(error).value_or(QStringList()).size(), 5);
}

// A file of before may hold two pupils whose names have one key: both keep
// their records, each found by its own name.
TEST_F(RecordsFile, TwoPupilsOfOneKeyFromBeforeStayTwo)
{
    {
        auto store = openWell();
        ASSERT_TRUE(store);
    }
    {
        RawConnection raw(file_);
        raw.exec(QStringLiteral("DROP INDEX pupils_by_key"));
        raw.exec(QStringLiteral("DROP TABLE assignment_tries"));
        raw.exec(QStringLiteral("DROP TABLE settings"));
        raw.exec(QStringLiteral("INSERT INTO pupils (name) VALUES ('\u00C9mile'), ('\u00E9mile')"));
        raw.exec(QStringLiteral("PRAGMA user_version = 12"));
    }
    RawConnection(file_).exec(QStringLiteral("ALTER TABLE pupils DROP COLUMN name_key"));
    auto store = openWell();
    ASSERT_TRUE(store);
    QString error;
    EXPECT_EQ(store->pupils(error).value_or(QStringList()).size(), 2);
    ASSERT_TRUE(store->writeProblem(QStringLiteral("\u00E9mile"), sampleProblem(), error)) << qPrintable(error);
    EXPECT_EQ(support::ProblemsAndSolved(*store, QStringLiteral("\u00E9mile")).first, 1);
    EXPECT_EQ(support::ProblemsAndSolved(*store, QStringLiteral("\u00C9mile")).first, 0);
}

// Print on a computer without a print service says so, and what to do
// instead, rather than doing nothing.
TEST_F(RecordsFile, PrintWithoutAPrinterSaysToSaveAPdf)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this computer has a printer";
    std::shared_ptr<SqlStore> store = openWell();
    QString error;
    ASSERT_TRUE(store->addPupil(QStringLiteral("Ada"), error));
    progress::ProgressWindow window(store, nullptr);
    window.showPupil(QStringLiteral("Ada"));
    QString said;
    QTimer::singleShot(0, [&said] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        said = box->text();
        box->accept();
    });
    window.findChild<QPushButton*>(QStringLiteral("PrintButton"))->click();
    EXPECT_EQ(said, QStringLiteral("No printer is set up on this computer. Save as PDF instead."));
}

// A statement that would run for ever on a records file is stopped when its
// time is up, and the file is left with nothing beside it.
TEST_F(RecordsFile, AReadThatWouldRunForEverIsStopped)
{
    records::setStatementBudget(std::chrono::milliseconds(300));
    {
        auto store = openWell();
        ASSERT_TRUE(store);
        QSqlQuery endless(store->database());
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(endless.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n)"
                                                 " SELECT count(*) FROM n")));
        EXPECT_TRUE(endless.lastError().text().contains(QLatin1String("interrupt")))
            << qPrintable(endless.lastError().text());
        EXPECT_LT(timer.elapsed(), 20'000);
        // The next statement has its own time.
        QString error;
        EXPECT_TRUE(store->addPupil(QStringLiteral("Ada"), error)) << qPrintable(error);
    }
    records::setStatementBudget(std::chrono::minutes(1));
    for (const char* beside : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(file_ + QLatin1String(beside))) << beside;
}

// What lies where the lock belongs: anything but a regular file is refused
// at once (a FIFO would hold the open for ever) and left as it is; a lock
// that names no holder, or another computer's that nobody touched for a
// day, is taken over; another computer's fresh lock names that computer.
TEST_F(RecordsFile, TheLockIsARegularFileAndOnlyALiveHoldersLockHolds)
{
    const QString lock = file_ + QStringLiteral(".lock");
    const QString elsewhere = QStringLiteral("pc07-") + QSysInfo::machineHostName();
    const auto write = [&lock](const QByteArray& bytes, qint64 secondsAgo) {
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
    };
    // QLockFile's own layout: the process, the program, the computer.
    const auto held = [&](const QString& host, qint64 secondsAgo) {
        return [&write, host, secondsAgo] { write("1\nzembrisk\n" + host.toUtf8() + "\n", secondsAgo); };
    };
    const struct {
        const char* what;
        std::function<void()> make;
        bool claimed;
        const char* message;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(lock).constData(), 0600), 0); }, false,
         "not an ordinary file"},
        {"a folder", [&] { QDir().mkpath(lock); }, false, "not an ordinary file"},
        // A device node needs root (as CI runs); elsewhere a FIFO stands in.
        {"a device node",
         [&] {
             if (mknod(QFile::encodeName(lock).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
                 ASSERT_EQ(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
             }
         },
         false, "not an ordinary file"},
        {"a link to a file", [&] { QFile::link(file_, lock); }, false, "not an ordinary file"},
        {"a link to nothing", [&] { QFile::link(file_ + QStringLiteral(".gone"), lock); }, false,
         "not an ordinary file"},
        {"an empty lock", [&] { write({}, 60); }, true, ""},
        {"a garbled lock", [&] { write("\xff\xfe garbage", 60); }, true, ""},
        {"another computer's lock of two days ago", held(elsewhere, 2 * 86400), true, ""},
        {"another computer's lock of an hour ago", held(elsewhere, 3600), false, "is in use on pc07-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(lock);
        QDir(lock).removeRecursively();
        auto store = openWell();
        ASSERT_TRUE(store);
        c.make();
        const bool regular = QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink();
        const QByteArray before = regular ? digest(lock) : QByteArray();
        QString error;
        EXPECT_EQ(store->claim(error), c.claimed) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
        if (!c.claimed) {
            // Left as it was.
            EXPECT_EQ(QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink(), regular);
            EXPECT_EQ(regular ? digest(lock) : QByteArray(), before);
        }
    }
    QFile::remove(lock);
}

// A pupil logged in on two computers at once, one home folder: the tutor
// running on one writes the file; a second tutor is refused, while exports
// and reports still read it, and the file stays whole.
TEST_F(RecordsFile, OnlyOneTutorWritesAFileAndOthersStillReadIt)
{
    QString error;
    {
        auto store = openWell();
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->addPupil(QStringLiteral("Ada"), error));
        ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), sampleProblem(), error));
    }
    // The first tutor, a process of its own.
    QProcess tutor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tutor.setProcessEnvironment(environment);
    tutor.start(QStringLiteral(ZEMBRISK_PROGRAM),
                {QStringLiteral("--pupil"), QStringLiteral("Ada"), QStringLiteral("--database"), file_});
    ASSERT_TRUE(tutor.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(file_ + QStringLiteral(".lock")) && waited.elapsed() < 20000)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(file_ + QStringLiteral(".lock")));

    // A second tutor is refused; what only reads goes on.
    auto second = openWell();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->claim(error));
    EXPECT_TRUE(error.contains(QLatin1String("is in use by another program"))) << error.toStdString();
    EXPECT_EQ(support::ProblemsAndSolved(*second, QStringLiteral("Ada")), std::make_pair(1, 1));
    const QString csv = QFileInfo(file_).dir().filePath(QStringLiteral("ada.csv"));
    EXPECT_TRUE(second->exportProblemsCsv(QStringLiteral("Ada"), csv, error)) << error.toStdString();
    second.reset();

    // Once the first is gone (even killed), the file is whole and the next tutor writes it.
    tutor.kill();
    tutor.waitForFinished();
    auto next = openWell();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->claim(error)) << error.toStdString();
    QSqlQuery check(next->database());
    ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    EXPECT_TRUE(next->writeProblem(QStringLiteral("Ada"), sampleProblem(), error)) << error.toStdString();
}

TEST_F(RecordsFile, AFileOfVersionOneIsMigratedWithItsRecords)
{
    {
        QFile script(QStringLiteral(ZEMBRISK_TEST_FIXTURES "/records-v1.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        RawConnection raw(file_);
        for (const QString& statement : QString::fromUtf8(script.readAll()).split(QLatin1Char(';'))) {
            QStringList lines = statement.split(QLatin1Char('\n'));
            lines.removeIf([](const QString& line) { return line.trimmed().startsWith(QLatin1String("--")); });
            if (!lines.join(QLatin1Char('\n')).trimmed().isEmpty())
                raw.exec(lines.join(QLatin1Char('\n')));
        }
    }
    auto store = openWell();
    ASSERT_TRUE(store);
    {
        RawConnection raw(file_);
        EXPECT_EQ(raw.column(QStringLiteral("PRAGMA user_version")), QVariantList{kSchemaVersion});
        // The slip behind the old wrong digit is found, and the first digit
        // at each position is marked.
        EXPECT_EQ(raw.column(QStringLiteral("SELECT slip FROM digits ORDER BY id")),
                  (QVariantList{QStringLiteral("forgot-odd-five"), QString(), QString(), QString()}));
        EXPECT_EQ(raw.column(QStringLiteral("SELECT first_try FROM digits ORDER BY id")), (QVariantList{1, 0, 1, 1}));
    }
    EXPECT_EQ(support::ProblemsAndSolved(*store, QStringLiteral("Ada")), std::make_pair(2, 1));
    EXPECT_EQ(support::MasteryOf(*store, QStringLiteral("Ada"))[3][0].count, 1);
    EXPECT_EQ(support::MasteryOf(*store, QStringLiteral("Ada"))[3][0].right, 0);
    // Every old problem got an identifier of its own.
    {
        RawConnection raw(file_);
        EXPECT_EQ(raw.column(QStringLiteral("SELECT count(DISTINCT uid) FROM problems")), QVariantList{2});
    }
    // The newest version writes on top of the migrated records; a problem
    // written again with its identifier is recorded once.
    QString error;
    ProblemRecord problem = sampleProblem();
    problem.uid = "5f0c9a3e-1b2d-4c7e-8f6a-9d3b2e1c0a4f";
    ASSERT_TRUE(store->writeProblem(QStringLiteral("ada"), problem, error)) << error.toStdString();
    ASSERT_TRUE(store->writeProblem(QStringLiteral("ada"), problem, error)) << error.toStdString();
    EXPECT_EQ(support::ProblemsAndSolved(*store, QStringLiteral("Ada")), std::make_pair(3, 2));
    // The counts kept for the figures: those of the old digits, and of the
    // new ones as they were added.
    const auto [kept, counted] = support::CellCountsAndDigits(store->database());
    EXPECT_EQ(kept, counted);
    EXPECT_FALSE(kept.isEmpty());
}

// Each pupil's lessons are their own: a new pupil starts with none, and the
// current lesson is the one started last, done or not.
TEST_F(RecordsFile, EachPupilHasALessonStateOfTheirOwn)
{
    auto store = openWell();
    QString error;
    for (const char* name : {"Ada", "Bo"})
        ASSERT_TRUE(store->addPupil(QString::fromLatin1(name), error));
    const QString ada = QStringLiteral("Ada");
    using practice::LessonMark;
    const struct {
        int lesson;
        LessonMark mark;
    } marks[] = {
        {9, LessonMark::Started}, {9, LessonMark::Passed}, {4, LessonMark::Started},
        {2, LessonMark::Started}, {2, LessonMark::Done},   {4, LessonMark::Started},  // lesson 4 again, left unfinished
    };
    std::int64_t when = 1000;
    for (const auto& m : marks)
        ASSERT_TRUE(store->markLesson(ada, m.lesson, m.mark, when++, error)) << error.toStdString();
    // Kept twice (a resend), a mark changes nothing.
    ASSERT_TRUE(store->markLesson(ada, 9, LessonMark::Passed, 1001, error));
    const std::optional<practice::LessonState> state = store->lessonState(QStringLiteral("ada"), error);
    ASSERT_TRUE(state) << error.toStdString();
    EXPECT_EQ(state->done, (std::vector<int>{2, 9}));
    EXPECT_EQ(state->passed, std::vector<int>{9});
    EXPECT_EQ(state->current, 4);
    EXPECT_EQ(practice::suggestedLesson(*state), 4);

    const std::optional<practice::LessonState> bo = store->lessonState(QStringLiteral("Bo"), error);
    ASSERT_TRUE(bo);
    EXPECT_TRUE(bo->done.empty());
    EXPECT_EQ(bo->current, 0);
    EXPECT_EQ(bo->currentLesson(), 1);

    // A table that cannot be read is said, not taken for no lessons.
    RawConnection(file_).exec(QStringLiteral("DROP TABLE lesson_marks"));
    EXPECT_FALSE(store->lessonState(ada, error));
    EXPECT_TRUE(error.contains(QStringLiteral("lesson_marks"))) << error.toStdString();
}

TEST_F(RecordsFile, AFileThatCannotBeUsedIsToldAndLeftAlone)
{
    // Each case makes its file (or folder), then opening it must fail with a
    // message naming the problem and leave the file's bytes as they were.
    const auto garbage = [this] {
        QFile f(file_);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(5000, 'x'));
    };
    const auto damaged = [this] {
        {
            auto store = openWell();
            QString error;
            store->addPupil(QStringLiteral("Ada"), error);
            for (int i = 0; i < 50; ++i)
                store->writeProblem(QStringLiteral("Ada"), sampleProblem(), error);
        }
        QFile f(file_);
        f.open(QIODevice::ReadWrite);
        f.seek(4096);
        f.write(QByteArray(8192, '\xa5'));
    };
    const auto newer = [this] {
        {
            openWell();
        }
        RawConnection raw(file_);
        raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1));
    };
    const auto foreign = [this] {
        RawConnection raw(file_);
        raw.exec(QStringLiteral("CREATE TABLE recipes (name TEXT)"));
    };
    // Another program's notes, carrying a version number such as ours.
    const auto notes = [this](int version, bool log) {
        return [this, version, log] {
            RawConnection raw(file_);
            if (log)
                raw.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
            raw.exec(QStringLiteral("CREATE TABLE notes (text TEXT)"));
            raw.exec(QStringLiteral("INSERT INTO notes VALUES ('milk')"));
            raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        };
    };
    // Tables named as ours, without our columns.
    const auto lookalike = [this] {
        RawConnection raw(file_);
        for (const char* table : {"pupils", "problems", "digits"})
            raw.exec(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY)").arg(QLatin1String(table)));
        raw.exec(QStringLiteral("PRAGMA user_version = 1"));
    };
    // A newer file whose last change is still in its log: a process that
    // ended without closing the file left the log beside it.
    const auto newerWithLog = [this] {
        {
            openWell();
        }
        const pid_t child = fork();
        if (child == 0) {
            RawConnection raw(file_);
            raw.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
            raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1));
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(QFileInfo(file_ + QStringLiteral("-wal")).size() > 0);
    };
    const auto folder = [this] { QDir().mkpath(file_); };
    // Our own file, changed by someone else: `statements` run on it.
    const auto changed = [this](QStringList statements) {
        return [this, statements] {
            {
                openWell();
            }
            RawConnection raw(file_);
            for (const QString& statement : statements)
                raw.exec(statement);
        };
    };
    const std::string newerVersion = "records version " + std::to_string(kSchemaVersion + 1);
    const struct {
        const char* name;
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {"bytes that are not SQLite", garbage, "is not a records file"},
        {"damaged pages", damaged, "is damaged"},
        {"a newer version", newer, newerVersion.c_str()},
        {"a newer version with its last change in the log", newerWithLog, newerVersion.c_str()},
        {"another program's database", foreign, "is not a records file"},
        {"another program's database of version 1", notes(1, false), "is not a records file"},
        {"another program's database of version 2", notes(2, false), "is not a records file"},
        {"another program's database of version 3", notes(3, false), "is not a records file"},
        {"another program's database with a log", notes(3, true), "is not a records file"},
        {"tables named as ours without our columns", lookalike, "is not a records file"},
        {"a folder", folder, "is not a file"},
        {"a trigger that deletes every pupil after each problem",
         changed({QStringLiteral("CREATE TRIGGER forget AFTER INSERT ON problems BEGIN DELETE FROM digits;"
                                 " DELETE FROM problems; DELETE FROM pupils; END")}),
         "is not a records file"},
        {"a view that never ends where the digits belong",
         changed({QStringLiteral("DROP TRIGGER count_cells"), QStringLiteral("DROP TABLE digits"),
                  QStringLiteral("CREATE VIEW digits AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1"
                                 " FROM n) SELECT x AS id, x AS problem_id, 1 AS position, 'firstNumber' AS kind,"
                                 " 1 AS typed, 1 AS expected, 1 AS is_right, 0 AS time_ms, '' AS slip,"
                                 " 1 AS first_try FROM n")}),
         "is not a records file"},
        {"a view besides our tables", changed({QStringLiteral("CREATE VIEW everyone AS SELECT * FROM pupils")}),
         "is not a records file"},
        {"a table of someone else's besides ours", changed({QStringLiteral("CREATE TABLE notes (text TEXT)")}),
         "is not a records file"},
        {"an index of someone else's", changed({QStringLiteral("CREATE INDEX by_name ON pupils(name)")}),
         "is not a records file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(file_).removeRecursively();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(file_ + QLatin1String(suffix));
        c.make();
        const QByteArray before = digest(file_);
        const QByteArray logBefore = digest(file_ + QStringLiteral("-wal"));
        const bool shmBefore = QFile::exists(file_ + QStringLiteral("-shm"));
        QString error;
        EXPECT_FALSE(open(error));
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(file_))) << error.toStdString();
        EXPECT_EQ(digest(file_), before);
        EXPECT_EQ(digest(file_ + QStringLiteral("-wal")), logBefore);
        EXPECT_EQ(QFile::exists(file_ + QStringLiteral("-shm")), shmBefore);
    }
}

TEST_F(RecordsFile, AFileAnotherProgramIsWritingIsTold)
{
    {
        openWell();
    }
    RawConnection other(file_);
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    QString error;
    EXPECT_FALSE(open(error));
    EXPECT_TRUE(error.contains(QLatin1String("in use by another program"))) << error.toStdString();
    other.exec(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(open(error));
}

TEST_F(RecordsFile, AWriteThatCannotFinishLeavesNoPartOfTheProblem)
{
    auto store = openWell();
    QString error;
    ASSERT_TRUE(store->addPupil(QStringLiteral("Ada"), error));
    ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), sampleProblem(), error));
    {
        RawConnection other(file_);
        other.exec(QStringLiteral("BEGIN IMMEDIATE"));
        EXPECT_FALSE(store->writeProblem(QStringLiteral("Ada"), sampleProblem(), error));
        EXPECT_TRUE(error.contains(QLatin1String("could not be recorded"))) << error.toStdString();
        other.exec(QStringLiteral("ROLLBACK"));
    }
    // A digit that breaks the schema halfway through: nothing of it is kept.
    ProblemRecord broken = sampleProblem();
    broken.digits.push_back({3, "lastNumber", 1, 1, true, true, "", 0});
    broken.digits.back().kind.clear();
    {
        RawConnection raw(file_);
        raw.exec(QStringLiteral("CREATE TRIGGER no_empty_kind BEFORE INSERT ON digits WHEN NEW.kind = ''"
                                " BEGIN SELECT RAISE(ABORT, 'empty kind'); END"));
    }
    EXPECT_FALSE(store->writeProblem(QStringLiteral("Ada"), broken, error));
    EXPECT_FALSE(store->writeProblem(QStringLiteral("Nobody"), sampleProblem(), error));
    EXPECT_EQ(support::ProblemsAndSolved(*store, QStringLiteral("Ada")), std::make_pair(1, 1));
    RawConnection raw(file_);
    EXPECT_EQ(raw.column(QStringLiteral("SELECT count(*) FROM digits")), QVariantList{3});
}

TEST_F(RecordsFile, FilesAndFoldersThatCannotBeReadOrWrittenAreTold)
{
    // Made while the tests may still write everywhere, then tried as a user
    // that may not.
    ASSERT_EQ(chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    {
        openWell();
    }
    const QString unreadable = dir_.filePath(QStringLiteral("unreadable.sqlite"));
    QFile::copy(file_, unreadable);
    chmod(QFile::encodeName(unreadable).constData(), 0000);
    const QString lockedFolder = dir_.filePath(QStringLiteral("read-only"));
    QDir().mkpath(lockedFolder);
    QFile::copy(file_, lockedFolder + QStringLiteral("/records.sqlite"));
    chmod(QFile::encodeName(lockedFolder + QStringLiteral("/records.sqlite")).constData(), 0666);
    chmod(QFile::encodeName(lockedFolder).constData(), 0555);
    // A read-only file in a folder anyone may write to: SQLite could leave
    // its log and index files beside it.
    const QString openFolder = dir_.filePath(QStringLiteral("open"));
    QDir().mkpath(openFolder);
    chmod(QFile::encodeName(openFolder).constData(), 0777);
    QFile::copy(file_, openFolder + QStringLiteral("/records.sqlite"));
    chmod(QFile::encodeName(openFolder + QStringLiteral("/records.sqlite")).constData(), 0444);
    const struct {
        const char* name;
        QString file;
        const char* message;
    } cases[] = {
        {"a file that cannot be read", unreadable, "cannot be read"},
        {"a file in a read-only folder", lockedFolder + QStringLiteral("/records.sqlite"), "cannot be used"},
        {"a new file in a read-only folder", lockedFolder + QStringLiteral("/new.sqlite"), "cannot be opened"},
        {"a read-only file", file_, "cannot be used"},
        {"a read-only file in a folder open to all", openFolder + QStringLiteral("/records.sqlite"), "cannot be used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = digest(c.file);
        const bool told = support::asUnprivilegedUser([&c] {
            QString error;
            const bool refused = !FileStore::open(c.file, error);
            if (!error.contains(QLatin1String(c.message)))
                std::fprintf(stderr, "%s\n", qPrintable(error));
            return refused && error.contains(QLatin1String(c.message));
        });
        EXPECT_TRUE(told);
        EXPECT_EQ(digest(c.file), before);
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFile::exists(c.file + QLatin1String(suffix))) << suffix;
    }
    EXPECT_FALSE(QFile::exists(lockedFolder + QStringLiteral("/new.sqlite")));
    chmod(QFile::encodeName(lockedFolder).constData(), 0755);
}

TEST_F(RecordsFile, TheCsvHoldsEveryDigitOfThePupil)
{
    auto store = openWell();
    QString error;
    const QString name = QStringLiteral("Lovelace, Ada \"the first\"");
    ASSERT_TRUE(store->addPupil(name, error));
    ASSERT_TRUE(store->addPupil(QStringLiteral("Bea"), error));
    ProblemRecord problem = sampleProblem();
    problem.digits[0].slip = "forgot-carry";
    ASSERT_TRUE(store->writeProblem(name, problem, error));
    ASSERT_TRUE(store->writeProblem(QStringLiteral("Bea"), sampleProblem(), error));

    const QString csv = dir_.filePath(QStringLiteral("ada.csv"));
    ASSERT_TRUE(store->exportCsv(name, csv, error)) << error.toStdString();
    EXPECT_EQ(readAll(csv),
              std::string("pupil,time,multiplicand,multiplier,position,kind,typed,expected,right,slip\r\n"
                          "\"Lovelace, Ada \"\"the first\"\"\",2025-12-06T05:46:41Z,12,4,1,firstNumber,6,8,no,"
                          "forgot-carry\r\n"
                          "\"Lovelace, Ada \"\"the first\"\"\",2025-12-06T05:46:42Z,12,4,1,firstNumber,8,8,yes,\r\n"
                          "\"Lovelace, Ada \"\"the first\"\"\",2025-12-06T05:46:43Z,12,4,2,lastNumber,4,4,yes,\r\n"));

    // A pupil with no records: the header alone.
    ASSERT_TRUE(store->addPupil(QStringLiteral("Cy"), error));
    ASSERT_TRUE(store->exportCsv(QStringLiteral("Cy"), csv, error));
    EXPECT_EQ(readAll(csv), "pupil,time,multiplicand,multiplier,position,kind,typed,expected,right,slip\r\n");

    // No such pupil, and the records file itself: refused, nothing written.
    const QByteArray before = digest(file_);
    EXPECT_FALSE(store->exportCsv(QStringLiteral("Dee"), csv, error));
    EXPECT_TRUE(error.contains(QLatin1String("no pupil called Dee"))) << error.toStdString();
    EXPECT_FALSE(store->exportCsv(name, file_, error));
    EXPECT_TRUE(error.contains(QLatin1String("records file itself"))) << error.toStdString();
    EXPECT_EQ(digest(file_), before);
    EXPECT_FALSE(store->exportCsv(name, dir_.filePath(QStringLiteral("no/such/folder.csv")), error));
}

TEST_F(RecordsFile, PupilsAreRenamedWithoutTakingAnotherName)
{
    auto store = openWell();
    QString error;
    store->addPupil(QStringLiteral("Ada"), error);
    store->addPupil(QStringLiteral("Bea"), error);
    // The same pupil, spelt as first kept.
    EXPECT_EQ(store->addPupil(QStringLiteral("ada"), error).value_or(QString()).toStdString(), "Ada");
    EXPECT_EQ(store->pupils(error), (QStringList{QStringLiteral("Ada"), QStringLiteral("Bea")}));
    EXPECT_FALSE(store->renamePupil(QStringLiteral("Ada"), QStringLiteral("BEA"), error));
    EXPECT_TRUE(error.contains(QLatin1String("already a pupil called BEA")));
    EXPECT_TRUE(store->renamePupil(QStringLiteral("Ada"), QStringLiteral("ADA"), error));
    EXPECT_TRUE(store->renamePupil(QStringLiteral("ADA"), QStringLiteral("Cy"), error));
    EXPECT_EQ(store->pupils(error), (QStringList{QStringLiteral("Bea"), QStringLiteral("Cy")}));
}

TEST(RecordsMenu, ThePupilItemNamesThePupilAndIsRemembered)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("records.sqlite"));
    const auto item
        = [](TfMain& main, const char* name) { return main.findChild<QAction*>(QString::fromLatin1(name)); };
    {
        app::Windows windows = app::createWindows();
        windows.fMain->setRecordsLocation(file);
        windows.fMain->restorePupil();
        EXPECT_EQ(item(*windows.fMain, "mnuPupil")->text(), QStringLiteral("P&upil..."));
        EXPECT_FALSE(item(*windows.fMain, "mnuProgress")->isEnabled());
        EXPECT_FALSE(QFile::exists(file));  // nothing opened without a pupil
        windows.fMain->choosePupil(QStringLiteral("Ada & Bea"));
        EXPECT_EQ(item(*windows.fMain, "mnuPupil")->text(), QStringLiteral("P&upil: Ada && Bea..."));
        EXPECT_TRUE(item(*windows.fMain, "mnuProgress")->isEnabled());
    }
    app::Windows windows = app::createWindows();
    windows.fMain->setRecordsLocation(file);
    windows.fMain->restorePupil();
    EXPECT_EQ(windows.fMain->pupil(), QStringLiteral("Ada & Bea"));
    windows.fMain->choosePupil(QString());
    EXPECT_EQ(item(*windows.fMain, "mnuPupil")->text(), QStringLiteral("P&upil..."));
}

// A name in the settings (the user's own file, or an administrator's preset)
// passes the same rules as a typed one: one that fails chooses no pupil,
// says why once, and never reaches the records.
TEST(RecordsMenu, ARememberedNameThatFailsTheRulesChoosesNoPupil)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("records.sqlite"));
    for (const QString& name :
         {QStringLiteral("=Poison"), QStringLiteral("=HYPERLINK(1)"), QStringLiteral("a").repeated(5000),
          QStringLiteral("Ada\u202Eevil"), QStringLiteral("Ada\u200Bx")}) {
        SCOPED_TRACE(name.left(20).toStdString());
        records::rememberPupil(name);
        app::Windows windows = app::createWindows();
        windows.fMain->setRecordsLocation(file);
        windows.fMain->restorePupil();
        EXPECT_EQ(windows.fMain->pupil(), QString());
        const auto boxes = windows.fMain->findChildren<QMessageBox*>(QStringLiteral("error"));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.front()->text().startsWith(QLatin1String("No pupil is chosen: ")))
            << qPrintable(boxes.front()->text());
        EXPECT_FALSE(QFile::exists(file));
    }
    records::rememberPupil(QString());
}

TEST(RecordsMenu, TheClassItemShowsOnlyWhereTheTeachersRoleConnectedLast)
{
    const auto classItem = [](const app::Windows& windows) {
        return windows.fMain->findChild<QAction*>(QStringLiteral("mnuClass"))->isVisible();
    };
    const QString server = QStringLiteral("postgresql://pc1@127.0.0.1:1/class");
    const struct {
        const char* remembered;
        const char* database;  // --database
        const char* teacherAt;  // where the teacher's role connected last
        bool shown;
    } cases[] = {
        {"", "", "", false},
        {"postgresql://pc1@127.0.0.1:1/class", "", "postgresql://pc1@127.0.0.1:1/class", true},
        {"postgresql://pc1@127.0.0.1:1/class", "", "", false},  // a pupil's computer, or not yet connected
        {"postgresql://pc1@127.0.0.1:1/class", "", "postgresql://pc1@127.0.0.1:1/other", false},
        {"postgresql://pc1@127.0.0.1:1/class", "records.sqlite", "postgresql://pc1@127.0.0.1:1/class", false},
        {"", "postgresql://pc1@127.0.0.1:1/class?connect_timeout=1", "postgresql://pc1@127.0.0.1:1/class", true},
        {"records.sqlite", "", "", false},  // only an address is taken from the settings
    };
    for (const auto& c : cases) {
        records::rememberClassServer(QString::fromLatin1(c.remembered));
        records::rememberTeacherRole(server, false);
        if (*c.teacherAt)
            records::rememberTeacherRole(QString::fromLatin1(c.teacherAt), true);
        app::Windows windows = app::createWindows();
        app::Options options;
        options.recordsLocation = QString::fromLatin1(c.database);
        app::applyOptions(windows, options);
        EXPECT_EQ(classItem(windows), c.shown) << c.remembered << " / " << c.database << " / " << c.teacherAt;
    }
    records::rememberClassServer(QString());
    records::rememberTeacherRole(server, false);
}

// The class of a school's server is kept beside the server: a school that
// locks the server still lets a computer's class be chosen, the preset names
// the room's usual class, and a locked class holds.
TEST(RecordsMenu, TheClassChosenIsKeptBesideTheServerAndThePresetNamesTheUsualOne)
{
    const support::SettingsFolders folders;
    const QString school = QStringLiteral("postgresql://pc01@school/zembrisk");
    folders.preset("records.ini",
                   QStringLiteral("[records]\nclassServer=%1\nclassName=4b\n[locked]\n"
                                  "keys=records/classServer\n")
                       .arg(school));
    EXPECT_EQ(records::rememberedClassServer(), records::withClassName(school, QStringLiteral("4b")));
    records::rememberClassServer(records::withClassName(school, QStringLiteral("5a")));
    EXPECT_EQ(platform::UserSettings::classServer(), school);
    EXPECT_EQ(records::rememberedClassServer(), records::withClassName(school, QStringLiteral("5a")));
    // An address that names its class is taken as it is.
    const QString named
        = records::withClassName(QStringLiteral("postgresql://pc01@school/other"), QStringLiteral("6c"));
    folders.preset("records.ini",
                   QStringLiteral("[records]\nclassServer=%1\nclassName=4b\n[locked]\n"
                                  "keys=records/classServer, records/className\n")
                       .arg(named));
    EXPECT_EQ(records::rememberedClassServer(), named);
    folders.preset("records.ini",
                   QStringLiteral("[records]\nclassServer=%1\nclassName=4b\n[locked]\n"
                                  "keys=records/classServer, records/className\n")
                       .arg(school));
    records::rememberClassServer(records::withClassName(school, QStringLiteral("6c")));
    EXPECT_EQ(records::rememberedClassServer(), records::withClassName(school, QStringLiteral("4b")));
}

// A pupil who presses keys without end: a problem of more digits than one
// statement may carry is recorded whole, its counts with it.
TEST_F(RecordsFile, AProblemOfThousandsOfWrongDigitsIsRecordedWhole)
{
    auto store = openWell();
    QString error;
    store->addPupil(QStringLiteral("Ada"), error);
    ProblemRecord problem = sampleProblem();
    const DigitRecord wrong{1, "firstNumber", 6, 8, false, false, "", 1765000001500};
    problem.digits.insert(problem.digits.begin() + 1, 1198, wrong);
    ASSERT_EQ(problem.digits.size(), 1201u);
    ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), problem, error)) << error.toStdString();
    RawConnection raw(file_);
    EXPECT_EQ(raw.column(QStringLiteral("SELECT count(*) FROM digits")), QVariantList{1201});
    const auto [kept, counted] = support::CellCountsAndDigits(store->database());
    EXPECT_EQ(kept, counted);
    EXPECT_EQ(support::MasteryOf(*store, QStringLiteral("Ada"))[4][0].count, 1);
}

// One row per problem: the lesson column names the lesson, or the practice
// the problem was posed in, or nothing for a problem of the pupil's own.
TEST_F(RecordsFile, TheProblemsCsvHasARowPerProblemWithItsLessonOrPractice)
{
    auto store = openWell();
    QString error;
    store->addPupil(QStringLiteral("Ada"), error);
    store->addPupil(QStringLiteral("Bea"), error);
    const struct {
        int lesson;
        const char* practice;
        bool answerShown;
        const char* row;  // without the time
    } cases[] = {
        {3, "", false, "Ada,12,4,3,no,3.5,yes,1,"},
        {0, "weak", false, "Ada,12,4,weak,no,3.5,yes,1,"},
        {0, "assignment", true, "Ada,12,4,assignment,yes,3.5,yes,1,"},
        {0, "", false, "Ada,12,4,,no,3.5,yes,1,"},
    };
    ProblemRecord problem = sampleProblem();
    for (const auto& c : cases) {
        problem.uid.clear();
        problem.startedMs += 1000;
        problem.lesson = c.lesson;
        problem.practice = c.practice;
        problem.answerShown = c.answerShown;
        ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), problem, error)) << error.toStdString();
    }
    ASSERT_TRUE(store->writeProblem(QStringLiteral("Bea"), sampleProblem(), error));
    const QString file = QFileInfo(file_).dir().filePath(QStringLiteral("problems.csv"));
    const auto rows = [&](const QString& pupil) {
        EXPECT_TRUE(store->exportProblemsCsv(pupil, file, error)) << error.toStdString();
        QFile csv(file);
        EXPECT_TRUE(csv.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (QString& line : lines)
            line.remove(QRegularExpression(QStringLiteral(",\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ")));
        return lines;
    };
    QStringList expected{QStringLiteral("pupil,time,multiplicand,multiplier,lesson,show_answer,seconds,solved,"
                                        "wrong_digits,computer")};
    for (const auto& c : cases)
        expected.append(QString::fromLatin1(c.row));
    EXPECT_EQ(rows(QStringLiteral("ada")), expected);
    EXPECT_EQ(rows(QString()).size(), 6);  // the class: Bea's too
    EXPECT_FALSE(store->exportProblemsCsv(QStringLiteral("Cy"), file, error));
    EXPECT_TRUE(error.contains(QLatin1String("no pupil called Cy"))) << error.toStdString();
}

TEST_F(RecordsFile, TheWeakStepFiguresCountFirstDigitsWithTheirSlips)
{
    auto store = openWell();
    QString error;
    store->addPupil(QStringLiteral("Ada"), error);
    store->addPupil(QStringLiteral("Bea"), error);
    std::optional<practice::StepFigures> figures = store->stepFigures(QStringLiteral("Ada"), error);
    ASSERT_TRUE(figures) << qPrintable(error);
    EXPECT_FALSE(figures->any());
    ProblemRecord problem = sampleProblem();  // 12 x 4, the first step wrong the first time
    problem.digits[0].slip = "forgot-odd-five";
    ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), problem, error));
    problem.practice = "weak";
    for (DigitRecord& digit : problem.digits)
        digit.timeMs += 60000;
    ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), problem, error));
    ASSERT_TRUE(store->writeProblem(QStringLiteral("Bea"), sampleProblem(), error));
    figures = store->stepFigures(QStringLiteral("Ada"), error);
    ASSERT_TRUE(figures) << qPrintable(error);
    const practice::CellFigures& first = figures->at({4, rules::TNumberPosition::firstNumber});
    EXPECT_EQ(std::make_pair(first.right, first.count), std::make_pair(0, 2));
    EXPECT_EQ(first.lastMs, 1765000061000);
    EXPECT_EQ(first.slips, (std::map<rules::Slip, int>{{rules::Slip::ForgotOddFive, 2}}));
    const practice::CellFigures& last = figures->at({4, rules::TNumberPosition::lastNumber});
    EXPECT_EQ(std::make_pair(last.right, last.count), std::make_pair(2, 2));
    EXPECT_TRUE(last.slips.empty());
}

TEST_F(RecordsFile, TheMasteryMapShowsAndSaysTheShareOfFirstDigitsAndWhatIsLearned)
{
    std::shared_ptr<SqlStore> store = openWell();
    QString error;
    store->addPupil(QStringLiteral("Ada"), error);
    // 12 x 4 three times today: the first step wrong the first time, the
    // last step right.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int n = 0; n < 3; ++n) {
        records::ProblemRecord problem = sampleProblem();
        problem.startedMs = now + n * 1000;
        for (records::DigitRecord& digit : problem.digits)
            digit.timeMs = problem.startedMs + digit.timeMs % 1000;
        ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), problem, error)) << qPrintable(error);
    }
    ASSERT_TRUE(store->markLesson(QStringLiteral("Ada"), 1, practice::LessonMark::Started, 0, error));
    ASSERT_TRUE(store->markLesson(QStringLiteral("Ada"), 1, practice::LessonMark::Passed, 1, error));
    ASSERT_TRUE(store->markLesson(QStringLiteral("Ada"), 2, practice::LessonMark::Done, 2, error));
    progress::ProgressWindow window(store, nullptr);
    window.showPupil(QStringLiteral("Ada"));
    auto* map = window.findChild<QTableWidget*>(QStringLiteral("MasteryMap"));
    ASSERT_TRUE(map);
    const struct {
        int row;
        int column;
        const char* text;
        const char* spoken;
    } cells[] = {
        {4, 0, "0% of 3\nlearning", "Times 4, first step: learning, 0 of 3 right the first time"},
        {4, 2, "100% of 3\nlearned", "Times 4, last step: learned, 3 of 3 right the first time"},
        {4, 1, "–", "Times 4, middle steps: nothing written yet"},
    };
    for (const auto& c : cells) {
        QTableWidgetItem* item = map->item(c.row, c.column);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text().toStdString(), c.text);
        EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString().toStdString(), c.spoken);
    }
    // Learning in yellow, learned in green.
    EXPECT_EQ(map->item(4, 0)->background().color(), progress::shareColour(0.5));
    EXPECT_EQ(map->item(4, 2)->background().color(), progress::shareColour(1));
    // Red through yellow to green.
    EXPECT_GT(progress::shareColour(0).red(), progress::shareColour(0).green());
    EXPECT_GT(progress::shareColour(1).green(), progress::shareColour(1).red());
    EXPECT_GT(progress::shareColour(0.5).green(), 200);
    EXPECT_GT(progress::shareColour(0.5).red(), 200);
    const auto* lessons = window.findChild<QLabel*>(QStringLiteral("LessonsDone"));
    EXPECT_TRUE(lessons->text().startsWith(QStringLiteral("Lessons done: 1, 2. Passed: 1. Next: lesson 2,")))
        << lessons->text().toStdString();

    // Tables gone under the open window: each part says the records cannot
    // be read, never that nothing is recorded.
    RawConnection(file_).exec(QStringLiteral("ALTER TABLE digits RENAME TO digits_gone"));
    RawConnection(file_).exec(QStringLiteral("ALTER TABLE cell_counts RENAME TO cell_counts_gone"));
    window.showPupil(QStringLiteral("Ada"));
    for (const char* name : {"Totals", "ChartSummary", "SlipList", "MessageLabel"}) {
        const QString text = window.findChild<QLabel*>(QString::fromLatin1(name))->text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("The records cannot be read: ")))
            << name << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("no such table"))) << name << ": " << text.toStdString();
    }
    RawConnection(file_).exec(QStringLiteral("ALTER TABLE digits_gone RENAME TO digits"));
    RawConnection(file_).exec(QStringLiteral("ALTER TABLE cell_counts_gone RENAME TO cell_counts"));

    // By lesson, each bar carries its lesson's number, which fits under it.
    ProblemRecord inLesson = sampleProblem();
    inLesson.lesson = 11;
    ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), inLesson, error));
    window.showPupil(QStringLiteral("Ada"));
    window.findChild<QComboBox*>(QStringLiteral("ChartBy"))->setCurrentIndex(1);
    const auto* chart = window.findChild<QChartView*>(QStringLiteral("ShareChart"));
    ASSERT_TRUE(chart);
    const auto axes = chart->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    EXPECT_EQ(qobject_cast<QBarCategoryAxis*>(axes.front())->categories(), QStringList{QStringLiteral("11")});
    EXPECT_TRUE(
        window.findChild<QLabel*>(QStringLiteral("ChartSummary"))->text().contains(QStringLiteral("Lesson 11: ")));
}

// A pupil learned every step, those of times 6 two months ago and the rest
// yesterday: "Your weak steps" brings times 6 back for review first, as the
// pupil meets it through the Lessons dialog.
TEST_F(RecordsFile, AStepLearnedLongAgoComesBackForReviewInTheWeakSteps)
{
    {
        std::shared_ptr<SqlStore> store = openWell();
        QString error;
        ASSERT_TRUE(store->addPupil(QStringLiteral("Ada"), error)) << qPrintable(error);
        constexpr qint64 kDay = 24 * 3600 * 1000LL;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        practice::ProblemGenerator random(11);
        int written = 0;
        for (const practice::StepCell cell : practice::lessonCells()) {
            const qint64 at = (cell.multiplier == 6 ? now - 60 * kDay : now - kDay) + ++written * 60'000;
            // Five problems right the first time in each cell learn it.
            for (int n = 0; n < 5; ++n) {
                const std::optional<practice::TypedProblem> typed = practice::problemExercising(random, cell);
                ASSERT_TRUE(typed);
                records::ProblemRecord problem;
                problem.multiplicand = typed->multiplicand;
                problem.multiplier = typed->multiplier;
                problem.startedMs = at + n * 1000;
                problem.solved = true;
                for (const support::CellStep& step : support::productWalk(typed->multiplicand, typed->multiplier)) {
                    const int digit = step.digit - '0';
                    problem.digits.push_back({step.k, records::kKindNames[static_cast<int>(step.kind)], digit, digit,
                                              true, true, "", problem.startedMs + step.k});
                }
                ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), problem, error)) << qPrintable(error);
            }
        }
    }
    const QString text = QStringLiteral(R"(scenario times 6, learned two months ago, comes back first
arguments --pupil Ada --database "%1"
menu Practice > Lessons...
expect dialog fLessons
expect text LessonList "1. Zero and one"
key Up
expect text LessonList "Your weak steps"
key Return
expect dialog none
expect text fExplain "Explain Steps - Your weak steps, problem 1 of 8"
expect text Emr1 6
solve
expect dialog fCorrect
key Return
expect text fExplain "Explain Steps - Your weak steps, problem 2 of 8"
expect text Emr1 6
)")
                             .arg(file_);
    const QString scenarioFile = dir_.filePath(QStringLiteral("review.scn"));
    QFile out(scenarioFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    out.close();
    QString error;
    const std::vector<scenario::Scenario> scenarios = scenario::readScenarioFile(scenarioFile, error);
    ASSERT_EQ(scenarios.size(), 1u) << qPrintable(error);
    scenario::ScenarioRunner runner;
    EXPECT_EQ(runner.run(scenarios.front()).toStdString(), "");
}

// The teacher's view reads the same tables as the Progress window, from a
// server or, as here, from a file.
TEST_F(RecordsFile, TheClassWindowShowsALinePerPupilAndTheMapOfTheOneChosen)
{
    QString error;
    {
        auto store = openWell();
        ASSERT_TRUE(store);
        ProblemRecord problem = sampleProblem();  // first digits: one of two right
        problem.digits[0].slip = std::string(rules::slipId(rules::Slip::ForgotCarry));
        store->addPupil(QStringLiteral("Bo"), error);
        store->addPupil(QStringLiteral("Ada"), error);
        ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), problem, error)) << error.toStdString();
        ASSERT_TRUE(store->markLessonDone(QStringLiteral("Ada"), 1, 0, error));
        ASSERT_TRUE(store->markLesson(QStringLiteral("Ada"), 2, practice::LessonMark::Passed, 1, error));
    }
    int opened = 0;
    bool reachable = false;
    progress::ClassWindow window(
        [&](QString& openError, records::ConnectionWatch&) -> std::unique_ptr<SqlStore> {
            ++opened;
            if (!reachable) {
                openError = QStringLiteral("The class server cannot be reached.");
                return nullptr;
            }
            return open(openError);
        },
        QStringLiteral("records.sqlite"), nullptr);
    const auto* message = window.findChild<QLabel*>(QStringLiteral("MessageLabel"));
    const auto* exportButton = window.findChild<QPushButton*>(QStringLiteral("ExportButton"));
    auto* pupils = window.findChild<QTableWidget*>(QStringLiteral("PupilTable"));
    auto* map = window.findChild<QTableWidget*>(QStringLiteral("MasteryMap"));
    auto* mapOf = window.findChild<QComboBox*>(QStringLiteral("MapOf"));
    ASSERT_TRUE(message && exportButton && pupils && map && mapOf);

    // The records are read on the window's own thread; the window says so.
    QSignalSpy read(&window, &progress::ClassWindow::finished);
    const auto readAgain = [&] {
        const qsizetype before = read.count();
        window.refresh();
        EXPECT_EQ(message->text(), QStringLiteral("Reading..."));
        return read.count() > before || read.wait(5000);
    };

    // Out of reach: said, and tried again on Refresh.
    ASSERT_TRUE(read.wait(5000));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(message->text(), QStringLiteral("The class server cannot be reached."));
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_EQ(pupils->rowCount(), 0);
    reachable = true;
    ASSERT_TRUE(readAgain());
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(exportButton->isEnabled());

    // A line's cells by their headings, in this order whatever the columns'.
    const auto column = [pupils](const QString& heading) {
        for (int n = 0; n < pupils->columnCount(); ++n) {
            if (pupils->horizontalHeaderItem(n)->text() == heading)
                return n;
        }
        return -1;
    };
    const auto line = [pupils, column](int row) {
        QStringList cells;
        for (const char* heading : {"Pupil", "Last seen", "Lessons done", "Right first digits", "Slip found most often",
                                    "Now", "Problem", "Wrong digits", "Stuck"})
            cells.append(pupils->item(row, column(QLatin1String(heading)))->text());
        return cells;
    };
    ASSERT_EQ(pupils->rowCount(), 2);
    const QStringList ada = line(0);
    EXPECT_EQ(ada[0], QStringLiteral("Ada"));
    EXPECT_NE(ada[1], QStringLiteral("never"));
    EXPECT_EQ(ada.mid(2),
              (QStringList{QStringLiteral("1, 2 (passed: 2)"), QStringLiteral("50% of 2"),
                           QString::fromStdString(rules::slipName(rules::Slip::ForgotCarry)), QString(), QString(),
                           QString(), QString()}));  // nothing now: a file keeps no activity
    EXPECT_EQ(line(1).mid(0, 5),
              (QStringList{QStringLiteral("Bo"), QStringLiteral("never"), QStringLiteral("0"), QStringLiteral("–"),
                           QStringLiteral("none")}));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("ClassTotals"))->text(),
              QStringLiteral("Pupils: 2. Problems: 1, solved: 1. Digits right the first time: 1 of 2."));

    // The whole class's map first; a pupil's line shows theirs, also after a refresh.
    EXPECT_EQ(mapOf->currentIndex(), 0);
    EXPECT_EQ(map->item(4, 0)->text(), QStringLiteral("0% of 1"));
    pupils->setCurrentCell(1, 0);
    EXPECT_EQ(mapOf->currentText(), QStringLiteral("Bo"));
    EXPECT_EQ(map->item(4, 0)->text(), QStringLiteral("–"));
    ASSERT_TRUE(readAgain());
    EXPECT_EQ(mapOf->currentText(), QStringLiteral("Bo"));
    EXPECT_EQ(map->item(4, 0)->text(), QStringLiteral("–"));
    EXPECT_EQ(opened, 3);

    // Lines sort by any column, by its share rather than its words; a line
    // chosen still shows its own pupil's map.
    pupils->sortByColumn(column(QStringLiteral("Right first digits")), Qt::DescendingOrder);
    EXPECT_EQ(line(0)[0], QStringLiteral("Ada"));
    pupils->sortByColumn(column(QStringLiteral("Right first digits")), Qt::AscendingOrder);
    EXPECT_EQ(line(0)[0], QStringLiteral("Bo"));
    pupils->setCurrentCell(1, 0);
    EXPECT_EQ(mapOf->currentText(), QStringLiteral("Ada"));
    ASSERT_TRUE(readAgain());
    EXPECT_EQ(line(0)[0], QStringLiteral("Bo"));  // the order chosen stays
    EXPECT_EQ(opened, 4);
    // The pupils chosen stay chosen by name when a read sorts the lines anew.
    const auto chosen = [pupils] {
        QStringList names;
        for (const QModelIndex& row : pupils->selectionModel()->selectedRows(0))
            names.append(row.data().toString());
        return names;
    };
    pupils->selectRow(line(0)[0] == QLatin1String("Bo") ? 0 : 1);
    ASSERT_EQ(chosen(), QStringList{QStringLiteral("Bo")});
    pupils->sortByColumn(column(QStringLiteral("Pupil")), Qt::AscendingOrder);  // Ada, Bo
    {
        RawConnection raw(file_);
        raw.exec(QStringLiteral("INSERT INTO pupils (name, name_key) VALUES ('Aaron', 'aaron')"));
    }
    ASSERT_TRUE(readAgain());  // Aaron, Ada, Bo: Bo's line moves down
    EXPECT_EQ(chosen(), QStringList{QStringLiteral("Bo")});
    // A pupil chosen who left the class is no longer chosen, and that is said.
    RawConnection(file_).exec(QStringLiteral("DELETE FROM pupils WHERE name = 'Bo'"));
    ASSERT_TRUE(readAgain());
    EXPECT_TRUE(chosen().isEmpty());
    EXPECT_TRUE(message->text().contains(QLatin1String("No longer in the class, so no longer chosen: Bo.")))
        << qPrintable(message->text());
    RawConnection(file_).exec(QStringLiteral("INSERT INTO pupils (name, name_key) VALUES ('Bo', 'bo')"));
    RawConnection(file_).exec(QStringLiteral("DELETE FROM pupils WHERE name = 'Aaron'"));
    ASSERT_TRUE(readAgain());
    EXPECT_EQ(opened, 7);

    // The class's report, saved from the window: a page for the class,
    // then one for each pupil, read back as text.
    const QString pdf = QFileInfo(file_).dir().filePath(QStringLiteral("class report.pdf"));
    QTimer::singleShot(0, [&pdf] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // Offered with the day in its name.
        EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                  QStringLiteral("Class records report %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
        dialog->selectFile(pdf);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    window.findChild<QPushButton*>(QStringLiteral("PdfButton"))->click();
    // Read on the window's thread, then drawn here.
    EXPECT_TRUE(read.wait(5000));
    EXPECT_EQ(opened, 8);
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("Saved in"))) << message->text().toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(10000));
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    for (QString& page : pages)
        page.replace(QLatin1Char('\n'), QLatin1Char(' '));
    pages.removeAll(QString());
    ASSERT_EQ(pages.size(), 3) << pages.join(QStringLiteral("\n---\n")).toStdString();
    // A file's class is named after the file until the teacher names it.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("report for class records"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Pupils: 2. Problems: 1, solved: 1.")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("report for Ada")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Lessons done: 1, 2. Passed: 2."))) << pages[1].toStdString();
    EXPECT_TRUE(pages[2].contains(QStringLiteral("report for Bo")));

    // Records that cannot be read any more: said, the lines read last kept,
    // and the records opened again at the next Refresh.
    RawConnection(file_).exec(QStringLiteral("DROP TABLE lessons_done"));
    ASSERT_TRUE(readAgain());
    EXPECT_FALSE(message->text().startsWith(QStringLiteral("Read at"))) << message->text().toStdString();
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_EQ(pupils->rowCount(), 2);
    ASSERT_TRUE(readAgain());
    EXPECT_EQ(opened, 10);

    // Refresh by its underlined letter and by F5; Escape closes the window.
    window.show();
    QApplication::setActiveWindow(&window);
    auto* refreshButton = window.findChild<QPushButton*>(QStringLiteral("RefreshButton"));
    QSignalSpy refreshed(refreshButton, &QPushButton::clicked);
    const qsizetype readsSoFar = read.count();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(refreshed.wait(2000));  // a button pressed by its letter shows itself pressed first
    EXPECT_TRUE(read.count() > readsSoFar || read.wait(5000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(refreshed.count(), 2);
    EXPECT_TRUE(read.count() > readsSoFar + 1 || read.wait(5000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// Closed while it reads, the class window waits for the read under way and
// shows nothing of it; work asked for meanwhile waits its turn (never a
// loop of its own) and is dropped with the window.
TEST_F(RecordsFile, AClassWindowClosedWhileItReadsEndsItsWorkUnseen)
{
    QString error;
    {
        auto store = openWell();
        ASSERT_TRUE(store && store->addPupil(QStringLiteral("Ada"), error));
    }
    std::atomic<int> opened = 0;
    std::atomic<bool> slow = false;
    const auto openSlowly = [&](QString& openError, records::ConnectionWatch&) -> std::unique_ptr<records::Store> {
        ++opened;
        if (slow)
            QThread::msleep(400);
        return open(openError);
    };
    auto window = std::make_unique<progress::ClassWindow>(openSlowly, file_, nullptr);
    QSignalSpy read(window.get(), &progress::ClassWindow::finished);
    ASSERT_TRUE(read.wait(5000));
    auto* exportButton = window->findChild<QPushButton*>(QStringLiteral("ExportButton"));
    ASSERT_TRUE(exportButton->isEnabled());

    // An export asked for while a read is under way is done after it.
    slow = true;
    window->refresh();
    const QString csv = QFileInfo(file_).dir().filePath(QStringLiteral("class.csv"));
    QTimer::singleShot(0, [&csv] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->selectFile(csv);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    exportButton->setEnabled(true);  // as it was when the teacher clicked it
    exportButton->click();
    EXPECT_TRUE(window->busy());
    ASSERT_TRUE(read.wait(5000));  // the read
    EXPECT_FALSE(QFile::exists(csv));
    ASSERT_TRUE(read.count() == 3 || read.wait(5000));  // then the export
    EXPECT_TRUE(QFile::exists(csv));
    EXPECT_EQ(opened, 3);

    // Closed while reading, with an export waiting: neither is shown, the
    // export is never begun, and nothing is left running.
    window->refresh();
    QTimer::singleShot(0, [&csv] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->selectFile(csv + QStringLiteral(".again"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    exportButton->setEnabled(true);
    exportButton->click();
    QThread::msleep(100);
    window.reset();
    EXPECT_EQ(opened, 4);
    QTest::qWait(600);
    EXPECT_EQ(opened, 4);
    EXPECT_FALSE(QFile::exists(csv + QStringLiteral(".again")));
}

// Progress says when the records cannot be read, and why; the class window too.
TEST(RecordsWindows, WindowsSayWhenTheRecordsCannotBeRead)
{
    auto store = std::make_shared<support::InMemoryStore>();
    QString error;
    ASSERT_TRUE(store->addPupil(QStringLiteral("Ada"), error));
    store->failReads(QStringLiteral("the disk is gone"));
    progress::ProgressWindow progress(store, nullptr);
    progress.showPupil(QStringLiteral("Ada"));
    EXPECT_EQ(progress.findChild<QLabel*>(QStringLiteral("MessageLabel"))->text(),
              QStringLiteral("The records cannot be read: the disk is gone"));

    progress::ClassWindow classWindow(
        [&store](QString&, records::ConnectionWatch&) -> std::unique_ptr<records::Store> { return store->another(); },
        QStringLiteral("memory"), nullptr);
    QSignalSpy read(&classWindow, &progress::ClassWindow::finished);
    ASSERT_TRUE(read.wait(5000));
    EXPECT_TRUE(classWindow.findChild<QLabel*>(QStringLiteral("MessageLabel"))
                    ->text()
                    .contains(QStringLiteral("the disk is gone")));
    EXPECT_FALSE(classWindow.findChild<QPushButton*>(QStringLiteral("ExportButton"))->isEnabled());
}

// Names and texts read from the records go into every window as typed: none
// is taken for markup, which could load a file or build a huge picture.
// A class server the school's presets lock cannot be changed from the
// pupil dialog, which says why.
TEST(RecordsWindows, AClassServerThePresetsLockCannotBeChanged)
{
    for (const bool locked : {false, true}) {
        const support::SettingsFolders folders;
        if (locked)
            folders.preset("records.ini", QStringLiteral("[locked]\nkeys=records/classServer\n"));
        support::InMemoryStore store;
        progress::PupilDialog dialog(store, QString(), nullptr);
        const auto* button = dialog.findChild<QPushButton*>(QStringLiteral("ClassServerButton"));
        EXPECT_EQ(button->isEnabled(), !locked);
        EXPECT_EQ(button->toolTip(), locked ? platform::UserSettings::lockedNote() : QString());
    }
}

TEST(RecordsWindows, NamesAndRecordedTextsAreShownAsTypedNeverAsMarkup)
{
    // In a folder with a short name: the name that points to it must fit the
    // 40 characters a pupil's name may have.
    const QTemporaryDir shortDir(QStringLiteral("/tmp/zk-XXXXXX"));
    ASSERT_TRUE(shortDir.isValid());
    const QString fifo = shortDir.filePath(QStringLiteral("f"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QStringList names{
        QStringLiteral("<b>Ada</b>"),
        QStringLiteral("<img src=/dev/zero>"),
        QStringLiteral("<img src=\"%1\">").arg(fifo),
        QStringLiteral("&amp; Bo"),
        QStringLiteral("\u05D3\u05E0\u05D4\u200F"),
    };
    // What the windows show is tested, not the database: records in memory.
    auto store = std::make_shared<support::InMemoryStore>();
    QString error;
    for (const QString& name : names) {
        ASSERT_TRUE(whyNameIsRefused(name).isEmpty()) << name.toStdString();
        ASSERT_TRUE(store->addPupil(name, error)) << error.toStdString();
        ProblemRecord problem = sampleProblem();
        problem.digits[0].slip = "<img src=/dev/zero>";  // as a hostile computer could send it
        ASSERT_TRUE(store->writeProblem(name, problem, error)) << error.toStdString();
    }
    const auto allPlain = [](QWidget& window) {
        window.grab();  // drawn as it would be on screen
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->textFormat() != Qt::PlainText)
                return false;
        }
        return true;
    };

    progress::ProgressWindow progress(store, nullptr);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        progress.showPupil(name);
        EXPECT_TRUE(allPlain(progress));
        EXPECT_EQ(progress.findChild<QLabel*>(QStringLiteral("PupilLabel"))->text(),
                  QStringLiteral("Records of %1").arg(name));
        EXPECT_TRUE(progress.findChild<QLabel*>(QStringLiteral("SlipList"))
                        ->text()
                        .contains(QStringLiteral("<img src=/dev/zero>")));
    }

    progress::ClassWindow classWindow(
        [&store](QString&, records::ConnectionWatch&) -> std::unique_ptr<records::Store> { return store->another(); },
        QStringLiteral("memory"), nullptr);
    QSignalSpy classRead(&classWindow, &progress::ClassWindow::finished);
    ASSERT_TRUE(classRead.wait(5000));
    EXPECT_TRUE(allPlain(classWindow));
    auto* table = classWindow.findChild<QTableWidget*>(QStringLiteral("PupilTable"));
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row)
        shown.append(table->item(row, 0)->text());
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    shown.sort(Qt::CaseInsensitive);
    EXPECT_EQ(shown, sorted);

    // Typed into the pupil dialog: refused or added, the message as typed.
    progress::PupilDialog dialog(*store, QString(), nullptr);
    auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("PupilName"));
    for (const QString& name : {QStringLiteral("<img src=/dev/zero>"), QStringLiteral("=<b>x</b>")}) {
        nameField->setText(name);
        dialog.findChild<QPushButton*>(QStringLiteral("AddButton"))->click();
        EXPECT_TRUE(allPlain(dialog));
    }
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("MessageLabel"))
                    ->text()
                    .contains(QStringLiteral("cannot begin with")));
}

// The stand-in the window tests use answers as a records file does, for
// the same records: each report, a pupil's lessons, the class's lines.
TEST_F(RecordsFile, TheInMemoryStandInAnswersAsARecordsFileDoes)
{
    auto file = openWell();
    support::InMemoryStore memory;
    std::vector<records::Store*> stores{file.get(), &memory};
    QString error;
    ProblemRecord slipped = sampleProblem();
    slipped.multiplier = 7;
    slipped.lesson = 3;
    slipped.startedMs += 2 * 86'400'000;
    slipped.digits[0].slip = std::string(rules::slipId(rules::Slip::ForgotCarry));
    for (records::DigitRecord& digit : slipped.digits)
        digit.timeMs += 2 * 86'400'000;
    ProblemRecord unsolved = sampleProblem();
    unsolved.solved = false;
    unsolved.multiplier = 2;
    unsolved.digits.pop_back();
    for (records::Store* store : stores) {
        for (const char* name : {"Bo", "ada", "Cy"})
            ASSERT_TRUE(store->addPupil(QString::fromUtf8(name), error)) << error.toStdString();
        ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), sampleProblem(), error)) << error.toStdString();
        ASSERT_TRUE(store->writeProblem(QStringLiteral("ada"), slipped, error)) << error.toStdString();
        ASSERT_TRUE(store->writeProblem(QStringLiteral("Bo"), unsolved, error)) << error.toStdString();
        ASSERT_TRUE(store->markLesson(QStringLiteral("ada"), 2, practice::LessonMark::Passed, 10, error));
        ASSERT_TRUE(store->markLesson(QStringLiteral("ada"), 3, practice::LessonMark::Started, 20, error));
        ASSERT_TRUE(store->markLesson(QStringLiteral("Bo"), 1, practice::LessonMark::Done, 30, error));
    }
    const auto shares = [](const auto& list) {
        QStringList shown;
        for (const auto& [key, share] : list)
            shown.append(QStringLiteral("%1:%2/%3").arg(key).arg(share.right).arg(share.count));
        return shown;
    };
    const auto answers = [&](records::Store& store) {
        QStringList said;
        said << store.pupils(error).value_or(QStringList{}).join(QLatin1Char(','));
        for (const QString& pupil : {QStringLiteral("ada"), QStringLiteral("Bo"), QString()}) {
            const records::Mastery mastery = store.mastery(pupil, error).value();
            for (const auto& row : mastery) {
                for (const records::Share& share : row)
                    said << QStringLiteral("%1/%2").arg(share.right).arg(share.count);
            }
            const auto [problems, solved] = store.problemsAndSolved(pupil, error).value();
            said << QStringLiteral("problems %1 solved %2 in %3 s")
                        .arg(problems)
                        .arg(solved)
                        .arg(store.timeSpent(pupil, error).value());
        }
        said << shares(store.shareByDay(QStringLiteral("Ada"), error).value())
             << shares(store.shareByLesson(QStringLiteral("Ada"), error).value());
        const auto slips = store.slipsMostOften(QStringLiteral("Ada"), 3, error).value();
        for (const auto& [slip, times] : slips)
            said << QStringLiteral("%1 x%2").arg(slip).arg(times);
        const practice::StepFigures figures = store.stepFigures(QStringLiteral("Ada"), error).value();
        for (const auto& row : figures.cells) {
            for (const practice::CellFigures& cell : row) {
                said << QStringLiteral("%1/%2 at %3 slips %4")
                            .arg(cell.right)
                            .arg(cell.count)
                            .arg(cell.lastMs)
                            .arg(cell.slips.size());
            }
        }
        const practice::LessonState state = store.lessonState(QStringLiteral("Ada"), error).value();
        said << QStringLiteral("done %1 passed %2 current %3")
                    .arg(state.done.size())
                    .arg(state.passed.size())
                    .arg(state.current);
        const std::vector<records::PupilSummary> lines = store.classSummary(error).value();
        for (const records::PupilSummary& line : lines) {
            said << QStringLiteral("%1 seen %2 lessons %3 (%4) passed %5 first %6/%7 slip %8")
                        .arg(line.name)
                        .arg(line.lastSeenMs)
                        .arg(line.lessonsDone)
                        .arg(line.lessons.size())
                        .arg(line.passed.size())
                        .arg(line.firstDigits.right)
                        .arg(line.firstDigits.count)
                        .arg(line.commonestSlip);
        }
        return said;
    };
    const QStringList fromFile = answers(*file);
    EXPECT_EQ(answers(memory), fromFile);
    EXPECT_TRUE(fromFile.contains(QStringLiteral("forgot-carry x1"))) << fromFile.join(QLatin1Char('\n')).toStdString();

    // Reads that fail say why; nothing is taken for an empty answer.
    memory.failReads(QStringLiteral("gone"));
    EXPECT_EQ(memory.pupils(error), std::nullopt);
    EXPECT_EQ(error, QStringLiteral("gone"));
    EXPECT_EQ(memory.another()->classSummary(error), std::nullopt);
}

// Pupils that cannot be read are not an empty class: the store says it
// cannot read them, and the pupil dialog says so.
TEST_F(RecordsFile, PupilsThatCannotBeReadAreSaidNotShownAsNone)
{
    auto store = openWell();
    QString error;
    ASSERT_TRUE(store->addPupil(QStringLiteral("Ada"), error));
    RawConnection(file_).exec(QStringLiteral("ALTER TABLE pupils RENAME TO pupils_gone"));
    EXPECT_EQ(store->pupils(error), std::nullopt);
    EXPECT_FALSE(error.isEmpty());
    progress::PupilDialog dialog(*store, QString(), nullptr);
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("MessageLabel"))
                    ->text()
                    .startsWith(QStringLiteral("The pupils cannot be read: ")));
}

// Whatever the records hold (written by an older program or another computer),
// the export carries no formula to a spreadsheet.
TEST_F(RecordsFile, TheCsvCarriesNoFormula)
{
    {
        auto store = openWell();
        QString error;
        ASSERT_TRUE(store->addPupil(QStringLiteral("Ada"), error));
        ASSERT_TRUE(store->writeProblem(QStringLiteral("Ada"), sampleProblem(), error)) << error.toStdString();
    }
    {
        RawConnection raw(file_);
        raw.exec(QStringLiteral("UPDATE problems SET multiplicand = '=1+2'"));
        raw.exec(QStringLiteral("UPDATE digits SET slip = '@SUM(1+1)|'' /C calc''!A0'"));
    }
    auto store = openWell();
    QString error;
    const QString csv = dir_.filePath(QStringLiteral("ada.csv"));
    ASSERT_TRUE(store->exportCsv(QStringLiteral("Ada"), csv, error)) << error.toStdString();
    const std::string text = readAll(csv);
    EXPECT_NE(text.find(",'=1+2,4,"), std::string::npos) << text;
    EXPECT_NE(text.find(",'@SUM(1+1)|' /C calc'!A0\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(",=1+2"), std::string::npos) << text;
}

// Records that cannot be read for practice are said to the pupil, once,
// not taken for no lessons in silence.
TEST(RecordsMenu, LessonsThatCannotBeReadAreSaidOnce)
{
    app::Windows windows = app::createWindows();
    // Practice is tested here, not the database: records in memory.
    const auto memory = std::make_shared<support::InMemoryStore>();
    windows.fMain->setRecordsOpener([memory](const QString&, QString&) { return memory->another(); });
    windows.fMain->choosePupil(QStringLiteral("Ada"));
    ASSERT_EQ(windows.fMain->pupil(), QStringLiteral("Ada"));
    memory->failReads(QStringLiteral("the disk is gone"));
    QAction* next = windows.fMain->findChild<QAction*>(QStringLiteral("mnuNextProblem"));
    ASSERT_NE(next, nullptr);
    next->trigger();
    next->trigger();
    const auto boxes = windows.fMain->findChildren<QMessageBox*>(QStringLiteral("error"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(
        boxes.front()->text().startsWith(QLatin1String("The records of Ada cannot be read (the disk is gone).")))
        << qPrintable(boxes.front()->text());
    EXPECT_TRUE(boxes.front()->isVisible());
    boxes.front()->close();
    next->trigger();
    EXPECT_FALSE(boxes.front()->isVisible());  // once
}

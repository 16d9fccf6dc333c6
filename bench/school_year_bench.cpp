// SPDX-License-Identifier: GPL-3.0-or-later
// school-year-bench ADDRESS: a school year of one class on a PostgreSQL
// server. Fills an empty database by SQL with 30 pupils x 5,000 problems of
// five digits (750,000 digit rows) and a day of activity, then times the
// teacher's class window (lines, totals, class map, stuck marks) and one
// pupil's Progress window (goal: under 1 s each), then 30 computers sending
// at once, each a process of its own logged in as its own role (goal: at
// least 300 problems a second in all, every problem arriving once). ADDRESS
// names the server's superuser; PGPASSWORD gives the password.
#include "BenchSignIn.h"
#include "BenchSql.h"
#include "SampleProblem.h"
#include "core/ServerAddress.h"
#include "progress/ClassWindow.h"
#include "progress/ProgressWindow.h"
#include "stores/ClassComputerStore.h"
#include "stores/ConnectionWatch.h"
#include "stores/FileStore.h"
#include "stores/QueueStore.h"
#include "stores/ServerStore.h"
#include "stores/SqlStore.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPupils = 30;
constexpr int kProblems = 5000;
constexpr int kComputers = 30;
constexpr int kSentEach = 200;

// One computer that has kept up with the class all year (the others' rows
// copied up to problem `upToDate`): connects, says "ready", and at the word
// "go" on its input
// writes its problems into its queue and waits until the sender has
// delivered them all (so that what is timed is the sending, not the
// programs starting).
int computer(const QString& address, const QString& pupil, const QString& upToDate)
{
    QString error;
    const auto server = records::parseServerAddress(address, error);
    QTemporaryDir dir;
    if (server) {
        // The queue file made while the server is away, the pupil signed
        // in there before, and marked as holding the pupil's problems from
        // the others so far.
        records::ServerAddress away = *server;
        away.port = 9;
        auto made = records::ClassComputerStore::open(away, dir.filePath(QStringLiteral("queue.sqlite")), error);
        QSqlQuery mark(made ? made->database() : QSqlDatabase());
        if (!made || !bench::signIn(*made, *server, pupil, error)
            || !mark.exec(
                QStringLiteral("UPDATE kept_pupils SET last_problem = %1, complete = 1").arg(upToDate.toLongLong()))) {
            std::fprintf(stderr, "FAIL: %s %s\n", qPrintable(error), qPrintable(mark.lastError().text()));
            return 1;
        }
    }
    auto store = server
        ? records::ClassComputerStore::open(*server, dir.filePath(QStringLiteral("queue.sqlite")), error)
        : nullptr;
    if (!store || !store->addPupil(pupil, error)) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char go[8] = {};
    if (!std::fgets(go, sizeof go, stdin))
        return 1;
    records::ProblemRecord problem = bench::SampleProblem();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int n = 0; n < kSentEach; ++n) {
        problem.uid.clear();
        problem.startedMs = now - (kSentEach - n) * 1000;
        if (!store->writeProblem(pupil, problem, error)) {
            std::fprintf(stderr, "FAIL: %s\n", qPrintable(error));
            return 1;
        }
    }
    QSqlQuery waiting(store->database());
    for (int tries = 0; tries < 6000; ++tries) {
        if (waiting.exec(QStringLiteral("SELECT count(*) FROM outbox WHERE kind = 'problem'")) && waiting.next()
            && waiting.value(0).toInt() == 0)
            return 0;
        QThread::msleep(10);
    }
    std::fprintf(stderr, "FAIL: %s did not send its problems\n", qPrintable(pupil));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 5 && QByteArray(argv[1]) == "--computer") {
        QCoreApplication application(argc, argv);
        return computer(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: school-year-bench postgresql://USER@HOST:PORT/DATABASE\n");
        return 2;
    }
    QString error;
    const auto address = records::parseServerAddress(QString::fromLocal8Bit(argv[1]), error);
    // The school's records set up first, as its administrator would.
    if (address && !records::ServerStore::setUpSchool(*address, error)) {
        std::printf("FAIL: %s\n", qPrintable(error));
        return 1;
    }
    std::shared_ptr<records::SqlStore> server = address ? records::ServerStore::open(*address, error) : nullptr;
    if (!server) {
        std::printf("FAIL: %s\n", qPrintable(error));
        return 1;
    }
    QSqlDatabase db = server->database();
    QSqlQuery settings(db);
    settings.exec(QStringLiteral("SELECT current_setting('server_version'), current_setting('shared_buffers'),"
                                 " current_setting('work_mem'), current_setting('synchronous_commit'),"
                                 " current_setting('max_connections')"));
    if (settings.next())
        std::printf("school year: PostgreSQL %s, shared_buffers %s, work_mem %s, synchronous_commit %s,"
                    " max_connections %s (initdb's defaults)\n",
                    qPrintable(settings.value(0).toString()), qPrintable(settings.value(1).toString()),
                    qPrintable(settings.value(2).toString()), qPrintable(settings.value(3).toString()),
                    qPrintable(settings.value(4).toString()));

    // A school year, by SQL: 5,000 problems a pupil over 200 school days,
    // one wrong first digit in seven, lessons done and passed, and a day of
    // activity (the server times activity itself; the fill sets the times).
    // The fill is one long statement each; the program's limit on a
    // statement is for reading, not for this.
    if (!bench::runSql(db, QStringLiteral("SET statement_timeout = 0")))
        return 1;
    QElapsedTimer filling;
    filling.start();
    const bool filled
        = bench::runSql(db,
                        QStringLiteral("INSERT INTO pupils (name) SELECT 'Pupil ' || lpad(n::text, 2, '0')"
                                       " FROM generate_series(1, %1) n")
                            .arg(kPupils))
        && bench::runSql(
              db,
              QStringLiteral("INSERT INTO problems (pupil_id, multiplicand, multiplier, started_ms, lesson,"
                             " answer_shown, seconds, solved, uid, computer)"
                             " SELECT u.id, (1000 + (n * 37) %% 9000)::text, 2 + n %% 8,"
                             " (extract(epoch FROM now()) * 1000)::bigint - (%1 - n)::bigint * 3456000,"
                             " 1 + n %% 12, 0, 6.5, 1, md5(u.id || '-' || n), 'pc' || lpad(u.id::text, 2, '0')"
                             " FROM pupils u, generate_series(1, %1) n")
                  .arg(kProblems)
                  .replace(QStringLiteral("%%"), QStringLiteral("%")))
        && bench::runSql(
              db,
              QStringLiteral("INSERT INTO digits (problem_id, position, kind, typed, expected, is_right,"
                             " time_ms, slip, first_try)"
                             " SELECT p.id, k, CASE k WHEN 1 THEN 'firstNumber' WHEN 5 THEN 'lastNumber'"
                             " ELSE 'middleNumber' END, 1, 1, CASE WHEN (p.id + k) % 7 = 0 THEN 0 ELSE 1 END,"
                             " p.started_ms + k * 1000, CASE WHEN (p.id + k) % 7 = 0 THEN 'forgot-carry'"
                             " ELSE '' END, 1 FROM problems p, generate_series(1, 5) k"))
        && bench::runSql(db,
                         QStringLiteral("INSERT INTO lessons_done (pupil_id, lesson, done_ms)"
                                        " SELECT u.id, l, l * 1000 FROM pupils u, generate_series(1, 12) l"))
        && bench::runSql(db,
                         QStringLiteral("INSERT INTO lesson_marks (pupil_id, lesson, mark, at_ms)"
                                        " SELECT u.id, l, 'passed', l * 1000 FROM pupils u, generate_series(1, 10) l"))
        && bench::runSql(db, QStringLiteral("ALTER TABLE activity DISABLE TRIGGER server_time"))
        && bench::runSql(
              db,
              QStringLiteral("INSERT INTO activity (pupil_id, kind, multiplicand, multiplier, position, at_ms)"
                             " SELECT u.id, (ARRAY['started', 'right', 'right', 'wrong', 'right'])[1 + n % 5],"
                             " '4731', 7, n % 5, (extract(epoch FROM now()) * 1000)::bigint - n * 43200"
                             " FROM pupils u, generate_series(0, 1999) n"))
        && bench::runSql(db, QStringLiteral("ALTER TABLE activity ENABLE TRIGGER server_time"))
        && bench::runSql(db, QStringLiteral("ANALYZE"));
    if (!filled)
        return 1;
    std::printf("school year: filled %d pupils x %d problems, %d digit rows, %d activity rows in %.1f s\n", kPupils,
                kProblems, kPupils * kProblems * 5, kPupils * 2000, filling.elapsed() / 1000.0);

    // The teacher's window: from opening the server to every line, the
    // totals, the class map and the stuck marks.
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    {
        progress::ClassWindow window(
            [&address](QString& openError, records::ConnectionWatch&) -> std::unique_ptr<records::Store> {
                return records::ServerStore::open(*address, openError);
            },
            address->shown(), nullptr);
        QSignalSpy read(&window, &progress::ClassWindow::finished);
        if (!read.wait(120000)) {
            std::printf("FAIL: the class was not read\n");
            return 1;
        }
    }
    const double classMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    start = Clock::now();
    {
        progress::ProgressWindow window(server, nullptr);
        window.showPupil(QStringLiteral("Pupil 17"));
    }
    const double progressMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("school year: class window filled in %.0f ms, a pupil's Progress window in %.0f ms (goal: under"
                " 1000 ms each)\n",
                classMs, progressMs);

    // 30 computers at once, each its own role and its own process.
    if (!bench::runSql(
            db,
            QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname ="
                           " 'zembrisk_computers') THEN CREATE ROLE zembrisk_computers NOLOGIN; END IF; END $$"))
        || !bench::runSql(db, QStringLiteral("GRANT USAGE ON SCHEMA public TO zembrisk_computers")))
        return 1;
    for (int c = 1; c <= kComputers; ++c) {
        if (!bench::runSql(
                db,
                QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'sy%1') THEN"
                               " CREATE ROLE sy%1 LOGIN PASSWORD 'sy-secret' IN ROLE zembrisk_computers;"
                               " END IF; END $$")
                    .arg(c)))
            return 1;
    }
    bench::runSql(
        db,
        QStringLiteral("GRANT SELECT, INSERT ON pupils, problems, digits, lessons_done, lesson_marks, activity,"
                       " assignments_done TO zembrisk_computers"));
    bench::runSql(
        db, QStringLiteral("GRANT SELECT ON schema_version, assignments, assignment_pupils TO zembrisk_computers"));
    if (!bench::giveCodes(db, QStringLiteral("true")))
        return 1;
    QSqlQuery latest(db);
    if (!latest.exec(QStringLiteral("SELECT max(id) FROM problems")) || !latest.next())
        return 1;
    const QString upToDate = latest.value(0).toString();
    std::vector<std::unique_ptr<QProcess>> computers;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("sy-secret"));
    for (int c = 1; c <= kComputers; ++c) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString role = QStringLiteral("postgresql://sy%1@%2:%3/%4")
                                 .arg(c)
                                 .arg(address->host)
                                 .arg(address->port)
                                 .arg(address->database);
        process->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--computer"), role, QStringLiteral("Pupil %1").arg(c, 2, 10, QLatin1Char('0')), upToDate});
        computers.push_back(std::move(process));
    }
    bool allSent = true;
    for (auto& process : computers) {
        while (allSent && !process->canReadLine())
            allSent = process->waitForReadyRead(60000);
    }
    start = Clock::now();
    for (auto& process : computers)
        process->write("go\n");
    for (auto& process : computers)
        allSent = process->waitForFinished(600000) && process->exitCode() == 0 && allSent;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    QSqlQuery arrived(db);
    arrived.exec(QStringLiteral("SELECT count(*), count(DISTINCT uid) FROM problems WHERE computer LIKE 'sy%'"));
    arrived.next();
    const int count = arrived.value(0).toInt();
    const int distinct = arrived.value(1).toInt();
    std::printf("school year: %d computers sent %d problems in %.1f s, %.0f problems a second (goal: at least 300),"
                " %s\n",
                kComputers, count, seconds, count / seconds,
                allSent && count == kComputers * kSentEach && distinct == count ? "each exactly once"
                                                                                : "NOT each exactly once");
    return allSent && count == distinct ? 0 : 1;
}

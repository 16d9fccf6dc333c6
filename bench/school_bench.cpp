// SPDX-License-Identifier: GPL-3.0-or-later
// school-bench ADDRESS: a school of 20 classes on one PostgreSQL server.
// Sets the school's records up, fills them by SQL with 20 classes x 30
// pupils x 5,000 problems (3 million problems of three digits), each class
// its own teacher, then times one class's window opened by its teacher
// (goal: under 300 ms), a pupil chosen on a computer that has never seen
// them, until their lessons and steps are read (goal: under 500 ms), and
// 100 computers sending at once, each its own login and sender (goal: at
// least 1,000 problems a second in all, every problem exactly once; the
// computers refused for too many clients are counted). ADDRESS names the
// server's superuser; PGPASSWORD gives the password, which every role the
// benchmark makes shares.
#include "BenchSignIn.h"
#include "BenchSql.h"
#include "SampleProblem.h"
#include "core/ServerAddress.h"
#include "progress/ClassWindow.h"
#include "stores/ClassComputerStore.h"
#include "stores/ConnectionWatch.h"
#include "stores/ServerStore.h"
#include "stores/SqlStore.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kClasses = 20;
constexpr int kPupils = 30;
constexpr int kProblems = 5000;
constexpr int kComputers = 100;
constexpr int kSentEach = 100;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The address of `role` on the benchmark's server, working with `className`.
records::ServerAddress as(const records::ServerAddress& server, const QString& role, const QString& className)
{
    records::ServerAddress address = server;
    address.user = role;
    address.text
        = QStringLiteral("postgresql://%1@%2:%3/%4").arg(role, server.host).arg(server.port).arg(server.database);
    address.className = className;
    return address;
}

bool fill(QSqlDatabase db, const QString& password)
{
    // Roles first, then the school by SQL as the superuser: the per-row
    // triggers off for the fill (ids come from the tables' own sequences),
    // the problems and digits counted as they arrive.
    for (int t = 1; t <= kClasses; ++t) {
        if (!bench::runSql(
                db,
                QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'sb_t%1') THEN"
                               " CREATE ROLE sb_t%1 LOGIN PASSWORD '%2' IN ROLE zembrisk_teachers; END IF; END $$")
                    .arg(two(t), password)))
            return false;
    }
    for (int c = 1; c <= kComputers; ++c) {
        if (!bench::runSql(
                db,
                QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'sb_pc%1') THEN"
                               " CREATE ROLE sb_pc%1 LOGIN PASSWORD '%2' IN ROLE zembrisk_computers; END IF; END $$")
                    .arg(c)
                    .arg(password)))
            return false;
    }
    return bench::runSql(db, QStringLiteral("SET statement_timeout = 0"))
        && bench::runSql(db, QStringLiteral("ALTER TABLE problems DISABLE TRIGGER new_id, DISABLE TRIGGER arrival"))
        && bench::runSql(db, QStringLiteral("ALTER TABLE digits DISABLE TRIGGER new_id"))
        && bench::runSql(db, QStringLiteral("ALTER TABLE pupils DISABLE TRIGGER new_id"))
        && bench::runSql(db,
                         QStringLiteral("INSERT INTO classes (name) SELECT 'Class ' || lpad(c::text, 2, '0')"
                                        " FROM generate_series(1, %1) c")
                             .arg(kClasses))
        && bench::runSql(db,
                         QStringLiteral("INSERT INTO class_teachers (class_id, teacher, owner)"
                                        " SELECT id, 'sb_t' || right(name, 2), true FROM classes"))
        && bench::runSql(db,
                         QStringLiteral("INSERT INTO pupils (name, class_id) SELECT 'Pupil ' || right(c.name, 2) || '-'"
                                        " || lpad(n::text, 2, '0'), c.id FROM classes c, generate_series(1, %1) n")
                             .arg(kPupils))
        && bench::runSql(db,
                         QStringLiteral("INSERT INTO problems (pupil_id, multiplicand, multiplier, started_ms, lesson,"
                                        " answer_shown, seconds, solved, uid, computer)"
                                        " SELECT u.id, (10 + (n * 37) % 90)::text, 2 + n % 8,"
                                        " (extract(epoch FROM now()) * 1000)::bigint - (%1 - n)::bigint * 3456000,"
                                        " 1 + n % 12, 0, 4.5, 1, md5(u.id || '-' || n), 'sb_pc' || (1 + u.id % 100)"
                                        " FROM pupils u, generate_series(1, %1) n")
                             .arg(kProblems))
        && bench::runSql(
               db,
               QStringLiteral("INSERT INTO digits (problem_id, position, kind, typed, expected, is_right,"
                              " time_ms, slip, first_try)"
                              " SELECT p.id, k, CASE k WHEN 1 THEN 'firstNumber' WHEN 3 THEN 'lastNumber'"
                              " ELSE 'middleNumber' END, 1, 1, CASE WHEN (p.id + k) % 7 = 0 THEN 0 ELSE 1 END,"
                              " p.started_ms + k * 1000, CASE WHEN (p.id + k) % 7 = 0 THEN 'forgot-carry'"
                              " ELSE '' END, 1 FROM problems p, generate_series(1, 3) k"))
        && bench::runSql(db,
                         QStringLiteral("INSERT INTO lessons_done (pupil_id, lesson, done_ms, computer)"
                                        " SELECT u.id, l, l * 1000, 'sb_pc1' FROM pupils u, generate_series(1, 12) l"))
        && bench::runSql(db, QStringLiteral("ALTER TABLE problems ENABLE TRIGGER new_id, ENABLE TRIGGER arrival"))
        && bench::runSql(db, QStringLiteral("ALTER TABLE digits ENABLE TRIGGER new_id"))
        && bench::runSql(db, QStringLiteral("ALTER TABLE pupils ENABLE TRIGGER new_id"))
        && bench::runSql(db, QStringLiteral("ANALYZE"));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2 || qEnvironmentVariableIsEmpty("PGPASSWORD")) {
        std::fprintf(stderr, "usage: PGPASSWORD=... school-bench postgresql://SUPERUSER@HOST:PORT/DATABASE\n");
        return 2;
    }
    const QString password = qEnvironmentVariable("PGPASSWORD");
    QString error;
    const auto address = records::parseServerAddress(QString::fromLocal8Bit(argv[1]), error);
    const std::optional<QString> setUp = address ? records::ServerStore::setUpSchool(*address, error) : std::nullopt;
    if (!setUp) {
        std::printf("FAIL: %s\n", qPrintable(error));
        return 1;
    }
    // The superuser's own connection, working with no class.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("school-bench"));
    db.setHostName(address->host);
    db.setPort(address->port);
    db.setUserName(address->user);
    db.setDatabaseName(address->database);
    if (!db.open()) {
        std::printf("FAIL: %s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    QSqlQuery settings(db);
    settings.exec(QStringLiteral("SELECT current_setting('server_version'), current_setting('shared_buffers'),"
                                 " current_setting('max_connections')"));
    if (settings.next())
        std::printf("school: PostgreSQL %s, shared_buffers %s, max_connections %s (initdb's defaults)\n",
                    qPrintable(settings.value(0).toString()), qPrintable(settings.value(1).toString()),
                    qPrintable(settings.value(2).toString()));
    QElapsedTimer filling;
    filling.start();
    // A school filled by an earlier run is used as it is.
    QSqlQuery filled(db);
    if (filled.exec(QStringLiteral("SELECT count(*) FROM classes")) && filled.next() && filled.value(0).toInt() > 0)
        std::printf("school: filled before\n");
    else if (!fill(db, password))
        return 1;
    else
        std::printf("school: filled %d classes x %d pupils x %d problems (%d problems, %d digit rows) in %.0f s\n",
                    kClasses, kPupils, kProblems, kClasses * kPupils * kProblems, kClasses * kPupils * kProblems * 3,
                    filling.elapsed() / 1000.0);

    // The pupils the computers below sign in, with a code each.
    if (!bench::giveCodes(db,
                          QStringLiteral("u.name = 'Pupil 12-17' OR right(u.name, 2)::int <= %1")
                              .arg((kComputers + kClasses - 1) / kClasses)))
        return 1;

    // Nine o'clock: 30 pupils sign in at once, each on a computer of their
    // own, each ready when the server has answered.
    {
        constexpr int kAtNine = 30;
        std::vector<double> readyMs(kAtNine, -1);
        std::vector<std::thread> signingIn;
        const auto nine = Clock::now();
        for (int c = 0; c < kAtNine; ++c) {
            signingIn.emplace_back([&, c] {
                const records::ServerAddress computer = as(*address, QStringLiteral("sb_pc%1").arg(c + 1),
                                                           QStringLiteral("Class %1").arg(two(1 + c % kClasses)));
                const records::ServerSignIn answer = records::ServerStore::signInAt(
                    computer, QStringLiteral("Pupil %1-%2").arg(two(1 + c % kClasses), two(1 + c / kClasses)),
                    bench::kBenchCode);
                if (answer.outcome == records::ServerSignIn::Outcome::SignedIn)
                    readyMs[static_cast<std::size_t>(c)] = msSince(nine);
            });
        }
        for (std::thread& thread : signingIn)
            thread.join();
        const double slowest = *std::max_element(readyMs.begin(), readyMs.end());
        const bool all = std::none_of(readyMs.begin(), readyMs.end(), [](double ms) { return ms < 0; });
        std::sort(readyMs.begin(), readyMs.end());
        // One code checked, as the server's own time for it.
        QSqlQuery check(db);
        std::vector<double> checkMs;
        for (int n = 0; n < 20; ++n) {
            check.exec(QStringLiteral("EXPLAIN (ANALYZE, FORMAT JSON) SELECT crypt('%1', hash) = hash FROM pupil_codes"
                                      " WHERE pupil_id = (SELECT min(pupil_id) FROM pupil_codes)")
                           .arg(bench::kBenchCode));
            if (check.next()) {
                const QString plan = check.value(0).toString();
                const qsizetype at = plan.indexOf(QLatin1String("\"Execution Time\": "));
                if (at >= 0)
                    checkMs.push_back(plan.mid(at + 18).section(QLatin1Char('\n'), 0, 0).toDouble());
            }
        }
        std::sort(checkMs.begin(), checkMs.end());
        std::printf("school: nine o'clock, 30 pupils signing in at once on 30 computers: %s, each ready in %.0f ms"
                    " (median %.0f ms; goal: under 1000 ms); one code checked in %.1f ms of the server's time"
                    " (median of 20; goal: at most 50 ms)\n",
                    all ? "all signed in" : "NOT all signed in", slowest, readyMs[readyMs.size() / 2],
                    checkMs.empty() ? -1.0 : checkMs[checkMs.size() / 2]);
        if (!all)
            return 1;
    }

    // One class's window, opened by its teacher (under the policies).
    const records::ServerAddress teacher = as(*address, QStringLiteral("sb_t07"), QStringLiteral("Class 07"));
    auto start = Clock::now();
    // The class's steps fitted first (the window fits them apart from its
    // reading when they are due), then its window read.
    {
        const std::unique_ptr<records::ServerStore> store = records::ServerStore::open(teacher, error);
        if (!store || !store->fitTracingIfDue(error)) {
            std::printf("FAIL: the class's steps were not fitted: %s\n", qPrintable(error));
            return 1;
        }
    }
    std::printf("school: the class's steps fitted to each pupil's latest 700 problems in %.0f ms\n", msSince(start));
    start = Clock::now();
    QString shown;
    double classMs = 0;
    {
        progress::ClassWindow window(
            [&teacher](QString& openError, records::ConnectionWatch&) -> std::unique_ptr<records::Store> {
                return records::ServerStore::open(teacher, openError);
            },
            teacher.shown(), nullptr);
        QSignalSpy read(&window, &progress::ClassWindow::finished);
        if (!read.wait(120000)) {
            std::printf("FAIL: the class was not read\n");
            return 1;
        }
        classMs = msSince(start);
        shown = window.windowTitle();
        if (shown != QLatin1String("Class Class 07")) {
            std::printf("FAIL: the class was not read: %s\n",
                        qPrintable(window.findChild<QLabel*>(QStringLiteral("MessageLabel"))->text()));
            return 1;
        }
    }
    std::printf("school: %s's window filled by its teacher in %.0f ms (goal: under 300 ms)\n", qPrintable(shown),
                classMs);

    // A pupil signing in on a computer that has never seen them: the queue
    // file made, the code checked by the server, their lessons, steps and
    // work read.
    QTemporaryDir dir;
    start = Clock::now();
    {
        const records::ServerAddress here = as(*address, QStringLiteral("sb_pc1"), QStringLiteral("Class 12"));
        auto computer = records::ClassComputerStore::open(here, dir.filePath(QStringLiteral("new.sqlite")), error);
        const QString pupil = QStringLiteral("Pupil 12-17");
        if (!computer || !bench::signIn(*computer, here, pupil, error) || !computer->lessonState(pupil, error)
            || !computer->stepFigures(pupil, error) || !computer->assignments(error)) {
            std::printf("FAIL: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("school: a pupil signing in on a computer new to them, ready in %.0f ms (goal: under 500 ms)\n",
                    msSince(start));
        // Their records come from the server meanwhile: the lessons and the
        // teacher's work with the first copy, the problems a batch at a time.
        const auto copied = [&](const char* what) {
            QSqlQuery query(computer->database());
            return query.exec(QLatin1String(what)) && query.next() && query.value(0).toBool();
        };
        const auto waitFor = [&](const char* what) {
            while (!copied(what) && msSince(start) < 120'000)
                QThread::msleep(10);
            return msSince(start);
        };
        const double lessonsMs = waitFor("SELECT count(*) > 0 FROM lessons_done");
        const double allMs = waitFor("SELECT complete FROM kept_pupils");
        QSqlQuery problems(computer->database());
        const int copiedProblems = problems.exec(QStringLiteral("SELECT count(*) FROM problems")) && problems.next()
            ? problems.value(0).toInt()
            : 0;
        problems.finish();
        std::printf("school: their lessons copied from the server in %.0f ms, all %d of their problems in %.0f ms\n",
                    lessonsMs, copiedProblems, allMs);
        // Signed out, their copy sealed on the computer; signed in again,
        // opened with the key the server hands out.
        start = Clock::now();
        computer->signOut(pupil);
        const double sealedMs = msSince(start);
        start = Clock::now();
        if (!bench::signIn(*computer, here, pupil, error) || !computer->lessonState(pupil, error)) {
            std::printf("FAIL: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("school: their copy sealed at sign-out in %.0f ms; signed in again and ready in %.0f ms"
                    " (goal: under 500 ms)\n",
                    sealedMs, msSince(start));
    }

    // 100 computers, each its own login and sender, their problems queued
    // while the server was away; timed from their start to the last
    // problem delivered.
    std::vector<std::unique_ptr<records::ClassComputerStore>> computers;
    std::vector<int> refused(kComputers, 0);
    records::ProblemRecord problem = bench::SampleProblem();
    for (int c = 0; c < kComputers; ++c) {
        const QString className = QStringLiteral("Class %1").arg(two(1 + c % kClasses));
        const QString pupil = QStringLiteral("Pupil %1-%2").arg(two(1 + c % kClasses), two(1 + c / kClasses));
        const QString file = dir.filePath(QStringLiteral("pc%1.sqlite").arg(c));
        {
            const records::ServerAddress there = as(*address, QStringLiteral("sb_pc%1").arg(c + 1), className);
            records::ServerAddress away = there;
            away.port = 9;
            auto made = records::ClassComputerStore::open(away, file, error);
            // Signed in there before the server went away, and kept up with
            // the class: nothing of the others' to copy.
            QSqlQuery mark(made ? made->database() : QSqlDatabase());
            if (!made || !bench::signIn(*made, there, pupil, error)
                || !mark.exec(QStringLiteral("UPDATE kept_pupils SET last_problem = 2000000000, complete = 1"))) {
                std::printf("FAIL: %s\n", qPrintable(error));
                return 1;
            }
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            for (int n = 0; n < kSentEach; ++n) {
                problem.uid.clear();
                problem.startedMs = now - (kSentEach - n) * 1000;
                if (!made->writeProblem(pupil, problem, error)) {
                    std::printf("FAIL: %s\n", qPrintable(error));
                    return 1;
                }
            }
        }
    }
    QSqlQuery serverNow(db);
    if (!serverNow.exec(QStringLiteral("SELECT (extract(epoch FROM clock_timestamp()) * 1000)::bigint"))
        || !serverNow.next())
        return 1;
    const qlonglong sendingFrom = serverNow.value(0).toLongLong();
    start = Clock::now();
    for (int c = 0; c < kComputers; ++c) {
        const QString className = QStringLiteral("Class %1").arg(two(1 + c % kClasses));
        computers.push_back(
            records::ClassComputerStore::open(as(*address, QStringLiteral("sb_pc%1").arg(c + 1), className),
                                              dir.filePath(QStringLiteral("pc%1.sqlite").arg(c)), error));
        if (!computers.back()) {
            std::printf("FAIL: %s\n", qPrintable(error));
            return 1;
        }
        computers.back()->setTroubleHandler([&refused, c](const QString& trouble) {
            if (trouble.contains(QLatin1String("too many clients"))
                || trouble.contains(QLatin1String("remaining connection slots")))
                refused[static_cast<std::size_t>(c)] = 1;
        });
    }
    const double openedMs = msSince(start);
    // Looked at now and then, each computer until it has sent everything,
    // so that the looking takes little from the senders.
    std::vector<bool> sent(computers.size(), false);
    int waiting = kComputers;
    while (waiting > 0 && msSince(start) < 600'000) {
        QCoreApplication::processEvents();
        QThread::msleep(100);
        waiting = 0;
        for (std::size_t c = 0; c < computers.size(); ++c) {
            if (sent[c])
                continue;
            QSqlQuery left(computers[c]->database());
            sent[c] = left.exec(QStringLiteral("SELECT count(*) FROM outbox WHERE kind = 'problem'")) && left.next()
                && left.value(0).toInt() == 0;
            waiting += sent[c] ? 0 : 1;
        }
    }
    const double seconds = msSince(start) / 1000.0;
    std::printf("school: the 100 computers' records opened in %.0f ms\n", openedMs);
    QCoreApplication::processEvents();
    computers.clear();
    QSqlQuery arrived(db);
    arrived.exec(
        QStringLiteral("SELECT count(*), count(DISTINCT uid) FROM problems WHERE arrived_ms >= %1").arg(sendingFrom));
    arrived.next();
    const int count = arrived.value(0).toInt();
    const int distinct = arrived.value(1).toInt();
    int refusedCount = 0;
    for (int r : refused)
        refusedCount += r;
    const bool once = waiting == 0 && count == kComputers * kSentEach && distinct == count;
    std::printf("school: %d computers sent %d problems in %.1f s, %.0f problems a second (goal: at least 1000), %s;"
                " %d computers refused for too many clients\n",
                kComputers, count, seconds, count / seconds, once ? "each exactly once" : "NOT each exactly once",
                refusedCount);
    return once ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// random-input [--seed S] [--steps N] [--out FOLDER] [--pupil NAME --database FILE]:
// drives the real program with random keys, clicks, pastes and menu choices
// and checks the work page's invariants after every step. A failure is
// shrunk to a short sequence and saved as a scenario file in FOLDER. With a
// pupil and a records file the work is recorded there, and at the end the
// file must be whole and hold each problem solved exactly once.
#include "RandomSession.h"

#include "../support/Offscreen.h"

#include "app/Startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

// What is wrong with the records file after the run: it must pass SQLite's
// integrity check and hold each of the `solved` problems once.
QString recordsProblem(const QString& file, int solved)
{
    QString problem;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        database.setDatabaseName(file);
        QSqlQuery query(database);
        if (!database.open() || !query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next())
            problem = QStringLiteral("cannot be read: ") + database.lastError().text() + query.lastError().text();
        else if (query.value(0).toString() != QLatin1String("ok"))
            problem = QStringLiteral("damaged: ") + query.value(0).toString();
        else if (!query.exec(QStringLiteral("SELECT count(*), count(DISTINCT uid) FROM problems WHERE solved = 1"))
                 || !query.next())
            problem = query.lastError().text();
        else if (query.value(0).toInt() != solved || query.value(1).toInt() != solved)
            problem = QStringLiteral("%1 problems solved, %2 recorded (%3 different)")
                          .arg(solved)
                          .arg(query.value(0).toInt())
                          .arg(query.value(1).toInt());
        else
            std::printf("records: %d problems solved, each recorded once; the file is whole\n", solved);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return problem;
}

}  // namespace

int main(int argc, char* argv[])
{
    support::useOffscreenUnlessSet();
    support::quietOffscreenMessages();
    QApplication application(argc, argv);
    app::configureApplication(application);

    unsigned seed = 1;
    long long steps = 3000;
    QString outFolder = QDir::currentPath();
    app::Options records;
    const QStringList args = application.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--steps"))
            steps = args[i + 1].toLongLong();
        else if (args[i] == QLatin1String("--out"))
            outFolder = args[i + 1];
        else if (args[i] == QLatin1String("--pupil"))
            records.pupil = args[i + 1];
        else if (args[i] == QLatin1String("--database"))
            records.recordsLocation = args[i + 1];
    }
    const bool recording = !records.pupil.isEmpty() && !records.recordsLocation.isEmpty();
    // Only a new file, whose every problem this run solved.
    if (recording && QFileInfo::exists(records.recordsLocation)) {
        std::fprintf(stderr, "random-input: %s is there already; name a new records file\n",
                     qPrintable(records.recordsLocation));
        return 2;
    }
    int solved = 0;

    // Episodes of a few hundred steps on a fresh program keep a failing
    // sequence short enough to shrink.
    constexpr int kEpisode = 400;
    std::mt19937 random(seed);
    int failures = 0;
    long long done = 0;
    QElapsedTimer clock;
    clock.start();
    while (done < steps) {
        randominput::RandomSession session(recording ? &records : nullptr);
        const auto count = qScopeGuard([&] { solved += session.solved(); });
        std::vector<randominput::Action> actions;
        for (int i = 0; i < kEpisode && done < steps; ++i, ++done) {
            actions.push_back(session.randomAction(random));
            const QString failure = session.perform(actions.back());
            // An input the driver could not send is no fault of the program.
            if (failure.isEmpty() || failure.startsWith(QLatin1String("step not possible")))
                continue;
            ++failures;
            std::printf("FAIL at step %lld (seed %u): %s\n", done, seed, qPrintable(failure));
            if (failures == 1) {
                const auto shortest = randominput::shrink(actions);
                const QString path = QDir(outFolder).filePath(QStringLiteral("random-failure-%1.scn").arg(seed));
                QFile file(path);
                if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
                    file.write(randominput::asScenario(shortest, QStringLiteral("random seed %1").arg(seed)).toUtf8());
                    std::printf("shrunk to %zu steps: %s\n", shortest.size(), qPrintable(path));
                }
            }
            ++done;
            break;
        }
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (recording) {
        const QString problem = recordsProblem(records.recordsLocation, solved);
        if (!problem.isEmpty()) {
            ++failures;
            std::printf("FAIL records: %s\n", qPrintable(problem));
        }
    }
    std::printf("random input: %lld steps, seed %u, %.0f steps per second, %d failures\n", done, seed,
                static_cast<double>(done) / seconds, failures);
    std::printf("%d passed, %d failed\n", failures == 0 ? 1 : 0, failures == 0 ? 0 : 1);
    return failures == 0 ? 0 : 1;
}

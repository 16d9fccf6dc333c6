// SPDX-License-Identifier: GPL-3.0-or-later
// class-view-bench ADDRESS: fills an empty class database on a PostgreSQL
// server with 30 computers' worth of records (30 pupils, 200 problems each,
// the records benchmark's problem of six digits), then times the teacher's
// window from its opening of the server to its lines per pupil, the class's
// figures and the mastery map of the whole class, then of one pupil (goal:
// under 1 s in all). The password comes from PGPASSWORD or
// ~/.pgpass.
#include "SampleProblem.h"
#include "core/ServerAddress.h"
#include "progress/ClassWindow.h"
#include "stores/ClassComputerStore.h"
#include "stores/ConnectionWatch.h"
#include "stores/FileStore.h"
#include "stores/QueueStore.h"
#include "stores/ServerStore.h"
#include "stores/SqlStore.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: class-view-bench postgresql://USER@HOST:PORT/DATABASE\n");
        return 2;
    }
    QString error;
    const auto address = records::parseServerAddress(QString::fromLocal8Bit(argv[1]), error);
    // The school's records set up first, as its administrator would.
    if (address && !records::ServerStore::setUpSchool(*address, error)) {
        std::printf("FAIL: %s\n", qPrintable(error));
        return 1;
    }
    auto server = address ? records::ServerStore::open(*address, error) : nullptr;
    if (!server) {
        std::printf("FAIL: %s\n", qPrintable(error));
        return 1;
    }
    constexpr int kPupils = 30;
    constexpr int kProblems = 200;
    records::ProblemRecord problem = bench::SampleProblem();
    for (int p = 0; p < kPupils; ++p) {
        const QString pupil = QStringLiteral("Pupil %1").arg(p + 1, 2, 10, QLatin1Char('0'));
        server->addPupil(pupil, error);
        for (int n = 0; n < kProblems; ++n) {
            problem.uid.clear();
            problem.startedMs = 1'780'000'000'000 + (static_cast<std::int64_t>(p) * kProblems + n) * 60'000;
            for (auto& digit : problem.digits)
                digit.timeMs = problem.startedMs;
            if (!server->writeProblem(pupil, problem, error)) {
                std::printf("FAIL: %s\n", qPrintable(error));
                return 1;
            }
        }
    }
    {
        QSqlQuery analyze(server->database());
        analyze.exec(QStringLiteral("ANALYZE"));
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    progress::ClassWindow window(
        [&address](QString& openError, records::ConnectionWatch&) -> std::unique_ptr<records::Store> {
            return records::ServerStore::open(*address, openError);
        },
        address->shown(), nullptr);
    // The window reads on a thread of its own once it is shown.
    QSignalSpy read(&window, &progress::ClassWindow::finished);
    if (!read.wait(60000)) {
        std::printf("FAIL: the view was not read\n");
        return 1;
    }
    auto* mapOf = window.findChild<QComboBox*>(QStringLiteral("MapOf"));
    mapOf->setCurrentIndex(mapOf->findText(QStringLiteral("Pupil 17")));
    // A pupil's map is read when chosen.
    if (!read.wait(60000)) {
        std::printf("FAIL: the pupil's map was not read\n");
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const auto* lines = window.findChild<QTableWidget*>(QStringLiteral("PupilTable"));
    const auto* map = window.findChild<QTableWidget*>(QStringLiteral("MasteryMap"));
    // Pupil 17's middle steps times seven: three first digits in each problem.
    if (lines->rowCount() != kPupils || !map->item(7, 1)
        || !map->item(7, 1)->text().endsWith(QStringLiteral(" of %1").arg(kProblems * 3))) {
        std::printf("FAIL: the view does not show what was written (%d pupils, map %s)\n", lines->rowCount(),
                    map->item(7, 1) ? qPrintable(map->item(7, 1)->text()) : "empty");
        return 1;
    }
    std::printf("teacher's view of %d pupils x %d problems: %.0f ms (goal: under 1000)\n", kPupils, kProblems, ms);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// records-bench: the time to write one problem's rows (a four-digit problem
// with six digits typed, one transaction) into a records file on disk, mean
// and slowest over many problems, and the time to open the file when a
// pupil is chosen.
#include "SampleProblem.h"
#include "stores/ClassComputerStore.h"
#include "stores/FileStore.h"
#include "stores/QueueStore.h"
#include "stores/ServerStore.h"
#include "stores/SqlStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/records-bench-XXXXXX"));
    const QString file = dir.filePath(QStringLiteral("records.sqlite"));
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };

    QString error;
    const auto openStart = Clock::now();
    auto store = records::FileStore::open(file, error);
    const double openMs = ms(Clock::now() - openStart);
    if (!store || !store->addPupil(QStringLiteral("Ada"), error)) {
        std::printf("FAIL: %s\n", qPrintable(error));
        return 1;
    }
    records::ProblemRecord problem = bench::SampleProblem();

    constexpr int kProblems = 500;
    std::vector<double> times;
    for (int n = 0; n < kProblems; ++n) {
        problem.startedMs = n;
        const auto start = Clock::now();
        if (!store->writeProblem(QStringLiteral("Ada"), problem, error)) {
            std::printf("FAIL: %s\n", qPrintable(error));
            return 1;
        }
        times.push_back(ms(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    std::printf("records: %.2f ms per problem written, 99th percentile %.2f, slowest %.2f (goal: under 5); "
                "opening the file %.1f ms\n",
                sum / kProblems, times[kProblems * 99 / 100], times.back(), openMs);
    return 0;
}

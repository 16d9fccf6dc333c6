// SPDX-License-Identifier: GPL-3.0-or-later
// startup-bench PROGRAM REFERENCE [RUNS]: starts both programs in turn (each
// ends by itself once its main window is shown and idle) and prints the ratio of their
// median wall times and of their median peak memory (max RSS).
#include <sys/resource.h>
#include <sys/wait.h>

#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Passed to posix_spawn, so the QT_QPA_PLATFORM that main sets reaches both programs.
extern char** environ;

namespace {

struct Run {
    double seconds;
    // Copied from ru_maxrss, which Linux counts in KiB.
    long maxRssKiB;
};

// Times one run from just before the spawn until the child has been reaped, so loading and exit
// count too. A failed start, a signal or a non-zero exit status ends the whole benchmark with 2,
// so no bad run enters a median.
Run runOnce(const char* program)
{
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child alone; RUSAGE_CHILDREN would give the largest peak of
    // all children reaped so far.
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly\n", program);
        std::exit(2);
    }
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

// Sorts its own copy, leaving the caller's order alone. Needs at least one value; with an even
// count it takes the upper middle one, so 4 values give index 2.
template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup-bench PROGRAM REFERENCE [RUNS]\n");
        return 2;
    }
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    runOnce(argv[1]);  // warm the file cache for both
    runOnce(argv[2]);
    std::vector<double> programTime, referenceTime;
    std::vector<long> programRss, referenceRss;
    for (int i = 0; i < runs; ++i) {
        // Alternating the programs spreads a drift in the machine's load over both.
        const Run p = runOnce(argv[1]);
        const Run r = runOnce(argv[2]);
        programTime.push_back(p.seconds);
        referenceTime.push_back(r.seconds);
        programRss.push_back(p.maxRssKiB);
        referenceRss.push_back(r.maxRssKiB);
    }
    // Above 1 means the program is slower than the reference: 230 ms against 200 ms gives 1.15.
    const double timeRatio = median(programTime) / median(referenceTime);
    const double rssRatio = static_cast<double>(median(programRss)) / static_cast<double>(median(referenceRss));
    std::printf("start-up time: %.1f ms against %.1f ms, ratio %.2f (goal 1.15)\n", median(programTime) * 1e3,
                median(referenceTime) * 1e3, timeRatio);
    std::printf("start-up peak memory: %ld KiB against %ld KiB, ratio %.2f (goal 1.15)\n", median(programRss),
                median(referenceRss), rssRatio);
    // The goals are only printed; missing one does not change the exit status.
    return 0;
}

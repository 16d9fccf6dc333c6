// SPDX-License-Identifier: GPL-3.0-or-later
// next-problem-bench: the time "Next Problem" takes to pose a problem through
// the work page's real handlers, up to the first advice line, without
// widgets. Prints the mean over many problems of the mixed-review lesson.
#include "forms/MainFormModel.h"
#include "teaching/Lessons.h"
#include "teaching/Poser.h"
#include "teaching/ProblemGenerator.h"

#include <chrono>
#include <cstdio>

int main()
{
    workpage::MainFormModel page;
    practice::ProblemGenerator generator(1);
    const practice::Difficulty& mixed = practice::lessons().back().difficulty;
    constexpr int kProblems = 20000;
    practice::TypedProblem previous;
    long advice = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kProblems; ++n) {
        previous = generator.next(mixed, previous);
        practice::poseProblem(page, previous);
        advice += static_cast<long>(page.form().lines(page.controls().memoGuideMe).size());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (advice != kProblems) {
        std::printf("FAIL: %ld advice lines for %d problems\n", advice, kProblems);
        return 1;
    }
    std::printf("next problem: %.1f microseconds per problem posed (goal: under 2000)\n", seconds / kProblems * 1e6);
    return 0;
}

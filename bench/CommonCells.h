// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "teaching/Lessons.h"
#include "teaching/WeakSteps.h"

#include <map>
#include <utility>
#include <vector>

namespace bench {

// The lessons' cells that at least one in a hundred of their problems
// exercises (some, a one-digit product times 7 say, come up very rarely).
inline std::vector<practice::StepCell> commonCells()
{
    practice::ProblemGenerator generator(7);
    std::map<std::pair<int, int>, int> seen;
    int problems = 0;
    for (int round = 0; round < 50; ++round) {
        for (const practice::Lesson& lesson : practice::lessons()) {
            for (const practice::TypedProblem& problem : practice::lessonProblems(lesson, generator)) {
                ++problems;
                for (practice::StepCell cell : practice::cellsOf(problem))
                    ++seen[{cell.multiplier, static_cast<int>(cell.kind)}];
            }
        }
    }
    std::vector<practice::StepCell> cells;
    for (practice::StepCell cell : practice::lessonCells()) {
        if (seen[{cell.multiplier, static_cast<int>(cell.kind)}] * 100 >= problems)
            cells.push_back(cell);
    }
    return cells;
}

}  // namespace bench

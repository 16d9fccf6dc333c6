// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProblemRecord.h"

namespace bench {

// The problem the records benchmarks write: 4739 x 7 solved, five steps right
// the first time and one digit corrected after a forgotten carry (six digits).
inline records::ProblemRecord SampleProblem()
{
    records::ProblemRecord problem;
    problem.multiplicand = "4739";
    problem.multiplier = 7;
    problem.solved = true;
    for (int k = 1; k <= 5; ++k)
        problem.digits.push_back({k,
                                  k == 1       ? "firstNumber"
                                      : k == 5 ? "lastNumber"
                                               : "middleNumber",
                                  3, 3, true, true, "", 0});
    problem.digits.push_back({2, "middleNumber", 4, 3, false, false, "forgot-carry", 0});
    return problem;
}

}  // namespace bench

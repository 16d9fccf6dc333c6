// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "teaching/ProblemGenerator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace worksheet {

// What a worksheet should hold.
struct SheetRequest {
    std::vector<int> multipliers{2, 3, 4, 5, 6, 7, 8, 9};
    int minDigits = 1;
    int maxDigits = 4;
    int count = 20;
    bool answerKey = true;
};

inline constexpr int kMaxProblems = 60;

// How many different problems the request allows: its multipliers times the
// multiplicands of its digit counts (0 to 9 for one digit, none with a
// leading zero for more).
long long differentProblems(const SheetRequest& request);

// Why the request cannot be met (a multiplier outside 0 to 9, digits outside
// 1 to 4, a count outside 1 to 60, more problems than there are different
// ones); nothing when it can.
std::optional<std::string> whyRequestIsRefused(const SheetRequest& request);

// The request's problems, all different, drawn from `seed`.
std::vector<practice::TypedProblem> sheetProblems(const SheetRequest& request, std::uint32_t seed);

// The answer key's line for problem `number`: "3. 4721 x 7 = 33047".
std::string answerLine(int number, const practice::TypedProblem& problem);

}  // namespace worksheet

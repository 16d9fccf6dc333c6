// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace records {

// One digit typed into a product cell, as it was checked.
struct DigitRecord {
    int position = 0;  // 1 for the units
    std::string kind;  // "firstNumber", "middleNumber", "lastNumber" or "singleDigitProduct"
    int typed = 0;
    int expected = 0;
    bool right = false;
    // The first digit typed at this position in this problem.
    bool firstTry = false;
    // The slip that explains a wrong digit ("forgot-carry"); empty when the
    // digit is right or no single slip explains it.
    std::string slip;
    std::int64_t timeMs = 0;  // milliseconds since 1970, UTC
};

// One problem from the moment it was read to the moment it was solved or left.
struct ProblemRecord {
    std::string multiplicand;  // the multiplicand's digits as the cells show them
    int multiplier = 0;
    std::int64_t startedMs = 0;  // milliseconds since 1970, UTC
    int lesson = 0;  // 1 to 12 in a numbered lesson, else 0
    // The practice besides the numbered lessons the problem was posed in:
    // "weak" for the pupil's weak steps; empty for none.
    std::string practice;
    bool answerShown = false;  // Show Answer was on at some time during the problem
    double seconds = 0;  // from reading the problem to solving or leaving it
    bool solved = false;
    std::vector<DigitRecord> digits;
    // The problem's own identifier (a UUID), the same wherever the problem is
    // sent, so that sending it twice records it once. Made when the problem
    // is first written when empty.
    std::string uid;
};

// The names of the kinds of step, as records keep them.
inline constexpr const char* kKindNames[] = {"firstNumber", "middleNumber", "lastNumber", "singleDigitProduct"};

}  // namespace records

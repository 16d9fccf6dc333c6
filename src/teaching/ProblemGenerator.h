// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace practice {

// A problem as the pupil types it: the multiplicand's digits and the multiplier.
struct TypedProblem {
    std::string multiplicand;
    int multiplier = 0;

    friend bool operator==(const TypedProblem&, const TypedProblem&) = default;
};

// What a problem should exercise: the multipliers (their rules), how many
// multiplicand digits, and the method's harder moments.
struct Difficulty {
    std::vector<int> multipliers;
    int minDigits = 1;
    int maxDigits = 4;
    bool oddDigit = false;  // an odd digit, so an "add five" step where the rule has one
    bool innerZero = false;  // a zero inside the multiplicand (three digits or more)
    bool carryTwo = false;  // a step that carries two tens
};

ZEMBRISK_CORE_EXPORT bool hasOddDigit(const TypedProblem& problem);
ZEMBRISK_CORE_EXPORT bool hasInnerZero(const TypedProblem& problem);
// Whether some step of the problem carries two tens, worked out from the rules.
ZEMBRISK_CORE_EXPORT bool carriesTwo(const TypedProblem& problem);
ZEMBRISK_CORE_EXPORT bool meets(const TypedProblem& problem, const Difficulty& difficulty);

// Problems drawn at random from a seed: the same seed gives the same
// problems on every machine.
class ZEMBRISK_CORE_EXPORT ProblemGenerator {
public:
    explicit ProblemGenerator(std::uint32_t seed);

    // A problem that meets `difficulty` and is not `avoid`.
    TypedProblem next(const Difficulty& difficulty, const TypedProblem& avoid = {});

    // A whole number from 0 to n - 1 (n >= 1).
    int below(int n);

private:
    std::mt19937 random_;
};

}  // namespace practice

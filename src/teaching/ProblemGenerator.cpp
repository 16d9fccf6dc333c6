// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/ProblemGenerator.h"

#include "rules/Problem.h"
#include "rules/Steps.h"

#include <algorithm>

namespace practice {

// Draws random problems and tests them against a difficulty. The generator makes a candidate,
// meets checks it, and this repeats until one fits and differs from the problem to avoid. Random
// numbers are taken through below, so what comes out depends on the seed and on how many draws
// went before.
bool hasOddDigit(const TypedProblem& problem)
{
    return std::any_of(problem.multiplicand.begin(), problem.multiplicand.end(),
                       [](char digit) { return (digit - '0') % 2 == 1; });
}

bool hasInnerZero(const TypedProblem& problem)
{
    // Both ends are left out of the search: 304 has an inner zero, 340 does not. The size test
    // comes first because the shortened range would be invalid for an empty string.
    const std::string& m = problem.multiplicand;
    return m.size() >= 3 && std::find(m.begin() + 1, m.end() - 1, '0') != m.end() - 1;
}

bool carriesTwo(const TypedProblem& problem)
{
    // The loop starts at 2 since the units have no right neighbor, and runs to the product's
    // length so that tens carried into its leading digit count too.
    const int productLength = rules::ProductLength(rules::productOf(problem.multiplicand, problem.multiplier));
    // The tens carried into each position are those its right neighbor carries out.
    for (int k = 2; k <= productLength; ++k) {
        if (rules::inputsAt(problem.multiplicand, problem.multiplier, k).carryIn == 2)
            return true;
    }
    return false;
}

bool meets(const TypedProblem& problem, const Difficulty& difficulty)
{
    const int digits = static_cast<int>(problem.multiplicand.size());
    return std::find(difficulty.multipliers.begin(), difficulty.multipliers.end(), problem.multiplier)
        != difficulty.multipliers.end()
        && digits >= difficulty.minDigits && digits <= difficulty.maxDigits
        && (!difficulty.oddDigit || hasOddDigit(problem)) && (!difficulty.innerZero || hasInnerZero(problem))
        && (!difficulty.carryTwo || carriesTwo(problem));
}

ProblemGenerator::ProblemGenerator(std::uint32_t seed)
    : random_(seed)
{
}

int ProblemGenerator::below(int n)
{
    // Plain arithmetic on the engine's output, which the standard fixes, so
    // that a seed means the same problems with any library.
    return static_cast<int>(random_() % static_cast<std::uint32_t>(n));
}

TypedProblem ProblemGenerator::next(const Difficulty& difficulty, const TypedProblem& avoid)
{
    TypedProblem candidate;
    // Without this return, below would be called with 0 and take a remainder by zero.
    if (difficulty.multipliers.empty())
        return candidate;
    // The most is never less than the fewest, which keeps the argument of below at 1 or more.
    const int minDigits = std::clamp(difficulty.minDigits, 1, 4);
    const int maxDigits = std::clamp(difficulty.maxDigits, minDigits, 4);
    for (int attempt = 0; attempt < 10000; ++attempt) {
        candidate.multiplier
            = difficulty.multipliers[static_cast<std::size_t>(below(static_cast<int>(difficulty.multipliers.size())))];
        const int digits = minDigits + below(maxDigits - minDigits + 1);
        candidate.multiplicand.clear();
        for (int n = 0; n < digits; ++n) {
            // No leading zero in a number of two digits or more.
            const int lowest = n == 0 && digits > 1 ? 1 : 0;
            // For the leading digit of a longer number lowest is 1 and below(9) gives 0 to 8, so
            // the digit runs from 1 to 9.
            candidate.multiplicand += static_cast<char>('0' + lowest + below(10 - lowest));
        }
        if (candidate != avoid && meets(candidate, difficulty))
            return candidate;
    }
    // The bound on attempts keeps a difficulty that no problem meets from looping for ever. The
    // last candidate is returned then, and a caller that needs a match can test it with meets.
    return candidate;
}

}  // namespace practice

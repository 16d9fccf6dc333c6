// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Worksheet.h"

#include "rules/Problem.h"
#include "rules/Translation.h"

#include <algorithm>
#include <set>
#include <utility>

namespace worksheet {

// Counts, checks and draws the problems of a worksheet and words the lines of its answer key.
// Drawing begins with the same check that words a refusal, and that check ends by comparing the
// wanted count with the number of different problems, so the drawing loop is not entered for more
// problems than exist. No state is kept between calls.
long long differentProblems(const SheetRequest& request)
{
    long long multiplicands = 0;
    for (int digits = std::max(request.minDigits, 1); digits <= std::min(request.maxDigits, 4); ++digits) {
        // One digit includes 0 and gives 10 multiplicands; longer ones start with 1 to 9 and give
        // 90, 900 and 9000. The full range of 1 to 4 digits adds up to 10000.
        long long withDigits = digits == 1 ? 10 : 9;
        for (int n = 1; n < digits; ++n)
            withDigits *= 10;
        multiplicands += withDigits;
    }
    // A multiplier listed twice adds no new problems: {7, 7} with one digit allows 10, not 20.
    const std::set<int> multipliers(request.multipliers.begin(), request.multipliers.end());
    return multiplicands * static_cast<long long>(multipliers.size());
}

std::optional<std::string> whyRequestIsRefused(const SheetRequest& request)
{
    if (request.multipliers.empty())
        return rules::translated("worksheet", "Choose at least one multiplier.");
    for (int d : request.multipliers) {
        if (d < 0 || d > 9)
            return rules::filled(rules::translated("worksheet", "A multiplier must be a digit from 0 to 9, not %1."),
                                 {std::to_string(d)});
    }
    if (request.minDigits < 1 || request.maxDigits > 4 || request.minDigits > request.maxDigits)
        return rules::translated("worksheet", "The number of digits must lie between 1 and 4.");
    if (request.count < 1 || request.count > kMaxProblems)
        return rules::filled(rules::translated("worksheet", "The number of problems must be from 1 to %1, not %2."),
                             {std::to_string(kMaxProblems), std::to_string(request.count)});
    // One multiplier with one-digit multiplicands allows 10 problems, so a count of 20 is refused
    // here although it passed the range check.
    const long long different = differentProblems(request);
    if (different < request.count)
        return rules::filled(
            rules::translated("worksheet", "These multipliers and digits allow only %1 different problems, not %2."),
            {std::to_string(different), std::to_string(request.count)});
    return std::nullopt;
}

std::vector<practice::TypedProblem> sheetProblems(const SheetRequest& request, std::uint32_t seed)
{
    std::vector<practice::TypedProblem> problems;
    if (whyRequestIsRefused(request))
        return problems;
    practice::ProblemGenerator generator(seed);
    const practice::Difficulty difficulty{request.multipliers, request.minDigits, request.maxDigits};
    std::set<std::pair<std::string, int>> seen;
    // Enough different problems exist; drawing until they are found ends
    // quickly even when the sheet needs every one of them.
    for (int attempt = 0; attempt < 1000000 && static_cast<int>(problems.size()) < request.count; ++attempt) {
        const practice::TypedProblem problem = generator.next(difficulty);
        // The insertion fails for a pair already drawn, so a repeat costs an attempt but adds
        // nothing. The same multiplicand with another multiplier counts as different.
        if (seen.insert({problem.multiplicand, problem.multiplier}).second)
            problems.push_back(problem);
    }
    return problems;
}

std::string answerLine(int number, const practice::TypedProblem& problem)
{
    // The sheet's own times sign (U+00D7, in UTF-8).
    return std::to_string(number) + ". " + problem.multiplicand + " \u00d7 " + std::to_string(problem.multiplier)
        + " = " + rules::AnswerText(rules::productOf(problem.multiplicand, problem.multiplier));
}

}  // namespace worksheet

// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/HintLadder.h"

#include "rules/Problem.h"
#include "rules/Translation.h"

#include <algorithm>

namespace practice {

// Builds the hint lines for wrong digits in one product cell, with a running count deciding how
// much is told. Each wrong digit raises the count, and the step and the slip are worked out afresh
// from the rules. The count and the slips already named carry over between calls, so reset has to
// run before the first wrong digit of another cell.
void HintLadder::reset()
{
    wrongInCell_ = 0;
    slipsNamed_.clear();
}

std::vector<std::string> HintLadder::wrongDigit(const std::string& multiplicand, int multiplier, int k, int typed)
{
    ++wrongInCell_;
    const rules::StepInputs step = rules::inputsAt(multiplicand, multiplier, k);
    std::vector<std::string> lines{rules::stepOperations(multiplier, step)};
    const rules::Slip slip = rules::slipOfDigit(multiplicand, multiplier, k, typed);
    std::string slipLine;
    // A slip named earlier in this cell leaves slipLine empty, so the later levels then add only
    // their own line.
    if (slip != rules::Slip::None && std::find(slipsNamed_.begin(), slipsNamed_.end(), slip) == slipsNamed_.end()) {
        slipsNamed_.push_back(slip);
        slipLine = rules::slipLine(slip);
    }
    if (wrongInCell_ == 1) {
        // A rule of one operation (times zero or one) has no steps to check.
        lines.push_back(!slipLine.empty() ? slipLine
                            : rules::ruleOfOneStep(multiplier)
                            ? rules::translated("practice", "Not quite. Look at the rule again.")
                            : rules::translated("practice", "Not quite. Check each step again."));
        return lines;
    }
    if (!slipLine.empty())
        lines.push_back(slipLine);
    if (wrongInCell_ == 2) {
        lines.push_back(rules::stepArithmetic(multiplier, step));
    } else {
        // With 47 x 6 = 282 and k = 1, the digit to write is 2.
        const std::int32_t answer = std::stoi(multiplicand) * multiplier;
        lines.push_back(rules::writeDigitLine(rules::ExpectedDigit(answer, k) - '0'));
    }
    return lines;
}

}  // namespace practice

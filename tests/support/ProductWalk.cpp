// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProductWalk.h"

#include "forms/WorkPageLayout.h"
#include "rules/Advice.h"
#include "rules/CarriedTens.h"

namespace support {

// Works out a written multiplication cell by cell from the units leftwards, taking the kind of
// step, the advice, the right digit and the rule value from the rule functions. The carry found in
// one cell feeds the rule value of the next, so the cells must be walked in order. The
// multiplicand must be non-empty digits whose product fits an int.
std::vector<CellStep> productWalk(const std::string& multiplicand, int multiplier)
{
    const int length = static_cast<int>(multiplicand.size());
    // Counts from the right: for "47", digit(1) is 7, digit(2) is 4 and digit(3) is 0.
    auto digit = [&](int k) { return k <= length ? multiplicand[static_cast<std::size_t>(length - k)] - '0' : 0; };
    const int answer = std::stoi(multiplicand) * multiplier;
    const int productLength = rules::ProductLength(answer);
    const bool carries = multiplier != 0 && multiplier != 1 && multiplier != 5;

    std::vector<CellStep> steps;
    std::string currentNumber;
    int carry = 0;
    for (int k = 1; k <= productLength; ++k) {
        CellStep step;
        step.k = k;
        step.kind = rules::ClassifyPosition(productLength, k, length);
        // On a lastNumber step currentNumber keeps the digit of the cell before, and markerLeft
        // stays at -1.
        if (step.kind != rules::TNumberPosition::lastNumber) {
            currentNumber = std::to_string(digit(k));
            step.markerLeft
                = workpage::layout::kMultiplicandLeft[static_cast<std::size_t>(k)] - workpage::layout::kMarkerOffset;
        }
        step.advice = *rules::adviceLine(multiplier, step.kind, currentNumber);
        step.digit = rules::ExpectedDigit(answer, k);
        step.last = k == productLength;
        // The last cell leaves carriedTens at 0, as no cell follows to take a carry.
        if (!step.last) {
            const int value = rules::ComputeRuleValue(multiplier, step.kind, digit(k), k > 1 ? digit(k - 1) : 0, carry);
            // A rule value of 28 carries 2 and one of 8 carries 0; the multipliers 0, 1 and 5 pass
            // no carry on, whatever the value.
            carry = carries && value >= 10 ? value / 10 : 0;
            step.carriedTens = carry;
        }
        steps.push_back(step);
    }
    return steps;
}

}  // namespace support

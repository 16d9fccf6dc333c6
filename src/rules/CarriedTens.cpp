// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CarriedTens.h"

#include "rules/Steps.h"

namespace rules {

// Gives the value of a step whose tens are carried, taking it from stepValue for first and middle
// positions, and turns it into the small figure shown above the product: 12 shows "1", 9 shows
// nothing.
std::int32_t ComputeRuleValue(int d, TNumberPosition kind, int b, int c, int carryIn)
{
    if (!hasCarriedTens(d) || (kind != TNumberPosition::firstNumber && kind != TNumberPosition::middleNumber))
        return 0;
    return stepValue(d, kind, b, c, carryIn);
}

bool hasCarriedTens(int d)
{
    return d == 2 || d == 3 || d == 4 || d == 6 || d == 7 || d == 8 || d == 9;
}

std::string carriedTensText(std::int32_t ruleValue)
{
    const std::string text = std::to_string(ruleValue);
    return text.size() >= 2 ? text.substr(0, 1) : std::string();
}

}  // namespace rules

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CarriedTens.h"

namespace rules {

std::int32_t ComputeRuleValue(int d, TNumberPosition kind, int b, int c, int carryIn)
{
    const int o = EvenNumber(b) ? 0 : 5;
    const int h = c / 2;
    if (kind == TNumberPosition::firstNumber) {
        switch (d) {
        case 2: return 2 * b;
        case 3: return 2 * (10 - b) + o;
        case 4: return (10 - b) + o;
        case 6: return b + o;
        case 7: return 2 * b + o;
        case 8: return 2 * (10 - b);
        case 9: return 10 - b;
        default: return 0;
        }
    }
    if (kind == TNumberPosition::middleNumber) {
        switch (d) {
        case 2: return 2 * b + carryIn;
        case 3: return 2 * (9 - b) + o + h + carryIn;
        case 4: return (9 - b) + o + h + carryIn;
        case 6: return b + o + h + carryIn;
        case 7: return 2 * b + o + h + carryIn;
        case 8: return 2 * (9 - b) + c + carryIn;
        case 9: return (9 - b) + c + carryIn;
        default: return 0;
        }
    }
    return 0;
}

bool HasCarriedTens(int d)
{
    return d == 2 || d == 3 || d == 4 || d == 6 || d == 7 || d == 8 || d == 9;
}

std::string CarriedTensText(std::int32_t ruleValue)
{
    const std::string text = std::to_string(ruleValue);
    return text.size() >= 2 ? text.substr(0, 1) : std::string();
}

}  // namespace rules

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Steps.h"

#include <array>

namespace rules {

namespace {

using Own = StepFormula::Own;
using Neighbor = StepFormula::Neighbor;

// One row per multiplier: the first step, a middle step, the last step, as
// the written rules state them.
struct RuleFormulas {
    StepFormula first;
    StepFormula middle;
    StepFormula last;
};

const std::array<RuleFormulas, 10>& formulas()
{
    static const std::array<RuleFormulas, 10> table = {{
        // 0: zero times anything is zero.
        {{}, {}, {}},
        // 1: copy the number.
        {{Own::Number}, {Own::Number}, {}},
        // 2: add the number to itself, then the carried tens.
        {{Own::Number, true},
         {Own::Number, true, false, Neighbor::None, 0, true},
         {Own::Nothing, false, false, Neighbor::None, 0, true}},
        // 3: from ten (first) or nine, doubled, five for odd, half the neighbor; last: half the neighbor less two.
        {{Own::FromTen, true, true},
         {Own::FromNine, true, true, Neighbor::Half, 0, true},
         {Own::Nothing, false, false, Neighbor::Half, 2, true}},
        // 4: from ten (first) or nine, five for odd, half the neighbor; last: half the neighbor less one.
        {{Own::FromTen, false, true},
         {Own::FromNine, false, true, Neighbor::Half, 0, true},
         {Own::Nothing, false, false, Neighbor::Half, 1, true}},
        // 5: five for odd, half the neighbor; never any carried tens.
        {{Own::Nothing, false, true},
         {Own::Nothing, false, true, Neighbor::Half},
         {Own::Nothing, false, false, Neighbor::Half}},
        // 6: the number, five for odd, half the neighbor.
        {{Own::Number, false, true},
         {Own::Number, false, true, Neighbor::Half, 0, true},
         {Own::Nothing, false, false, Neighbor::Half, 0, true}},
        // 7: the number doubled, five for odd, half the neighbor.
        {{Own::Number, true, true},
         {Own::Number, true, true, Neighbor::Half, 0, true},
         {Own::Nothing, false, false, Neighbor::Half, 0, true}},
        // 8: from ten (first) or nine, doubled, the whole neighbor; last: the neighbor less two.
        {{Own::FromTen, true},
         {Own::FromNine, true, false, Neighbor::Whole, 0, true},
         {Own::Nothing, false, false, Neighbor::Whole, 2, true}},
        // 9: from ten (first) or nine, the whole neighbor; last: the neighbor less one.
        {{Own::FromTen},
         {Own::FromNine, false, false, Neighbor::Whole, 0, true},
         {Own::Nothing, false, false, Neighbor::Whole, 1, true}},
    }};
    return table;
}

// The formula as a pupil who made `slip` works it; false when the slip has
// nothing to change in this formula.
bool withSlip(StepFormula& formula, Slip slip)
{
    switch (slip) {
    case Slip::None: return true;
    case Slip::ForgotCarry:
        if (!formula.carry)
            return false;
        formula.carry = false;
        return true;
    case Slip::ForgotOddFive:
        if (!formula.oddFive)
            return false;
        formula.oddFive = false;
        return true;
    case Slip::WholeNeighbor:
    case Slip::HalfRoundedUp: return formula.neighbor == Neighbor::Half;
    case Slip::TenInsteadOfNine:
        if (formula.own != Own::FromNine)
            return false;
        formula.own = Own::FromTen;
        return true;
    case Slip::NineInsteadOfTen:
        if (formula.own != Own::FromTen)
            return false;
        formula.own = Own::FromNine;
        return true;
    case Slip::WroteTensDigit: return true;
    }
    return false;
}

std::int32_t evaluate(const StepFormula& f, int b, int c, int carryIn, Slip slip)
{
    int value = 0;
    switch (f.own) {
    case Own::Nothing: break;
    case Own::Number: value = b; break;
    case Own::FromNine: value = 9 - b; break;
    case Own::FromTen: value = 10 - b; break;
    }
    if (f.doubled)
        value *= 2;
    if (f.oddFive && !EvenNumber(b))
        value += 5;
    if (f.neighbor == Neighbor::Half)
        value += slip == Slip::WholeNeighbor ? c : (slip == Slip::HalfRoundedUp ? (c + 1) / 2 : c / 2);
    else if (f.neighbor == Neighbor::Whole)
        value += c;
    value -= f.minus;
    if (f.carry)
        value += carryIn;
    return value;
}

}  // namespace

StepFormula FormulaFor(int d, TNumberPosition kind)
{
    if (d < 0 || d > 9)
        return {};
    const RuleFormulas& rule = formulas()[static_cast<std::size_t>(d)];
    switch (kind) {
    case TNumberPosition::firstNumber:
    case TNumberPosition::singleDigitProduct: return rule.first;
    case TNumberPosition::middleNumber: return rule.middle;
    case TNumberPosition::lastNumber: return rule.last;
    }
    return {};
}

std::int32_t StepValue(int d, TNumberPosition kind, int b, int c, int carryIn, Slip slip)
{
    StepFormula formula = FormulaFor(d, kind);
    if (!withSlip(formula, slip))
        return evaluate(formula, b, c, carryIn, Slip::None);
    return evaluate(formula, b, c, carryIn, slip);
}

int StepDigit(int d, TNumberPosition kind, int b, int c, int carryIn, Slip slip)
{
    const std::int32_t right = StepValue(d, kind, b, c, carryIn);
    const int rightDigit = right % 10;
    if (slip == Slip::None)
        return rightDigit;
    int digit = -1;
    if (slip == Slip::WroteTensDigit) {
        digit = right >= 10 ? right / 10 % 10 : -1;
    } else {
        StepFormula formula = FormulaFor(d, kind);
        if (withSlip(formula, slip)) {
            const std::int32_t value = evaluate(formula, b, c, carryIn, slip);
            digit = value >= 0 ? value % 10 : -1;
        }
    }
    return digit == rightDigit ? -1 : digit;
}

const std::vector<Slip>& AllSlips()
{
    static const std::vector<Slip> slips{Slip::ForgotCarry,   Slip::ForgotOddFive,    Slip::WholeNeighbor,
                                         Slip::HalfRoundedUp, Slip::TenInsteadOfNine, Slip::NineInsteadOfTen,
                                         Slip::WroteTensDigit};
    return slips;
}

Slip SlipBehind(int typed, int d, TNumberPosition kind, int b, int c, int carryIn)
{
    Slip found = Slip::None;
    for (Slip slip : AllSlips()) {
        if (StepDigit(d, kind, b, c, carryIn, slip) != typed)
            continue;
        if (found != Slip::None)
            return Slip::None;  // two slips give this digit: neither is named
        found = slip;
    }
    return found;
}

std::string_view SlipLine(Slip slip)
{
    switch (slip) {
    case Slip::None: return {};
    case Slip::ForgotCarry: return "You forgot the carried ten.";
    case Slip::ForgotOddFive: return "You forgot to add five for an odd digit.";
    case Slip::WholeNeighbor: return "Take half of the neighbor, not the whole neighbor.";
    case Slip::HalfRoundedUp: return "Drop the fraction when you halve.";
    case Slip::TenInsteadOfNine: return "Subtract from nine here, not from ten.";
    case Slip::NineInsteadOfTen: return "Subtract from ten here, not from nine.";
    case Slip::WroteTensDigit: return "Write only the last digit of the result.";
    }
    return {};
}

std::string_view SlipId(Slip slip)
{
    switch (slip) {
    case Slip::None: return {};
    case Slip::ForgotCarry: return "forgot-carry";
    case Slip::ForgotOddFive: return "forgot-odd-five";
    case Slip::WholeNeighbor: return "whole-neighbor";
    case Slip::HalfRoundedUp: return "half-rounded-up";
    case Slip::TenInsteadOfNine: return "ten-instead-of-nine";
    case Slip::NineInsteadOfTen: return "nine-instead-of-ten";
    case Slip::WroteTensDigit: return "wrote-tens-digit";
    }
    return {};
}

}  // namespace rules

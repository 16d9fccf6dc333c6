// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Steps.h"

#include "rules/Translation.h"

#include <array>

namespace rules {

namespace {

using Own = StepFormula::Own;
using Neighbor = StepFormula::Neighbor;

// One row per multiplier: the first step, a middle step, the last step, as
// the written rules state them.
struct RuleFormulas {
    // Also serves a one-digit product. No row sets a neighbor or a carry here, since nothing
    // stands to the right of the units.
    StepFormula first;
    // Applies up to and including the leftmost multiplicand digit, which is not yet the last step.
    StepFormula middle;
    // Works one place left of the multiplicand, so no row takes a number of its own. The amount
    // subtracted cancels what the ten and nines added: for n digits they come to one extra 10^n,
    // or two when doubled, hence 1 for the rules 4 and 9 and 2 for 3 and 8.
    StepFormula last;
};

// Each entry lists, in order, the own part, doubling, five for odd, the neighbor, the amount to
// subtract and the carry. Half the neighbor and the five together multiply by five: a 7 gives 5 in
// its own place and 3 one place further left, 35 in all. That is why 6 is the number plus this,
// and 7 is the number doubled plus this.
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
    // Slips that leave a part out or swap nine and ten are made by editing the formula. The others
    // leave it untouched and take effect in evaluate or stepDigit.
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
    // The formula still says half; evaluate looks at the slip when it adds the neighbor.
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
    // Possible only where the rule asks about odd numbers at all; evaluate then adds the five
    // whatever the parity.
    case Slip::FiveForEven: return formula.oddFive;
    case Slip::ForgotSubtract:
        if (formula.minus == 0)
            return false;
        formula.minus = 0;
        return true;
    case Slip::WroteTensDigit:
    // These concern which digit is written down, not the sum, so stepDigit works them out itself.
    case Slip::WroteNeighbor: return true;
    }
    return false;
}

// Follows the order of the spoken rule. Rule 3, middle step, number 7, neighbor 5, carry 1: 9 - 7
// = 2, doubled 4, plus five 9, plus half of 5 makes 11, plus the carry 12. The result is the whole
// value, not yet split into digit and tens.
std::int32_t evaluate(const StepFormula& f, int b, int c, int carryIn, Slip slip)
{
    int value = 0;
    switch (f.own) {
    case Own::Nothing: break;
    case Own::Number: value = b; break;
    case Own::FromNine: value = 9 - b; break;
    case Own::FromTen: value = 10 - b; break;
    }
    // Doubles the own part alone, so it must come before the five: in the example above, doubling
    // after it would give 14 instead of 9.
    if (f.doubled)
        value *= 2;
    // The parity asked for is that of the original number, not of the value reached so far.
    if (f.oddFive && (!EvenNumber(b) || slip == Slip::FiveForEven))
        value += 5;
    // Integer division drops the fraction: a neighbor 5 adds 2, rounded up 3, whole 5. With an
    // even neighbor, rounding up changes nothing.
    if (f.neighbor == Neighbor::Half)
        value += slip == Slip::WholeNeighbor ? c : (slip == Slip::HalfRoundedUp ? (c + 1) / 2 : c / 2);
    else if (f.neighbor == Neighbor::Whole)
        value += c;
    // The value may fall below zero until the carry is added. In 34 x 3 = 102 the last step is 1 -
    // 2 = -1, and the carried 2 brings it to 1.
    value -= f.minus;
    if (f.carry)
        value += carryIn;
    return value;
}

}  // namespace

// Returns a copy, so withSlip can edit the formula without touching the shared table.
StepFormula formulaFor(int d, TNumberPosition kind)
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

std::int32_t stepValue(int d, TNumberPosition kind, int b, int c, int carryIn, Slip slip)
{
    StepFormula formula = formulaFor(d, kind);
    // A slip that cannot happen in this step yields the correct value, with no sign of it to the
    // caller. stepDigit reports that case as -1 instead.
    if (!withSlip(formula, slip))
        return evaluate(formula, b, c, carryIn, Slip::None);
    return evaluate(formula, b, c, carryIn, slip);
}

// Gives the digit a pupil would write with this slip, or -1 when the slip cannot be made here,
// gives no digit, or happens to give the right digit anyway. With Slip::None it is simply the
// correct digit.
int stepDigit(int d, TNumberPosition kind, int b, int c, int carryIn, Slip slip)
{
    const std::int32_t right = stepValue(d, kind, b, c, carryIn);
    const int rightDigit = right % 10;
    if (slip == Slip::None)
        return rightDigit;
    int digit = -1;
    if (slip == Slip::WroteTensDigit) {
        // A result below ten has no tens digit that could be written by mistake.
        digit = right >= 10 ? right / 10 % 10 : -1;
    } else if (slip == Slip::WroteNeighbor) {
        // Only where the rule's step takes a neighbor to the right (not the
        // rule for two, which only doubles).
        const bool hasNeighbor = kind == TNumberPosition::middleNumber || kind == TNumberPosition::lastNumber;
        digit = hasNeighbor && formulaFor(d, kind).neighbor != Neighbor::None ? c : -1;
    } else {
        StepFormula formula = formulaFor(d, kind);
        if (withSlip(formula, slip)) {
            const std::int32_t value = evaluate(formula, b, c, carryIn, slip);
            // Leaving out the carry can make the value negative, as in the last step of 34 x 3,
            // where -1 is left. No digit can be written for that, and % would keep the minus sign.
            digit = value >= 0 ? value % 10 : -1;
        }
    }
    // A slip that ends in the right digit cannot be seen in the answer, so it is not reported.
    return digit == rightDigit ? -1 : digit;
}

// Reads the answer from the formula table: true for every rule except 0, 1 and 5. hasCarriedTens
// lists the same digits by hand, so a change to the table has to be matched there. The one-digit
// kind is left out because it shares the first formula.
bool ruleCarries(int d)
{
    for (TNumberPosition kind :
         {TNumberPosition::firstNumber, TNumberPosition::middleNumber, TNumberPosition::lastNumber}) {
        if (formulaFor(d, kind).carry)
            return true;
    }
    return false;
}

// True for 0 and 1 only, whose formulas at most copy the number. The own part is not tested, since
// taking the number is the one step allowed.
bool ruleOfOneStep(int d)
{
    for (TNumberPosition kind :
         {TNumberPosition::firstNumber, TNumberPosition::middleNumber, TNumberPosition::lastNumber}) {
        const StepFormula f = formulaFor(d, kind);
        if (f.doubled || f.oddFive || f.neighbor != Neighbor::None || f.minus != 0 || f.carry)
            return false;
    }
    return true;
}

// Slip::None is left out on purpose: slipBehind uses it for "no slip found". A new slip must be
// added here, or it will not be looked for.
const std::vector<Slip>& allSlips()
{
    static const std::vector<Slip> slips{
        Slip::ForgotCarry,      Slip::ForgotOddFive,  Slip::WholeNeighbor, Slip::HalfRoundedUp,  Slip::TenInsteadOfNine,
        Slip::NineInsteadOfTen, Slip::WroteTensDigit, Slip::FiveForEven,   Slip::ForgotSubtract, Slip::WroteNeighbor,
    };
    return slips;
}

// Tries every slip and names one only if it alone explains the digit. In 43 x 7, second position,
// the right value is 8 + 1 + 1 = 10. A typed 9 fits only the forgotten carry; a typed 1 fits both
// rounding the half up (11) and writing the tens digit, so the answer is None. The typed value
// must be 0 to 9, as -1 is what stepDigit returns for no digit.
Slip slipBehind(int typed, int d, TNumberPosition kind, int b, int c, int carryIn)
{
    Slip found = Slip::None;
    for (Slip slip : allSlips()) {
        if (stepDigit(d, kind, b, c, carryIn, slip) != typed)
            continue;
        if (found != Slip::None)
            return Slip::None;  // two slips give this digit: neither is named
        found = slip;
    }
    return found;
}

namespace {

// Returns the untranslated sentence addressed to the pupil; slipLine translates it. With no
// default label, a compiler that warns about unhandled enumerators can point to a newly added
// slip.
std::string_view englishSlipLine(Slip slip)
{
    switch (slip) {
    case Slip::None: return {};
    case Slip::ForgotCarry: return ZK_TRANSLATABLE("rules", "You forgot the carried ten.");
    case Slip::ForgotOddFive: return ZK_TRANSLATABLE("rules", "You forgot to add five for an odd digit.");
    case Slip::WholeNeighbor: return ZK_TRANSLATABLE("rules", "Take half of the neighbor, not the whole neighbor.");
    case Slip::HalfRoundedUp: return ZK_TRANSLATABLE("rules", "Drop the fraction when you halve.");
    case Slip::TenInsteadOfNine: return ZK_TRANSLATABLE("rules", "Subtract from nine here, not from ten.");
    case Slip::NineInsteadOfTen: return ZK_TRANSLATABLE("rules", "Subtract from ten here, not from nine.");
    case Slip::WroteTensDigit: return ZK_TRANSLATABLE("rules", "Write only the last digit of the result.");
    case Slip::FiveForEven: return ZK_TRANSLATABLE("rules", "Add five only when the digit is odd.");
    case Slip::ForgotSubtract: return ZK_TRANSLATABLE("rules", "Remember to subtract in the last step.");
    case Slip::WroteNeighbor: return ZK_TRANSLATABLE("rules", "Work the step out; the neighbor is only part of it.");
    }
    return {};
}

// The same slips worded as a description of what happened, not as advice. Keep both lists in step.
std::string_view englishSlipName(Slip slip)
{
    switch (slip) {
    case Slip::None: return {};
    case Slip::ForgotCarry: return ZK_TRANSLATABLE("rules", "Forgot the carried ten");
    case Slip::ForgotOddFive: return ZK_TRANSLATABLE("rules", "Forgot to add five for an odd digit");
    case Slip::WholeNeighbor: return ZK_TRANSLATABLE("rules", "Took the whole neighbor, not half of it");
    case Slip::HalfRoundedUp: return ZK_TRANSLATABLE("rules", "Kept the fraction when halving");
    case Slip::TenInsteadOfNine: return ZK_TRANSLATABLE("rules", "Subtracted from ten where nine was due");
    case Slip::NineInsteadOfTen: return ZK_TRANSLATABLE("rules", "Subtracted from nine where ten was due");
    case Slip::WroteTensDigit: return ZK_TRANSLATABLE("rules", "Wrote more than the last digit of the result");
    case Slip::FiveForEven: return ZK_TRANSLATABLE("rules", "Added five for an even digit");
    case Slip::ForgotSubtract: return ZK_TRANSLATABLE("rules", "Forgot to subtract in the last step");
    case Slip::WroteNeighbor: return ZK_TRANSLATABLE("rules", "Wrote the neighbor instead of working the step");
    }
    return {};
}

}  // namespace

std::string slipName(Slip slip)
{
    return translated("rules", englishSlipName(slip));
}

std::string slipLine(Slip slip)
{
    return translated("rules", englishSlipLine(slip));
}

// Not passed through translated, so the identifier is the same in every language, unlike slipName
// and slipLine.
std::string_view slipId(Slip slip)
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
    case Slip::FiveForEven: return "five-for-even";
    case Slip::ForgotSubtract: return "forgot-subtract";
    case Slip::WroteNeighbor: return "wrote-neighbor";
    }
    return {};
}

}  // namespace rules

namespace rules {

// Replays the steps from the units up to position k, because the carry into k depends on all
// digits to its right. For "43", 7 and k = 3: 11 carries 1, then 10 carries 1, and the result is
// the last step with neighbor 4 and carry 1, worth 2 + 1 = 3, the first digit of 301.
StepInputs inputsAt(const std::string& multiplicand, int d, int k)
{
    const int length = static_cast<int>(multiplicand.size());
    // Counts from the right, 1 being the units. Positions outside the number read as 0, which
    // gives the units a neighbor of 0.
    auto digit = [&multiplicand, length](int n) {
        return n >= 1 && n <= length ? multiplicand[static_cast<std::size_t>(length - n)] - '0' : 0;
    };
    const int productLength = ProductLength(productOf(multiplicand, d));
    StepInputs step;
    for (int n = 1; n <= k; ++n) {
        step.kind = ClassifyPosition(productLength, n, length);
        step.b = step.kind == TNumberPosition::lastNumber ? 0 : digit(n);
        step.c = digit(n - 1);
        // Skipped at k itself, so carryIn stays the carry that enters position k and not the one
        // that leaves it.
        if (n < k)
            step.carryIn = stepValue(d, step.kind, step.b, step.c, step.carryIn) / 10;
    }
    return step;
}

Slip slipOfDigit(const std::string& multiplicand, int d, int k, int typed)
{
    // Position size + 1 is allowed, as the last step lies one place left of the multiplicand.
    // Testing typed here also keeps -1 away from slipBehind.
    if (k < 1 || k > static_cast<int>(multiplicand.size()) + 1 || d < 0 || d > 9 || typed < 0 || typed > 9)
        return Slip::None;
    const StepInputs step = inputsAt(multiplicand, d, k);
    return slipBehind(typed, d, step.kind, step.b, step.c, step.carryIn);
}

namespace {

std::string number(int n)
{
    return std::to_string(n);
}

// A translated pattern with the numbers put in.
std::string say(std::string_view pattern, std::initializer_list<int> numbers)
{
    std::vector<std::string> texts;
    for (int n : numbers)
        texts.push_back(number(n));
    return filled(translated("rules", pattern), texts);
}

std::string capitalised(std::string text)
{
    // Changes only a first letter from a to z; a translation that begins with any other character
    // is left as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

// Lists what to do without giving any result, in the order evaluate works. For 43 x 7, second
// position, the English line is "Take 4, double, 4 is even, so no five, add half of 3 dropping the
// fraction, add the carried ten 1."
std::string stepOperations(int d, const StepInputs& step)
{
    const StepFormula f = formulaFor(d, step.kind);
    const bool fiveAdded = f.oddFive && !EvenNumber(step.b);
    // A carry of zero is not mentioned, since it would change nothing.
    const bool carryAdded = f.carry && step.carryIn > 0;
    // Under the rule for five an odd digit's whole step is five.
    if (f.own == StepFormula::Own::Nothing && fiveAdded && f.neighbor == StepFormula::Neighbor::None && !carryAdded)
        return say(ZK_TRANSLATABLE("rules", "%1 is odd. Write five."), {step.b});
    std::vector<std::string> parts;
    // Whether the step holds a value yet: what comes first is taken or
    // written, not added to nothing.
    bool started = f.own != StepFormula::Own::Nothing;
    switch (f.own) {
    case StepFormula::Own::Nothing: break;
    case StepFormula::Own::Number: parts.push_back(say(ZK_TRANSLATABLE("rules", "take %1"), {step.b})); break;
    case StepFormula::Own::FromNine:
        parts.push_back(say(ZK_TRANSLATABLE("rules", "subtract %1 from nine"), {step.b}));
        break;
    case StepFormula::Own::FromTen:
        parts.push_back(say(ZK_TRANSLATABLE("rules", "subtract %1 from ten"), {step.b}));
        break;
    }
    if (f.doubled)
        parts.push_back(say(ZK_TRANSLATABLE("rules", "double"), {}));
    // The remark on an even digit adds no value, so it leaves started as it was. Under the rule
    // for five, what follows is then written or taken, not added.
    if (f.oddFive && !fiveAdded)
        parts.push_back(say(ZK_TRANSLATABLE("rules", "%1 is even, so no five"), {step.b}));
    else if (fiveAdded && started)
        parts.push_back(say(ZK_TRANSLATABLE("rules", "add five because %1 is odd"), {step.b}));
    else if (fiveAdded)
        parts.push_back(say(ZK_TRANSLATABLE("rules", "take five because %1 is odd"), {step.b}));
    started = started || fiveAdded;
    // The neighbor alone is written; the neighbor that more follows is taken.
    const bool neighborAlone = f.minus == 0 && !carryAdded;
    const bool oddNeighbor = step.c % 2 == 1;
    if (f.neighbor == StepFormula::Neighbor::Half) {
        if (started)
            parts.push_back(oddNeighbor
                                ? say(ZK_TRANSLATABLE("rules", "add half of %1 dropping the fraction"), {step.c})
                                : say(ZK_TRANSLATABLE("rules", "add half of %1"), {step.c}));
        else if (neighborAlone)
            parts.push_back(oddNeighbor
                                ? say(ZK_TRANSLATABLE("rules", "write half of %1 dropping the fraction"), {step.c})
                                : say(ZK_TRANSLATABLE("rules", "write half of %1"), {step.c}));
        else
            parts.push_back(oddNeighbor
                                ? say(ZK_TRANSLATABLE("rules", "take half of %1 dropping the fraction"), {step.c})
                                : say(ZK_TRANSLATABLE("rules", "take half of %1"), {step.c}));
    } else if (f.neighbor == StepFormula::Neighbor::Whole) {
        if (started)
            parts.push_back(say(ZK_TRANSLATABLE("rules", "add the whole neighbor %1"), {step.c}));
        else if (neighborAlone)
            parts.push_back(say(ZK_TRANSLATABLE("rules", "write the neighbor %1"), {step.c}));
        else
            parts.push_back(say(ZK_TRANSLATABLE("rules", "take the neighbor %1"), {step.c}));
    }
    // Still false here only if nothing has given a value, as in the last step for two, where the
    // carried tens are all there is to write.
    started = started || f.neighbor != StepFormula::Neighbor::None;
    if (f.minus > 0)
        parts.push_back(say(ZK_TRANSLATABLE("rules", "subtract %1"), {f.minus}));
    if (carryAdded && started)
        parts.push_back(step.carryIn == 1 ? say(ZK_TRANSLATABLE("rules", "add the carried ten 1"), {})
                                          : say(ZK_TRANSLATABLE("rules", "add the carried tens %1"), {step.carryIn}));
    else if (carryAdded)
        parts.push_back(step.carryIn == 1 ? say(ZK_TRANSLATABLE("rules", "write the carried ten 1"), {})
                                          : say(ZK_TRANSLATABLE("rules", "write the carried tens %1"), {step.carryIn}));
    // Reached by the rule for zero, and by a last step for two that has no carry.
    if (parts.empty())
        return d == 0 ? say(ZK_TRANSLATABLE("rules", "Zero times any number is zero."), {})
                      : say(ZK_TRANSLATABLE("rules", "There is nothing to add here."), {});
    std::string line;
    for (const std::string& part : parts)
        line += (line.empty() ? "" : ", ") + part;
    return capitalised(line) + ".";
}

// Spells out the sums but leaves the final digit to the pupil. For 43 x 7, second position: "4 x 2
// = 8. Half of 3 is 1: 8 + 1 = 9. 9 + 1 = 10. Which digit do you write?" It repeats the
// calculation of evaluate without slips, so a change in the order or parts there is needed here
// too.
std::string stepArithmetic(int d, const StepInputs& step)
{
    const StepFormula f = formulaFor(d, step.kind);
    std::string text;
    auto add = [&text](std::string_view pattern, std::initializer_list<int> numbers) {
        if (!text.empty())
            text += ' ';
        text += say(pattern, numbers);
    };
    int value = 0;
    // Tells whether value already stands for something said. If not, the next part is stated
    // alone, which avoids sums such as "0 + 2 = 2".
    bool started = true;
    switch (f.own) {
    case StepFormula::Own::Nothing: started = false; break;
    case StepFormula::Own::Number:
        value = step.b;
        // Taken as it is: said when nothing more is done with it.
        if (!f.doubled && !(f.oddFive && !EvenNumber(step.b)) && f.neighbor == StepFormula::Neighbor::None
            && !(f.carry && step.carryIn > 0))
            add(ZK_TRANSLATABLE("rules", "The number is %1."), {step.b});
        break;
    case StepFormula::Own::FromNine:
        value = 9 - step.b;
        add("9 - %1 = %2.", {step.b, value});
        break;
    case StepFormula::Own::FromTen:
        value = 10 - step.b;
        add("10 - %1 = %2.", {step.b, value});
        break;
    }
    if (f.doubled) {
        // Both figures are put into the text before value changes; the same order holds for the
        // sums below.
        add("%1 x 2 = %2.", {value, value * 2});
        value *= 2;
    }
    if (f.oddFive && !EvenNumber(step.b)) {
        if (started)
            add(ZK_TRANSLATABLE("rules", "%1 is odd: %2 + 5 = %3."), {step.b, value, value + 5});
        else
            add(ZK_TRANSLATABLE("rules", "%1 is odd: five."), {step.b});
        value += 5;
        started = true;
    } else if (f.oddFive && !started) {
        // Said only when the step has nothing before it, as under the rule for five. Elsewhere an
        // even digit passes without a remark.
        add(ZK_TRANSLATABLE("rules", "%1 is even: no five."), {step.b});
    }
    if (f.neighbor == StepFormula::Neighbor::Half) {
        const int half = step.c / 2;
        if (!started)
            add(ZK_TRANSLATABLE("rules", "Half of %1 is %2."), {step.c, half});
        else
            add(ZK_TRANSLATABLE("rules", "Half of %1 is %2: %3 + %2 = %4."), {step.c, half, value, value + half});
        value += half;
        started = true;
    } else if (f.neighbor == StepFormula::Neighbor::Whole) {
        if (!started)
            add(ZK_TRANSLATABLE("rules", "The neighbor is %1."), {step.c});
        else
            add("%1 + %2 = %3.", {value, step.c, value + step.c});
        value += step.c;
        started = true;
    }
    if (f.minus > 0) {
        // May show a negative result on the way: the last step of 34 x 3 reads "Half of 3 is 1. 1
        // - 2 = -1. -1 + 2 = 1."
        add("%1 - %2 = %3.", {value, f.minus, value - f.minus});
        value -= f.minus;
    }
    if (f.carry && step.carryIn > 0) {
        if (started)
            add("%1 + %2 = %3.", {value, step.carryIn, value + step.carryIn});
        else
            add(step.carryIn == 1 ? ZK_TRANSLATABLE("rules", "The carried ten is 1.")
                                  : ZK_TRANSLATABLE("rules", "The carried tens are %1."),
                {step.carryIn});
        value += step.carryIn;
    }
    if (text.empty())
        add(d == 0 ? ZK_TRANSLATABLE("rules", "Zero times any number is zero.")
                   : ZK_TRANSLATABLE("rules", "There is nothing to add here."),
            {});
    // Added after the test for an empty text, which it would otherwise always defeat.
    add(ZK_TRANSLATABLE("rules", "Which digit do you write?"), {});
    return text;
}

std::string writeDigitLine(int digit)
{
    return say(ZK_TRANSLATABLE("rules", "Write %1."), {digit});
}

}  // namespace rules

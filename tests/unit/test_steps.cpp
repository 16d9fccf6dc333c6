// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of each step and the slips behind wrong digits.
#include "../support/Multiplicands.h"
#include "rules/Steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace rules;

namespace {

constexpr auto F = TNumberPosition::firstNumber;
constexpr auto M = TNumberPosition::middleNumber;
constexpr auto L = TNumberPosition::lastNumber;

}  // namespace

// Every product of every multiplier, the last step included, is spelled by
// the step values: the units of each value are the product digit, its tens
// carry to the next step.
TEST(Steps, StepValuesSpellEveryProduct)
{
    support::forEveryMultiplicand([](const std::string& multiplicand) {
        const int shown = static_cast<int>(multiplicand.size());
        int digits[6] = {0, 0, 0, 0, 0, 0};  // [1] is the units
        for (int n = 1; n <= shown; ++n)
            digits[n] = multiplicand[static_cast<std::size_t>(shown - n)] - '0';
        const int value = std::stoi(multiplicand);
        for (int d = 0; d <= 9; ++d) {
            const int answer = value * d;
            const int length = ProductLength(answer);
            int carry = 0;
            for (int k = 1; k <= length; ++k) {
                const TNumberPosition kind = ClassifyPosition(length, k, shown);
                const int v = stepValue(d, kind, digits[k], digits[k - 1], carry);
                ASSERT_GE(v, 0) << multiplicand << " x " << d << " k=" << k;
                ASSERT_EQ('0' + v % 10, ExpectedDigit(answer, k)) << multiplicand << " x " << d << " k=" << k;
                carry = v / 10;
            }
        }
    });
}

TEST(Steps, SlipsNamedForTheTensOf47Times3)
{
    // 2 x (9 - 4) + half of 7 + the carried ten = 14: the right digit is 4.
    ASSERT_EQ(stepDigit(3, M, 4, 7, 1), 4);
    const std::vector<std::pair<int, Slip>> cases = {
        {3, Slip::ForgotCarry},    {8, Slip::WholeNeighbor}, {5, Slip::HalfRoundedUp}, {6, Slip::TenInsteadOfNine},
        {1, Slip::WroteTensDigit}, {9, Slip::FiveForEven},   {7, Slip::WroteNeighbor}, {4, Slip::None},
        {0, Slip::None},           {2, Slip::None},
    };
    for (const auto& [typed, slip] : cases)
        EXPECT_EQ(slipBehind(typed, 3, M, 4, 7, 1), slip) << typed;
    EXPECT_EQ(slipLine(Slip::ForgotCarry), "You forgot the carried ten.");
    EXPECT_EQ(slipLine(Slip::FiveForEven), "Add five only when the digit is odd.");
    EXPECT_EQ(slipLine(Slip::WroteNeighbor), "Work the step out; the neighbor is only part of it.");
    EXPECT_EQ(slipLine(Slip::None), "");
}

// The teacher's window and the reports name a slip of the pupil, not to
// the pupil: each slip has such a name of its own.
TEST(Steps, EachSlipHasANameForTheTeacher)
{
    std::set<std::string> names;
    for (Slip slip : allSlips()) {
        const std::string name = slipName(slip);
        EXPECT_FALSE(name.empty()) << slipId(slip);
        EXPECT_NE(name, slipLine(slip));
        // Not a word said to the pupil first.
        const std::string first = name.substr(0, name.find(' '));
        for (const char* toThePupil : {"You", "Remember", "Take", "Drop", "Subtract", "Write", "Add", "Work"})
            EXPECT_NE(first, toThePupil) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), allSlips().size());
    EXPECT_EQ(slipName(Slip::ForgotCarry), "Forgot the carried ten");
    EXPECT_EQ(slipName(Slip::None), "");
}

TEST(Steps, TheForgottenSubtractionOfTheLastStepIsNamed)
{
    // The hundreds of 68 x 9: 6 - 1 + the carried ten = 6; without the
    // subtraction 7, which nothing else gives.
    ASSERT_EQ(stepDigit(9, L, 0, 6, 1), 6);
    EXPECT_EQ(slipBehind(7, 9, L, 0, 6, 1), Slip::ForgotSubtract);
    EXPECT_EQ(slipLine(Slip::ForgotSubtract), "Remember to subtract in the last step.");
    // Only the last steps of three, four, eight and nine subtract.
    for (int d : {2, 5, 6, 7})
        EXPECT_EQ(stepDigit(d, L, 0, 6, 1, Slip::ForgotSubtract), -1) << d;
}

// A slip is offered only where the step it names is part of the rule: over
// every multiplier, kind of step and digits, a slip gives a digit only where
// the rule's formula for that step has what the slip leaves out or changes.
TEST(Steps, ASlipIsOfferedOnlyWhereItsStepIsInTheRule)
{
    using Neighbor = StepFormula::Neighbor;
    using Own = StepFormula::Own;
    const auto partOfRule = [](Slip slip, const StepFormula& f, TNumberPosition kind) {
        switch (slip) {
        case Slip::ForgotCarry: return f.carry;
        case Slip::ForgotOddFive:
        case Slip::FiveForEven: return f.oddFive;
        case Slip::WholeNeighbor:
        case Slip::HalfRoundedUp: return f.neighbor == Neighbor::Half;
        case Slip::TenInsteadOfNine: return f.own == Own::FromNine;
        case Slip::NineInsteadOfTen: return f.own == Own::FromTen;
        case Slip::ForgotSubtract: return f.minus != 0;
        case Slip::WroteNeighbor: return f.neighbor != Neighbor::None && kind != F;
        case Slip::WroteTensDigit:
        case Slip::None: return true;
        }
        return false;
    };
    for (int d = 0; d <= 9; ++d) {
        for (TNumberPosition kind : {F, M, L}) {
            const StepFormula formula = formulaFor(d, kind);
            for (Slip slip : allSlips()) {
                bool offered = false;
                for (int b = 0; b <= 9; ++b)
                    for (int c = 0; c <= 9; ++c)
                        for (int carry = 0; carry <= 2; ++carry)
                            offered = offered || stepDigit(d, kind, b, c, carry, slip) >= 0;
                if (offered) {
                    EXPECT_TRUE(partOfRule(slip, formula, kind))
                        << "times " << d << ", kind " << static_cast<int>(kind) << ": " << slipId(slip);
                }
            }
        }
    }
    // The rule for two has no neighbor to write instead.
    EXPECT_EQ(slipBehind(4, 2, M, 3, 4, 0), Slip::None);
    // Zero and one are rules of one operation; every other rule has steps.
    // Zero, one and five never carry (a sheet gives them no carry boxes).
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(ruleOfOneStep(d), d <= 1) << d;
        EXPECT_EQ(ruleCarries(d), d > 1 && d != 5) << d;
    }
}

TEST(Steps, TwoSlipsGivingOneDigitNameNeither)
{
    struct Case {
        const char* what;
        int d;
        TNumberPosition kind;
        int b, c, carry, typed;
        std::vector<Slip> both;
    };
    const std::vector<Case> cases = {
        // 9 - 3 + 5 + half of 5 = 13; from ten or half rounded up both give 14.
        {"4, middle, odd neighbor", 4, M, 3, 5, 0, 4, {Slip::TenInsteadOfNine, Slip::HalfRoundedUp}},
        // 2 x 7 + 5 + half of 2 + 1 = 21; the whole neighbor gives 22, the tens digit is 2.
        {"7, middle", 7, M, 7, 2, 1, 2, {Slip::WholeNeighbor, Slip::WroteTensDigit}},
        // 10 - 3 + 5 = 12; from nine gives 11, the tens digit is 1.
        {"4, first step", 4, F, 3, 0, 0, 1, {Slip::NineInsteadOfTen, Slip::WroteTensDigit}},
        // 2 x (9 - 2) + half of 2 + 1 = 16; five for the even 2 gives 21, and 1 is the tens digit too.
        {"3, middle, five for even", 3, M, 2, 2, 1, 1, {Slip::FiveForEven, Slip::WroteTensDigit}},
        // The last step of 9: 8 - 1 = 7; forgetting the one and writing the neighbor both give 8.
        {"9, last, forgot to subtract", 9, L, 0, 8, 0, 8, {Slip::ForgotSubtract, Slip::WroteNeighbor}},
    };
    for (const Case& c : cases) {
        for (Slip slip : c.both)
            EXPECT_EQ(stepDigit(c.d, c.kind, c.b, c.c, c.carry, slip), c.typed) << c.what;
        EXPECT_EQ(slipBehind(c.typed, c.d, c.kind, c.b, c.c, c.carry), Slip::None) << c.what;
    }
}

// Over every multiplier and kind of step, a slip is named only where it
// alone gives the typed digit, and each slip is the only explanation of some
// wrong digit. (Some never are at some steps: in the middle steps of the
// rule for four, rounding half up and subtracting from ten both add one.)
TEST(Steps, EverySlipIsNamedSomewhereAndNeverAmbiguously)
{
    std::set<Slip> namedAnywhere;
    for (int d = 0; d <= 9; ++d) {
        for (TNumberPosition kind : {F, M, L}) {
            std::set<Slip> named;
            std::set<Slip> possible;
            for (int b = 0; b <= 9; ++b) {
                for (int c = 0; c <= 9; ++c) {
                    for (int carry = 0; carry <= 2; ++carry) {
                        for (Slip slip : allSlips()) {
                            if (stepDigit(d, kind, b, c, carry, slip) >= 0)
                                possible.insert(slip);
                        }
                        for (int typed = 0; typed <= 9; ++typed) {
                            const Slip slip = slipBehind(typed, d, kind, b, c, carry);
                            if (slip == Slip::None)
                                continue;
                            named.insert(slip);
                            ASSERT_EQ(stepDigit(d, kind, b, c, carry, slip), typed);
                            for (Slip other : allSlips()) {
                                if (other != slip) {
                                    ASSERT_NE(stepDigit(d, kind, b, c, carry, other), typed);
                                }
                            }
                        }
                    }
                }
            }
            EXPECT_TRUE(std::includes(possible.begin(), possible.end(), named.begin(), named.end()));
            namedAnywhere.insert(named.begin(), named.end());
        }
    }
    EXPECT_EQ(namedAnywhere, std::set<Slip>(allSlips().begin(), allSlips().end()));
}

TEST(Steps, InputsOfEachPositionComeFromTheStepsToTheRight)
{
    const StepInputs tens = inputsAt("47", 3, 2);
    EXPECT_EQ(tens.kind, M);
    EXPECT_EQ(tens.b, 4);
    EXPECT_EQ(tens.c, 7);
    EXPECT_EQ(tens.carryIn, 1);
    const StepInputs last = inputsAt("47", 3, 3);
    EXPECT_EQ(last.kind, L);
    EXPECT_EQ(last.c, 4);
    EXPECT_EQ(last.carryIn, 1);
    EXPECT_EQ(stepDigit(3, last.kind, last.b, last.c, last.carryIn), 1);
}

TEST(Steps, TheStepInWordsAndInArithmetic)
{
    struct Case {
        const char* multiplicand;
        int d;
        int k;
        const char* operations;
        const char* arithmetic;
    };
    // The arithmetic ends with the question, never with the digit.
    const std::vector<Case> cases = {
        {"47", 3, 2,
         "Subtract 4 from nine, double, 4 is even, so no five, add half of 7 dropping the fraction, add the carried "
         "ten 1.",
         "9 - 4 = 5. 5 x 2 = 10. Half of 7 is 3: 10 + 3 = 13. 13 + 1 = 14. Which digit do you write?"},
        {"47", 3, 1, "Subtract 7 from ten, double, add five because 7 is odd.",
         "10 - 7 = 3. 3 x 2 = 6. 7 is odd: 6 + 5 = 11. Which digit do you write?"},
        {"47", 3, 3, "Take half of 4, subtract 2, add the carried ten 1.",
         "Half of 4 is 2. 2 - 2 = 0. 0 + 1 = 1. Which digit do you write?"},
        {"58", 7, 2, "Take 5, double, add five because 5 is odd, add half of 8, add the carried ten 1.",
         "5 x 2 = 10. 5 is odd: 10 + 5 = 15. Half of 8 is 4: 15 + 4 = 19. 19 + 1 = 20. Which digit do you write?"},
        {"68", 9, 2, "Subtract 6 from nine, add the whole neighbor 8.",
         "9 - 6 = 3. 3 + 8 = 11. Which digit do you write?"},
        {"68", 9, 3, "Take the neighbor 6, subtract 1, add the carried ten 1.",
         "The neighbor is 6. 6 - 1 = 5. 5 + 1 = 6. Which digit do you write?"},
        {"5", 0, 1, "Zero times any number is zero.", "Zero times any number is zero. Which digit do you write?"},
        // Five for an odd digit, with nothing to add it to; the neighbor alone.
        {"7", 5, 1, "7 is odd. Write five.", "7 is odd: five. Which digit do you write?"},
        {"74", 5, 2, "Take five because 7 is odd, add half of 4.",
         "7 is odd: five. Half of 4 is 2: 5 + 2 = 7. Which digit do you write?"},
        {"74", 5, 3, "Write half of 7 dropping the fraction.", "Half of 7 is 3. Which digit do you write?"},
        // The rule for two's last step is the carried ten itself.
        {"7", 2, 2, "Write the carried ten 1.", "The carried ten is 1. Which digit do you write?"},
        {"3", 1, 1, "Take 3.", "The number is 3. Which digit do you write?"},
    };
    for (const Case& c : cases) {
        const StepInputs step = inputsAt(c.multiplicand, c.d, c.k);
        EXPECT_EQ(stepOperations(c.d, step), c.operations) << c.multiplicand << " x " << c.d << " k=" << c.k;
        EXPECT_EQ(stepArithmetic(c.d, step), c.arithmetic) << c.multiplicand << " x " << c.d << " k=" << c.k;
    }
    EXPECT_EQ(writeDigitLine(4), "Write 4.");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "rules/Problem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

// The arithmetic of one step of a rule: what is taken of the number b
// (itself, its difference from nine or ten, or nothing), whether that is
// doubled, whether five is added for an odd b, what is added of the
// neighbor c (half without the fraction, or whole), what is subtracted, and
// whether the carried tens come in.
struct StepFormula {
    enum class Own { Nothing, Number, FromNine, FromTen };
    enum class Neighbor { None, Half, Whole };
    Own own = Own::Nothing;
    bool doubled = false;
    bool oddFive = false;
    Neighbor neighbor = Neighbor::None;
    int minus = 0;
    bool carry = false;
};

// The formula of multiplier d at a position of the given kind. A one-digit
// product is worked like the first step of a longer one.
ZEMBRISK_CORE_EXPORT StepFormula formulaFor(int d, TNumberPosition kind);

// Whether any step of the rule of multiplier d adds carried tens (not zero,
// one or five, whose results never reach ten).
ZEMBRISK_CORE_EXPORT bool ruleCarries(int d);

// Whether the rule of multiplier d is one operation at every position (zero:
// write 0; one: copy the number), with nothing added, halved or carried.
ZEMBRISK_CORE_EXPORT bool ruleOfOneStep(int d);

// The ways a step is commonly got wrong, each a change to its formula or to
// what is written of its result.
enum class Slip {
    None,
    ForgotCarry,  // the carried tens left out
    ForgotOddFive,  // no five added for an odd number
    WholeNeighbor,  // the whole neighbor added where half of it belongs
    HalfRoundedUp,  // half of an odd neighbor rounded up
    TenInsteadOfNine,  // subtracted from ten in a middle step
    NineInsteadOfTen,  // subtracted from nine in the first step
    WroteTensDigit,  // the first digit of a two-digit result written
    FiveForEven,  // five added for an even number
    ForgotSubtract,  // the two or the one of a last step not subtracted
    WroteNeighbor,  // the neighbor's own digit written instead of the step's result
};

// The value of a step: its units digit is the product digit, its tens are
// carried to the left. b is the number, c its neighbor, carryIn the tens
// carried into this step. With a slip, the value that slip gives.
ZEMBRISK_CORE_EXPORT std::int32_t stepValue(int d, TNumberPosition kind, int b, int c, int carryIn,
                                            Slip slip = Slip::None);

// The digit a pupil writes for the step, right or with the slip; -1 when the
// slip does not apply to this step or gives the right digit anyway.
ZEMBRISK_CORE_EXPORT int stepDigit(int d, TNumberPosition kind, int b, int c, int carryIn, Slip slip = Slip::None);

// Every slip, in a fixed order.
ZEMBRISK_CORE_EXPORT const std::vector<Slip>& allSlips();

// The one slip that explains `typed` as the digit of this step, or
// Slip::None when none does or when more than one gives the same digit.
ZEMBRISK_CORE_EXPORT Slip slipBehind(int typed, int d, TNumberPosition kind, int b, int c, int carryIn);

// What the step at product position k (1 for the units) works on: its kind,
// the number b, its neighbor c and the tens carried in from the right.
struct StepInputs {
    TNumberPosition kind = TNumberPosition::firstNumber;
    int b = 0;
    int c = 0;
    int carryIn = 0;
};

// The inputs of position k of `multiplicand` (its digits as typed) times d.
ZEMBRISK_CORE_EXPORT StepInputs inputsAt(const std::string& multiplicand, int d, int k);

// The one slip that explains the digit `typed` at product position k of
// `multiplicand` times d (see slipBehind); Slip::None for a position or
// digit outside the product.
ZEMBRISK_CORE_EXPORT Slip slipOfDigit(const std::string& multiplicand, int d, int k, int typed);

// The step's operations in words with the pupil's numbers, without their
// results: "Subtract 4 from nine, double, add half of 7 dropping the
// fraction, add the carried ten 1."
ZEMBRISK_CORE_EXPORT std::string stepOperations(int d, const StepInputs& step);

// The step's arithmetic with every result, the last included, then the
// question the pupil answers, without naming the digit: "9 - 4 = 5. 5 x 2 =
// 10. Half of 7 is 3: 10 + 3 = 13. 13 + 1 = 14. Which digit do you write?"
ZEMBRISK_CORE_EXPORT std::string stepArithmetic(int d, const StepInputs& step);

// The line that gives the digit away, for a pupil still stuck: "Write 4."
ZEMBRISK_CORE_EXPORT std::string writeDigitLine(int digit);

// The line that names a slip for the pupil ("You forgot the carried ten.",
// in the pupil's language), and a fixed identifier for records
// ("forgot-carry"); empty for Slip::None.
ZEMBRISK_CORE_EXPORT std::string slipLine(Slip slip);
// The slip as a teacher or a parent reads it of the pupil ("Forgot the
// carried ten"), in the interface language; empty for Slip::None.
ZEMBRISK_CORE_EXPORT std::string slipName(Slip slip);
ZEMBRISK_CORE_EXPORT std::string_view slipId(Slip slip);

}  // namespace rules

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Problem.h"

#include <cstdint>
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
StepFormula FormulaFor(int d, TNumberPosition kind);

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
};

// The value of a step: its units digit is the product digit, its tens are
// carried to the left. b is the number, c its neighbor, carryIn the tens
// carried into this step. With a slip, the value that slip gives.
std::int32_t StepValue(int d, TNumberPosition kind, int b, int c, int carryIn, Slip slip = Slip::None);

// The digit a pupil writes for the step, right or with the slip; -1 when the
// slip does not apply to this step or gives the right digit anyway.
int StepDigit(int d, TNumberPosition kind, int b, int c, int carryIn, Slip slip = Slip::None);

// Every slip, in a fixed order.
const std::vector<Slip>& AllSlips();

// The one slip that explains `typed` as the digit of this step, or
// Slip::None when none does or when more than one gives the same digit.
Slip SlipBehind(int typed, int d, TNumberPosition kind, int b, int c, int carryIn);

// The line that names a slip for the pupil ("You forgot the carried ten."),
// and a fixed identifier for records ("forgot-carry"); empty for Slip::None.
std::string_view SlipLine(Slip slip);
std::string_view SlipId(Slip slip);

}  // namespace rules

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Form.h"
#include "rules/Problem.h"

#include <cstdint>

namespace rules {

// The rule value of one position: its units digit is the product digit there,
// its tens are carried to the position on the left. d is the multiplier, b the
// number, c its neighbor. 0 for a "lastNumber" or "singleDigitProduct"
// position and for the multipliers without carried tens (0, 1, 5).
std::int32_t ComputeRuleValue(int d, TNumberPosition kind, int b, int c, int carryIn);

// Shows the tens of v on the carry label of position k, or resets it to a hidden "0".
void ShowCarriedTens(forms::Form& form, int k, std::int32_t v);

// After a right digit at position k (not the last): works out the carried
// tens of position k from the cells, then blanks the label of position k - 1
// whose tens position k has used up.
void UpdateCarriedTens(forms::Form& form, const TProblem& problem, TNumberPosition kind, int k);

}  // namespace rules

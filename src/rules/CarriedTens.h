// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "rules/Problem.h"

#include <cstdint>
#include <string>

namespace rules {

// The rule value of one position: its units digit is the product digit there,
// its tens are carried to the position on the left. d is the multiplier, b the
// number, c its neighbor. 0 for a "lastNumber" or "singleDigitProduct"
// position and for the multipliers without carried tens (0, 1, 5).
ZEMBRISK_CORE_EXPORT std::int32_t ComputeRuleValue(int d, TNumberPosition kind, int b, int c, int carryIn);

// Whether the multiplier's rule carries tens at all (every digit but 0, 1 and 5).
ZEMBRISK_CORE_EXPORT bool hasCarriedTens(int d);

// The carried tens a rule value shows above its product digit: the first
// character of a value written with two or more; empty for a value below ten.
ZEMBRISK_CORE_EXPORT std::string carriedTensText(std::int32_t ruleValue);

}  // namespace rules

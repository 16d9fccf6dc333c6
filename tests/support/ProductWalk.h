// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Problem.h"

#include <string>
#include <vector>

namespace support {

// What the work page should show at one product cell of a problem written
// for the first time, worked out from the rule functions.
struct CellStep {
    int k = 0;
    rules::TNumberPosition kind = rules::TNumberPosition::firstNumber;
    std::string advice;
    int markerLeft = -1;  // -1: the marker stays where it was (the last step)
    char digit = '0';  // the right digit to type
    bool last = false;
    int carriedTens = 0;  // shown on carry label k after the right digit; 0: hidden
};

// The product cells of `multiplicand` (its digits as typed, leading zeros
// kept) times `multiplier`, from the units leftwards.
std::vector<CellStep> productWalk(const std::string& multiplicand, int multiplier);

}  // namespace support

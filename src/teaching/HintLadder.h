// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "rules/Steps.h"

#include <string>
#include <vector>

namespace practice {

// The explainer's hints in the product cell being written, in the pupil's
// language: each wrong digit there climbs a level (first a general word or
// the slip the digit shows, then the step's arithmetic, then the digit to
// write), and a slip is named once in a cell, at whichever level it shows.
// Knows nothing of windows: the explainer and Read Aloud show what it says.
class ZEMBRISK_CORE_EXPORT HintLadder {
public:
    // Another cell, or a right digit: the first level again, no slip named.
    void reset();
    // The lines after the digit `typed` (0 to 9), wrong, in product cell `k`
    // (1 for the units) of `multiplicand` x `multiplier`: the step's
    // operations, then the hints of this level.
    std::vector<std::string> wrongDigit(const std::string& multiplicand, int multiplier, int k, int typed);
    // How many wrong digits so far in the cell.
    int level() const { return wrongInCell_; }

private:
    int wrongInCell_ = 0;
    std::vector<rules::Slip> slipsNamed_;
};

}  // namespace practice

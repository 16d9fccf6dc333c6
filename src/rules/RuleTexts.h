// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Form.h"

#include <string_view>
#include <vector>

namespace rules {

// The written rule of a multiplier digit, one entry per line (an empty line is
// an empty entry); no lines for a value outside 0 to 9.
const std::vector<std::string_view>& RuleLines(int digit);

// Appends the rule of `digit` to the rule pane, keeping what it holds.
void GetAlgorithm(forms::Form& form, int digit);

}  // namespace rules

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

namespace rules {

// The written rule of a multiplier digit, one entry per line (an empty line is
// an empty entry); no lines for a value outside 0 to 9. The lines are the
// English texts: Translated("rules", line) gives them in the pupil's language.
const std::vector<std::string_view>& RuleLines(int digit);

}  // namespace rules

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <string_view>
#include <vector>

namespace rules {

// The written rule of a multiplier digit, one entry per line (an empty line is
// an empty entry); no lines for a value outside 0 to 9. The lines are the
// English texts: translated("rules", line) gives them in the pupil's language.
ZEMBRISK_CORE_EXPORT const std::vector<std::string_view>& ruleLines(int digit);

// A rule card for paper: titled as the written rule ("Rule for Seven:"), then
// the whole rule a pupil works from without the program, each step, the
// carried tens and the last step included. English texts, as ruleLines.
ZEMBRISK_CORE_EXPORT const std::vector<std::string_view>& ruleCardLines(int digit);

}  // namespace rules

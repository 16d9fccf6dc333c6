// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <string>
#include <string_view>
#include <vector>

namespace records {

// Comma-separated values as RFC 4180 has them: fields joined by commas,
// records ended by CR LF, and a field quoted (its quotes doubled) when it
// holds a comma, a quote, a CR or a LF. Text is UTF-8 and passes unchanged,
// but for a field that begins with = + - @, a tab or a CR: a spreadsheet
// would run it as a formula, so it gets a leading apostrophe (stays text).
ZEMBRISK_CORE_EXPORT std::string csvField(std::string_view field);
ZEMBRISK_CORE_EXPORT std::string csvRecord(const std::vector<std::string>& fields);

// The columns of a pupil's digit records, in order.
inline constexpr const char* kDigitColumns[]
    = {"pupil", "time", "multiplicand", "multiplier", "position", "kind", "typed", "expected", "right", "slip"};

// The columns of the problems CSV, one row per problem.
inline constexpr const char* kProblemColumns[] = {"pupil",       "time",    "multiplicand", "multiplier",   "lesson",
                                                  "show_answer", "seconds", "solved",       "wrong_digits", "computer"};

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "rules/Problem.h"

#include <optional>
#include <string>

namespace rules {

// The advice line for a product cell: from the multiplier digit, the kind of
// the cell and the text of the multiplicand digit above it. No line for a
// digit outside 0 to 9. Throws HandlerError when an entry that depends
// on the parity meets a number that does not convert to an integer.
ZEMBRISK_CORE_EXPORT std::optional<std::string> adviceLine(int multiplierDigit, TNumberPosition kind,
                                                           const std::string& currentNumber);

}  // namespace rules

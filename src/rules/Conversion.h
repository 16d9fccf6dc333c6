// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <cstdint>
#include <string>

namespace rules {

// Reads a decimal integer (an optional sign, then digits, nothing else).
// Anything else throws HandlerError with the message
// "'<text>' is not a valid integer value".
ZEMBRISK_CORE_EXPORT std::int32_t strToInt(const std::string& text);

}  // namespace rules

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace support {

// Calls `visit` with every way of filling one to four multiplicand cells:
// "0" to "9", "00" to "99", ..., "0000" to "9999" (leading zeros kept).
template <typename Visit>
void forEveryMultiplicand(Visit visit)
{
    int limit = 1;
    for (int cells = 1; cells <= 4; ++cells) {
        limit *= 10;
        for (int value = 0; value < limit; ++value) {
            std::string digits = std::to_string(value);
            digits.insert(0, static_cast<std::size_t>(cells) - digits.size(), '0');
            visit(digits);
        }
    }
}

}  // namespace support

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Conversion.h"

#include "rules/HandlerError.h"
#include "rules/Translation.h"

#include <limits>

namespace rules {

// Parses the text by hand into a 64-bit value and accepts it only if the whole text was used.
std::int32_t strToInt(const std::string& text)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t firstDigit = pos;
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // One above the largest value is let through so that "-2147483648" can be read. Stopping
        // past that keeps the 64-bit value from overflowing, and leaves pos on a digit, so the
        // test below rejects the text.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            break;
    }
    const std::int64_t signedValue = negative ? -value : value;
    // An empty text or a lone sign fails on pos == firstDigit.
    if (pos != text.size() || pos == firstDigit || signedValue > std::numeric_limits<std::int32_t>::max()
        || signedValue < std::numeric_limits<std::int32_t>::min()) {
        throw HandlerError(filled(translated("rules", "'%1' is not a valid integer value"), {text}));
    }
    return static_cast<std::int32_t>(signedValue);
}

}  // namespace rules

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Translation.h"

namespace rules {

namespace {

Translator gTranslator = nullptr;

}  // namespace

void setTranslator(Translator translator)
{
    gTranslator = translator;
}

std::string translated(std::string_view context, std::string_view text)
{
    if (text.empty() || gTranslator == nullptr)
        return std::string(text);
    return gTranslator(context, text);
}

std::string filled(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only one digit after the percent sign is read, so "%12" gives the first value followed
        // by "2". Inserted values are not scanned again, so a "%2" inside one stays as it is.
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            // With two values, "%3" has nothing to fill it and is copied through unchanged.
            if (index < args.size()) {
                result += args[index];
                ++i;
                continue;
            }
        }
        result += pattern[i];
    }
    return result;
}

}  // namespace rules

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/CellGroups.h"

namespace forms {

// Links numbered cells with their names: one way builds the name, the other reads back its last
// digit, so "cell12" gives 2.
ControlId FindCell(const Form& form, std::string_view prefix, int n)
{
    return form.find(std::string(prefix) + std::to_string(n));
}

int CellIndex(const Form& form, ControlId cell)
{
    const std::string& name = form.name(cell);
    if (name.empty() || name.back() < '0' || name.back() > '9')
        return -1;
    return name.back() - '0';
}

bool IsDigitText(std::string_view text)
{
    // "345" is found and passes; "354" is not.
    constexpr std::string_view digits = "0123456789";
    return !text.empty() && digits.find(text) != std::string_view::npos;
}

}  // namespace forms

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Form.h"

#include <string>
#include <string_view>

namespace forms {

// The control named prefix + n (names compared without regard to case), or kNone.
ControlId FindCell(const Form& form, std::string_view prefix, int n);

// The last character of the control's name read as a digit; -1 when it is none.
int CellIndex(const Form& form, ControlId cell);

// True when the text is not empty and occurs as a contiguous part of "0123456789".
bool IsDigitText(std::string_view text);

}  // namespace forms

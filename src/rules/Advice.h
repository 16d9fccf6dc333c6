// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Form.h"
#include "rules/Problem.h"

#include <optional>
#include <string>

namespace rules {

// The advice line for a product cell: from the multiplier digit, the kind of
// the cell and the text of the multiplicand digit above it. No line for a
// digit outside 0 to 9. Throws forms::HandlerError when an entry that depends
// on the parity meets a number that does not convert to an integer.
std::optional<std::string> AdviceLine(int multiplierDigit, TNumberPosition kind,
                                      const std::string& currentNumber);

// Writes the advice for the current cell into the advice pane (when there is a line).
void GuideMeProc(forms::Form& form, int multiplierDigit, TNumberPosition kind,
                 const std::string& currentNumber);

// Shows the marker and makes `text` the advice pane's only line.
void ShowClearAndAdd(forms::Form& form, const std::string& text);

}  // namespace rules

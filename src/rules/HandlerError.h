// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <stdexcept>

namespace rules {

// The one error a handler of the program raises: a text that should hold a
// number does not. It abandons the rest of the user's event; the window that
// dispatched the event shows it in the error box.
class ZEMBRISK_CORE_EXPORT HandlerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rules

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// The one error a handler of the program raises. It abandons the rest of the
// user's event and is shown in the error box by the outermost dispatch.
class HandlerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message as the error box shows it: a full stop is appended unless the
// message is empty or its last character has a code at or below that of '.'.
inline std::string errorBoxMessage(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

}  // namespace forms

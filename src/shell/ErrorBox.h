// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace shell {

// The message as the error box shows it: a full stop is appended unless the
// message is empty or its last character has a code at or below that of '.'.
inline std::string errorBoxMessage(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

}  // namespace shell

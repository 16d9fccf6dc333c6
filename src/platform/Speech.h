// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Speaker.h"

#include <memory>

namespace platform {

// A speaker through the system's speech service, from the speech module
// (loaded on the first call); null when the module is not installed.
std::unique_ptr<Speaker> makeSystemSpeaker();

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace support {

// Test programs run under the offscreen platform unless told otherwise.
// Call before the application object is made.
void useOffscreenUnlessSet();

// Filters out what the offscreen platform says about the things it cannot do
// (raise a window, grab the keyboard, ...), so that real warnings stand out.
void quietOffscreenMessages();

}  // namespace support

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <array>

namespace platform {

// The sizes the main window's contents can be shown at, in percent of the
// stated size.
inline constexpr std::array<int, 4> kZoomLevels{100, 125, 150, 200};

// Whether `percent` is one of kZoomLevels.
ZEMBRISK_CORE_EXPORT bool isZoomLevel(int percent);

// The zoom the pupil chose for the tutor's windows, as the main window
// shows it; 100 until it is told. Kept in the core library, so that the
// windows of modules follow it too.
ZEMBRISK_CORE_EXPORT int viewZoom();
// A percent that is none of kZoomLevels changes nothing.
ZEMBRISK_CORE_EXPORT void setViewZoom(int percent);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace platform {

// Where a window's outer top-left corner goes so that the window lies in
// `area`: where `frame` already puts it when it fits, otherwise moved the
// least distance that makes it fit. A window larger than the area in one
// direction starts at the area's edge, so its top-left corner is never off
// screen.
QPoint fitIntoArea(const QRect& frame, const QRect& area);

// The available area (without panels and docks) of the screen that holds
// `point`, or of the primary screen when none does; empty without a screen.
QRect availableAreaAt(const QPoint& point);

// Moves the top-level `window` so that its frame, with its top-left corner
// at `wanted`, lies in the available area of the screen there.
void placeOnScreen(QWidget* window, const QPoint& wanted);

// Where a window of `size` goes beside `frame` in `area`: to the right, else
// to the left, below or above, wherever it fits whole; when it fits nowhere,
// where it covers least of `frame`. Never off the area.
QPoint placeBeside(const QRect& frame, const QSize& size, const QRect& area);

// Moves `window` beside `mainWindow` (see placeBeside), on the screen the main
// window is on.
void moveBeside(QWidget* window, const QWidget* mainWindow);

}  // namespace platform

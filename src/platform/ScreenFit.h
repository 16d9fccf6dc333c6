// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

#include <functional>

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
// Moves the framed top-level `window` so that its frame is at `topLeft`
// where the display has it there already not: the window's own idea of its
// place may be stale, and a move to where it thinks it is would do nothing.
void moveFrameTo(QWidget* window, const QPoint& topLeft);
// Runs `then` once the window manager has framed the top-level `window`,
// being shown (on X11, a moment after it is shown): only then is the size
// of its frame known. A window placed before has its contents where the
// frame was to go, and its title bar above. Elsewhere, nothing is run.
void whenFramed(QWidget* window, std::function<void()> then);
// Where a side window goes beside `frame` in `area`: on the side with room
// for `wanted` (the right first), else the side with more room; `wanted`
// narrowed to the room there and shortened to the area's height, `extra`
// (its frame) added. Its frame's top is `frame`'s, moved into the area.
QRect sideBeside(const QRect& frame, const QSize& wanted, const QSize& extra, const QRect& area);

// Where a window of `size` goes beside `frame` in `area`: to the right, else
// to the left, below or above, wherever it fits whole; when it fits nowhere,
// where it covers least of `frame`. Never off the area.
QPoint placeBeside(const QRect& frame, const QSize& size, const QRect& area);

// Moves `window` beside `mainWindow` (see placeBeside), on the screen the main
// window is on.
void moveBeside(QWidget* window, const QWidget* mainWindow);
// The room a side window of `wanted` width takes beside a main window in
// `area`, its frame (`extra`) included: at most two fifths of the area.
int sideRoom(int wanted, int extra, const QRect& area);

}  // namespace platform

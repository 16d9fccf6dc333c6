// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include <optional>

class QWidget;

namespace platform {

// Where the contents of the shown top-level `window` are on the X11 display,
// as the display has them; nothing elsewhere than X11. The window's own idea
// of its place may lag behind (it learns it from the window manager's
// notices, which may come late or not at all).
std::optional<QPoint> contentsOnDisplay(const QWidget* window);

// Asks the window manager to give the top-level `window` a frame with its
// caption only: no minimise, maximise or close button, no window menu, and
// no resizing; the window can still be moved. Qt's window flags cannot say
// this for X11 (a window without any of those buttons gets all of them), so
// the Motif hints are written directly. Call once the native window exists
// and before it is mapped (from showEvent). Elsewhere than X11 it does
// nothing: the window flags already ask for no buttons there.
void requestCaptionOnlyFrame(QWidget* window);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// The start of a span of `length` placed at `start`, moved into [low, high).
int fitSpan(int start, int length, int low, int high)
{
    if (start + length > high)
        start = high - length;
    return std::max(start, low);
}

}  // namespace

QPoint fitIntoArea(const QRect& frame, const QRect& area)
{
    if (area.isEmpty())
        return frame.topLeft();
    return {fitSpan(frame.left(), frame.width(), area.left(), area.left() + area.width()),
            fitSpan(frame.top(), frame.height(), area.top(), area.top() + area.height())};
}

QRect availableAreaAt(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void placeOnScreen(QWidget* window, const QPoint& wanted)
{
    const QRect frame(wanted, window->frameGeometry().size());
    window->move(fitIntoArea(frame, availableAreaAt(wanted)));
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenFit.h"

#include <array>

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

void moveBeside(QWidget* window, const QWidget* mainWindow)
{
    const QRect frame = mainWindow->frameGeometry();
    // A window not shown yet has no frame: it will get one like the main
    // window's, which must fit on the screen too.
    QSize size = window->frameGeometry().size();
    if (size == window->size())
        size += frame.size() - mainWindow->size();
    window->move(placeBeside(frame, size, availableAreaAt(frame.center())));
}

QPoint placeBeside(const QRect& frame, const QSize& size, const QRect& area)
{
    const std::array<QPoint, 4> candidates{
        QPoint(frame.right() + 1, frame.top()),
        QPoint(frame.left() - size.width(), frame.top()),
        QPoint(frame.left(), frame.bottom() + 1),
        QPoint(frame.left(), frame.top() - size.height()),
    };
    for (const QPoint& candidate : candidates) {
        const QRect placed(candidate, size);
        if (area.isEmpty() || area.contains(placed))
            return candidate;
    }
    // Nowhere whole: on the screen, covering as little of the main window as
    // it can, beside it or past one of its corners.
    const std::array<QPoint, 8> around{
        candidates[0],
        candidates[1],
        candidates[2],
        candidates[3],
        QPoint(frame.right() + 1, frame.bottom() + 1),
        QPoint(frame.left() - size.width(), frame.bottom() + 1),
        QPoint(frame.right() + 1, frame.top() - size.height()),
        QPoint(frame.left() - size.width(), frame.top() - size.height()),
    };
    QPoint best;
    long long leastCovered = -1;
    for (const QPoint& candidate : around) {
        const QPoint fitted = fitIntoArea(QRect(candidate, size), area);
        const QRect covered = QRect(fitted, size).intersected(frame);
        const long long amount = covered.isEmpty() ? 0 : 1LL * covered.width() * covered.height();
        if (leastCovered < 0 || amount < leastCovered) {
            leastCovered = amount;
            best = fitted;
        }
    }
    return best;
}

}  // namespace platform

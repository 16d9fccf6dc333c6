// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenFit.h"

#include "platform/WindowFrame.h"

#include <array>

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
    moveFrameTo(window, fitIntoArea(frame, availableAreaAt(wanted)));
}

namespace {

// Waits for a window's frame: runs its task once the window has one, told
// by the window's own events (moved, painted, activated) and, should those
// not come, a look now and then. The window manager may still move the
// window a moment after framing it (its first placement, late), and the
// window learns where it is only from the window manager's notices: until
// the window has been still for a moment the task runs again after each
// move (a few times at most).
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, std::function<void()> then)
        : QObject(window)
        , window_(window)
        , then_(std::move(then))
    {
        window->installEventFilter(this);
        timer_.setInterval(kEveryMs);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
        watching_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                // Moved: the task again, and the moment of stillness
                // starts again.
                if (stillSince_.isValid() && !running_ && runs_ < kRuns) {
                    again_ = true;
                    stillSince_.restart();
                }
                [[fallthrough]];
            case QEvent::Paint:
            case QEvent::WindowActivate:
                // After the window's own handling of the event.
                QTimer::singleShot(0, this, [this] { look(); });
                break;
            default: break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void look()
    {
        // Framed once the window manager has mapped it too: the frame's size
        // may be told before (asked for when the window is made), and a
        // window manager that maps the window late places it then.
        const QWindow* handle = window_->windowHandle();
        const bool framed = handle && handle->isExposed() && !handle->frameMargins().isNull();
        if (framed && window_->isVisible() && !running_ && (!stillSince_.isValid() || again_)) {
            // Its own moves bring no run of their own.
            again_ = false;
            ++runs_;
            running_ = true;
            then_();
            running_ = false;
            if (!stillSince_.isValid())
                stillSince_.start();
        }
        const bool over
            = stillSince_.isValid() ? stillSince_.elapsed() >= kSettleMs : watching_.elapsed() >= kNoFrameMs;
        if (over || !window_->isVisible()) {
            timer_.stop();
            window_->removeEventFilter(this);
            deleteLater();
        }
    }

    static constexpr int kEveryMs = 50;
    static constexpr int kNoFrameMs = 10000;  // a window manager that has not framed it by then will not
    static constexpr int kSettleMs = 3000;
    QWidget* window_;
    std::function<void()> then_;
    QTimer timer_;
    QElapsedTimer stillSince_;
    QElapsedTimer watching_;
    static constexpr int kRuns = 6;
    int runs_ = 0;
    bool again_ = false;
    bool running_ = false;
};

}  // namespace

namespace {

// Whether the display has the frame of `window` at `topLeft`; nothing when
// it cannot say.
std::optional<bool> frameOnDisplayAt(const QWidget* window, const QPoint& topLeft)
{
    const std::optional<QPoint> contents = contentsOnDisplay(window);
    const QWindow* handle = window->windowHandle();
    if (!contents || !handle)
        return std::nullopt;
    const QMargins margins = handle->frameMargins();
    return *contents - QPoint(margins.left(), margins.top()) == topLeft;
}

void askToMove(QWidget* window, const QPoint& topLeft, int checksLeft)
{
    // Thought to be there already: a step aside first, so that the move is
    // asked for at all.
    if (window->frameGeometry().topLeft() == topLeft)
        window->move(topLeft + QPoint(0, 1));
    window->move(topLeft);
    // A window manager busy placing the window may pass over the request
    // without a word (the window never hears it was not moved): looked at
    // again a moment later, and asked again while nothing else has moved it.
    if (checksLeft <= 0)
        return;
    QTimer::singleShot(250, window, [window, topLeft, checksLeft] {
        if (window->isVisible() && window->frameGeometry().topLeft() == topLeft
            && frameOnDisplayAt(window, topLeft) == false)
            askToMove(window, topLeft, checksLeft - 1);
    });
}

}  // namespace

void moveFrameTo(QWidget* window, const QPoint& topLeft)
{
    const std::optional<bool> there = frameOnDisplayAt(window, topLeft);
    if (!there) {
        window->move(topLeft);
        return;
    }
    if (!*there)
        askToMove(window, topLeft, 4);
}

void whenFramed(QWidget* window, std::function<void()> then)
{
    // Only a display with window managers' frames (X11) places the contents
    // first; the frame comes a moment after the window is shown.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        new FrameWatch(window, std::move(then));
}

QRect sideBeside(const QRect& frame, const QSize& wanted, const QSize& extra, const QRect& area)
{
    const int rightRoom = area.right() - frame.right();
    const int leftRoom = frame.left() - area.left();
    const int width = wanted.width() + extra.width();
    const bool right = rightRoom >= width || rightRoom >= leftRoom;
    const QSize size(std::min(width, right ? rightRoom : leftRoom),
                     std::min(wanted.height() + extra.height(), area.height()));
    const int x = right ? frame.right() + 1 : frame.left() - size.width();
    return {QPoint(x, fitSpan(frame.top(), size.height(), area.top(), area.top() + area.height())), size};
}

int sideRoom(int wanted, int extra, const QRect& area)
{
    return std::min(wanted + extra, area.width() * 2 / 5);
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

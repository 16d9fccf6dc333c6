// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

namespace platform {

// A window owned by the object that made it: deleted with that object, or
// sooner by reset(). A window deleted first by something else (its parent
// window, say) is simply let go.
template <typename Window>
class OwnedWindow {
public:
    OwnedWindow() = default;
    ~OwnedWindow() { reset(); }
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;

    // Takes `window`, deleting the one held before.
    void reset(Window* window = nullptr)
    {
        Window* before = window_.data();
        window_ = window;
        delete before;
    }
    Window* get() const { return window_.data(); }
    Window* operator->() const { return window_.data(); }
    explicit operator bool() const { return !window_.isNull(); }

private:
    QPointer<Window> window_;
};

}  // namespace platform

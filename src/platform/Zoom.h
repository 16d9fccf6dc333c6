// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <vector>

namespace platform {

// The sizes the main window's contents can be shown at, in percent of the
// stated size.
inline constexpr std::array<int, 4> kZoomLevels{100, 125, 150, 200};

// Whether `percent` is one of kZoomLevels.
bool isZoomLevel(int percent);

// A stated length at `percent`, rounded half up.
constexpr int zoomed(int length, int percent)
{
    const int scaled = length * percent + 50;
    return scaled >= 0 ? scaled / 100 : -((-scaled + 99) / 100);
}

// A stated rectangle at `percent`: its left, top, width and height each
// scaled and rounded half up.
QRect zoomed(const QRect& rect, int percent);

// A font at `percent`: its pixel size, or point size, scaled.
QFont zoomed(const QFont& font, int percent);

// The widgets of a window's contents shown larger: remembers each one's
// stated geometry and font, as they are when remember() is called, and
// shows them at a zoom. Only widgets placed by hand are moved (not those a
// layout or a scroll area places); a widget's own font is scaled where it
// set one, and the root's always, which the others inherit.
class ZoomedWidgets {
public:
    void remember(QWidget* root);
    void apply(int percent) const;

private:
    void visit(QWidget* container);

    struct Item {
        QPointer<QWidget> widget;
        QRect geometry;
        bool ownFont = false;
        QFont font;
    };
    std::vector<Item> items_;
};

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ViewZoom.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <vector>

namespace platform {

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
inline QFont zoomed(const QFont& font, int percent)
{
    QFont result = font;
    if (font.pixelSize() > 0)
        result.setPixelSize(zoomed(font.pixelSize(), percent));
    else if (font.pointSizeF() > 0)
        result.setPointSizeF(font.pointSizeF() * percent / 100.0);
    return result;
}

// Shows `window`, laid out by layouts, at the pupil's zoom: its font scaled
// (what it holds grows with it). Nothing changes at 100 percent.
inline void followViewZoom(QWidget* window)
{
    if (viewZoom() != 100)
        window->setFont(zoomed(window->font(), viewZoom()));
}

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "DarkPalette.h"

#include <algorithm>
#include <cmath>

namespace support {

// Supplies a fixed dark palette and a measure of how well two colours can be told apart. The two
// functions share no state, so either can be used alone.
QPalette darkPalette()
{
    const QColor window(49, 54, 59);
    const QColor text(239, 240, 241);
    // This constructor derives a full set of roles from one colour; the calls below then override
    // the named roles in every colour group, the disabled one included.
    QPalette pal(window);
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, QColor(35, 38, 41));
    pal.setColor(QPalette::AlternateBase, window);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, window);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::Highlight, QColor(30, 80, 140));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, window);
    pal.setColor(QPalette::ToolTipText, text);
    pal.setColor(QPalette::PlaceholderText, QColor(160, 164, 168));
    pal.setColor(QPalette::Link, QColor(120, 180, 255));
    return pal;
}

double contrastRatio(const QColor& a, const QColor& b)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto luminance = [&channel](const QColor& c) {
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the argument order does not matter: black and white give
    // 1.05 / 0.05 = 21 either way.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace support

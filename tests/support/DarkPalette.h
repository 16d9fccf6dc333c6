// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace support {

// A dark colour scheme of the usual kind: light text on dark grey, a dark
// blue selection; every pair of its own roles reads at WCAG AA.
QPalette darkPalette();

// The WCAG 2 contrast ratio of two colours (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace support

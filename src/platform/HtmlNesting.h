// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace platform {

// How deeply the elements of an HTML text nest, how deeply its tables do and
// how many table cells it has, as a browser would build them: void elements (br, img, ...) and
// self-closed tags add no depth, a closing tag also closes the elements left
// open inside it, and a new p, li, dt, dd, tr, td or th closes the one it
// follows. Scanning stops once any count passes its limit.
struct HtmlNesting {
    int elements = 0;
    int tables = 0;
    int cells = 0;
};

struct HtmlLimits {
    int elements = 0;
    int tables = 0;
    int cells = 0;
};

HtmlNesting htmlNesting(QStringView html, const HtmlLimits& limits);

// Whether the counts stay within the limits.
bool withinLimits(const HtmlNesting& nesting, const HtmlLimits& limits);

}  // namespace platform

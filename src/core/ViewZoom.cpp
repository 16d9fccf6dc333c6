// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom the pupil chose, in the core library that the program and its
// modules share.
#include "core/ViewZoom.h"

#include <algorithm>

namespace platform {

namespace {

int& chosenZoom()
{
    static int percent = 100;
    return percent;
}

}  // namespace

bool isZoomLevel(int percent)
{
    return std::find(kZoomLevels.begin(), kZoomLevels.end(), percent) != kZoomLevels.end();
}

int viewZoom()
{
    return chosenZoom();
}

void setViewZoom(int percent)
{
    if (isZoomLevel(percent))
        chosenZoom() = percent;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// Geometry of the work page, in pixels at 96 dpi. Positions are relative to
// the band that holds the control.
namespace workpage::layout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kPageWidth = 434;
inline constexpr int kPageHeight = 506;
inline constexpr int kTopBandHeight = 164;

inline constexpr Rect kLabel1{130, 13, 79, 16};
inline constexpr Rect kLabel2{147, 59, 61, 16};
inline constexpr Rect kLabel3{159, 103, 49, 16};
inline constexpr Rect kShape2{187, 24, 31, 37};
inline constexpr Rect kEmr1{194, 75, 17, 24};
inline constexpr Rect kLblShowAnswer{217, 130, 102, 16};

inline constexpr int kCellWidth = 17;
inline constexpr int kCellHeight = 24;
inline constexpr int kMultiplicandTop = 31;
// Index 0 is unused so that the array reads like the cell names: [1] is Emd1.
inline constexpr std::array<int, 5> kMultiplicandLeft{0, 194, 174, 153, 133};
inline constexpr int kProductTop = 128;
inline constexpr std::array<int, 11> kProductLeft{0, 193, 173, 152, 132, 111, 91, 70, 50, 29, 9};
inline constexpr int kTensTop = 118;
inline constexpr int kTensWidth = 5;
inline constexpr int kTensHeight = 11;
inline constexpr std::array<int, 9> kTensLeft{0, 194, 174, 153, 134, 113, 92, 71, 52};

// The marker rings a multiplicand cell from 7 pixels to its left.
inline constexpr int kMarkerOffset = 7;

// Lower band: the advice pane, the splitter and the rule pane, one below the other.
inline constexpr int kAdviceDesignHeight = 67;
inline constexpr int kAdviceShownHeight = 89;
inline constexpr int kSplitterHeight = 7;
inline constexpr int kRuleMinimumHeight = 20;
inline constexpr int kAdviceSnapHeight = 20;

}  // namespace workpage::layout

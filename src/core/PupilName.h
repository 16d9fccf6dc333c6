// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <QString>

#include <vector>

namespace records {

// The characters of a name as a reader counts them (grapheme clusters).
inline constexpr int kMaxPupilNameLength = 40;
// The UTF-16 code units a name may take to spell them: room for 40
// characters of several code points each (emoji, letters with accents).
inline constexpr int kMaxPupilNameUnits = 400;

// The rules below are also the class server's checks of the names
// computers write (written into its schema from these same tables), so
// that the server takes every name the program takes.

// A range of code points, both ends included.
struct CodePoints {
    char32_t first;
    char32_t last;
};
// Code points that are no character of their own to a reader: combining
// marks, joiners, variation selectors and emoji skin tones. A name has at
// most kMaxPupilNameLength code points besides these, and at most
// kMaxPupilNameCodePoints in all.
ZEMBRISK_CORE_EXPORT const std::vector<CodePoints>& uncountedCodePoints();
inline constexpr int kMaxPupilNameCodePoints = 400;
// Code points no name holds: control characters, line and paragraph
// separators, direction overrides and isolates, the byte-order mark, the
// zero-width space and the other invisible format characters (the joiners
// and direction marks aside).
ZEMBRISK_CORE_EXPORT const std::vector<CodePoints>& refusedCodePoints();

// The name as it is kept: spaces trimmed at both ends and runs of white
// space made one space.
ZEMBRISK_CORE_EXPORT QString normalPupilName(const QString& name);

// Code points a name's key leaves out: the joiners, direction marks and
// variation selectors that change nothing a reader tells apart.
ZEMBRISK_CORE_EXPORT const std::vector<CodePoints>& keyIgnoredCodePoints();

// The key that tells pupils apart: two names of one key are one pupil,
// whatever their case, width (full-width letters) or invisible joiners and
// variation selectors. Compatibility forms are made plain (NFKC), letters
// lowercase (a final sigma as any other), then made plain again. A class
// server keeps the same key, by the same steps in SQL.
ZEMBRISK_CORE_EXPORT QString pupilNameKey(const QString& name);

// Why `name` (already normal) cannot name a pupil, or an empty text when it
// can. A name is 1 to 40 characters (as a reader sees them) without control
// characters or format characters other than joiners and direction marks, and does not
// begin with = + - or @, which a spreadsheet opening an exported file would
// take for the start of a formula.
ZEMBRISK_CORE_EXPORT QString whyNameIsRefused(const QString& name);

}  // namespace records

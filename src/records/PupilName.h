// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <QString>

namespace records {

// The characters of a name as a reader counts them (grapheme clusters).
inline constexpr int kMaxPupilNameLength = 40;
// The UTF-16 code units a name may take to spell them: room for 40
// characters of several code points each (emoji, letters with accents).
inline constexpr int kMaxPupilNameUnits = 400;

// The name as it is kept: spaces trimmed at both ends and runs of white
// space made one space.
ZEMBRISK_CORE_EXPORT QString normalPupilName(const QString& name);

// Why `name` (already normal) cannot name a pupil, or an empty text when it
// can. A name is 1 to 40 characters (as a reader sees them) without control
// characters or format characters other than joiners and direction marks, and does not
// begin with = + - or @, which a spreadsheet opening an exported file would
// take for the start of a formula.
ZEMBRISK_CORE_EXPORT QString whyNameIsRefused(const QString& name);

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace records {

inline constexpr int kMaxPupilNameLength = 40;

// The name as it is kept: spaces trimmed at both ends and runs of white
// space made one space.
QString NormalPupilName(const QString& name);

// Why `name` (already normal) cannot name a pupil, or an empty text when it
// can. A name is 1 to 40 characters without control characters, and does not
// begin with = + - or @, which a spreadsheet opening an exported file would
// take for the start of a formula.
QString PupilNameProblem(const QString& name);

}  // namespace records

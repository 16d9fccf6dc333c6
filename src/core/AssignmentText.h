// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "teaching/Assignment.h"

#include <QString>

namespace practice {

// An assignment as the pupil and the teacher read it: "From your teacher:
// Lesson 5, by Friday 18 December", the day in the interface language.
ZEMBRISK_CORE_EXPORT QString assignmentLine(const Assignment& assignment);
// The work alone: "Lesson 5, by Friday 18 December".
ZEMBRISK_CORE_EXPORT QString assignmentWork(const Assignment& assignment);
// As the teacher reads it, with whom it is for: "Lesson 5, by Friday 18
// December, for Ada and Ben" ("for the whole class").
ZEMBRISK_CORE_EXPORT QString assignmentForWhom(const Assignment& assignment);
// How far a try got: "worked 5 of 8".
ZEMBRISK_CORE_EXPORT QString triedText(const Assignment::Try& tried);

}  // namespace practice

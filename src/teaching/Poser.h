// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "teaching/ProblemGenerator.h"

namespace workpage {
class MainFormModel;
}

namespace practice {

// Poses `problem` on the work page the way a pupil types it: the page is
// cleared (a half-written problem is dropped), then each multiplicand digit
// and the multiplier go into their cells through the same calls as typing,
// so every handler, advice line, marker and carried ten follows as for a
// problem typed by hand. The cursor ends in the product's units cell.
ZEMBRISK_CORE_EXPORT void poseProblem(workpage::MainFormModel& page, const TypedProblem& problem);

// The problem on the page: the shown multiplicand cells and the multiplier;
// an empty multiplicand when the problem is not complete.
ZEMBRISK_CORE_EXPORT TypedProblem problemOnPage(const workpage::MainFormModel& page);

}  // namespace practice

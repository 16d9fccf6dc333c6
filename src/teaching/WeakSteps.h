// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "rules/Problem.h"
#include "rules/Steps.h"
#include "teaching/ProblemGenerator.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace practice {

// "Your weak steps" is a lesson of this many problems.
inline constexpr int kWeakStepProblems = 8;

// One cell of the mastery map: a multiplier and a kind of step.
struct StepCell {
    int multiplier = 0;
    rules::TNumberPosition kind = rules::TNumberPosition::firstNumber;

    friend bool operator==(const StepCell&, const StepCell&) = default;
};

// What the records know of one cell: the first digits written there, how
// many were right, when the last was written, and the slips behind the
// wrong ones.
struct CellFigures {
    int right = 0;
    int count = 0;
    std::int64_t lastMs = 0;  // milliseconds since 1970; 0 for never
    std::map<rules::Slip, int> slips;
};

// One first digit as the records keep it (not one typed with the answer
// shown, which says nothing of what the pupil knows).
struct FirstDigit {
    StepCell cell;
    bool right = false;
    std::int64_t atMs = 0;
};

// A pupil's figures for every cell: cells[multiplier][kind], kind in the
// order of TNumberPosition; and every first digit, oldest first, which
// knowledge tracing reads.
struct ZEMBRISK_CORE_EXPORT StepFigures {
    std::array<std::array<CellFigures, 4>, 10> cells;
    std::vector<FirstDigit> firstDigits;

    const CellFigures& at(StepCell cell) const;
    CellFigures& at(StepCell cell);
    // Whether any first digit is recorded at all.
    bool any() const;
};

// The cells a problem exercises, one for each product digit, from the units.
ZEMBRISK_CORE_EXPORT std::vector<StepCell> cellsOf(const TypedProblem& problem);

// A problem drawn at random that exercises the cell (a multiplicand of a
// length the cell's kind allows); none for a cell no problem has.
ZEMBRISK_CORE_EXPORT std::optional<TypedProblem> problemExercising(ProblemGenerator& random, StepCell cell);

// The cells the numbered lessons exercise, by multiplier then kind.
ZEMBRISK_CORE_EXPORT const std::vector<StepCell>& lessonCells();

// The problems of "Your weak steps", from the pupil's figures and a seed
// alone. A cell counts once 3 first digits are recorded in it. The first
// problem exercises the counted cell with the lowest share right (ties: more
// wrong, then the lower multiplier); the others go to the counted cells
// below 90%, weakest first, except one problem in four, which reviews a
// mastered cell (least recently practised first). Only when no counted cell
// is below 90% are the lessons' cells with fewer than 3 first digits tried.
// Each problem is shaped by the slip found most often in its cell (or, when
// the cell has none, in all of them): carried tens of 2 and 1 for a
// forgotten carried ten, an odd digit for a missed "add five", an odd
// neighbor for a wrong half, a two-digit result for a tens digit written;
// otherwise the step takes carried tens where the rule has them. No problem
// repeats.
ZEMBRISK_CORE_EXPORT std::vector<TypedProblem> weakStepProblems(const StepFigures& figures, std::uint32_t seed);

}  // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "teaching/KnowledgeTracing.h"
#include "teaching/ProblemGenerator.h"
#include "teaching/WeakSteps.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

// Work a teacher sets for the whole class or some pupils: a numbered
// lesson, the pupil's weak steps, or a set of problems of the teacher's
// choosing, with the day it is due if there is one.
struct Assignment {
    enum class Kind { Lesson, WeakSteps, Custom };

    std::int64_t id = 0;
    Kind kind = Kind::Lesson;
    int lesson = 0;  // for a lesson
    Difficulty custom;  // for a set of problems: the multipliers and digits
    int problems = 8;  // for a set of problems
    std::string dueDay;  // "2026-12-18"; empty when there is no such day
    bool wholeClass = true;
    std::vector<std::string> pupils;  // when not the whole class
    std::vector<std::string> doneBy;
    // Pupils who came to its end with problems skipped, and the most
    // problems they worked in one go of those posed; not those who did it
    // since.
    struct Try {
        int worked = 0;
        int posed = 0;
    };
    struct PupilTry {
        std::string pupil;
        Try tried;
    };
    std::vector<PupilTry> triedBy;
};

// The lesson under way when it is an assignment (its number is not a lesson's).
inline constexpr int kAssignment = -2;
// The largest set of problems a teacher may assign.
inline constexpr int kMostAssignedProblems = 40;

// Whether the assignment is set for the pupil and not yet done by them.
ZEMBRISK_CORE_EXPORT bool isOpenFor(const Assignment& assignment, std::string_view pupil);

// The problems of the assignment: a lesson's, the weak steps' from
// `figures` as they are at `nowMs`, by the class's `parameters` (nothing
// without figures), or the set asked
// for (1 to kMostAssignedProblems, none repeated where the set allows).
ZEMBRISK_CORE_EXPORT std::vector<TypedProblem> assignmentProblems(const Assignment& assignment,
                                                                  ProblemGenerator& generator,
                                                                  const StepFigures* figures, std::int64_t nowMs = 0,
                                                                  const ClassParameters& parameters = {});

// How an assignment's kind is kept in the records, and read back.
ZEMBRISK_CORE_EXPORT std::string_view assignmentKindName(Assignment::Kind kind);
ZEMBRISK_CORE_EXPORT bool assignmentKindOf(std::string_view name, Assignment::Kind& kind);

}  // namespace practice

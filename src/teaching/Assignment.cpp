// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Assignment.h"

#include "teaching/KnowledgeTracing.h"

#include "teaching/Lessons.h"

#include <algorithm>

namespace practice {

bool isOpenFor(const Assignment& assignment, std::string_view pupil)
{
    const auto has = [pupil](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), pupil) != names.end();
    };
    // Having done it outweighs both ways of being set it, and `pupils` does not matter when the
    // whole class is meant. Names must match exactly.
    return (assignment.wholeClass || has(assignment.pupils)) && !has(assignment.doneBy);
}

std::vector<TypedProblem> assignmentProblems(const Assignment& assignment, ProblemGenerator& generator,
                                             const StepFigures* figures, std::int64_t nowMs,
                                             const ClassParameters& parameters)
{
    // Only a custom set goes on past the switch; the other kinds return their problems from here.
    switch (assignment.kind) {
    case Assignment::Kind::Lesson: return lessonProblems(lessonByNumber(assignment.lesson), generator);
    case Assignment::Kind::WeakSteps:
        return figures
            ? weakStepsByEstimate(*figures, nowMs, static_cast<std::uint32_t>(generator.below(1 << 30)), parameters)
            : std::vector<TypedProblem>{};
    case Assignment::Kind::Custom: break;
    }
    std::vector<TypedProblem> problems;
    if (assignment.custom.multipliers.empty())
        return problems;
    // A count out of range is brought to the nearest end: 0 gives 1 problem, 100 gives 40.
    const int count = std::clamp(assignment.problems, 1, kMostAssignedProblems);
    TypedProblem previous;
    for (int n = 0; n < count; ++n) {
        // A different problem where the set has enough of them.
        TypedProblem next = generator.next(assignment.custom, previous);
        // The limit on redraws ends the search when the set is too small: with 3 different
        // problems and a count of 8, the fourth draw uses up its 50 attempts and a repeat is kept.
        // Each redraw passes the last problem kept, not the one just rejected.
        for (int attempt = 0; attempt < 50 && std::find(problems.begin(), problems.end(), next) != problems.end();
             ++attempt)
            next = generator.next(assignment.custom, previous);
        problems.push_back(next);
        previous = next;
    }
    return problems;
}

std::string_view assignmentKindName(Assignment::Kind kind)
{
    switch (kind) {
    case Assignment::Kind::Lesson: return "lesson";
    case Assignment::Kind::WeakSteps: return "weak";
    case Assignment::Kind::Custom: return "custom";
    }
    // Reached only by a value outside the enumeration.
    return "lesson";
}

bool assignmentKindOf(std::string_view name, Assignment::Kind& kind)
{
    // Comparing against assignmentKindName() keeps reading and writing in step, but a new kind
    // must be added to this list too or its name will not be read back.
    for (Assignment::Kind known : {Assignment::Kind::Lesson, Assignment::Kind::WeakSteps, Assignment::Kind::Custom}) {
        if (assignmentKindName(known) == name) {
            kind = known;
            return true;
        }
    }
    // `kind` keeps the caller's value when the name is unknown.
    return false;
}

}  // namespace practice

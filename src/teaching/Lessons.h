// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "teaching/ProblemGenerator.h"

#include <string>
#include <vector>

namespace practice {

inline constexpr int kProblemsPerLesson = 8;

struct Lesson {
    int number = 0;  // from 1
    std::string title;  // in English, see lessonTitle
    Difficulty difficulty;
};

// The path through the method: the easy rules first, then each harder rule
// with a lesson of its own, then inner zeros, carried tens of two and mixed
// review.
ZEMBRISK_CORE_EXPORT const std::vector<Lesson>& lessons();

// The lesson's title in the pupil's language.
ZEMBRISK_CORE_EXPORT std::string lessonTitle(const Lesson& lesson);

// Lesson `number` (from 1); the first lesson for a number outside the path.
ZEMBRISK_CORE_EXPORT const Lesson& lessonByNumber(int number);

// The problems of one lesson, drawn from its difficulty, no two the same.
ZEMBRISK_CORE_EXPORT std::vector<TypedProblem> lessonProblems(const Lesson& lesson, ProblemGenerator& generator);

}  // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/ProblemGenerator.h"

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
const std::vector<Lesson>& lessons();

// The lesson's title in the pupil's language.
std::string lessonTitle(const Lesson& lesson);

// Lesson `number` (from 1); the first lesson for a number outside the path.
const Lesson& lessonByNumber(int number);

// The problems of one lesson, drawn from its difficulty, no two the same.
std::vector<TypedProblem> lessonProblems(const Lesson& lesson, ProblemGenerator& generator);

}  // namespace practice

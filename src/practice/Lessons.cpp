// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Lessons.h"

namespace practice {

// Holds the fixed path of lessons and draws the problems for one of them. The table is built once,
// at the first call, and LessonNumber() finds a lesson by its place in it, so an entry's number
// has to be its index plus one.
const std::vector<Lesson>& Lessons()
{
    static const std::vector<Lesson> lessons = {
        {1, "Zero and one", {{0, 1}, 1, 3}},
        {2, "Two: double each digit", {{2}, 1, 3}},
        {3, "Five: odd or even", {{5}, 2, 3, true}},
        {4, "Six: the number and half the neighbor", {{6}, 2, 3, true}},
        {5, "Seven: double it and half the neighbor", {{7}, 2, 3, true}},
        {6, "Nine: from ten, then from nine", {{9}, 2, 4}},
        {7, "Eight: from nine and double", {{8}, 2, 4}},
        {8, "Four: from nine and half the neighbor", {{4}, 2, 4, true}},
        {9, "Three: the longest rule", {{3}, 2, 4, true}},
        {10, "Zeros inside the number", {{2, 3, 4, 6, 7, 8, 9}, 3, 4, false, true}},
        {11, "Carrying two tens", {{3, 7, 8}, 2, 4, false, false, true}},
        {12, "Mixed review", {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 4}},
    };
    return lessons;
}

const Lesson& LessonNumber(int number)
{
    const std::vector<Lesson>& lessons = Lessons();
    // Number 1 is index 0 and number 12 is index 11. A number such as 0 or 13 gives the first
    // lesson.
    if (number < 1 || number > static_cast<int>(lessons.size()))
        return lessons.front();
    return lessons[static_cast<std::size_t>(number - 1)];
}

std::vector<Problem> LessonProblems(const Lesson& lesson, ProblemGenerator& generator)
{
    std::vector<Problem> problems;
    Problem previous;
    for (int n = 0; n < kProblemsPerLesson; ++n) {
        // The generator is handed the problem drawn just before, or a default one at the first
        // draw.
        previous = generator.Next(lesson.difficulty, previous);
        problems.push_back(previous);
    }
    return problems;
}

}  // namespace practice

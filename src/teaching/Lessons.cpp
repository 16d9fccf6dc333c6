// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Lessons.h"

#include "rules/Translation.h"

#include <algorithm>

namespace practice {

// Holds the fixed table of lessons and draws the problems of a lesson from its difficulty. The
// table is built on the first call and then shared, so the references handed out stay good while
// the program runs. Lookup takes the entry at number - 1, so the entries must stand in the order
// of their numbers, without gaps.
const std::vector<Lesson>& lessons()
{
    // The inner braces fill Difficulty in order: multipliers, fewest and most digits, then
    // oddDigit, innerZero and carryTwo. Lesson 11 thus asks for 3, 7 or 8 with two to four digits
    // and a carried two; flags left out stay false.
    static const std::vector<Lesson> lessons = {
        {1, ZK_TRANSLATABLE("practice", "Zero and one"), {{0, 1}, 1, 3}},
        {2, ZK_TRANSLATABLE("practice", "Two: double each digit"), {{2}, 1, 3}},
        {3, ZK_TRANSLATABLE("practice", "Five: odd or even"), {{5}, 2, 3, true}},
        {4, ZK_TRANSLATABLE("practice", "Six: the number and half the neighbor"), {{6}, 2, 3, true}},
        {5, ZK_TRANSLATABLE("practice", "Seven: double it and half the neighbor"), {{7}, 2, 3, true}},
        {6, ZK_TRANSLATABLE("practice", "Nine: from ten, then from nine"), {{9}, 2, 4}},
        {7, ZK_TRANSLATABLE("practice", "Eight: from nine and double"), {{8}, 2, 4}},
        {8, ZK_TRANSLATABLE("practice", "Four: from nine and half the neighbor"), {{4}, 2, 4, true}},
        {9, ZK_TRANSLATABLE("practice", "Three: the longest rule"), {{3}, 2, 4, true}},
        {10, ZK_TRANSLATABLE("practice", "Zeros inside the number"), {{2, 3, 4, 6, 7, 8, 9}, 3, 4, false, true}},
        {11, ZK_TRANSLATABLE("practice", "Carrying two tens"), {{3, 7, 8}, 2, 4, false, false, true}},
        {12, ZK_TRANSLATABLE("practice", "Mixed review"), {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 4}},
    };
    return lessons;
}

std::string lessonTitle(const Lesson& lesson)
{
    return rules::translated("practice", lesson.title);
}

const Lesson& lessonByNumber(int number)
{
    const std::vector<Lesson>& all = lessons();
    if (number < 1 || number > static_cast<int>(all.size()))
        return all.front();
    return all[static_cast<std::size_t>(number - 1)];
}

std::vector<TypedProblem> lessonProblems(const Lesson& lesson, ProblemGenerator& generator)
{
    // Every lesson's difficulty holds far more problems than a lesson asks
    // for; the bound only guards against a table changed to hold too few.
    constexpr int kTriesPerProblem = 200;
    std::vector<TypedProblem> problems;
    TypedProblem previous;
    for (int n = 0; n < kProblemsPerLesson; ++n) {
        TypedProblem next = generator.next(lesson.difficulty, previous);
        // The generator itself avoids only the previous problem, so older repeats are looked for
        // here. The first draw counts as a try, which leaves at most 199 redraws.
        for (int tries = 1;
             tries < kTriesPerProblem && std::find(problems.begin(), problems.end(), next) != problems.end(); ++tries)
            next = generator.next(lesson.difficulty, previous);
        problems.push_back(next);
        previous = next;
    }
    return problems;
}

}  // namespace practice

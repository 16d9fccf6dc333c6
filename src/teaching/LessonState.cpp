// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/LessonState.h"

#include "teaching/Lessons.h"

#include <algorithm>

namespace practice {

namespace {

// Keeps the done and passed lessons as sorted lists and picks the lesson to go on with. Marks go
// in through apply, which inserts each number at its sorted place unless it is already there. The
// lookups are binary searches, so a list filled by other means has to be ascending too.
bool holds(const std::vector<int>& lessons, int lesson)
{
    return std::binary_search(lessons.begin(), lessons.end(), lesson);
}

void insert(std::vector<int>& lessons, int lesson)
{
    const auto at = std::lower_bound(lessons.begin(), lessons.end(), lesson);
    if (at == lessons.end() || *at != lesson)
        lessons.insert(at, lesson);
}

}  // namespace

bool LessonState::isDone(int lesson) const
{
    return holds(done, lesson);
}

bool LessonState::isPassed(int lesson) const
{
    return holds(passed, lesson);
}

int LessonState::currentLesson() const
{
    return current > 0 ? current : 1;
}

// A pass also enters the lesson in done, so the caller need not mark both. Only Started moves
// current.
void LessonState::apply(int lesson, LessonMark mark)
{
    switch (mark) {
    case LessonMark::Started: current = lesson; break;
    case LessonMark::Done: insert(done, lesson); break;
    case LessonMark::Passed:
        insert(done, lesson);
        insert(passed, lesson);
        break;
    }
}

bool lessonPassed(int cleanProblems)
{
    return cleanProblems >= kProblemsToPass;
}

int suggestedLesson(const LessonState& state)
{
    const int last = static_cast<int>(lessons().size());
    if (state.current >= 1 && state.current <= last && !state.isPassed(state.current))
        return state.current;
    // A current lesson outside the table counts as none started. When the last lesson is current
    // and passed, from lies beyond the table, the first loop does nothing and the second looks for
    // gaps from 1.
    const int from = state.current >= 1 && state.current <= last ? state.current + 1 : 1;
    for (int lesson = from; lesson <= last; ++lesson) {
        if (!state.isPassed(lesson))
            return lesson;
    }
    for (int lesson = 1; lesson <= last; ++lesson) {
        if (!state.isPassed(lesson))
            return lesson;
    }
    return last;
}

}  // namespace practice

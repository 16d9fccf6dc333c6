// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "teaching/Assignment.h"
#include "teaching/KnowledgeTracing.h"
#include "teaching/WeakSteps.h"

#include <optional>

#include <vector>

namespace practice {

// A lesson is passed when this many of its problems were solved with no
// wrong digit and without Show Answer.
inline constexpr int kProblemsToPass = 6;

// The lesson under way when it is "Your weak steps", which has no number.
inline constexpr int kWeakSteps = -1;

// What is kept of a lesson: started (each time), done (its summary was
// reached), passed (done well enough to go on).
enum class LessonMark { Started, Done, Passed };

// Where one pupil (or the computer, without a pupil) stands in the lessons.
struct ZEMBRISK_CORE_EXPORT LessonState {
    std::vector<int> done;  // ascending, no repeats
    std::vector<int> passed;  // ascending, no repeats
    // The numbered lesson most recently started, finished or not; 0 for none.
    int current = 0;

    bool isDone(int lesson) const;
    bool isPassed(int lesson) const;
    // The lesson whose level practice is at: the current one, the first when
    // none was started.
    int currentLesson() const;
    // The state with `mark` of `lesson` added.
    void apply(int lesson, LessonMark mark);
};

ZEMBRISK_CORE_EXPORT bool lessonPassed(int cleanProblems);

// The lesson to go on with: the current lesson again when it is not passed,
// otherwise the lowest-numbered lesson above it not yet passed; when there
// is none above, the lowest-numbered lesson not yet passed, or the last
// lesson when every one is. With no lesson started, the lowest-numbered
// lesson not yet passed.
ZEMBRISK_CORE_EXPORT int suggestedLesson(const LessonState& state);

// Where the lesson state is kept and read: the chosen pupil's records, or
// the computer's settings without a pupil.
class ZEMBRISK_CORE_EXPORT LessonBook {
public:
    virtual ~LessonBook() = default;
    virtual LessonState lessonState() = 0;
    virtual void markLesson(int lesson, LessonMark mark) = 0;
    // The figures "Your weak steps" is chosen from; nothing where there are
    // no records (the computer's own book) or they cannot be read.
    virtual std::optional<StepFigures> stepFigures() { return std::nullopt; }
    // Knowledge tracing's parameters for the pupil's class; the defaults
    // without one.
    virtual ClassParameters tracingParameters() { return {}; }
    // The teacher's assignments open for the pupil, oldest first; none
    // without a class server.
    virtual std::vector<Assignment> openAssignments() { return {}; }
    // The pupil finished the assignment.
    virtual void markAssignmentDone(std::int64_t assignment) { (void)assignment; }
    // The pupil came to the end of the assignment with some of its
    // problems skipped: it stays open.
    virtual void markAssignmentTried(std::int64_t assignment, const Assignment::Try& tried)
    {
        (void)assignment;
        (void)tried;
    }
};

}  // namespace practice

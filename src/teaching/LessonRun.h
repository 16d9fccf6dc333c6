// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "teaching/ProblemGenerator.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace practice {

// How the problems of a lesson (or of the teacher's work) went so far.
struct LessonTally {
    int problems = 0;  // in the lesson
    // Worked: a product digit was typed with the answer hidden, or the
    // product was typed to the end. Skipped: passed over without that.
    int worked = 0;
    int skipped = 0;
    int rightFirstTime = 0;  // solved with no wrong digit and the answer hidden
    int wrongDigits = 0;
    int answerShown = 0;  // problems whose answer was shown

    // Done when every problem was worked.
    bool done() const { return worked == problems; }
};

// What the end of a lesson means: not done (a problem skipped), done, or
// passed (a numbered lesson done well enough to go on).
enum class LessonOutcome { NotDone, Done, Passed };

// One lesson under way: the problems posed in turn and how each went. Knows
// nothing of windows; the practice session tells it what the pupil does and
// shows what it decides.
class ZEMBRISK_CORE_EXPORT LessonRun {
public:
    // `lesson` is a lesson's number, kWeakSteps or kAssignment.
    LessonRun(int lesson, std::vector<TypedProblem> problems, std::int64_t assignment = 0);

    int lesson() const { return lesson_; }
    std::int64_t assignment() const { return assignment_; }
    // The problem on the page, counted from 1; 0 before the first.
    int position() const { return static_cast<int>(next_); }
    int size() const { return static_cast<int>(problems_.size()); }

    // The next problem, the one on the page counted as worked or skipped;
    // nothing after the last, which ends the lesson.
    std::optional<TypedProblem> next();
    // The problems posed so far.
    std::vector<TypedProblem> posed() const;
    // The problems not posed yet, chosen again (as many as there are left:
    // any beyond them are ignored, any missing stay as they were).
    void chooseRest(const std::vector<TypedProblem>& rest);
    bool finished() const { return finished_; }

    // What the pupil does on the problem on the page.
    void digitTyped(bool right);
    void answerShown();
    void solved();

    const LessonTally& tally() const { return tally_; }
    // Only once the lesson is finished.
    LessonOutcome outcome() const;

private:
    void settle();

    int lesson_;
    std::int64_t assignment_;
    std::vector<TypedProblem> problems_;
    std::size_t next_ = 0;
    bool finished_ = false;
    LessonTally tally_;
    // The problem on the page.
    bool typedHidden_ = false;  // a digit typed while the answer was hidden
    bool wrong_ = false;
    bool shown_ = false;
    bool solved_ = false;
};

}  // namespace practice

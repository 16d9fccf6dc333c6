// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Recorder.h"

#include "rules/Steps.h"
#include "teaching/LessonState.h"
#include "teaching/Poser.h"

#include <algorithm>
#include <utility>

namespace records {

// The page keeps a pointer to this object and is used again in the destructor, so it must outlive
// the recorder. `now` and `lesson` are called without a check and must be set; `sink` and
// `activity` may be empty.
Recorder::Recorder(workpage::MainFormModel& page, Hooks hooks)
    : page_(page)
    , hooks_(std::move(hooks))
{
    page_.addListener(this);
}

// Nothing is ended here: a problem under way reaches `sink` only if finish() was called before.
Recorder::~Recorder()
{
    page_.removeListener(this);
}

void Recorder::finish()
{
    end(false);
}

bool Recorder::solvedProblemShown(const practice::TypedProblem& problem) const
{
    // An empty `solved_` differs from every problem, so this also covers the case that none was
    // solved.
    if (solved_ != problem)
        return false;
    const auto& cells = page_.controls().ep;  // [1] .. [10]
    // One product cell with text is enough; slot 0 is skipped because the cells are numbered from
    // 1.
    return std::any_of(cells.begin() + 1, cells.end(),
                       [this](workpage::ControlId cell) { return !page_.form().text(cell).empty(); });
}

void Recorder::productCellEntered(int)
{
    const practice::TypedProblem problem = practice::problemOnPage(page_);
    // Without a multiplicand nothing starts, and a problem under way stays open.
    if (problem.multiplicand.empty())
        return;
    if (solvedProblemShown(problem))
        return;
    // Either another problem is on the page or the product was emptied, so the same problem may
    // now be recorded anew.
    solved_.reset();
    // end() empties `current_`, which lets the block below start the new problem in the same call.
    if (current_ && (current_->multiplicand != problem.multiplicand || current_->multiplier != problem.multiplier))
        end(false);
    if (!current_) {
        ProblemRecord record;
        record.multiplicand = problem.multiplicand;
        record.multiplier = problem.multiplier;
        record.startedMs = hooks_.now();
        const int lesson = hooks_.lesson();
        // A negative value from the hook is kept as 0; `practice` then tells which practice it
        // was.
        record.lesson = std::max(lesson, 0);
        if (lesson == practice::kWeakSteps)
            record.practice = "weak";
        else if (lesson == practice::kAssignment)
            record.practice = "assignment";
        // Set before tell(), which stays silent while no problem is under way.
        current_ = std::move(record);
        tell(ActivityKind::Started);
    }
    noteShowAnswer();
}

void Recorder::productDigitChecked(int k, char typed, bool right)
{
    // A digit is only checked in a cell that was entered, so a problem is
    // under way; after a solved problem it is a new attempt at the same one.
    if (!current_)
        productCellEntered(k);
    // Still nothing when the page holds no problem or the solved one is being edited; the digit is
    // then not recorded.
    if (!current_)
        return;
    ProblemRecord& problem = *current_;
    const int d = problem.multiplier;
    const rules::StepInputs step = rules::inputsAt(problem.multiplicand, d, k);

    DigitRecord digit;
    digit.position = k;
    digit.kind = kKindNames[static_cast<int>(step.kind)];
    digit.typed = typed - '0';
    digit.expected = rules::ExpectedDigit(page_.problem().Answer, k) - '0';
    digit.right = right;
    // Must run before the digit is added below, or it would find itself. Typing 3 and then 4 at
    // position 2 gives true for the 3 and false for the 4.
    digit.firstTry = std::none_of(problem.digits.begin(), problem.digits.end(),
                                  [k](const DigitRecord& earlier) { return earlier.position == k; });
    if (!right)
        digit.slip = rules::slipId(rules::slipOfDigit(problem.multiplicand, d, k, digit.typed));
    digit.timeMs = hooks_.now();
    problem.digits.push_back(std::move(digit));
    noteShowAnswer();
    tell(right ? ActivityKind::Right : ActivityKind::Wrong, k);
}

void Recorder::showAnswerSwitchedOn()
{
    noteShowAnswer();
    if (current_)
        tell(ActivityKind::AnswerShown);
}

void Recorder::tell(ActivityKind kind, int position)
{
    if (hooks_.activity && current_)
        hooks_.activity(Activity{kind, current_->multiplicand, current_->multiplier, position});
}

void Recorder::problemSolved()
{
    if (!current_)
        return;  // solved before; its product was only edited since
    // Copied before end(true), which empties `current_`; tell() needs it too.
    solved_ = practice::TypedProblem{current_->multiplicand, current_->multiplier};
    tell(ActivityKind::Solved);
    end(true);
}

void Recorder::pageCleared()
{
    solved_.reset();
    end(false);
}

void Recorder::noteShowAnswer()
{
    // The mark is only ever set, so switching Show Answer off again does not clear it.
    if (current_ && page_.form().isChecked(page_.controls().mnuShowAnswer))
        current_->answerShown = true;
}

void Recorder::end(bool solved)
{
    if (!current_)
        return;
    noteShowAnswer();
    ProblemRecord record = std::move(*current_);
    // Moving the record out leaves the optional engaged, so it is reset explicitly. This happens
    // before `sink` runs, so a sink that asks problemUnderWay() gets false.
    current_.reset();
    // A problem in which no product digit was typed was not worked on:
    // posed and passed over, it is no record of the pupil's.
    if (record.digits.empty())
        return;
    record.solved = solved;
    // Dividing by 1000.0 keeps the fraction: 12500 ms become 12.5 seconds.
    record.seconds = static_cast<double>(hooks_.now() - record.startedMs) / 1000.0;
    if (hooks_.sink)
        hooks_.sink(record);
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/LessonRun.h"

#include "teaching/LessonState.h"

namespace practice {

// Walks through a list of problems and tallies how each went. digitTyped, answerShown and solved
// only set flags for the problem on the page; next() settles those into the tally, clears them and
// moves on. The last problem is therefore counted only by the call to next() that returns nothing.
LessonRun::LessonRun(int lesson, std::vector<TypedProblem> problems, std::int64_t assignment)
    : lesson_(lesson)
    , assignment_(assignment)
    , problems_(std::move(problems))
{
    tally_.problems = size();
}

std::optional<TypedProblem> LessonRun::next()
{
    if (finished_)
        return std::nullopt;
    if (next_ > 0)
        settle();
    if (next_ == problems_.size()) {
        finished_ = true;
        return std::nullopt;
    }
    typedHidden_ = wrong_ = shown_ = solved_ = false;
    return problems_[next_++];
}

std::vector<TypedProblem> LessonRun::posed() const
{
    return {problems_.begin(), problems_.begin() + static_cast<std::ptrdiff_t>(next_)};
}

void LessonRun::chooseRest(const std::vector<TypedProblem>& rest)
{
    // next_ counts the problems posed, so it is also the index of the first one still open to
    // change.
    for (std::size_t at = next_, n = 0; at < problems_.size() && n < rest.size(); ++at, ++n)
        problems_[at] = rest[n];
}

void LessonRun::settle()
{
    // A problem whose answer was shown is worked only once its product was
    // typed to the end: copying one digit of the answer is not working it.
    const bool worked = solved_ || (typedHidden_ && !shown_);
    ++(worked ? tally_.worked : tally_.skipped);
    if (solved_ && !wrong_ && !shown_)
        ++tally_.rightFirstTime;
    if (shown_)
        ++tally_.answerShown;
}

void LessonRun::digitTyped(bool right)
{
    // Digits typed after the product is complete no longer count, right or wrong.
    if (next_ == 0 || finished_ || solved_)
        return;
    if (!shown_)
        typedHidden_ = true;
    if (!right) {
        wrong_ = true;
        ++tally_.wrongDigits;
    }
}

void LessonRun::answerShown()
{
    if (next_ > 0 && !finished_)
        shown_ = true;
}

void LessonRun::solved()
{
    if (next_ > 0 && !finished_)
        solved_ = true;
}

LessonOutcome LessonRun::outcome() const
{
    // One skipped problem is enough for NotDone. Weak steps run as lesson -1, so they can be Done
    // but never Passed.
    if (!tally_.done())
        return LessonOutcome::NotDone;
    return lesson_ > 0 && lessonPassed(tally_.rightFirstTime) ? LessonOutcome::Passed : LessonOutcome::Done;
}

}  // namespace practice

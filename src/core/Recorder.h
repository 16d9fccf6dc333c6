// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "core/Activity.h"
#include "core/ProblemRecord.h"
#include "forms/MainFormModel.h"
#include "teaching/ProblemGenerator.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace records {

// Follows the pupil's work on the page and makes one record of each problem:
// a problem starts when a product cell is entered with a problem not yet
// under way, collects every digit checked, and ends when it is solved, when
// the page is cleared, when another problem is read, or when the recorder
// finishes. Each finished problem in which a product digit was typed goes
// to `sink` whole; one passed over without a digit is no record. A solved problem is
// recorded once: digits typed again into its product afterwards start no
// new record until another problem is read or its product is cleared.
class ZEMBRISK_CORE_EXPORT Recorder : private workpage::WorkPageListener {
public:
    struct Hooks {
        std::function<void(const ProblemRecord&)> sink;
        // The lesson under way: its number, practice::kWeakSteps, or 0 for none.
        std::function<int()> lesson = [] { return 0; };
        // Milliseconds since 1970, UTC.
        std::function<std::int64_t()> now;
        // What the pupil does, as it happens: a problem started, a digit
        // right or wrong, Show Answer switched on, the problem solved.
        std::function<void(const Activity&)> activity;
    };

    Recorder(workpage::MainFormModel& page, Hooks hooks);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Ends the problem under way as left (the program is closing, or
    // recording stops).
    void finish();
    // Show Answer was switched on.
    void showAnswerSwitchedOn();

    bool problemUnderWay() const { return current_.has_value(); }

private:
    void productCellEntered(int k) override;
    void productDigitChecked(int k, char typed, bool right) override;
    void problemSolved() override;
    void pageCleared() override;
    void noteShowAnswer();
    void tell(ActivityKind kind, int position = 0);
    void end(bool solved);

    // Whether the problem on the page is the one last solved, still shown
    // with (part of) its product: editing that product is no new attempt.
    bool solvedProblemShown(const practice::TypedProblem& problem) const;

    workpage::MainFormModel& page_;
    Hooks hooks_;
    std::optional<ProblemRecord> current_;
    // The problem solved last, until another problem is on the page or the
    // page is cleared.
    std::optional<practice::TypedProblem> solved_;
};

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../runner/Driver.h"

#include "app/Startup.h"
#include "forms/Form.h"
#include "forms/MainFormModel.h"
#include "teaching/Poser.h"

#include <QString>

#include <optional>
#include <random>
#include <vector>

namespace randominput {

// One random input: a scenario step, and the key (or click) that closes a
// modal dialog if the step opens one.
struct Action {
    QString step;
    QString closer;
};

// A fresh program driven by random input, with the invariants checked after
// every step.
class RandomSession {
public:
    // With `records`, the pupil and the records are chosen as the command
    // line's options do.
    explicit RandomSession(const app::Options* records = nullptr);
    ~RandomSession();

    Action randomAction(std::mt19937& random) const;
    // Carries out the action; returns what went wrong, or an empty text.
    QString perform(const Action& action);
    // Whether the last action opened a modal dialog (which it then closed).
    bool openedDialog() const { return openedDialog_; }
    // How many problems were solved (Correct! shown) so far, each once.
    int solved() const { return solveCounter_.solved; }

private:
    QString checkInvariants();

    // Sits between the form and the window's binding and counts how often
    // the problem is read: each reading fills the rule pane anew.
    class ReadCounter : public forms::FormObserver {
    public:
        ReadCounter(forms::Form& form, forms::ControlId rulePane);
        void detach();
        int reads = 0;

        void textChanged(forms::ControlId id) override { next_->textChanged(id); }
        void linesChanged(forms::ControlId id) override;
        void visibilityChanged(forms::ControlId id) override { next_->visibilityChanged(id); }
        void geometryChanged(forms::ControlId id) override { next_->geometryChanged(id); }
        void checkedChanged(forms::ControlId id) override { next_->checkedChanged(id); }
        void focusGiven(forms::ControlId id, forms::FocusReason reason) override { next_->focusGiven(id, reason); }
        void pageChanged(forms::ControlId page) override { next_->pageChanged(page); }

    private:
        forms::Form& form_;
        forms::ControlId rulePane_;
        forms::FormObserver* next_;
    };

    app::Windows windows_;
    scenario::Driver driver_;
    ReadCounter readCounter_;
    // Counts the problems solved as the records count them: a problem solved
    // again, its product only edited, is the same problem.
    class SolveCounter : public workpage::WorkPageListener {
    public:
        explicit SolveCounter(workpage::MainFormModel& page);
        ~SolveCounter() override;
        SolveCounter(const SolveCounter&) = delete;
        SolveCounter& operator=(const SolveCounter&) = delete;
        int solved = 0;

    private:
        void productCellEntered(int k) override;
        // A digit typed without entering the cell again is looked at alike.
        void productDigitChecked(int k, char, bool) override { productCellEntered(k); }
        void problemSolved() override;
        void pageCleared() override { lastSolved_.reset(); }

        workpage::MainFormModel& page_;
        std::optional<practice::TypedProblem> lastSolved_;
    };
    SolveCounter solveCounter_;
    int problemsRead_ = 0;
    bool solvedInStep_ = false;
    bool firstPass_ = false;
    bool openedDialog_ = false;
};

// Replays actions on a fresh program; returns the index of the action after
// which an invariant failed (with `failure` set), or -1.
int replay(const std::vector<Action>& actions, QString& failure, std::vector<bool>* openedDialogs = nullptr);

// Removes actions while the replay still fails, down to a short sequence.
std::vector<Action> shrink(std::vector<Action> actions);

// The actions as a scenario file's text.
QString asScenario(const std::vector<Action>& actions, const QString& name);

}  // namespace randominput

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../runner/Driver.h"

#include "app/Startup.h"
#include "forms/Form.h"

#include <QString>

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
    RandomSession();
    ~RandomSession();

    Action randomAction(std::mt19937& random) const;
    // Carries out the action; returns what went wrong, or an empty text.
    QString perform(const Action& action);
    // Whether the last action opened a modal dialog (which it then closed).
    bool openedDialog() const { return openedDialog_; }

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

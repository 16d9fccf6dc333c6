// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../runner/Driver.h"

#include "app/Startup.h"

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

    app::Windows windows_;
    scenario::Driver driver_;
    int problemsRead_ = 0;
    int gamesOffered_ = 0;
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "teaching/WeakSteps.h"

#include <map>
#include <random>
#include <utility>
#include <vector>

namespace support {

// The hidden truth of one step for a simulated pupil: knowledge tracing's
// parameters, and the chance a day of forgetting the step once learned.
struct LearnerCell {
    double known = 0.3;
    double learn = 0.15;
    double guess = 0.15;
    double slip = 0.1;
    double forgetPerDay = 0.02;
    bool learned = false;
};

// The ranges a simulated pupil's parameters are drawn from.
struct LearnerRanges {
    std::pair<double, double> known{0.1, 0.6};
    std::pair<double, double> learn{0.05, 0.3};
    std::pair<double, double> guess{0.05, 0.25};
    std::pair<double, double> slip{0.03, 0.15};
    std::pair<double, double> forgetPerDay{0.01, 0.05};
};

// A pupil whose every step is a knowledge-tracing learner: a first digit
// is right with 1 - slip when the step is learned and with guess when not;
// a step not learned is learned after a practice with its chance of
// learning; each day a learned step is forgotten with its chance.
class SimulatedLearner {
public:
    SimulatedLearner(const std::vector<practice::StepCell>& cells, const LearnerRanges& ranges, std::uint32_t seed);
    // One learner whose cells all have the same parameters.
    SimulatedLearner(const std::vector<practice::StepCell>& cells, const LearnerCell& every, std::uint32_t seed);

    // One first digit in the cell: whether it is right. A cell not among
    // the learner's is one the pupil knows.
    bool firstDigit(practice::StepCell cell);
    // A day goes by.
    void nextDay();

    bool learned(practice::StepCell cell) const;
    bool allLearned(const std::vector<practice::StepCell>& cells) const;
    const LearnerCell& cell(practice::StepCell cell) const;

private:
    static std::pair<int, int> key(practice::StepCell cell);
    double uniform();

    std::map<std::pair<int, int>, LearnerCell> cells_;
    std::mt19937 random_;
};

}  // namespace support

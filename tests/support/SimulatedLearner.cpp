// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedLearner.h"

#include <algorithm>

namespace support {

SimulatedLearner::SimulatedLearner(const std::vector<practice::StepCell>& cells, const LearnerRanges& ranges,
                                   std::uint32_t seed)
    : random_(seed)
{
    const auto draw
        = [this](std::pair<double, double> range) { return range.first + (range.second - range.first) * uniform(); };
    for (practice::StepCell cell : cells) {
        LearnerCell truth;
        truth.known = draw(ranges.known);
        truth.learn = draw(ranges.learn);
        truth.guess = draw(ranges.guess);
        truth.slip = draw(ranges.slip);
        truth.forgetPerDay = draw(ranges.forgetPerDay);
        truth.learned = uniform() < truth.known;
        cells_[key(cell)] = truth;
    }
}

SimulatedLearner::SimulatedLearner(const std::vector<practice::StepCell>& cells, const LearnerCell& every,
                                   std::uint32_t seed)
    : random_(seed)
{
    for (practice::StepCell cell : cells) {
        LearnerCell truth = every;
        truth.learned = uniform() < truth.known;
        cells_[key(cell)] = truth;
    }
}

bool SimulatedLearner::firstDigit(practice::StepCell cell)
{
    const auto found = cells_.find(key(cell));
    if (found == cells_.end())
        return true;
    LearnerCell& truth = found->second;
    const bool right = uniform() < (truth.learned ? 1 - truth.slip : truth.guess);
    if (!truth.learned && uniform() < truth.learn)
        truth.learned = true;
    return right;
}

void SimulatedLearner::nextDay()
{
    for (auto& [where, truth] : cells_) {
        if (truth.learned && uniform() < truth.forgetPerDay)
            truth.learned = false;
    }
}

bool SimulatedLearner::learned(practice::StepCell cell) const
{
    const auto found = cells_.find(key(cell));
    return found == cells_.end() || found->second.learned;
}

bool SimulatedLearner::allLearned(const std::vector<practice::StepCell>& cells) const
{
    return std::all_of(cells.begin(), cells.end(), [this](practice::StepCell cell) { return learned(cell); });
}

const LearnerCell& SimulatedLearner::cell(practice::StepCell cell) const
{
    return cells_.at(key(cell));
}

std::pair<int, int> SimulatedLearner::key(practice::StepCell cell)
{
    return {cell.multiplier, static_cast<int>(cell.kind)};
}

double SimulatedLearner::uniform()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

}  // namespace support

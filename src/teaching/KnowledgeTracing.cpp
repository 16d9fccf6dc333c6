// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/KnowledgeTracing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>

namespace practice {

namespace {

// Estimates from a pupil's first digits how likely each step is known, fits the parameters behind
// that estimate, and picks practice problems by it. traceFirstDigits replays the digits in time
// order through a KnowledgeMap: knownAt takes off the forgetting since the cell's last digit, and
// afterFirstDigit turns the rest into the new estimate. masteryProblems copies the estimates it
// needs into a table of its own and plans on that, leaving the map as it was. fitParameters uses
// no map: it runs addSequence over the sequences again and again until the parameters settle.
constexpr double kDayMs = 24.0 * 60 * 60 * 1000;
constexpr int kFitRounds = 500;
constexpr int kCandidates = 60;

std::size_t index(rules::TNumberPosition kind)
{
    return static_cast<std::size_t>(kind);
}

double within(double value, ParameterRange range, bool& clamped)
{
    // std::clamp would let a NaN through, as its comparisons are all false. Infinity of either
    // sign also ends at the low edge.
    if (!std::isfinite(value)) {
        clamped = true;
        return range.low;
    }
    const double kept = std::clamp(value, range.low, range.high);
    // The flag is only ever raised here, so one flag can gather the result of several calls.
    clamped = clamped || kept != value;
    return kept;
}

// Forward-backward over one sequence of first digits, adding what it says to
// the sums expectation-maximisation divides.
struct FitSums {
    double startKnown = 0;
    double sequences = 0;
    double learned = 0;  // expected moves from not known to known
    double unknownBeforeLast = 0;  // expected times not known, but at the last digit
    double guessedRight = 0;
    double unknown = 0;
    double slipped = 0;
    double known = 0;
};

// forward[t] holds the chance of each state given the digits up to t, backward[t] the weight the
// later digits lend it; their product is the chance given the whole sequence. The sums are touched
// only after the forward pass has succeeded, so a sequence given up halfway adds nothing.
void addSequence(const std::vector<bool>& digits, const TracingParameters& p, FitSums& sums)
{
    const std::size_t n = digits.size();
    if (n == 0)
        return;
    // State 0: not known, 1: known. Scaled so that each step sums to one.
    const auto emit = [&p](int state, bool right) {
        return state == 1 ? (right ? 1 - p.slip : p.slip) : (right ? p.guess : 1 - p.guess);
    };
    std::vector<std::array<double, 2>> forward(n);
    std::vector<std::array<double, 2>> backward(n);
    std::vector<double> scale(n);
    // With the default parameters and a right first digit: 0.65 * 0.15 = 0.0975 and 0.35 * 0.90 =
    // 0.315. The scale is 0.4125, which leaves 0.236 and 0.764.
    forward[0] = {(1 - p.known) * emit(0, digits[0]), p.known * emit(1, digits[0])};
    for (std::size_t t = 0;; ++t) {
        scale[t] = forward[t][0] + forward[t][1];
        if (scale[t] <= 0)
            return;  // impossible under these parameters: says nothing
        forward[t][0] /= scale[t];
        forward[t][1] /= scale[t];
        if (t + 1 == n)
            break;
        // A known step stays known from one digit to the next: forgetting has no part in the fit.
        forward[t + 1] = {forward[t][0] * (1 - p.learn) * emit(0, digits[t + 1]),
                          (forward[t][0] * p.learn + forward[t][1]) * emit(1, digits[t + 1])};
    }
    backward[n - 1] = {1, 1};
    for (std::size_t t = n - 1; t > 0; --t) {
        const double stayUnknown = (1 - p.learn) * emit(0, digits[t]) * backward[t][0];
        const double toKnown = p.learn * emit(1, digits[t]) * backward[t][1];
        // Divided by the forward pass's own scale, so that the products of the two passes sum to
        // one but for rounding, and long sequences do not shrink towards zero.
        backward[t - 1] = {(stayUnknown + toKnown) / scale[t], emit(1, digits[t]) * backward[t][1] / scale[t]};
    }
    for (std::size_t t = 0; t < n; ++t) {
        const double known = forward[t][1] * backward[t][1];
        const double unknown = forward[t][0] * backward[t][0];
        const double total = known + unknown;
        if (total <= 0)
            continue;
        const double k = known / total;
        const double u = unknown / total;
        if (t == 0)
            sums.startKnown += k;
        sums.known += k;
        sums.unknown += u;
        sums.slipped += digits[t] ? 0 : k;
        sums.guessedRight += digits[t] ? u : 0;
        if (t + 1 < n) {
            // The last digit has no digit after it to show a move, so it stays out of what learn
            // is divided by.
            sums.unknownBeforeLast += u;
            // Not known at t, known at t + 1.
            const double move
                = forward[t][0] * p.learn * emit(1, digits[t + 1]) * backward[t + 1][1] / scale[t + 1] / total;
            sums.learned += move;
        }
    }
    sums.sequences += 1;
}

}  // namespace

double afterFirstDigit(double known, bool right, const TracingParameters& parameters)
{
    if (!std::isfinite(known))
        known = parameters.known;
    known = std::clamp(known, 0.0, 1.0);
    // With the defaults and known at 0.35, a right digit gives 0.315 / 0.4125 = 0.764, then 0.80
    // with the learning added. A wrong one gives 0.035 / 0.5875 = 0.06, then 0.20.
    const double ifKnown = known * (right ? 1 - parameters.slip : parameters.slip);
    const double ifNot = (1 - known) * (right ? parameters.guess : 1 - parameters.guess);
    // Both terms are zero when the parameters rule the digit out, such as a wrong one with known 1
    // and slip 0; the estimate then stays as it was instead of dividing by zero.
    const double given = ifKnown + ifNot > 0 ? ifKnown / (ifKnown + ifNot) : known;
    return given + (1 - given) * parameters.learn;
}

double decayed(double known, double days, double forgetPerDay)
{
    if (!std::isfinite(days) || days <= 0 || !std::isfinite(forgetPerDay) || forgetPerDay <= 0)
        return known;
    // 0.95 at 0.01 a day is about 0.86 after ten days. The cap keeps the base from going negative,
    // which with a part of a day as exponent would give NaN.
    return known * std::pow(1 - std::min(forgetPerDay, 1.0), days);
}

KnowledgeMap::KnowledgeMap(const ClassParameters& parameters)
{
    for (auto& row : cells) {
        for (std::size_t kind = 0; kind < row.size(); ++kind)
            row[kind].known = parameters.byKind[kind].known;
    }
}

// Indexes without a range check, so the multiplier must be 0 to 9; traceFirstDigits and
// masteryProblems filter their cells before asking.
const CellKnowledge& KnowledgeMap::at(StepCell cell) const
{
    return cells[static_cast<std::size_t>(cell.multiplier)][index(cell.kind)];
}

CellKnowledge& KnowledgeMap::at(StepCell cell)
{
    return cells[static_cast<std::size_t>(cell.multiplier)][index(cell.kind)];
}

double KnowledgeMap::knownAt(StepCell cell, std::int64_t nowMs, double forgetPerDay) const
{
    const CellKnowledge& kept = at(cell);
    // Without this, a cell never practised would fade as if last practised in 1970. A time before
    // the last digit gives negative days, which decayed leaves without effect.
    if (kept.lastMs == 0)
        return kept.known;
    return decayed(kept.known, static_cast<double>(nowMs - kept.lastMs) / kDayMs, forgetPerDay);
}

CellState KnowledgeMap::stateAt(StepCell cell, std::int64_t nowMs, double forgetPerDay) const
{
    // Goes by the count, not the estimate, so that a high starting value alone never shows as
    // learned.
    if (at(cell).firstDigits == 0)
        return CellState::NotYet;
    // Learned can turn back into Learning: 0.96 at 0.01 a day is 0.9504 after one day and 0.941
    // after two.
    return knownAt(cell, nowMs, forgetPerDay) >= kMasteredAt ? CellState::Learned : CellState::Learning;
}

int KnowledgeMap::learnedAt(const std::vector<StepCell>& among, std::int64_t nowMs, double forgetPerDay) const
{
    return static_cast<int>(std::count_if(among.begin(), among.end(), [&](StepCell cell) {
        return stateAt(cell, nowMs, forgetPerDay) == CellState::Learned;
    }));
}

KnowledgeMap traceFirstDigits(const std::vector<FirstDigit>& digits, const ClassParameters& parameters)
{
    KnowledgeMap knowledge(parameters);
    std::vector<FirstDigit> inOrder = digits;
    // Each estimate builds on the one before, so order changes the result; digits with equal times
    // keep the order they came in.
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const FirstDigit& a, const FirstDigit& b) { return a.atMs < b.atMs; });
    for (const FirstDigit& digit : inOrder) {
        if (digit.cell.multiplier < 0 || digit.cell.multiplier > 9)
            continue;
        // Read before the cell is changed, while lastMs still holds the previous practice.
        const double before = knowledge.knownAt(digit.cell, digit.atMs, parameters.forgetPerDay);
        CellKnowledge& cell = knowledge.at(digit.cell);
        cell.known = afterFirstDigit(before, digit.right, parameters.of(digit.cell.kind));
        cell.lastMs = std::max(cell.lastMs, digit.atMs);
        ++cell.firstDigits;
    }
    return knowledge;
}

FitResult fitParameters(const std::vector<std::vector<bool>>& sequences, const TracingParameters& start)
{
    FitResult result;
    result.parameters = start;
    for (const std::vector<bool>& sequence : sequences)
        result.firstDigits += static_cast<int>(sequence.size());
    // The digits of all sequences count together, and firstDigits is reported even when nothing is
    // fitted.
    if (result.firstDigits < kFittedFrom)
        return result;
    TracingParameters p = start;
    for (int round = 0; round < kFitRounds; ++round) {
        FitSums sums;
        for (const std::vector<bool>& sequence : sequences)
            addSequence(sequence, p, sums);
        TracingParameters next = p;
        // A sum of zero keeps the last value: when every sequence has one digit, no move can be
        // seen and learn stays at its start.
        if (sums.sequences > 0)
            next.known = sums.startKnown / sums.sequences;
        if (sums.unknownBeforeLast > 0)
            next.learn = sums.learned / sums.unknownBeforeLast;
        if (sums.unknown > 0)
            next.guess = sums.guessedRight / sums.unknown;
        if (sums.known > 0)
            next.slip = sums.slipped / sums.known;
        // Kept just inside the ranges while fitting, so that no state ever
        // becomes impossible.
        bool ignored = false;
        next.known = within(next.known, {1e-4, 1 - 1e-4}, ignored);
        next.learn = within(next.learn, {1e-4, 1 - 1e-4}, ignored);
        next.guess = within(next.guess, {1e-4, 1 - 1e-4}, ignored);
        next.slip = within(next.slip, {1e-4, 1 - 1e-4}, ignored);
        const double change = std::abs(next.known - p.known) + std::abs(next.learn - p.learn)
            + std::abs(next.guess - p.guess) + std::abs(next.slip - p.slip);
        p = next;
        if (change < 1e-7)
            break;
    }
    // Only these final ranges set result.clamped: a guess fitted at 0.46 comes back as 0.40 with
    // the flag raised.
    result.parameters.known = within(p.known, kKnownRange, result.clamped);
    result.parameters.learn = within(p.learn, kLearnRange, result.clamped);
    result.parameters.guess = within(p.guess, kGuessRange, result.clamped);
    result.parameters.slip = within(p.slip, kSlipRange, result.clamped);
    result.fitted = true;
    return result;
}

std::vector<TypedProblem> masteryProblems(const KnowledgeMap& knowledge, const ClassParameters& parameters,
                                          std::int64_t nowMs, int count, std::uint32_t seed,
                                          const std::vector<StepCell>& cells, const std::vector<TypedProblem>& posed)
{
    // The estimates as the practice goes: each problem chosen counts as the
    // practice it is expected to be, so that the next goes elsewhere.
    std::map<std::pair<int, int>, double> known;
    const auto key = [](StepCell cell) { return std::pair(cell.multiplier, static_cast<int>(cell.kind)); };
    // Cells listed twice share one entry. With no usable cell the table stays empty and no problem
    // is chosen.
    for (StepCell cell : cells) {
        if (cell.multiplier >= 0 && cell.multiplier <= 9)
            known[key(cell)] = knowledge.knownAt(cell, nowMs, parameters.forgetPerDay);
    }
    ProblemGenerator random(seed);
    std::vector<TypedProblem> problems;
    for (int n = 0; n < count && !known.empty(); ++n) {
        // What is worth practising: the cells not learned (and those learned
        // but forgotten since); with none, every cell, the least known first.
        std::vector<StepCell> wanted;
        // Worked out anew for each problem, as the ones already chosen have raised the estimates.
        for (StepCell cell : cells) {
            if (known.contains(key(cell)) && known[key(cell)] < kMasteredAt)
                wanted.push_back(cell);
        }
        const bool allLearned = wanted.empty();
        if (allLearned) {
            for (StepCell cell : cells) {
                if (known.contains(key(cell)))
                    wanted.push_back(cell);
            }
        }
        const auto gainOf = [&](const TypedProblem& problem) {
            std::map<std::pair<int, int>, double> after;
            double gain = 0;
            for (StepCell cell : cellsOf(problem)) {
                const auto found = known.find(key(cell));
                if (found == known.end() || (!allLearned && found->second >= kMasteredAt))
                    continue;
                // Works on a copy, so weighing a candidate leaves the table alone. Should a cell
                // come twice, it gains less the second time: from 0.50 with learn 0.15, first
                // 0.075, then 0.064.
                double& p = after.try_emplace(key(cell), found->second).first->second;
                // Learning is what a practice is expected to add; with every
                // cell learned, the least known gain the most.
                const double added = allLearned ? 1 - p : (1 - p) * parameters.of(cell.kind).learn;
                gain += added;
                p += allLearned ? 0 : added;
            }
            return gain;
        };
        std::optional<TypedProblem> best;
        double bestGain = -1;
        std::size_t bestLength = 0;
        // The least known cell is practised (the first of equals); of the
        // problems that practise it, the one that gains most over all its
        // cells.
        const StepCell target = *std::min_element(
            wanted.begin(), wanted.end(), [&](StepCell a, StepCell b) { return known[key(a)] < known[key(b)]; });
        for (int candidate = 0; candidate < kCandidates; ++candidate) {
            std::optional<TypedProblem> problem = problemExercising(random, target);
            // A candidate passed over still uses up one of the tries.
            if (!problem || std::find(problems.begin(), problems.end(), *problem) != problems.end()
                || std::find(posed.begin(), posed.end(), *problem) != posed.end())
                continue;
            const double gain = gainOf(*problem);
            const std::size_t length = problem->multiplicand.size();
            // The larger gain; of equal gains, the shorter problem.
            if (gain > bestGain + 1e-12 || (std::abs(gain - bestGain) <= 1e-12 && length < bestLength)) {
                best = std::move(problem);
                bestGain = gain;
                bestLength = length;
            }
        }
        // No new problem turned up for the target, so the list ends here, shorter than count.
        if (!best)
            break;
        // Must come before best is moved from. A cell at 0.35 with learn 0.15 rises to 0.4475,
        // which may make another cell the next target.
        for (StepCell cell : cellsOf(*best)) {
            if (const auto found = known.find(key(cell)); found != known.end())
                found->second += (1 - found->second) * parameters.of(cell.kind).learn;
        }
        problems.push_back(std::move(*best));
    }
    return problems;
}

std::vector<TypedProblem> weakStepsByEstimate(const StepFigures& figures, std::int64_t nowMs, std::uint32_t seed,
                                              const ClassParameters& parameters, int count,
                                              const std::vector<TypedProblem>& posed)
{
    std::int64_t now = nowMs;
    // With nowMs 0, the time climbs to that of the latest digit, so forgetting is counted up to
    // there; any other nowMs stands.
    for (const FirstDigit& digit : figures.firstDigits)
        now = nowMs == 0 ? std::max(now, digit.atMs) : now;
    return masteryProblems(traceFirstDigits(figures.firstDigits, parameters), parameters, now, count, seed,
                           lessonCells(), posed);
}

}  // namespace practice

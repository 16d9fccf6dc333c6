// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "teaching/WeakSteps.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace practice {

// How sure the estimate must be that a pupil knows a step before the step
// counts as learned.
inline constexpr double kMasteredAt = 0.95;
// A kind of step needs this many first digits in a class before its
// parameters are fitted to the class rather than taken from the defaults.
inline constexpr int kFittedFrom = 500;

// Knowledge tracing's four parameters for one kind of step: the chance the
// pupil knows the step before practising it, of learning it at a practice,
// of a right first digit without knowing the step (a guess), and of a wrong
// one while knowing it (a slip).
struct TracingParameters {
    double known = 0.35;
    double learn = 0.15;
    double guess = 0.15;
    double slip = 0.10;

    friend bool operator==(const TracingParameters&, const TracingParameters&) = default;
};

// The parameters of each kind of step (in the order of TNumberPosition),
// and how fast a learned step is forgotten: the chance a day of losing it.
struct ClassParameters {
    std::array<TracingParameters, 4> byKind{};
    double forgetPerDay = 0.01;

    const TracingParameters& of(rules::TNumberPosition kind) const { return byKind[static_cast<std::size_t>(kind)]; }
};

// The ranges a fitted parameter is kept inside.
struct ParameterRange {
    double low;
    double high;
};
inline constexpr ParameterRange kKnownRange{0.01, 0.90};
inline constexpr ParameterRange kLearnRange{0.01, 0.50};
inline constexpr ParameterRange kGuessRange{0.01, 0.40};
inline constexpr ParameterRange kSlipRange{0.01, 0.30};

// The estimate that the pupil knows the step after one first digit there,
// right or wrong: what the digit says of it, then the chance of learning it
// at this practice.
ZEMBRISK_CORE_EXPORT double afterFirstDigit(double known, bool right, const TracingParameters& parameters);

// The estimate `days` after the step was last practised (none for a
// negative or not-a-number count of days).
ZEMBRISK_CORE_EXPORT double decayed(double known, double days, double forgetPerDay);

// What the first digits written in one cell say: the estimate after the
// last of them, when it was written, and how many there were.
struct CellKnowledge {
    double known = 0;
    std::int64_t lastMs = 0;  // milliseconds since 1970; 0 for never
    int firstDigits = 0;
};

enum class CellState { NotYet, Learning, Learned };

// A pupil's estimates for every cell of the mastery map.
struct ZEMBRISK_CORE_EXPORT KnowledgeMap {
    std::array<std::array<CellKnowledge, 4>, 10> cells{};

    // Every cell at its kind's "known" parameter, never practised.
    explicit KnowledgeMap(const ClassParameters& parameters = {});
    const CellKnowledge& at(StepCell cell) const;
    CellKnowledge& at(StepCell cell);
    // The estimate now, forgetting counted since the last practice.
    double knownAt(StepCell cell, std::int64_t nowMs, double forgetPerDay) const;
    CellState stateAt(StepCell cell, std::int64_t nowMs, double forgetPerDay) const;
    // How many of `among` are learned now.
    int learnedAt(const std::vector<StepCell>& among, std::int64_t nowMs, double forgetPerDay) const;
};

// The estimates from a pupil's first digits, oldest first; forgetting is
// counted between practices of a cell.
ZEMBRISK_CORE_EXPORT KnowledgeMap traceFirstDigits(const std::vector<FirstDigit>& digits,
                                                   const ClassParameters& parameters);

// What a fit of one kind of step came to.
struct FitResult {
    TracingParameters parameters;
    bool fitted = false;  // false: too few first digits, `start` kept
    bool clamped = false;  // a parameter fell outside its range and was kept at its edge
    int firstDigits = 0;
};

// Fits one kind of step's parameters to sequences of first digits (one for
// each pupil and cell, oldest first) by expectation-maximisation, from
// `start`; with fewer than kFittedFrom first digits in all, `start` stays.
ZEMBRISK_CORE_EXPORT FitResult fitParameters(const std::vector<std::vector<bool>>& sequences,
                                             const TracingParameters& start);

// The problems of a practice of `count`, chosen by the estimates: each
// practises the least known of `cells` that is not learned (or is due for
// review: learned, but faded since by the estimate), and is, of the problems
// that practise it, the one with the largest expected gain over all the
// cells it exercises; never one whose cells are all learned while any cell
// is not; when every cell is learned and none is due, the least known cells
// again. Each problem chosen counts as the practice it is expected to be
// for the next. Drawn from a seed alone; no problem repeats, nor is one of
// `posed` (those of the practice so far).
ZEMBRISK_CORE_EXPORT std::vector<TypedProblem> masteryProblems(const KnowledgeMap& knowledge,
                                                               const ClassParameters& parameters, std::int64_t nowMs,
                                                               int count, std::uint32_t seed,
                                                               const std::vector<StepCell>& cells = lessonCells(),
                                                               const std::vector<TypedProblem>& posed = {});

// "Your weak steps" from the estimates of the pupil's first digits (those
// the figures hold): `count` problems chosen as masteryProblems chooses, at
// `nowMs` (the time of the latest first digit when 0), none of `posed`. A
// practice chooses each problem again from the estimates after the one
// before it (see LessonRun::chooseRest).
ZEMBRISK_CORE_EXPORT std::vector<TypedProblem> weakStepsByEstimate(const StepFigures& figures, std::int64_t nowMs,
                                                                   std::uint32_t seed,
                                                                   const ClassParameters& parameters = {},
                                                                   int count = kWeakStepProblems,
                                                                   const std::vector<TypedProblem>& posed = {});

}  // namespace practice

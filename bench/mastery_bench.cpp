// SPDX-License-Identifier: GPL-3.0-or-later
// mastery-bench: how many problems simulated pupils need until every step is
// learned, with the practice chosen by knowledge tracing, against an oracle
// and against the lessons alone.
//
// Each of 200 pupils has, for every cell of the mastery map, a knowledge-
// tracing learner with hidden parameters of its own: already known 0.1-0.6,
// learning 0.05-0.3, guess 0.05-0.25, slip 0.03-0.15, forgetting a learned
// cell 0.01-0.05 a day; 20 problems make a day. Counted over the cells that
// at least 1% of the lessons' problems exercise, up to 20,000 problems:
// (a) the numbered lessons in order, each repeated until passed, until every
// cell is truly learned; (b) the chooser, which sees only the first digits,
// until it calls every cell learned (how many it calls learned that are not
// is the under-practice); (c) an oracle that sees each cell's true state and
// poses only problems exercising cells not learned, until all are. Each
// policy teaches the same pupils, from the same start. Over-practice: the
// share of the chooser's problems posed when every cell they exercise was
// already learned.
#include "CommonCells.h"
#include "support/SimulatedLearner.h"
#include "teaching/KnowledgeTracing.h"
#include "teaching/LessonState.h"
#include "teaching/Lessons.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using practice::StepCell;

namespace {

constexpr int kPupils = 200;
constexpr long kGiveUp = 20000;
constexpr int kPerDay = 20;
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

bool contains(const std::vector<StepCell>& cells, StepCell cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A pupil being taught: each problem posed writes a first digit in each of
// its cells; 20 problems make a day.
struct Pupil {
    support::SimulatedLearner learner;
    long problems = 0;

    std::int64_t now() const { return kDayMs + (problems / kPerDay) * kDayMs + (problems % kPerDay) * 60'000; }

    // The first digits written, each with its cell; whether all were right.
    bool pose(const practice::TypedProblem& problem, std::vector<practice::FirstDigit>* written = nullptr)
    {
        bool clean = true;
        const std::int64_t at = now();
        for (StepCell cell : practice::cellsOf(problem)) {
            const bool right = learner.firstDigit(cell);
            if (written)
                written->push_back({cell, right, at});
            clean = clean && right;
        }
        if (++problems % kPerDay == 0)
            learner.nextDay();
        return clean;
    }
};

struct Outcome {
    long problems = kGiveUp;
    bool finished = false;
    double underPractice = 0;
    double overPractice = 0;
};

Outcome withLessons(Pupil pupil, const std::vector<StepCell>& cells, std::uint32_t seed)
{
    practice::ProblemGenerator generator(seed);
    const std::vector<practice::Lesson>& lessons = practice::lessons();
    for (std::size_t at = 0; pupil.problems < kGiveUp; at = (at + 1) % lessons.size()) {
        for (bool passed = false; !passed && pupil.problems < kGiveUp;) {
            int clean = 0;
            for (const practice::TypedProblem& problem : practice::lessonProblems(lessons[at], generator)) {
                clean += pupil.pose(problem) ? 1 : 0;
                if (pupil.learner.allLearned(cells))
                    return {pupil.problems, true, 0, 0};
            }
            passed = practice::lessonPassed(clean);
        }
    }
    return {};
}

Outcome withChooser(Pupil pupil, const std::vector<StepCell>& cells, std::uint32_t seed)
{
    const practice::ClassParameters parameters;
    practice::KnowledgeMap knowledge(parameters);
    long overPractised = 0;
    while (pupil.problems < kGiveUp) {
        // One problem at a time, as a practice chooses each from the
        // estimates after the one before.
        const std::vector<practice::TypedProblem> problems
            = practice::masteryProblems(knowledge, parameters, pupil.now(), 1, seed++, cells);
        for (const practice::TypedProblem& problem : problems) {
            const std::vector<StepCell> exercised = practice::cellsOf(problem);
            if (std::all_of(exercised.begin(), exercised.end(),
                            [&](StepCell cell) { return pupil.learner.learned(cell); }))
                ++overPractised;
            std::vector<practice::FirstDigit> written;
            pupil.pose(problem, &written);
            for (const practice::FirstDigit& digit : written) {
                const double before = knowledge.knownAt(digit.cell, digit.atMs, parameters.forgetPerDay);
                practice::CellKnowledge& cell = knowledge.at(digit.cell);
                cell.known = practice::afterFirstDigit(before, digit.right, parameters.of(digit.cell.kind));
                cell.lastMs = digit.atMs;
                ++cell.firstDigits;
            }
            const std::int64_t now = pupil.now();
            if (std::all_of(cells.begin(), cells.end(), [&](StepCell cell) {
                    return knowledge.stateAt(cell, now, parameters.forgetPerDay) == practice::CellState::Learned;
                })) {
                const auto notLearned = std::count_if(cells.begin(), cells.end(),
                                                      [&](StepCell cell) { return !pupil.learner.learned(cell); });
                return {pupil.problems, true, static_cast<double>(notLearned) / static_cast<double>(cells.size()),
                        static_cast<double>(overPractised) / static_cast<double>(pupil.problems)};
            }
        }
    }
    return {kGiveUp, false, 0, static_cast<double>(overPractised) / static_cast<double>(kGiveUp)};
}

Outcome withOracle(Pupil pupil, const std::vector<StepCell>& cells, std::uint32_t seed)
{
    practice::ProblemGenerator generator(seed);
    while (pupil.problems < kGiveUp) {
        std::vector<StepCell> unlearned;
        for (StepCell cell : cells) {
            if (!pupil.learner.learned(cell))
                unlearned.push_back(cell);
        }
        if (unlearned.empty())
            return {pupil.problems, true, 0, 0};
        // Of many problems for the cells not learned, the one that practises
        // them most often, the shortest of those.
        std::optional<practice::TypedProblem> best;
        int bestCount = -1;
        for (int candidate = 0; candidate < 60; ++candidate) {
            const StepCell target
                = unlearned[static_cast<std::size_t>(generator.below(static_cast<int>(unlearned.size())))];
            const std::optional<practice::TypedProblem> problem = practice::problemExercising(generator, target);
            if (!problem)
                continue;
            int count = 0;
            for (StepCell cell : practice::cellsOf(*problem))
                count += contains(unlearned, cell) ? 1 : 0;
            if (count > bestCount
                || (count == bestCount && best && problem->multiplicand.size() < best->multiplicand.size())) {
                best = problem;
                bestCount = count;
            }
        }
        if (!best || bestCount == 0)
            continue;
        pupil.pose(*best);
    }
    return {};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main()
{
    const std::vector<StepCell> cells = bench::commonCells();
    std::vector<double> chooser, oracle, lessons, toOracle, toLessons, under, over;
    int unfinished = 0;
    for (int n = 0; n < kPupils; ++n) {
        const Pupil pupil{support::SimulatedLearner(practice::lessonCells(), support::LearnerRanges{},
                                                    static_cast<std::uint32_t>(5000 + n)),
                          0};
        const auto seed = static_cast<std::uint32_t>(n);
        const Outcome a = withLessons(pupil, cells, seed);
        const Outcome b = withChooser(pupil, cells, seed);
        const Outcome c = withOracle(pupil, cells, seed);
        unfinished += (a.finished ? 0 : 1) + (b.finished ? 0 : 1) + (c.finished ? 0 : 1);
        lessons.push_back(static_cast<double>(a.problems));
        chooser.push_back(static_cast<double>(b.problems));
        oracle.push_back(static_cast<double>(c.problems));
        toOracle.push_back(static_cast<double>(b.problems) / static_cast<double>(std::max(1L, c.problems)));
        toLessons.push_back(static_cast<double>(b.problems) / static_cast<double>(std::max(1L, a.problems)));
        under.push_back(b.underPractice * 100);
        over.push_back(b.overPractice * 100);
    }
    std::printf("mastery: %.0f problems with the chooser, %.0f with the oracle, %.0f with the lessons alone; ratio to "
                "the oracle %.2f, ratio to the lessons alone %.2f; under-practice %.1f%%, over-practice %.1f%% "
                "(goals: at most 1.25, 0.5 and 5%%; %d pupils, %zu cells, %d runs not finished by %ld problems)\n",
                median(chooser), median(oracle), median(lessons), median(toOracle), median(toLessons), median(under),
                median(over), kPupils, cells.size(), unfinished, kGiveUp);
    return 0;
}

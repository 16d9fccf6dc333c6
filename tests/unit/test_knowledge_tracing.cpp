// SPDX-License-Identifier: GPL-3.0-or-later
// Knowledge tracing: the estimate after first digits, forgetting, the fit to
// a class's first digits, and the practice chosen from the estimates.
#include "../support/SimulatedLearner.h"
#include "teaching/KnowledgeTracing.h"
#include "teaching/LessonRun.h"
#include "teaching/LessonState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using practice::StepCell;
using rules::TNumberPosition;

namespace {

constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;

practice::ClassParameters defaults()
{
    practice::ClassParameters parameters;
    for (practice::TracingParameters& kind : parameters.byKind)
        kind = {0.35, 0.15, 0.15, 0.10};
    return parameters;
}

}  // namespace

TEST(KnowledgeTracing, FirstDigitsGiveTheKnownEstimates)
{
    const struct {
        const char* digits;  // right and wrong first digits, oldest first
        double known;
    } cases[] = {{"", 0.35},       {"1", 0.799091},   {"0", 0.200638},    {"11", 0.965814},  {"10", 0.420952},
                 {"01", 0.660813}, {"111", 0.995015}, {"0000", 0.170084}, {"1111", 0.999291}};
    const StepCell cell{7, TNumberPosition::middleNumber};
    for (const auto& c : cases) {
        std::vector<practice::FirstDigit> digits;
        for (const char* at = c.digits; *at; ++at)
            digits.push_back({cell, *at == '1', 1000 + (at - c.digits)});
        const practice::KnowledgeMap map = practice::traceFirstDigits(digits, defaults());
        EXPECT_NEAR(map.at(cell).known, c.known, 1e-6) << c.digits;
        EXPECT_EQ(map.at(cell).firstDigits, static_cast<int>(std::string(c.digits).size())) << c.digits;
        // No other cell moves.
        EXPECT_DOUBLE_EQ(map.at({7, TNumberPosition::lastNumber}).known, 0.35);
    }
}

TEST(KnowledgeTracing, ALearnedStepFadesWithTheDaysSinceItsLastPractice)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double known, days, forget, after;
    } cases[] = {{0.99, 0, 0.03, 0.99},   {0.99, 10, 0.03, 0.7300499}, {0.99, -3, 0.03, 0.99},
                 {0.99, nan, 0.03, 0.99}, {0.99, 10, 0, 0.99},         {0.5, 1, 0.5, 0.25}};
    for (const auto& c : cases)
        EXPECT_NEAR(practice::decayed(c.known, c.days, c.forget), c.after, 1e-6) << c.days << " " << c.forget;

    // Learned, then left: learning again, until practised.
    practice::KnowledgeMap map = practice::traceFirstDigits({{{3, TNumberPosition::firstNumber}, true, kDay},
                                                             {{3, TNumberPosition::firstNumber}, true, kDay + 1},
                                                             {{3, TNumberPosition::firstNumber}, true, kDay + 2}},
                                                            defaults());
    const StepCell cell{3, TNumberPosition::firstNumber};
    EXPECT_EQ(map.stateAt(cell, kDay + 3, 0.03), practice::CellState::Learned);
    EXPECT_EQ(map.stateAt(cell, 20 * kDay, 0.03), practice::CellState::Learning);
    EXPECT_EQ(map.stateAt({4, TNumberPosition::firstNumber}, 20 * kDay, 0.03), practice::CellState::NotYet);
}

TEST(KnowledgeTracing, BadRecordsGiveTheDefaultsAndNoNaN)
{
    const practice::ClassParameters parameters = defaults();
    // A multiplier no cell has, and no digits at all.
    const practice::KnowledgeMap map
        = practice::traceFirstDigits({{{12, TNumberPosition::firstNumber}, true, 5}}, parameters);
    for (const auto& row : map.cells) {
        for (const practice::CellKnowledge& cell : row) {
            EXPECT_DOUBLE_EQ(cell.known, 0.35);
            EXPECT_EQ(cell.firstDigits, 0);
        }
    }
    EXPECT_DOUBLE_EQ(practice::afterFirstDigit(std::numeric_limits<double>::quiet_NaN(), true, parameters.byKind[0]),
                     practice::afterFirstDigit(0.35, true, parameters.byKind[0]));
    // Certain either way, a digit against it changes it without dividing by zero.
    const practice::TracingParameters sure{0.5, 0.0, 0.0, 0.0};
    EXPECT_TRUE(std::isfinite(practice::afterFirstDigit(1.0, false, sure)));
    EXPECT_TRUE(std::isfinite(practice::afterFirstDigit(0.0, true, sure)));
}

// Sequences of first digits simulated with known parameters: the fit finds
// them again, within a few hundredths (the chance of knowing a step at the
// start within 0.06: a class that guesses often and learns fast makes it
// hard to tell from learning at the first practice).
TEST(KnowledgeTracing, TheFitRecoversTheParametersOfSimulatedPupils)
{
    const struct {
        support::LearnerCell truth;
        int pupils;
        int length;
    } cases[] = {{{0.3, 0.2, 0.2, 0.1, 0, false}, 600, 12},
                 {{0.5, 0.1, 0.1, 0.05, 0, false}, 600, 12},
                 {{0.15, 0.3, 0.25, 0.15, 0, false}, 2000, 12}};
    const StepCell cell{6, TNumberPosition::middleNumber};
    for (const auto& c : cases) {
        std::vector<std::vector<bool>> sequences;
        for (int pupil = 0; pupil < c.pupils; ++pupil) {
            support::SimulatedLearner learner({cell}, c.truth, static_cast<std::uint32_t>(pupil + 1));
            std::vector<bool>& digits = sequences.emplace_back();
            for (int n = 0; n < c.length; ++n)
                digits.push_back(learner.firstDigit(cell));
        }
        const practice::FitResult fit = practice::fitParameters(sequences, {0.35, 0.15, 0.15, 0.10});
        ASSERT_TRUE(fit.fitted);
        EXPECT_FALSE(fit.clamped);
        EXPECT_NEAR(fit.parameters.known, c.truth.known, 0.06);
        EXPECT_NEAR(fit.parameters.learn, c.truth.learn, 0.05);
        EXPECT_NEAR(fit.parameters.guess, c.truth.guess, 0.05);
        EXPECT_NEAR(fit.parameters.slip, c.truth.slip, 0.03);
    }
}

TEST(KnowledgeTracing, TooFewFirstDigitsKeepTheDefaultsAndAWildFitIsClamped)
{
    const practice::TracingParameters start{0.35, 0.15, 0.15, 0.10};
    const practice::FitResult few = practice::fitParameters({std::vector<bool>(499, true)}, start);
    EXPECT_FALSE(few.fitted);
    EXPECT_EQ(few.parameters, start);
    // A class that guesses right two times in three and never learns.
    std::vector<std::vector<bool>> sequences;
    std::mt19937 random(3);
    for (int pupil = 0; pupil < 100; ++pupil) {
        std::vector<bool>& digits = sequences.emplace_back();
        for (int n = 0; n < 10; ++n)
            digits.push_back(std::uniform_real_distribution<double>(0, 1)(random) < 0.66);
    }
    const practice::FitResult wild = practice::fitParameters(sequences, start);
    EXPECT_TRUE(wild.fitted);
    for (double value : {wild.parameters.known, wild.parameters.learn, wild.parameters.guess, wild.parameters.slip})
        EXPECT_TRUE(std::isfinite(value));
    EXPECT_GE(wild.parameters.guess, practice::kGuessRange.low);
    EXPECT_LE(wild.parameters.guess, practice::kGuessRange.high);
    EXPECT_LE(wild.parameters.slip, practice::kSlipRange.high);
}

// Over many draws, a simulated learner's right first digits come as the
// model says: guess before learning, 1 - slip after, learning at its rate.
TEST(KnowledgeTracing, SimulatedLearnersFollowTheirParameters)
{
    const StepCell cell{9, TNumberPosition::lastNumber};
    const support::LearnerCell truth{0.2, 0.1, 0.2, 0.1, 0.0, false};
    const int pupils = 20000;
    std::array<int, 3> right{};
    for (int pupil = 0; pupil < pupils; ++pupil) {
        support::SimulatedLearner learner({cell}, truth, static_cast<std::uint32_t>(pupil));
        for (int& count : right)
            count += learner.firstDigit(cell) ? 1 : 0;
    }
    // The chance the step is known before the n-th digit, and of a right one.
    double known = truth.known;
    for (int n = 0; n < 3; ++n) {
        const double expected = known * (1 - truth.slip) + (1 - known) * truth.guess;
        EXPECT_NEAR(static_cast<double>(right[static_cast<std::size_t>(n)]) / pupils, expected, 0.012) << n;
        known += (1 - known) * truth.learn;
    }
    // Forgetting: a day with a chance of one half leaves about half learned.
    int kept = 0;
    for (int pupil = 0; pupil < pupils; ++pupil) {
        support::SimulatedLearner learner({cell}, support::LearnerCell{1.0, 0, 0, 0, 0.5, false},
                                          static_cast<std::uint32_t>(pupil));
        learner.nextDay();
        kept += learner.learned(cell) ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(kept) / pupils, 0.5, 0.012);
}

TEST(KnowledgeTracing, ThePracticeGoesToTheLeastKnownStepsAndBringsAFadedOneBack)
{
    const practice::ClassParameters parameters = defaults();
    const std::int64_t now = 100 * kDay;
    const auto learnedMap = [&] {
        practice::KnowledgeMap map(parameters);
        for (StepCell cell : practice::lessonCells())
            map.at(cell) = {0.99, now - kDay / 2, 10};
        return map;
    };
    const auto exercises = [](const practice::TypedProblem& problem, StepCell cell) {
        const std::vector<StepCell> cells = practice::cellsOf(problem);
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    const StepCell weak{7, TNumberPosition::firstNumber};
    const StepCell faded{4, TNumberPosition::lastNumber};
    const struct {
        const char* what;
        StepCell cell;
        practice::CellKnowledge knowledge;
    } cases[] = {
        {"the cell with wrong first digits", weak, {0.2, now - kDay / 2, 6}},
        {"a cell learned long ago", faded, {0.99, now - 30 * kDay, 12}},
    };
    for (const auto& c : cases) {
        practice::KnowledgeMap map = learnedMap();
        map.at(c.cell) = c.knowledge;
        const std::vector<practice::TypedProblem> problems
            = practice::masteryProblems(map, parameters, now, practice::kWeakStepProblems, 11);
        ASSERT_EQ(problems.size(), static_cast<std::size_t>(practice::kWeakStepProblems)) << c.what;
        // Every problem practises it: no problem all of whose steps are learned.
        for (const practice::TypedProblem& problem : problems)
            EXPECT_TRUE(exercises(problem, c.cell))
                << c.what << ": " << problem.multiplicand << " x " << problem.multiplier;
    }
    // Everything learned and nothing due: still a whole practice, no repeats.
    const std::vector<practice::TypedProblem> review
        = practice::masteryProblems(learnedMap(), parameters, now, practice::kWeakStepProblems, 5);
    EXPECT_EQ(review.size(), static_cast<std::size_t>(practice::kWeakStepProblems));
    for (std::size_t a = 0; a < review.size(); ++a) {
        for (std::size_t b = a + 1; b < review.size(); ++b)
            EXPECT_FALSE(review[a] == review[b]);
    }
    // The same estimates and seed, the same problems.
    EXPECT_EQ(practice::masteryProblems(learnedMap(), parameters, now, 8, 5), review);
}

// A practice chooses its problems not posed yet again after each one, and
// never poses one of those it posed already.
TEST(KnowledgeTracing, APracticeChoosesItsRestAgainWithoutRepeatingAProblem)
{
    const practice::TypedProblem a{"12", 3}, b{"34", 3}, c{"56", 3}, x{"78", 4}, y{"90", 4}, z{"11", 5};
    practice::LessonRun run(practice::kWeakSteps, {a, b, c});
    EXPECT_EQ(run.next(), a);
    run.chooseRest({x, y, z});  // one more than is left: ignored
    EXPECT_EQ(run.next(), x);
    EXPECT_EQ(run.posed(), (std::vector<practice::TypedProblem>{a, x}));
    run.chooseRest({});  // none given: the rest stays
    EXPECT_EQ(run.next(), y);
    EXPECT_EQ(run.next(), std::nullopt);

    // Times 7, a one-digit product: only 0 x 7 and 1 x 7 practise it.
    const practice::ClassParameters parameters = defaults();
    practice::KnowledgeMap map(parameters);
    for (StepCell cell : practice::lessonCells())
        map.at(cell) = {0.99, kDay, 10};
    const StepCell single{7, TNumberPosition::singleDigitProduct};
    map.at(single) = {0.1, kDay, 5};
    const practice::TypedProblem posed{"1", 7};
    const std::vector<practice::TypedProblem> next
        = practice::masteryProblems(map, parameters, kDay + 1, 1, 3, {single}, {posed});
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next.front(), (practice::TypedProblem{"0", 7}));
}

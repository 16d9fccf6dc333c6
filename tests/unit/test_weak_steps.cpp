// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the problems of "Your weak steps" from a pupil's figures.
#include "practice/WeakSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace practice;
using rules::Slip;
using Kind = rules::TNumberPosition;

namespace {

struct Cell {
    int d;
    Kind kind;
    int right;
    int count;
    std::int64_t lastMs = 1;
    Slip slip = Slip::None;
    int slips = 0;
};

StepFigures figuresOf(const std::vector<Cell>& cells)
{
    StepFigures figures;
    for (const Cell& c : cells) {
        CellFigures& f = figures.at({c.d, c.kind});
        f.right = c.right;
        f.count = c.count;
        f.lastMs = c.lastMs;
        if (c.slips > 0)
            f.slips[c.slip] = c.slips;
    }
    return figures;
}

// The carried tens into the first step of `kind` in the problem; -1 when it has none.
int carryInto(const TypedProblem& problem, Kind kind)
{
    const std::vector<StepCell> cells = cellsOf(problem);
    for (std::size_t k = 1; k <= cells.size(); ++k) {
        if (cells[k - 1].kind == kind)
            return rules::inputsAt(problem.multiplicand, problem.multiplier, static_cast<int>(k)).carryIn;
    }
    return -1;
}

bool exercises(const TypedProblem& problem, int d, Kind kind)
{
    const std::vector<StepCell> cells = cellsOf(problem);
    return problem.multiplier == d && std::find(cells.begin(), cells.end(), StepCell{d, kind}) != cells.end();
}

}  // namespace

TEST(WeakSteps, ALastStepOfSevenGetsSevensWhoseLastStepCarries)
{
    const StepFigures figures = figuresOf({
        {7, Kind::firstNumber, 20, 20},
        {7, Kind::middleNumber, 30, 31},
        {7, Kind::lastNumber, 4, 10},
        {2, Kind::firstNumber, 9, 10},
    });
    const std::vector<TypedProblem> problems = weakStepProblems(figures, 5);
    ASSERT_EQ(problems.size(), static_cast<std::size_t>(kWeakStepProblems));
    for (std::size_t n = 0; n < problems.size(); ++n) {
        if (n % 4 == 3)
            continue;  // a review of a mastered cell
        EXPECT_TRUE(exercises(problems[n], 7, Kind::lastNumber)) << n;
        EXPECT_GT(carryInto(problems[n], Kind::lastNumber), 0) << problems[n].multiplicand;
    }
    // The same figures and seed give the same problems, none twice.
    EXPECT_EQ(weakStepProblems(figures, 5), problems);
    for (std::size_t n = 0; n < problems.size(); ++n)
        EXPECT_EQ(std::count(problems.begin(), problems.end(), problems[n]), 1) << problems[n].multiplicand;
}

TEST(WeakSteps, ForgottenCarriedTensAskForCarriedTensOfTwoAndOne)
{
    const StepFigures figures = figuresOf({
        {8, Kind::middleNumber, 6, 12, 1, Slip::ForgotCarry, 5},
        {4, Kind::firstNumber, 10, 10},
    });
    std::vector<int> carries;
    for (const TypedProblem& problem : weakStepProblems(figures, 11)) {
        if (problem.multiplier == 8)
            carries.push_back(carryInto(problem, Kind::middleNumber));
    }
    ASSERT_EQ(carries.size(), 6u);
    EXPECT_EQ(std::count(carries.begin(), carries.end(), 2), 3);
    EXPECT_EQ(std::count(carries.begin(), carries.end(), 1), 3);
}

TEST(WeakSteps, CellsAreTakenWeakestFirstWithReviewsOfTheLeastRecentlyPractised)
{
    const struct {
        const char* what;
        std::vector<Cell> cells;
        std::vector<int> multipliers;  // of the eight problems, in order
    } cases[] = {
        {"a lower share first",
         {{3, Kind::firstNumber, 1, 10}, {5, Kind::firstNumber, 2, 10}},
         {3, 5, 3, 5, 3, 5, 3, 5}},
        {"an equal share: more wrong first",
         {{4, Kind::firstNumber, 2, 4}, {6, Kind::firstNumber, 5, 10}},
         {6, 4, 6, 4, 6, 4, 6, 4}},
        {"equal share and wrong: the lower multiplier first",
         {{9, Kind::firstNumber, 5, 10}, {2, Kind::middleNumber, 5, 10}},
         {2, 9, 2, 9, 2, 9, 2, 9}},
        {"one in four reviews, least recently practised first",
         {{6, Kind::middleNumber, 1, 10}, {2, Kind::firstNumber, 10, 10, 200}, {3, Kind::firstNumber, 9, 10, 100}},
         {6, 6, 6, 3, 6, 6, 6, 2}},
        {"fewer than three digits wait while a counted cell is weak",
         {{5, Kind::middleNumber, 0, 3}, {7, Kind::firstNumber, 0, 2}},
         {5, 5, 5, 5, 5, 5, 5, 5}},
        {"90% is mastered: the cells hardly tried come next",
         {{5, Kind::middleNumber, 9, 10, 100}, {7, Kind::firstNumber, 0, 2}},
         {7}},
    };
    for (const auto& c : cases) {
        const std::vector<TypedProblem> problems = weakStepProblems(figuresOf(c.cells), 3);
        ASSERT_EQ(problems.size(), static_cast<std::size_t>(kWeakStepProblems)) << c.what;
        for (std::size_t n = 0; n < c.multipliers.size(); ++n)
            EXPECT_EQ(problems[n].multiplier, c.multipliers[n]) << c.what << ", problem " << n + 1;
    }
}

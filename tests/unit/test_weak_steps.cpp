// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the problems of "Your weak steps" from a pupil's figures.
#include "teaching/Assignment.h"
#include "teaching/WeakSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace practice;
using rules::Slip;
using Kind = rules::TNumberPosition;

namespace {

// One row of a pupil's figures. A row can stop after `count`: it then gets a `lastMs` of 1 and no
// slip.
struct Cell {
    int d;
    Kind kind;
    int right;
    int count;
    std::int64_t lastMs = 1;
    Slip slip = Slip::None;
    int slips = 0;
};

// Fills only the totals of each cell and leaves `firstDigits` as a new StepFigures has it. Two
// rows for the same multiplier and kind would not add up: the later one overwrites the counts.
StepFigures figuresOf(const std::vector<Cell>& cells)
{
    StepFigures figures;
    for (const Cell& c : cells) {
        CellFigures& f = figures.at({c.d, c.kind});
        f.right = c.right;
        f.count = c.count;
        f.lastMs = c.lastMs;
        // A row without slips must not leave an entry for Slip::None in the map.
        if (c.slips > 0)
            f.slips[c.slip] = c.slips;
    }
    return figures;
}

// The carried tens into the first step of `kind` in the problem; -1 when it has none.
int carryInto(const TypedProblem& problem, Kind kind)
{
    // Cells run from the units leftwards, and `inputsAt` counts steps from 1, hence `cells[k -
    // 1]`. For 47 x 3 the middle step is found at k = 2, with a carried ten of 1.
    const std::vector<StepCell> cells = cellsOf(problem);
    for (std::size_t k = 1; k <= cells.size(); ++k) {
        if (cells[k - 1].kind == kind)
            return rules::inputsAt(problem.multiplicand, problem.multiplier, static_cast<int>(k)).carryIn;
    }
    // Distinct from 0, which means the step is there but nothing is carried into it.
    return -1;
}

bool exercises(const TypedProblem& problem, int d, Kind kind)
{
    const std::vector<StepCell> cells = cellsOf(problem);
    return problem.multiplier == d && std::find(cells.begin(), cells.end(), StepCell{d, kind}) != cells.end();
}

}  // namespace

// The last step of seven stands at 4 of 10, while the other cells are at 90% or more, so it alone
// counts as weak.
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
        // `n` starts at 0, so of eight problems the fourth and the eighth are passed over and six
        // are checked.
        if (n % 4 == 3)
            continue;  // a review of a mastered cell
        EXPECT_TRUE(exercises(problems[n], 7, Kind::lastNumber)) << n;
        // Above 0 rules out both a last step without a carry and, through -1, a problem without a
        // last step.
        EXPECT_GT(carryInto(problems[n], Kind::lastNumber), 0) << problems[n].multiplicand;
    }
    // The same figures and seed give the same problems, none twice.
    EXPECT_EQ(weakStepProblems(figures, 5), problems);
    for (std::size_t n = 0; n < problems.size(); ++n)
        EXPECT_EQ(std::count(problems.begin(), problems.end(), problems[n]), 1) << problems[n].multiplicand;
}

TEST(WeakSteps, ForgottenCarriedTensAskForCarriedTensOfTwoAndOne)
{
    // Times 8 is right in 6 of 12, with five of the six wrong digits put down to the forgotten
    // carry. Times 4 is fully mastered and serves only as the review.
    const StepFigures figures = figuresOf({
        {8, Kind::middleNumber, 6, 12, 1, Slip::ForgotCarry, 5},
        {4, Kind::firstNumber, 10, 10},
    });
    std::vector<int> carries;
    for (const TypedProblem& problem : weakStepProblems(figures, 11)) {
        // Leaves out the two reviews, which are times 4, so six of the eight problems remain.
        if (problem.multiplier == 8)
            carries.push_back(carryInto(problem, Kind::middleNumber));
    }
    ASSERT_EQ(carries.size(), 6u);
    // Three and three make up all six, so no problem may carry 0 or lack a middle step; their
    // order is left open.
    EXPECT_EQ(std::count(carries.begin(), carries.end(), 2), 3);
    EXPECT_EQ(std::count(carries.begin(), carries.end(), 1), 3);
}

TEST(WeakSteps, CellsAreTakenWeakestFirstWithReviewsOfTheLeastRecentlyPractised)
{
    // Each case isolates one rule of the order. In the second, 2 of 4 and 5 of 10 are both half
    // right, but five wrong outweigh two, so 6 comes before 4. In the fourth, the review slots go
    // to 3 (last practised at 100) and then to 2 (at 200).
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
        // Runs over the expected list, not the problems: the last case names one multiplier, so
        // only its first problem is checked.
        for (std::size_t n = 0; n < c.multipliers.size(); ++n)
            EXPECT_EQ(problems[n].multiplier, c.multipliers[n]) << c.what << ", problem " << n + 1;
    }
}

TEST(Assignments, OpenForThePupilsItIsSetForUntilDone)
{
    // `wholeClass` is left at its default, which the cases take to be true: Bo is named nowhere in
    // it and still has it open.
    Assignment whole;
    whole.doneBy = {"Ada"};
    Assignment some;
    some.wholeClass = false;
    some.pupils = {"Bo", "Cy"};
    some.doneBy = {"Cy"};
    const struct {
        const Assignment* assignment;
        const char* pupil;
        bool open;
    } cases[] = {
        {&whole, "Ada", false}, {&whole, "Bo", true}, {&some, "Ada", false}, {&some, "Bo", true}, {&some, "Cy", false},
    };
    // For `some`, Ada is refused because it is not set for her, Cy because he has done it.
    for (const auto& c : cases)
        EXPECT_EQ(isOpenFor(*c.assignment, c.pupil), c.open) << c.pupil;
}

TEST(Assignments, ProblemsAreTheLessonsTheWeakStepsOrTheSetAsked)
{
    // One generator serves every call below, so adding or moving a call can change the later
    // problems; the checks therefore hold for sizes and multipliers, not exact problems.
    ProblemGenerator generator(4);
    Assignment lesson;
    lesson.lesson = 9;
    const std::vector<TypedProblem> lessonSet = assignmentProblems(lesson, generator, nullptr);
    ASSERT_EQ(lessonSet.size(), 8u);
    EXPECT_EQ(lessonSet.front().multiplier, 3);

    Assignment weak;
    weak.kind = Assignment::Kind::WeakSteps;
    EXPECT_TRUE(assignmentProblems(weak, generator, nullptr).empty());  // no records, no weak steps
    // The last nine of ten first digits wrong times 6: the least known step.
    StepFigures figures;
    figures.at({6, Kind::firstNumber}) = {1, 10, 1, {}};
    // Only n = 0 is right, at the earliest time, which agrees with the 1 of 10 entered in the cell
    // above; keep the two in step.
    for (int n = 0; n < 10; ++n)
        figures.firstDigits.push_back({{6, Kind::firstNumber}, n == 0, 1000 + n});
    const std::vector<TypedProblem> weakSet = assignmentProblems(weak, generator, &figures);
    ASSERT_EQ(weakSet.size(), static_cast<std::size_t>(kWeakStepProblems));
    EXPECT_EQ(weakSet.front().multiplier, 6);

    Assignment custom;
    custom.kind = Assignment::Kind::Custom;
    custom.custom = {{4, 9}, 3, 3};
    // 500 tests the upper limit. Two multipliers with the numbers 100 to 999 make 1800 different
    // problems, enough for a set without repeats.
    for (int asked : {1, 12, 500}) {
        custom.problems = asked;
        const std::vector<TypedProblem> set = assignmentProblems(custom, generator, nullptr);
        ASSERT_EQ(set.size(), static_cast<std::size_t>(std::min(asked, kMostAssignedProblems))) << asked;
        for (const TypedProblem& problem : set) {
            EXPECT_TRUE(problem.multiplier == 4 || problem.multiplier == 9);
            EXPECT_EQ(problem.multiplicand.size(), 3u);
            EXPECT_EQ(std::count(set.begin(), set.end(), problem), 1) << problem.multiplicand;
        }
    }
    // With no multiplier to draw from, the set is empty although `problems` still asks for 500.
    custom.custom.multipliers.clear();
    EXPECT_TRUE(assignmentProblems(custom, generator, nullptr).empty());
}

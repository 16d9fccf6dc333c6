// SPDX-License-Identifier: GPL-3.0-or-later
// The problem generator, the lessons and posing a problem on the page.
#include "../support/HeadlessPupil.h"
#include "../support/ProductWalk.h"
#include "forms/MainFormModel.h"
#include "rules/Steps.h"
#include "teaching/Assignment.h"
#include "teaching/HintLadder.h"
#include "teaching/LessonRun.h"
#include "teaching/LessonState.h"
#include "teaching/Lessons.h"
#include "teaching/Poser.h"
#include "teaching/ProblemGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace practice;

TEST(Generator, TheSameSeedGivesTheSameProblems)
{
    const Difficulty any{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 4};
    ProblemGenerator a(3);
    ProblemGenerator b(3);
    ProblemGenerator other(4);
    std::vector<TypedProblem> first;
    std::vector<TypedProblem> second;
    std::vector<TypedProblem> third;
    for (int n = 0; n < 40; ++n) {
        first.push_back(a.next(any));
        second.push_back(b.next(any));
        third.push_back(other.next(any));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    // Pinned, so that a seed keeps meaning the same problems.
    ProblemGenerator pinned(3);
    const TypedProblem problem = pinned.next(any);
    EXPECT_EQ(problem, first.front());
    EXPECT_FALSE(problem.multiplicand.empty());
}

TEST(Generator, EachLessonHasItsDifficulties)
{
    ProblemGenerator generator(20261216);
    ASSERT_EQ(lessons().size(), 12u);
    for (const Lesson& lesson : lessons()) {
        const std::vector<TypedProblem> problems = lessonProblems(lesson, generator);
        ASSERT_EQ(problems.size(), static_cast<std::size_t>(kProblemsPerLesson)) << lesson.title;
        for (std::size_t n = 0; n < problems.size(); ++n) {
            const TypedProblem& problem = problems[n];
            EXPECT_TRUE(meets(problem, lesson.difficulty))
                << lesson.title << ": " << problem.multiplicand << " x " << problem.multiplier;
            EXPECT_TRUE(problem.multiplicand.size() == 1 || problem.multiplicand[0] != '0') << problem.multiplicand;
            for (std::size_t earlier = 0; earlier < n; ++earlier) {
                EXPECT_NE(problem, problems[earlier]) << lesson.title << ": problems repeat within a lesson";
            }
        }
    }
    // The harder moments, checked on problems built for them.
    EXPECT_TRUE(hasInnerZero({"4021", 3}));
    EXPECT_FALSE(hasInnerZero({"4210", 3}));
    EXPECT_TRUE(carriesTwo({"9", 7}));  // 2 x 9 + 5 = 23
    EXPECT_FALSE(carriesTwo({"11", 2}));
    EXPECT_TRUE(hasOddDigit({"24", 5}) == false && hasOddDigit({"25", 5}));
}

// The lesson to go on with, after a lesson is finished or in the Lessons
// dialog and the Progress window alike.
TEST(LessonState, TheSuggestionRepeatsALessonNotPassedAndOtherwiseGoesOn)
{
    const auto state = [](std::vector<int> done, std::vector<int> passed, int current) {
        LessonState s;
        for (int n : done)
            s.apply(n, LessonMark::Done);
        for (int n : passed)
            s.apply(n, LessonMark::Passed);
        s.current = current;
        return s;
    };
    const std::vector<int> allButFive{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
    std::vector<int> all = allButFive;
    all.push_back(5);
    const struct {
        const char* what;
        LessonState state;
        int suggested;
    } cases[] = {
        {"a new pupil", state({}, {}, 0), 1},
        {"a lesson done but not passed", state({2}, {}, 2), 2},
        {"a lesson passed", state({2}, {2}, 2), 3},
        {"the next ones passed already", state({2, 3, 4}, {2, 3, 4}, 2), 5},
        {"lesson 9 passed, then lesson 4 started", state({9}, {9}, 4), 4},
        {"past the last lesson", state({12}, {12}, 12), 1},
        {"past the last, the first ones passed", state({1, 2, 12}, {1, 2, 12}, 12), 3},
        {"every one passed but five", state(allButFive, allButFive, 12), 5},
        {"every one passed", state(all, all, 7), 12},
        {"passed earlier, nothing started", state({1, 2}, {1, 2}, 0), 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suggestedLesson(c.state), c.suggested) << c.what;

    EXPECT_FALSE(lessonPassed(5));
    EXPECT_TRUE(lessonPassed(6));
    // Passed is done too; a start makes the current lesson, done or not.
    LessonState s;
    s.apply(3, LessonMark::Passed);
    s.apply(5, LessonMark::Started);
    EXPECT_TRUE(s.isDone(3));
    EXPECT_FALSE(s.isDone(5));
    EXPECT_EQ(s.currentLesson(), 5);
}

TEST(Generator, NeverPosesTheProblemToAvoid)
{
    // Only two problems meet this difficulty: the other one comes every time.
    const Difficulty tiny{{0}, 1, 1};
    ProblemGenerator generator(1);
    TypedProblem previous{"5", 0};
    for (int n = 0; n < 20; ++n) {
        const TypedProblem next = generator.next(tiny, previous);
        EXPECT_NE(next, previous);
        previous = next;
    }
}

// Posing goes through the handlers as typing does: the cursor waits in the
// units cell with the first advice, from any state of the page.
TEST(Poser, PosesOverAHalfWrittenProblem)
{
    support::CountingFormModel page;
    support::HeadlessPupil pupil(page);
    const auto& c = page.controls();
    forms::Form& form = page.form();
    pupil.click("Emd2");
    for (char key : std::string("473"))
        pupil.type(key);
    pupil.type('1');  // the units of 141; the cursor waits in the empty tens cell
    ASSERT_EQ(pupil.focus(), "Ep2");

    poseProblem(page, {"4721", 7});
    EXPECT_EQ(pupil.focus(), "Ep1");
    EXPECT_EQ(problemOnPage(page), (TypedProblem{"4721", 7}));
    EXPECT_EQ(page.problem().Answer, 33047);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(form.text(c.ep[static_cast<std::size_t>(n)]), "") << n;
    const std::vector<support::CellStep> walk = support::productWalk("4721", 7);
    ASSERT_EQ(form.lines(c.memoGuideMe).size(), 1u);
    EXPECT_EQ(form.lines(c.memoGuideMe).front(), walk.front().advice);
    for (const support::CellStep& step : walk)
        pupil.type(step.digit);
    EXPECT_EQ(page.gamesOffered(), 1);

    // A shorter problem after it: the cells it does not need are hidden again.
    poseProblem(page, {"35", 2});
    EXPECT_EQ(problemOnPage(page), (TypedProblem{"35", 2}));
    EXPECT_FALSE(form.isShown(c.emd[4]));
    EXPECT_FALSE(form.isShown(c.emd[3]));
    EXPECT_EQ(form.text(c.lblShowAnswer), "70");
    EXPECT_EQ(pupil.focus(), "Ep1");
}

// How a lesson's problems are counted: worked, skipped, right the first
// time; and what its end means. Each case is what the pupil does on each of
// the lesson's problems in turn: t a right digit typed, w a wrong one, a
// the answer shown, s solved, and nothing for a problem passed over.
TEST(LessonRun, SkippedWorkIsNeitherDoneNorPassed)
{
    struct Case {
        int lesson;
        std::vector<const char*> problems;
        int worked, skipped, rightFirstTime, wrongDigits, answerShown;
        LessonOutcome outcome;
    };
    const Case cases[] = {
        // Every problem passed over: nothing worked, nothing done.
        {3, {"", "", "", "", "", "", "", ""}, 0, 8, 0, 0, 0, LessonOutcome::NotDone},
        {3, {"ts", "ts", "ts", "ts", "ts", "ts", "ts", "ts"}, 8, 0, 8, 0, 0, LessonOutcome::Passed},
        // One digit typed is work, even unsolved; six clean is a pass only
        // when nothing was skipped.
        {3, {"ts", "ts", "ts", "ts", "ts", "ts", "t", "w"}, 8, 0, 6, 1, 0, LessonOutcome::Passed},
        {3, {"ts", "ts", "ts", "ts", "ts", "ts", "ts", ""}, 7, 1, 7, 0, 0, LessonOutcome::NotDone},
        {3, {"ts", "wts", "wts", "ts", "ts", "ts", "ts", "ts"}, 8, 0, 6, 2, 0, LessonOutcome::Passed},
        {3, {"ts", "wts", "wts", "wts", "ts", "ts", "ts", "ts"}, 8, 0, 5, 3, 0, LessonOutcome::Done},
        // The answer shown: worked only once the product is typed to the
        // end, and never right the first time.
        {3, {"as", "ta", "a", "ts", "ts", "ts", "ts", "ts"}, 6, 2, 5, 0, 3, LessonOutcome::NotDone},
        {3, {"as", "ats", "ts", "ts", "ts", "ts", "ts", "ts"}, 8, 0, 6, 0, 2, LessonOutcome::Passed},
        // The weak steps and the teacher's work are done, never passed.
        {kWeakSteps, {"ts", "ts"}, 2, 0, 2, 0, 0, LessonOutcome::Done},
        {kAssignment, {"ts", "", "w"}, 2, 1, 1, 1, 0, LessonOutcome::NotDone},
    };
    for (const Case& c : cases) {
        LessonRun run(c.lesson, std::vector<TypedProblem>(c.problems.size(), TypedProblem{"12", 3}), 7);
        for (const char* actions : c.problems) {
            ASSERT_TRUE(run.next().has_value());
            for (const char* action = actions; *action; ++action) {
                switch (*action) {
                case 't': run.digitTyped(true); break;
                case 'w': run.digitTyped(false); break;
                case 'a': run.answerShown(); break;
                case 's': run.solved(); break;
                }
            }
        }
        EXPECT_EQ(run.position(), static_cast<int>(c.problems.size()));
        EXPECT_FALSE(run.next().has_value());
        ASSERT_TRUE(run.finished());
        const LessonTally& tally = run.tally();
        const std::string shown = ::testing::PrintToString(c.problems);
        EXPECT_EQ(tally.problems, static_cast<int>(c.problems.size())) << shown;
        EXPECT_EQ(tally.worked, c.worked) << shown;
        EXPECT_EQ(tally.skipped, c.skipped) << shown;
        EXPECT_EQ(tally.rightFirstTime, c.rightFirstTime) << shown;
        EXPECT_EQ(tally.wrongDigits, c.wrongDigits) << shown;
        EXPECT_EQ(tally.answerShown, c.answerShown) << shown;
        EXPECT_EQ(run.outcome(), c.outcome) << shown;
        // Nothing counts once the lesson is over.
        run.digitTyped(false);
        EXPECT_EQ(run.tally().wrongDigits, c.wrongDigits);
        EXPECT_FALSE(run.next().has_value());
    }
}

// The hints climb a level with each wrong digit in a cell: a general word
// or the slip the digit shows (named once in the cell), then the step's
// arithmetic, then the digit to write; another cell starts again.
TEST(HintLadder, EachWrongDigitClimbsALevelAndASlipIsNamedOnce)
{
    const std::string operations = rules::stepOperations(3, rules::inputsAt("47", 3, 1));
    const std::string arithmetic = rules::stepArithmetic(3, rules::inputsAt("47", 3, 1));
    // 47 x 3 = 141: the units digit is 1; 6 forgets to add five for the odd 7.
    ASSERT_EQ(rules::slipOfDigit("47", 3, 1, 6), rules::Slip::ForgotOddFive);
    ASSERT_EQ(rules::slipOfDigit("47", 3, 1, 2), rules::Slip::None);
    const struct {
        int typed;
        std::vector<std::string> lines;
    } steps[] = {
        {6, {operations, rules::slipLine(rules::Slip::ForgotOddFive)}},
        {6, {operations, arithmetic}},
        {2, {operations, "Write 1."}},
        {2, {operations, "Write 1."}},
    };
    HintLadder ladder;
    for (const auto& step : steps)
        EXPECT_EQ(ladder.wrongDigit("47", 3, 1, step.typed), step.lines) << ladder.level();
    ladder.reset();
    EXPECT_EQ(ladder.wrongDigit("47", 3, 1, 2),
              (std::vector<std::string>{operations, "Not quite. Check each step again."}));
    // A rule of one operation has no steps to check.
    ladder.reset();
    EXPECT_EQ(ladder.wrongDigit("47", 0, 1, 2).back(), "Not quite. Look at the rule again.");
}

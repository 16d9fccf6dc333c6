// SPDX-License-Identifier: GPL-3.0-or-later
// The problem generator, the lessons and posing a problem on the page.
#include "../support/HeadlessPupil.h"
#include "../support/ProductWalk.h"
#include "practice/LessonState.h"
#include "practice/Lessons.h"
#include "practice/Poser.h"
#include "practice/ProblemGenerator.h"
#include "workpage/MainFormModel.h"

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

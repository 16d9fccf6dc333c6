// SPDX-License-Identifier: GPL-3.0-or-later
// Who is working now and who is stuck, judged from the activity rows.
#include "core/Activity.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

// Feeds hand-made activity rows to judgeNow() and checks what it concludes about a pupil, then
// checks that the kinds of activity survive the way to their names and back. Rows carry their age
// in seconds, not a clock time, so the results do not depend on when the tests run. Only a Started
// row carries a problem, 47 times 7; the other kinds leave it blank and may give a cell position.
ActivityRow row(ActivityKind kind, double secondsAgo, int position = 0)
{
    return {{kind, kind == ActivityKind::Started ? "47" : "", kind == ActivityKind::Started ? 7 : 0, position},
            secondsAgo};
}

}  // namespace

TEST(Activity, WorkingAndStuckAreJudgedFromTheLastFiveMinutes)
{
    using K = ActivityKind;
    // The values after the rows are working, wrongDigits, stuck and idle, with idle false where
    // left out. Rows run from oldest to newest. Several cases differ in one point only: three
    // wrong digits are stuck in one cell but not when spread over three, and a problem posed 225
    // seconds ago, after a solved one, is idle while untouched but stuck once a wrong digit
    // follows. A new Started row resets the count, so the three wrong digits before it give 0.
    const struct {
        const char* what;
        std::vector<ActivityRow> rows;
        bool working;
        int wrongDigits;
        bool stuck;
        bool idle = false;
    } cases[] = {
        {"nothing", {}, false, 0, false},
        {"only rows older than five minutes", {row(K::Started, 400), row(K::Wrong, 350, 1)}, false, 0, false},
        {"a problem going well", {row(K::Started, 50), row(K::Right, 40, 1), row(K::Wrong, 30, 2)}, true, 1, false},
        {"three wrong digits in one cell",
         {row(K::Started, 50), row(K::Wrong, 40, 2), row(K::Wrong, 30, 2), row(K::Wrong, 20, 2)},
         true,
         3,
         true},
        {"three wrong digits in three cells",
         {row(K::Started, 50), row(K::Wrong, 40, 1), row(K::Right, 35, 1), row(K::Wrong, 30, 2), row(K::Right, 25, 2),
          row(K::Wrong, 20, 3)},
         true,
         3,
         false},
        {"Show Answer turned on", {row(K::Started, 50), row(K::AnswerShown, 40)}, true, 0, true},
        {"no right digit for two minutes", {row(K::Started, 130)}, true, 0, true},
        {"a right digit a minute ago", {row(K::Started, 200), row(K::Right, 60, 1)}, true, 0, false},
        {"a solved problem is not stuck (and, 140 seconds on, idle)",
         {row(K::Started, 200), row(K::AnswerShown, 150), row(K::Solved, 140)},
         true,
         0,
         false,
         true},
        {"a new problem starts afresh",
         {row(K::Started, 100), row(K::Wrong, 90, 1), row(K::Wrong, 80, 1), row(K::Wrong, 70, 1), row(K::Started, 10)},
         true,
         0,
         false},
        {"solved two minutes ago and nothing since: idle",
         {row(K::Started, 200), row(K::Right, 195, 1), row(K::Solved, 190)},
         true,
         0,
         false,
         true},
        {"the next problem posed and not touched for two minutes: idle",
         {row(K::Started, 250), row(K::Right, 240, 1), row(K::Solved, 230), row(K::Started, 225)},
         true,
         0,
         false,
         true},
        {"the next problem worked on, no right digit for two minutes: stuck",
         {row(K::Started, 250), row(K::Solved, 230), row(K::Started, 225), row(K::Wrong, 220, 1)},
         true,
         1,
         true},
        {"solved a minute ago: neither", {row(K::Started, 100), row(K::Solved, 60)}, true, 0, false},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the case's description tells which
    // one failed.
    for (const auto& c : cases) {
        const PupilNow now = judgeNow(c.rows);
        EXPECT_EQ(now.working, c.working) << c.what;
        EXPECT_EQ(now.wrongDigits, c.wrongDigits) << c.what;
        EXPECT_EQ(now.stuck, c.stuck) << c.what;
        EXPECT_EQ(now.idle, c.idle) << c.what;
    }
    // The table leaves out which problem is reported, so it is checked here with the multiplicand
    // and multiplier that row() gives a Started row.
    const PupilNow now = judgeNow({row(K::Started, 10)});
    EXPECT_EQ(now.multiplicand, "47");
    EXPECT_EQ(now.multiplier, 7);
}

TEST(Activity, KindsAreNamedBothWays)
{
    for (ActivityKind kind : {ActivityKind::Started, ActivityKind::Right, ActivityKind::Wrong,
                              ActivityKind::AnswerShown, ActivityKind::Solved}) {
        ActivityKind read = ActivityKind::Solved;
        // Goes from kind to name and back, so two kinds sharing one name could not both pass.
        ASSERT_TRUE(activityKindOf(activityName(kind), read)) << activityName(kind);
        EXPECT_EQ(read, kind);
    }
    ActivityKind read;
    // Being stuck is a conclusion drawn from the rows, not a kind of row, so its name must be
    // refused. Only the return value counts here; read is never looked at.
    EXPECT_FALSE(activityKindOf("stuck", read));
}

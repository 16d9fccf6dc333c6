// SPDX-License-Identifier: GPL-3.0-or-later
// Every multiplicand 0 to 9999, typed into the cells it needs, times every
// multiplier 0 to 9, solved digit by digit through the work page's real
// handlers without widgets, with the advice line, the marker and the carried
// tens checked at every cell. Prints problems per second.
#include "../tests/support/HeadlessPupil.h"
#include "../tests/support/ProductWalk.h"

#include <chrono>
#include <cstdio>

// Plays each problem against a reference: productWalk gives the expected state and digit for each
// step, the pupil types that digit, and the page is compared before and after it. One page and
// pupil serve all ten multipliers of a multiplicand, so anything left over from one problem can
// upset the next. A mismatch is counted and the run goes on; the count decides the exit status.
int main()
{
    int failures = 0;
    long problems = 0;
    // Counts every failed check but prints only the first ten; one problem can add several.
    auto fail = [&failures](const std::string& problem, const char* what) {
        if (++failures <= 10)
            std::printf("FAIL %s: %s\n", problem.c_str(), what);
    };
    const auto start = std::chrono::steady_clock::now();
    for (int m = 0; m <= 9999; ++m) {
        const std::string multiplicand = std::to_string(m);
        support::CountingFormModel page;
        support::HeadlessPupil pupil(page);
        forms::Form& form = page.form();
        const auto& c = page.controls();
        pupil.click("Emd" + std::to_string(multiplicand.size()));
        for (char digit : multiplicand)
            pupil.type(digit);
        for (int d = 0; d <= 9; ++d) {
            const std::string problem = multiplicand + " x " + std::to_string(d);
            // Multiplier 0 is typed with no click, so the cursor must have moved on from the
            // multiplicand by itself. Later multipliers replace the digit before them.
            if (d > 0) {
                pupil.click("Emr1");
                pupil.backspace();
            }
            pupil.type(static_cast<char>('0' + d));
            const int offered = page.gamesOffered();
            for (const support::CellStep& step : support::productWalk(multiplicand, d)) {
                if (form.active() != c.ep[step.k])
                    fail(problem, "the cursor is not in the next product cell");
                if (form.lines(c.memoGuideMe).size() != 1 || form.lines(c.memoGuideMe)[0] != step.advice)
                    fail(problem, "wrong advice");
                // A negative markerLeft means the step expects nothing of the marker.
                if (step.markerLeft >= 0 && form.left(c.shape2) != step.markerLeft)
                    fail(problem, "the marker is elsewhere");
                pupil.type(step.digit);
                if (step.last)
                    break;
                const forms::ControlId label = c.tens[step.k];
                const bool shown = step.carriedTens > 0;
                // With nothing to carry, the label must be hidden and hold "0", not be blank. In
                // 4739 x 7 the units give 63, so a shown "6" is expected.
                if (form.isShown(label) != shown
                    || form.text(label) != (shown ? std::to_string(step.carriedTens) : std::string("0")))
                    fail(problem, "wrong carried tens");
                if (step.k > 1 && !form.text(c.tens[step.k - 1]).empty())
                    fail(problem, "used carried tens not blanked");
            }
            if (page.gamesOffered() != offered + 1)
                fail(problem, "not solved");
            ++problems;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("all problems: %ld solved in %.2f s, %.0f problems per second, %d failures (goal: under 10 s)\n",
                problems, seconds, static_cast<double>(problems) / seconds, failures);
    return failures == 0 ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's form model without any widget: its controls, the steps
// that write the rule texts into them, and the product reset.
#include "forms/MainFormModel.h"
#include "rules/CarriedTens.h"
#include "rules/HandlerError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rules;
using forms::ControlId;

namespace {

constexpr auto F = TNumberPosition::firstNumber;
constexpr auto M = TNumberPosition::middleNumber;

// The steps alone: every handler is taken off the controls, so writing a
// cell's text runs nothing else.
class RuleSteps : public ::testing::Test {
protected:
    // Runs before each test body, once the page is built, and walks the ids from 0 up to
    // controlCount() so that no control keeps a handler.
    void SetUp() override
    {
        for (ControlId id = 0; id < form.controlCount(); ++id)
            form.setHandlers(id, {}, {}, {});
    }

    // Puts the multiplicand into the cells, units last ("0047" fills all four).
    TProblem pose(const std::string& multiplicand, int multiplier)
    {
        // With "47", shown is 2: cell 1 takes the character at index 1 ("7"), cell 2 the one at
        // index 0 ("4"), and cells 3 and 4 are emptied, so digits of an earlier problem do not
        // linger.
        const int shown = static_cast<int>(multiplicand.size());
        for (int n = 1; n <= 4; ++n) {
            const std::string digit = n <= shown ? multiplicand.substr(static_cast<std::size_t>(shown - n), 1) : "";
            form.setText(c.emd[n], digit);
        }
        // Counts the characters given, leading zeros included: "0047" gives 4 although its value
        // is 47. answer() reads this length, so pose() has to come first.
        multiplicandLength = shown;
        TProblem problem;
        problem.MultiplicandValue = std::stoi(multiplicand);
        problem.MultiplierDigit = multiplier;
        problem.Answer = problem.MultiplicandValue * multiplier;
        return problem;
    }

    // A right digit typed at position k of the problem.
    void answer(const TProblem& problem, int k)
    {
        // Runs the carried tens step alone and writes no digit into the product cell. The step
        // works on the labels as the previous step left them, so the order of the calls matters.
        page.UpdateCarriedTens(problem, ClassifyPosition(ProductLength(problem.Answer), k, multiplicandLength), k);
    }

    // Text of each carry label, "-" when hidden: "1-" means label 1 shows "1", label 2 is hidden.
    std::string labels(int count = 4) const
    {
        std::string out;
        for (int n = 1; n <= count; ++n) {
            const ControlId label = c.tens[n];
            // "_" stands for a label that is shown but blank. The text of a hidden label does not
            // appear in the result, so tests that care about it read it from the form.
            out += form.isShown(label) ? (form.text(label).empty() ? std::string("_") : form.text(label)) : "-";
        }
        return out;
    }

    // The members below refer into page or copy ids out of it. They are initialised in the order
    // of declaration, so page must stay first.
    workpage::MainFormModel page;
    forms::Form& form = page.form();
    const workpage::MainFormModel::Controls& c = page.controls();
    const ControlId shape = c.shape2;
    const ControlId advice = c.memoGuideMe;
    const ControlId rule = c.memoAlgorithm;
    int multiplicandLength = 1;
};

}  // namespace

TEST(ClearProduct, EmptiesTheProductAndResetsTheCarriedTens)
{
    workpage::MainFormModel page;
    forms::Form& form = page.form();
    const auto& c = page.controls();
    std::vector<std::string> changed;
    for (int n = 1; n <= 10; ++n) {
        // The handler reads the text at the moment it runs, so an entry such as "Ep1=" also shows
        // that the cell was already empty by then.
        form.setHandlers(
            c.ep[n], {},
            [&changed, &form](forms::ControlId id) { changed.push_back(form.name(id) + "=" + form.text(id)); }, {});
    }
    // Cell 3 is filled before cell 1, so the order expected below can only come from ClearProduct,
    // not from the order of filling.
    form.setText(c.ep[3], "7");
    form.setText(c.ep[1], "1");
    form.setText(c.ep[9], "4");
    form.setText(c.tens[2], "1");
    form.show(c.tens[2]);
    form.show(c.ep[3]);
    // Drops what the writes above recorded; from here on the list holds the effect of ClearProduct
    // alone.
    changed.clear();

    page.ClearProduct();
    // Only cells that held something run their change handler, the units first.
    EXPECT_EQ(changed, (std::vector<std::string>{"Ep1=", "Ep3="}));
    // The reset covers places 1 to 8. Labels go back to "0" and are hidden, while cells become
    // blank; cell 9 keeps its "4", and a cell that was shown stays shown.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(form.text(c.ep[n]), "");
        EXPECT_EQ(form.text(c.tens[n]), "0");
        EXPECT_FALSE(form.isShown(c.tens[n]));
    }
    EXPECT_EQ(form.text(c.ep[9]), "4");
    EXPECT_TRUE(form.isShown(c.ep[3]));

    changed.clear();
    page.ClearProduct();
    EXPECT_TRUE(changed.empty());
}

TEST(WorkPage, StartsAsTheLayoutSays)
{
    workpage::MainFormModel page;
    const forms::Form& form = page.form();
    const auto& c = page.controls();
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(form.isShown(c.emd[n]));
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(form.isShown(c.ep[n]), n == 1);
    EXPECT_FALSE(form.isShown(c.shape2));
    EXPECT_FALSE(form.isShown(c.memoGuideMe));
    EXPECT_FALSE(page.fillingDigits());
    EXPECT_EQ(page.problem(), rules::TProblem{});
    EXPECT_EQ(form.left(c.emd[1]), 194);
    EXPECT_EQ(form.find("lbltensep3"), c.tens[3]);
}

// 47 x 3 = 141. The units step gives 11: its 1 is the last digit of 141 and its tens go to label
// 1. The next step takes digit 4, right neighbour 7 and the carried 1, and gives 14: the 4 is the
// next digit and the 1 goes to label 2.
TEST_F(RuleSteps, CarriedTensOf47Times3)
{
    const TProblem p = pose("47", 3);
    EXPECT_EQ(ComputeRuleValue(3, F, 7, 0, 0), 11);
    answer(p, 1);
    EXPECT_EQ(labels(), "1---");
    EXPECT_EQ(ComputeRuleValue(3, M, 4, 7, 1), 14);
    answer(p, 2);
    EXPECT_EQ(labels(), "_1--");  // label 1 used up: blank but still shown
    EXPECT_EQ(form.text(c.tens[1]), "");
}

// A step without tens leaves "0" in its label and keeps it hidden. The following step still uses
// that label up, so its text turns blank while it stays hidden.
TEST_F(RuleSteps, CarriedTensOf234Times9)
{
    const TProblem p = pose("234", 9);
    answer(p, 1);
    EXPECT_EQ(labels(), "----");
    EXPECT_EQ(form.text(c.tens[1]), "0");
    answer(p, 2);
    EXPECT_EQ(labels(), "-1--");
    EXPECT_EQ(form.text(c.tens[1]), "");
    answer(p, 3);
    EXPECT_EQ(labels(), "-_1-");
}

// Tens can be 2 as well as 1: 23 leaves the 3 of 63 and carries 2, and 20 leaves the 0 of 80 and
// carries 2.
TEST_F(RuleSteps, FirstStepsWithTwoTens)
{
    EXPECT_EQ(ComputeRuleValue(7, F, 9, 0, 0), 23);
    answer(pose("9", 7), 1);
    EXPECT_EQ(labels(), "2---");
    EXPECT_EQ(ComputeRuleValue(8, F, 0, 0, 0), 20);
    const TProblem p = pose("10", 8);
    answer(p, 1);
    EXPECT_EQ(labels(), "2---");
}

TEST_F(RuleSteps, MultipliersWithoutCarriedTensShowNoLabel)
{
    for (int d : {5, 1, 0}) {
        const TProblem p = pose("47", d);
        // k stops one short of the product's length. For 47 x 5 = 235 the steps are k = 1 and k =
        // 2, and all eight labels are looked at after each.
        for (int k = 1; k < ProductLength(p.Answer); ++k) {
            answer(p, k);
            EXPECT_EQ(labels(8).find_first_not_of("-_"), std::string::npos) << d << " k=" << k;
        }
    }
}

TEST_F(RuleSteps, ReansweringAfterTheProblemIsSolved)
{
    const TProblem p = pose("1000", 9);
    answer(p, 1);
    EXPECT_EQ(labels(), "1---");
    answer(p, 2);
    EXPECT_EQ(labels(), "_1--");
    answer(p, 3);
    EXPECT_EQ(labels(), "__1-");
    // The pupil goes back into Ep2 and types its 0 again: label 1 is blank, so no tens come in.
    answer(p, 2);
    // On the first pass the carried 1 brought this step to ten and label 2 showed "1". Without it
    // the value is 9, so label 2 falls back to "0" and is hidden.
    EXPECT_EQ(ComputeRuleValue(9, M, 0, 0, 0), 9);
    EXPECT_EQ(form.text(c.tens[2]), "0");
    EXPECT_FALSE(form.isShown(c.tens[2]));
}

TEST_F(RuleSteps, GetAlgorithmAppends)
{
    page.GetAlgorithm(7);
    page.GetAlgorithm(7);
    // One call adds three lines for 7 and the second call adds three more below them, so index 3
    // is the heading of the second copy.
    ASSERT_EQ(form.lines(rule).size(), 6u);
    EXPECT_EQ(form.lines(rule)[3], "Rule for Seven:");
    const auto before = form.lines(rule);
    // Numbers outside 0 to 9 add nothing, whether the pane already holds text or, as in the fresh
    // page below, is still empty.
    page.GetAlgorithm(10);
    page.GetAlgorithm(-1);
    EXPECT_EQ(form.lines(rule), before);
    workpage::MainFormModel fresh;
    const ControlId pane = fresh.controls().memoAlgorithm;
    fresh.GetAlgorithm(10);
    EXPECT_TRUE(fresh.form().lines(pane).empty());
    fresh.GetAlgorithm(0);
    EXPECT_EQ(fresh.form().lines(pane), (std::vector<std::string>{"Rule for Zero:", "Zero times any number is Zero!"}));
}

TEST_F(RuleSteps, GuideMeShowsOneLineAndTheMarker)
{
    // The second call replaces the line of the first instead of adding to it, unlike GetAlgorithm.
    // The digit passed in becomes part of the sentence.
    page.GuideMeProc(2, F, "3");
    page.GuideMeProc(2, M, "4");
    EXPECT_EQ(form.lines(advice), (std::vector<std::string>{"Add 4 to itself. Carry Tens. Write down the result."}));
    EXPECT_TRUE(form.isShown(shape));

    // Hidden first, so that a call with a multiplier out of range would be noticed if it showed
    // the marker again.
    form.hide(shape);
    page.GuideMeProc(10, F, "3");
    page.GuideMeProc(-1, F, "3");
    EXPECT_FALSE(form.isShown(shape));
    // An empty digit makes this step throw, and the advice already on show is left as it was.
    EXPECT_THROW(page.GuideMeProc(3, M, ""), HandlerError);
    EXPECT_EQ(form.lines(advice).size(), 1u);
    EXPECT_EQ(form.lines(advice)[0], "Add 4 to itself. Carry Tens. Write down the result.");
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The ordering rules of the event-rule core, driven with handlers that record
// what ran.
#include "forms/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace forms;

namespace {

class RecordingObserver : public FormObserver {
public:
    std::vector<std::pair<ControlId, FocusReason>> focus;
    void textChanged(ControlId) override { }
    void linesChanged(ControlId) override { }
    void visibilityChanged(ControlId) override { }
    void geometryChanged(ControlId) override { }
    void checkedChanged(ControlId) override { }
    void focusGiven(ControlId id, FocusReason reason) override { focus.emplace_back(id, reason); }
    void pageChanged(ControlId) override { }
};

class FormRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        pageControl = form.add("PageControl1", ControlKind::PageControl);
        page1 = form.add("Page1", ControlKind::Page);
        page2 = form.add("Page2", ControlKind::Page);
        a = form.add("A", ControlKind::Cell, page1);
        b = form.add("B", ControlKind::Cell, page1);
        c = form.add("C", ControlKind::Cell, page1);
        d = form.add("D", ControlKind::Cell, page2);
        for (ControlId id : {a, b, c, d}) {
            const std::string n = form.name(id);
            form.setHandlers(
                id,
                [this, n](ControlId) {
                    log.push_back("enter " + n);
                    run(enter, n);
                },
                [this, n](ControlId id2) {
                    log.push_back("change " + n + "=" + form.text(id2));
                    run(change, n);
                },
                [this, n](ControlId) {
                    log.push_back("exit " + n);
                    run(exit, n);
                });
        }
        form.setTabOrder({a, b, c, d, pageControl});
        form.setObserver(&observer);
        form.selectPage(page1);
    }

    void run(std::map<std::string, std::function<void()>>& table, const std::string& name)
    {
        if (auto it = table.find(name); it != table.end() && it->second)
            it->second();
    }

    Form form;
    RecordingObserver observer;
    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> enter, change, exit;
    ControlId pageControl{}, page1{}, page2{}, a{}, b{}, c{}, d{};
};

using Log = std::vector<std::string>;

struct HandlerFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

TEST_F(FormRules, SettingTheSameTextRunsNoHandler)
{
    form.setText(a, "");
    EXPECT_TRUE(log.empty());
    form.setText(a, "0");
    EXPECT_EQ(log, (Log{"change A=0"}));
    form.setText(a, "0");
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(FormRules, ChangeHandlerRunsBeforeTheSetterReturns)
{
    change["A"] = [this] {
        form.setText(b, "1");
        log.push_back("after nested set");
    };
    form.setText(a, "5");
    log.push_back("setter returned");
    EXPECT_EQ(log, (Log{"change A=5", "change B=1", "after nested set", "setter returned"}));
}

TEST_F(FormRules, EveryUserEditRunsTheChangeHandlerEvenWithTheSameText)
{
    form.userEdit(a, "7");
    form.userEdit(a, "7");
    EXPECT_EQ(log, (Log{"change A=7", "change A=7"}));
}

TEST_F(FormRules, AMoveRunsTheExitHandlerThenTheEnterHandler)
{
    form.requestFocus(a);
    form.requestFocus(b);
    EXPECT_EQ(log, (Log{"enter A", "exit A", "enter B"}));
    EXPECT_EQ(form.active(), b);
    EXPECT_EQ(form.entered(), b);
}

TEST_F(FormRules, AMoveStartedInAnExitHandlerCutsTheFirstShort)
{
    form.requestFocus(a);
    exit["A"] = [this] { form.requestFocus(c); };
    form.requestFocus(b);
    EXPECT_EQ(log, (Log{"enter A", "exit A", "enter C"}));
    EXPECT_EQ(form.active(), c);
    EXPECT_EQ(form.entered(), c);
}

TEST_F(FormRules, ARequestForTheActiveControlIsNoMove)
{
    form.requestFocus(a);
    exit["A"] = [this] { form.requestFocus(b); };  // b is already active: nothing
    form.requestFocus(b);
    EXPECT_EQ(log, (Log{"enter A", "exit A", "enter B"}));
    log.clear();
    form.requestFocus(b);
    form.click(b);
    EXPECT_TRUE(log.empty());
}

TEST_F(FormRules, AMoveBackToAControlStillMovingRunsNoHandler)
{
    enter["B"] = [this] { form.requestFocus(c); };
    enter["C"] = [this] { form.requestFocus(b); };
    form.requestFocus(a);
    form.requestFocus(b);
    EXPECT_EQ(log, (Log{"enter A", "exit A", "enter B", "exit B", "enter C"}));
    EXPECT_EQ(form.active(), b);
    EXPECT_EQ(form.entered(), c);
}

TEST_F(FormRules, AnExitHandlerAskingForItsOwnControlKeepsTheFocus)
{
    // An exit handler that requests its own control back: the control is
    // entered again and the move it interrupted never arrives.
    form.requestFocus(a);
    exit["A"] = [this] {
        if (form.text(a).empty())
            form.requestFocus(a);
    };
    form.requestFocus(b);
    EXPECT_EQ(log, (Log{"enter A", "exit A", "enter A"}));
    EXPECT_EQ(form.active(), a);
    EXPECT_EQ(form.entered(), a);
}

TEST_F(FormRules, HidingTheActiveControlMovesTheFocusToTheWindow)
{
    form.requestFocus(a);
    exit["A"] = [this] {
        form.hide(b);
        EXPECT_EQ(form.active(), kNone);
        form.requestFocus(c);
    };
    form.requestFocus(b);
    EXPECT_EQ(log, (Log{"enter A", "exit A", "enter C"}));
    EXPECT_EQ(form.active(), c);
    EXPECT_EQ(observer.focus.at(observer.focus.size() - 2).first, kNone);
}

TEST_F(FormRules, HidingTheEnteredControlRunsItsExitHandler)
{
    form.requestFocus(a);
    form.hide(a);
    EXPECT_EQ(log, (Log{"enter A", "exit A"}));
    EXPECT_EQ(form.active(), kNone);
    EXPECT_EQ(form.entered(), kNone);
}

TEST_F(FormRules, TheFocusReasonTellsHowTheControlWasReached)
{
    form.requestFocus(a);
    form.tab(true);
    form.click(c);
    form.tab(false);
    ASSERT_EQ(observer.focus.size(), 4u);
    EXPECT_EQ(observer.focus[0], std::make_pair(a, FocusReason::Request));
    EXPECT_EQ(observer.focus[1], std::make_pair(b, FocusReason::Tab));
    EXPECT_EQ(observer.focus[2], std::make_pair(c, FocusReason::Click));
    EXPECT_EQ(observer.focus[3], std::make_pair(b, FocusReason::Backtab));
}

TEST_F(FormRules, TabSkipsHiddenControlsAndOtherPages)
{
    form.hide(b);
    form.requestFocus(a);
    form.tab(true);
    EXPECT_EQ(form.active(), c);
    form.tab(true);  // D is on the other page
    EXPECT_EQ(form.active(), pageControl);
    form.tab(true);
    EXPECT_EQ(form.active(), a);
    form.tab(false);
    EXPECT_EQ(form.active(), pageControl);
    form.tab(false);
    EXPECT_EQ(form.active(), c);
}

TEST_F(FormRules, APageSwitchLeavesTheCellFirst)
{
    form.requestFocus(a);
    EXPECT_TRUE(form.selectPage(page2));
    EXPECT_EQ(log, (Log{"enter A", "exit A", "enter D"}));
    EXPECT_EQ(form.currentPage(), page2);
    EXPECT_EQ(form.active(), d);
}

TEST_F(FormRules, APageSwitchIsRefusedWhenTheExitHandlerKeepsTheFocus)
{
    form.requestFocus(a);
    exit["A"] = [this] { form.requestFocus(a); };
    EXPECT_FALSE(form.selectPage(page2));
    EXPECT_EQ(form.currentPage(), page1);
    EXPECT_EQ(form.active(), a);
}

TEST_F(FormRules, PageSwitchWithTheFocusElsewhereKeepsIt)
{
    form.requestFocus(pageControl);
    EXPECT_TRUE(form.selectPage(page2));
    EXPECT_EQ(form.active(), pageControl);
    EXPECT_TRUE(form.selectPage(page2));  // the shown page again: nothing
    EXPECT_TRUE(log.empty());
}

TEST_F(FormRules, AbandoningTheFocusRunsNoExitHandler)
{
    form.requestFocus(a);
    exit["A"] = [this] { form.requestFocus(a); };  // would hold the focus
    form.abandonFocus();
    EXPECT_EQ(form.active(), kNone);
    EXPECT_EQ(form.entered(), kNone);
    EXPECT_EQ(observer.focus.back().first, kNone);
    form.requestFocus(a);  // entered afresh
    EXPECT_EQ(log, (Log{"enter A", "enter A"}));
}

TEST_F(FormRules, AFailingHandlerLeavesTheCoreUsable)
{
    form.requestFocus(a);
    enter["B"] = [] { throw HandlerFailed("boom"); };
    EXPECT_THROW(form.requestFocus(b), HandlerFailed);
    EXPECT_EQ(form.handlerDepth(), 0);
    enter["B"] = nullptr;
    form.requestFocus(c);
    form.requestFocus(b);
    EXPECT_EQ(form.entered(), b);
    EXPECT_EQ(log.back(), "enter B");
}

TEST(Form, NamesCompareWithoutRegardToCaseAndAMissingControlIsInert)
{
    Form form;
    const ControlId label = form.add("LblTensEp3", ControlKind::Label);
    EXPECT_EQ(form.find("lblTensEp3"), label);
    EXPECT_EQ(form.find("lblTensEp0"), kNone);
    EXPECT_EQ(form.find("Emd5"), kNone);
    EXPECT_EQ(form.text(kNone), "");
    form.setText(kNone, "1");
    EXPECT_EQ(form.text(kNone), "");
    EXPECT_THROW(form.add("lbltensep3", ControlKind::Label), std::logic_error);
}

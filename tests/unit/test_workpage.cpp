// SPDX-License-Identifier: GPL-3.0-or-later
// The work page's controls and handlers without any widget.
#include "workpage/TWorkPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ClearProduct, EmptiesTheProductAndResetsTheCarriedTens)
{
    workpage::TWorkPage page;
    forms::Form& form = page.form();
    const auto& c = page.controls();
    std::vector<std::string> changed;
    // The handler writes down name and text at each change, so `changed` shows both which cells
    // changed and in what order.
    for (int n = 1; n <= 10; ++n) {
        form.setHandlers(c.ep[n], {}, [&changed, &form](forms::ControlId id) {
            changed.push_back(form.name(id) + "=" + form.text(id));
        }, {});
    }
    // The cells are filled out of order, so the order found later comes from ClearProduct.
    form.setText(c.ep[3], "7");
    form.setText(c.ep[1], "1");
    form.setText(c.ep[9], "4");
    form.setText(c.tens[2], "1");
    form.show(c.tens[2]);
    form.show(c.ep[3]);
    // Forgets what the filling itself recorded.
    changed.clear();

    page.ClearProduct();
    // Only cells that held something run their change handler, the units first.
    EXPECT_EQ(changed, (std::vector<std::string>{"Ep1=", "Ep3="}));
    // Eight, not ten: Ep9 is left as it was, and the carried tens go back to "0" and are hidden.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(form.text(c.ep[n]), "");
        EXPECT_EQ(form.text(c.tens[n]), "0");
        EXPECT_FALSE(form.isShown(c.tens[n]));
    }
    EXPECT_EQ(form.text(c.ep[9]), "4");
    // Emptying a cell does not hide it.
    EXPECT_TRUE(form.isShown(c.ep[3]));

    changed.clear();
    // On a page already empty, no change handler may run.
    page.ClearProduct();
    EXPECT_TRUE(changed.empty());
}

TEST(WorkPage, StartsAsTheLayoutSays)
{
    workpage::TWorkPage page;
    const forms::Form& form = page.form();
    const auto& c = page.controls();
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(form.isShown(c.emd[n]));
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(form.isShown(c.ep[n]), n == 1);
    EXPECT_FALSE(form.isShown(c.shape2));
    EXPECT_FALSE(form.isShown(c.memoGuideMe));
    EXPECT_FALSE(page.FillingDigits);
    EXPECT_EQ(page.Problem, rules::TProblem{});
    EXPECT_EQ(form.left(c.emd[1]), 194);
    // The lookup ignores case: a name in small letters finds the control.
    EXPECT_EQ(form.find("lbltensep3"), c.tens[3]);
}

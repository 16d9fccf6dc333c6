// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/Poser.h"

#include "forms/MainFormModel.h"

namespace practice {

// Types a problem into the work page through the form's edit calls, and reads the page's problem
// back. A problem that does not fit the cells is turned away before the page is cleared, so the
// page stays as it was. Each digit goes to whichever cell is active, so posing relies on the form
// moving the cursor on after every edit.
void poseProblem(workpage::MainFormModel& page, const TypedProblem& problem)
{
    forms::Form& form = page.form();
    const workpage::MainFormModel::Controls& c = page.controls();
    const int digits = static_cast<int>(problem.multiplicand.size());
    if (digits < 1 || digits > 4 || problem.multiplier < 0 || problem.multiplier > 9)
        return;
    page.ClearWorkPage();
    form.selectPage(c.singleDigit);
    // The cells are indexed from the right, so a three-digit number starts in emd[3] and ends in
    // emd[1].
    form.requestFocus(c.emd[static_cast<std::size_t>(digits)]);
    // A cell reached by the cursor has its text selected: each digit typed replaces it.
    for (char digit : problem.multiplicand)
        form.userEdit(form.active(), std::string(1, digit));
    form.userEdit(form.active(), std::string(1, static_cast<char>('0' + problem.multiplier)));
}

TypedProblem problemOnPage(const workpage::MainFormModel& page)
{
    const forms::Form& form = page.form();
    const workpage::MainFormModel::Controls& c = page.controls();
    TypedProblem problem;
    const std::string& multiplier = form.text(c.emr1);
    if (multiplier.size() != 1)
        return problem;
    for (int n = 4; n >= 1; --n) {
        const forms::ControlId cell = c.emd[static_cast<std::size_t>(n)];
        if (form.isShown(cell))
            problem.multiplicand += form.text(cell);
    }
    problem.multiplier = multiplier[0] - '0';
    return problem;
}

}  // namespace practice

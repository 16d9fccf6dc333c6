// SPDX-License-Identifier: GPL-3.0-or-later
#include "workpage/TWorkPage.h"

#include "forms/CellGroups.h"
#include "rules/Advice.h"
#include "rules/CarriedTens.h"
#include "rules/RuleTexts.h"
#include "workpage/WorkPageLayout.h"

#include <vector>

namespace workpage {

using forms::CellIndex;
using forms::ControlKind;
using forms::FindCell;
using forms::IsDigitText;
using rules::TNumberPosition;

TWorkPage::TWorkPage()
{
    buildControls();
}

// Each control is registered with the form under a name, and its id is kept in c_. The names of
// the cells and carried tens matter, because other methods look them up again with FindCell from a
// prefix and a number. In emd, ep and tens the index counts from the units, so slot 0 stays
// unused.
void TWorkPage::buildControls()
{
    forms::Form& f = form_;
    c_.pageControl = f.add("PageControl1", ControlKind::PageControl);
    c_.story = f.add("TSStory", ControlKind::Page);
    c_.singleDigit = f.add("TSSingleDigit", ControlKind::Page);
    c_.multiDigit = f.add("TSMultiDigit", ControlKind::Page);
    c_.memoStory = f.add("MemoStory", ControlKind::Pane, c_.story);
    const char* const links[] = {"LabelOrvande", "LabelPelmarin", "LabelTessavor"};
    for (std::size_t i = 0; i < c_.storyLinks.size(); ++i) {
        c_.storyLinks[i] = f.add(links[i], ControlKind::Other, c_.story);
        f.setFocusable(c_.storyLinks[i], true);
    }

    const ControlId page = c_.singleDigit;
    for (int n = 4; n >= 1; --n) {
        c_.emd[n] = f.add("Emd" + std::to_string(n), ControlKind::Cell, page);
        f.initGeometry(c_.emd[n], layout::kMultiplicandLeft[n], layout::kCellHeight);
    }
    c_.emr1 = f.add("Emr1", ControlKind::Cell, page);
    f.initGeometry(c_.emr1, layout::kEmr1.left, layout::kCellHeight);
    for (int n = 10; n >= 1; --n) {
        c_.ep[n] = f.add("Ep" + std::to_string(n), ControlKind::Cell, page);
        f.initGeometry(c_.ep[n], layout::kProductLeft[n], layout::kCellHeight);
        // Only the units cell shows until a problem is read; EpEnter then shows as many cells as
        // the answer has digits.
        f.setShown(c_.ep[n], n == 1);
    }
    for (int n = 8; n >= 1; --n) {
        c_.tens[n] = f.add("LblTensEp" + std::to_string(n), ControlKind::Label, page);
        f.initGeometry(c_.tens[n], layout::kTensLeft[n], layout::kTensHeight);
        // Text "0" and hidden is the resting state of a carried ten, the one ClearProduct
        // restores.
        f.setText(c_.tens[n], "0");
        f.hide(c_.tens[n]);
    }
    c_.shape2 = f.add("Shape2", ControlKind::Shape, page);
    f.initGeometry(c_.shape2, layout::kShape2.left, layout::kShape2.height);
    f.hide(c_.shape2);
    c_.lblShowAnswer = f.add("LblShowAnswer", ControlKind::Label, page);
    f.hide(c_.lblShowAnswer);
    c_.memoGuideMe = f.add("MemoGuideMe", ControlKind::Pane, page);
    f.initGeometry(c_.memoGuideMe, 0, layout::kAdviceDesignHeight);
    f.hide(c_.memoGuideMe);
    c_.memoAlgorithm = f.add("MemoAlgorithm", ControlKind::Pane, page);
    c_.mnuShowAnswer = f.add("mnuShowAnswer", ControlKind::MenuItem);

    // Turns a member function into a handler the form can keep. It captures this, so the page must
    // stay at its address, which the deleted copy operations ensure.
    auto bind = [this](void (TWorkPage::*handler)(ControlId)) -> forms::Form::Handler {
        if (!handler)
            return {};
        return [this, handler](ControlId sender) { (this->*handler)(sender); };
    };
    // These three cells get no exit handler, so they may be left empty. Only the units cell
    // insists on a digit.
    for (int n = 2; n <= 4; ++n)
        f.setHandlers(c_.emd[n], bind(&TWorkPage::EmdEnter), bind(&TWorkPage::EmdChange), {});
    f.setHandlers(c_.emd[1], bind(&TWorkPage::EmdEnter), bind(&TWorkPage::EmdChange),
                  bind(&TWorkPage::Emd1Exit));
    f.setHandlers(c_.emr1, bind(&TWorkPage::EmrEnter), bind(&TWorkPage::EmrChange),
                  bind(&TWorkPage::EmrExit));
    for (int n = 1; n <= 10; ++n) {
        f.setHandlers(c_.ep[n], bind(&TWorkPage::EpEnter), bind(&TWorkPage::EpChange),
                      bind(&TWorkPage::EpExit));
    }

    // Tab ring: the Story page's text and links, the multiplicand from the thousands,
    // the multiplier, the product from the left, then the page control.
    std::vector<ControlId> order{c_.memoStory};
    order.insert(order.end(), c_.storyLinks.begin(), c_.storyLinks.end());
    for (int n = 4; n >= 1; --n)
        order.push_back(c_.emd[n]);
    order.push_back(c_.emr1);
    for (int n = 10; n >= 1; --n)
        order.push_back(c_.ep[n]);
    order.push_back(c_.pageControl);
    f.setTabOrder(std::move(order));
}

bool TWorkPage::holdsDigit(ControlId cell) const
{
    // The length is tested too, so a pasted pair such as "47" does not count as a digit.
    const std::string& text = form_.text(cell);
    return text.size() == 1 && IsDigitText(text);
}

bool TWorkPage::isMultiplicandCell(ControlId id) const
{
    for (int n = 1; n <= 4; ++n) {
        if (c_.emd[n] == id)
            return true;
    }
    return false;
}

int TWorkPage::productIndex(ControlId id) const
{
    for (int n = 1; n <= 10; ++n) {
        if (c_.ep[n] == id)
            return n;
    }
    // No product cell has index 0, so EpChange can take it to mean that the focus is elsewhere.
    return 0;
}

// The units multiplicand cell, the multiplier and every shown multiplicand cell hold a digit.
bool TWorkPage::problemComplete() const
{
    if (!holdsDigit(c_.emd[1]) || !holdsDigit(c_.emr1))
        return false;
    // A hidden cell is not part of the problem: 47 times 3 is complete with Emd4 and Emd3 hidden.
    for (int n = 2; n <= 4; ++n) {
        if (form_.isShown(c_.emd[n]) && !holdsDigit(c_.emd[n]))
            return false;
    }
    return true;
}

// Hides Emd4 when empty, and Emd3 and Emd2 when empty below a hidden cell.
void TWorkPage::hideEmptyLeadingCells()
{
    // Goes from the left, because each cell's test depends on whether its left neighbor has just
    // been hidden. With only 4 and 7 written in Emd2 and Emd1, Emd4 hides, then Emd3, and Emd2
    // stays. With 5 in Emd4 and Emd3 empty, Emd3 stays shown as an inner blank.
    for (int n = 4; n >= 2; --n) {
        if (!form_.text(c_.emd[n]).empty())
            continue;
        if (n == 4 || !form_.isShown(c_.emd[n + 1]))
            form_.hide(c_.emd[n]);
    }
}

// The leftmost shown upper multiplicand cell that is empty, or none.
ControlId TWorkPage::leftmostInnerBlank() const
{
    // Means an inner blank only after hideEmptyLeadingCells has run; before that, an empty Emd4
    // would be returned.
    for (int n = 4; n >= 2; --n) {
        if (form_.isShown(c_.emd[n]) && form_.text(c_.emd[n]).empty())
            return c_.emd[n];
    }
    return forms::kNone;
}

// --- Multiplicand and multiplier entry ---------------------------------------

void TWorkPage::EmdEnter(ControlId)
{
    FillingDigits = false;
    // Cells that an earlier, shorter problem hid come back, empty, so that a
    // longer multiplicand can be posed.
    for (int n = 4; n >= 2; --n) {
        if (!form_.isShown(c_.emd[n])) {
            form_.setText(c_.emd[n], "");
            form_.show(c_.emd[n]);
        }
    }
}

void TWorkPage::EmdChange(ControlId)
{
    // The handler works on the control with the focus, not on its sender, and asks for it afresh
    // at each step.
    auto active = [this] { return form_.active(); };
    if (!IsDigitText(form_.text(active()))) {
        form_.setText(active(), "");
        return;
    }
    // The product belongs to the old multiplicand, so a new digit wipes it. An entry that is not a
    // digit has returned above and leaves the product as it is.
    ClearProduct();
    if (form_.text(active()).size() > 1)
        form_.setText(active(), "");
    if (form_.text(active()).empty())
        return;
    // The units digit ends the multiplicand. EmrEnter is run here so that leading cells are hidden
    // and an inner blank is filled before the multiplier is asked for.
    if (active() == c_.emd[1]) {
        EmrEnter(active());
        form_.requestFocus(c_.emr1);
        return;
    }
    // Moves one place to the right, from Emd3 to Emd2 for example. While a "0" is being filled in,
    // the focus must not follow it.
    if (!FillingDigits && isMultiplicandCell(active()))
        form_.requestFocus(FindCell(form_, "Emd", CellIndex(form_, active()) - 1));
}

void TWorkPage::Emd1Exit(ControlId sender)
{
    // With a digit in the units cell the focus goes on to the multiplier; without one it is called
    // back, since no problem can be read without units.
    if (holdsDigit(c_.emd[1])) {
        EmrEnter(sender);
        form_.requestFocus(c_.emr1);
    } else {
        form_.requestFocus(c_.emd[1]);
    }
}

void TWorkPage::EmrEnter(ControlId)
{
    // The answer, the advice and the rule belong to the previous problem. EpEnter writes them
    // again once the new one is read.
    form_.setText(c_.lblShowAnswer, "");
    form_.clearLines(c_.memoGuideMe);
    form_.clearLines(c_.memoAlgorithm);
    hideEmptyLeadingCells();
    if (const ControlId blank = leftmostInnerBlank(); blank != forms::kNone) {
        // Set before the write, so that a change handler run by it already sees the flag. One
        // blank is filled here: 5, blank, 7 becomes 507.
        FillingDigits = true;
        form_.setText(blank, "0");
    }
}

void TWorkPage::EmrChange(ControlId sender)
{
    const ControlId active = form_.active();
    if (!IsDigitText(form_.text(active))) {
        form_.setText(active, "");
        return;
    }
    if (sender != c_.emr1)
        return;
    if (form_.text(c_.emr1).size() > 1)
        form_.setText(c_.emr1, "");
    // Both digits are needed before the product can start, so a multiplier typed first does not
    // move the focus.
    if (holdsDigit(c_.emd[1]) && holdsDigit(c_.emr1))
        form_.requestFocus(c_.ep[1]);
}

void TWorkPage::EmrExit(ControlId)
{
    ClearProduct();
    // The "0" filled in by EmrEnter leaves this flag set, and then the focus is not redirected
    // from here.
    if (FillingDigits)
        return;
    if (form_.text(c_.emr1).empty()) {
        form_.requestFocus(c_.emr1);
        return;
    }
    // How many cells the new answer needs is not known yet, so these stay hidden until EpEnter
    // reads the problem at the units cell.
    for (int n = 2; n <= 9; ++n)
        form_.hide(c_.ep[n]);
    form_.requestFocus(c_.ep[1]);
}

// --- Product entry and checking ----------------------------------------------

void TWorkPage::EpEnter(ControlId sender)
{
    const int k = productIndex(sender);
    // Without units or multiplier there is nothing to work out; the focus goes to the missing one,
    // units first.
    if (form_.text(c_.emd[1]).empty() || form_.text(c_.emr1).empty()) {
        form_.requestFocus(form_.text(c_.emd[1]).empty() ? c_.emd[1] : c_.emr1);
        return;
    }
    // A multiplicand with a blank inside cannot be worked: send the pupil to
    // the blank before anything is read from it.
    hideEmptyLeadingCells();
    if (const ControlId blank = leftmostInnerBlank(); blank != forms::kNone) {
        form_.requestFocus(blank);
        return;
    }

    // The problem is read only on entering the units cell. The cells further left work from the
    // stored Problem, so the units cell has to be entered first.
    if (k == 1) {
        const rules::TProblem read = rules::MakeProblem(
            form_.text(c_.emd[4]), form_.text(c_.emd[3]), form_.text(c_.emd[2]),
            form_.text(c_.emd[1]), form_.text(c_.emr1));
        ++problemsRead_;
        // Digits written for another problem do not belong to this one (they
        // stay when a multiplicand digit is only deleted, or when a cell was
        // written before the problem was read); they would spoil the typed
        // product. The units cell is emptied first, so no check runs.
        if (read != Problem)
            ClearProduct();
        Problem = read;
        // Set even while the label is hidden, so that mnuShowAnswerClick only has to show it.
        form_.setText(c_.lblShowAnswer, rules::AnswerText(Problem.Answer));
        form_.setShown(c_.lblShowAnswer, form_.isChecked(c_.mnuShowAnswer));
        const int length = rules::ProductLength(Problem.Answer);
        // For 47 times 3 the answer 141 has three digits: Ep1 to Ep3 show and the rest hide.
        for (int n = 1; n <= 10; ++n)
            form_.setShown(c_.ep[n], n <= length);
        form_.clearLines(c_.memoAlgorithm);
        rules::GetAlgorithm(form_, Problem.MultiplierDigit);
    }

    // Counted from the cells that are shown, which is right only because hideEmptyLeadingCells ran
    // above.
    const int multiplicandLength =
        rules::MultiplicandLength(form_.isShown(c_.emd[4]), form_.isShown(c_.emd[3]),
                                  form_.isShown(c_.emd[2]), form_.isShown(c_.emd[1]));
    PositionKind = rules::ClassifyPosition(rules::ProductLength(Problem.Answer), k,
                                           multiplicandLength);
    // For lastNumber the marker and CurrentNumber are left alone, so GuideMeProc receives the
    // digit of an earlier step.
    if (PositionKind != TNumberPosition::lastNumber) {
        const ControlId number = FindCell(form_, "Emd", k);
        form_.show(c_.shape2);
        CurrentNumber = form_.text(number);
        form_.setLeft(c_.shape2, form_.left(number) - layout::kMarkerOffset);
    }
    // Set on each entry, so a height dragged with the splitter lasts only until the next product
    // cell is entered.
    form_.setHeight(c_.memoGuideMe, layout::kAdviceShownHeight);
    form_.show(c_.memoGuideMe);
    rules::GuideMeProc(form_, Problem.MultiplierDigit, PositionKind, CurrentNumber);
    form_.show(c_.memoAlgorithm);
}

void TWorkPage::EpChange(ControlId)
{
    const ControlId cell = form_.active();
    const std::string text = form_.text(cell);
    if (!IsDigitText(text)) {
        form_.setText(cell, "");
        return;
    }
    // Two characters can never be a right digit. They are wiped here, before
    // the check below that an empty units cell skips, so that a pasted pair
    // does not stay in a cell written out of turn.
    if (text.size() > 1) {
        form_.setText(cell, "");
        return;
    }
    const int k = productIndex(cell);
    // Nothing is checked until the units digit is written. ClearProduct relies on this when it
    // empties the cells one by one.
    if (form_.text(c_.ep[1]).empty() || k == 0)
        return;

    // Read from the left, with empty cells adding nothing: 1, 14, 141. Ten digits can exceed 32
    // bits, hence the wide type.
    std::int64_t typedProduct = 0;
    for (int n = 10; n >= 1; --n) {
        for (char digit : form_.text(c_.ep[n]))
            typedProduct = typedProduct * 10 + (digit - '0');
    }

    // A wrong digit is wiped and the focus stays. For 141 the expected digits are 1, 4 and 1, from
    // the units.
    if (text != std::string(1, rules::ExpectedDigit(Problem.Answer, k))) {
        form_.setText(cell, "");
        return;
    }
    const ControlId next = FindCell(form_, "Ep", k + 1);
    if (form_.isShown(next)) {
        // Must come before the focus moves: PositionKind still describes the cell just written,
        // and EpEnter overwrites it for the next one.
        rules::UpdateCarriedTens(form_, Problem, PositionKind, k);
        form_.requestFocus(next);
        return;
    }
    CheckProductComplete(typedProduct);
}

void TWorkPage::CheckProductComplete(std::int64_t typedProduct)
{
    // A right digit in the leftmost cell is not enough. With the tens of 141 still empty the typed
    // product is 11, and nothing happens.
    if (typedProduct != Problem.Answer)
        return;
    // The working aids go before OfferGames, which returns only when its dialog is closed. The
    // rule stays on the page.
    for (int n = 1; n <= 8; ++n)
        form_.hide(c_.tens[n]);
    form_.hide(c_.shape2);
    form_.hide(c_.memoGuideMe);
    OfferGames();
}

// The focus is held only for a complete problem. Otherwise EpEnter sends the pupil to the missing
// digit, and holding the focus here would pull against that.
void TWorkPage::EpExit(ControlId sender)
{
    // An empty product cell of a complete problem cannot be left.
    if (form_.text(sender).empty() && problemComplete())
        form_.requestFocus(sender);
}

void TWorkPage::mnuShowAnswerClick()
{
    if (form_.isChecked(c_.mnuShowAnswer)) {
        form_.hide(c_.lblShowAnswer);
        form_.setChecked(c_.mnuShowAnswer, false);
    } else {
        // With no multiplier there is no answer to show yet. The item is checked all the same, and
        // EpEnter then shows the label when it reads the problem.
        if (!form_.text(c_.emr1).empty())
            form_.show(c_.lblShowAnswer);
        form_.setChecked(c_.mnuShowAnswer, true);
    }
}

void TWorkPage::ClearProduct()
{
    // Starts with the units cell, so that EpChange finds it empty and checks nothing while the
    // others are wiped. Which product cells are shown does not change here.
    for (int n = 1; n <= 8; ++n) {
        form_.setText(FindCell(form_, "Ep", n), "");
        const ControlId label = FindCell(form_, "lblTensEp", n);
        form_.setText(label, "0");
        form_.hide(label);
    }
}

}  // namespace workpage

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/MainFormModel.h"

#include "forms/WorkPageLayout.h"
#include "rules/Advice.h"
#include "rules/CarriedTens.h"
#include "rules/Conversion.h"
#include "rules/RuleTexts.h"
#include "rules/Translation.h"

#include <algorithm>
#include <vector>

namespace workpage {

using forms::ControlKind;
using rules::IsDigitText;
using rules::TNumberPosition;

MainFormModel::MainFormModel()
{
    buildControls();
}

void MainFormModel::buildControls()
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
    for (int n = kMultiplicandCells; n >= 1; --n) {
        c_.emd[n] = f.add("Emd" + std::to_string(n), ControlKind::Cell, page);
        f.initGeometry(c_.emd[n], layout::kMultiplicandLeft[n], layout::kCellHeight);
    }
    c_.emr1 = f.add("Emr1", ControlKind::Cell, page);
    f.initGeometry(c_.emr1, layout::kEmr1.left, layout::kCellHeight);
    for (int n = kProductCells; n >= 1; --n) {
        c_.ep[n] = f.add("Ep" + std::to_string(n), ControlKind::Cell, page);
        f.initGeometry(c_.ep[n], layout::kProductLeft[n], layout::kCellHeight);
        f.setShown(c_.ep[n], n == 1);
    }
    for (int n = kTensLabels; n >= 1; --n) {
        c_.tens[n] = f.add("LblTensEp" + std::to_string(n), ControlKind::Label, page);
        f.initGeometry(c_.tens[n], layout::kTensLeft[n], layout::kTensHeight);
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

    auto bind = [this](void (MainFormModel::*handler)(ControlId)) -> forms::Form::Handler {
        return [this, handler](ControlId sender) { (this->*handler)(sender); };
    };
    for (int n = 2; n <= kMultiplicandCells; ++n)
        f.setHandlers(c_.emd[n], bind(&MainFormModel::EmdEnter), bind(&MainFormModel::EmdChange), {});
    f.setHandlers(c_.emd[1], bind(&MainFormModel::EmdEnter), bind(&MainFormModel::EmdChange),
                  bind(&MainFormModel::Emd1Exit));
    f.setHandlers(c_.emr1, bind(&MainFormModel::EmrEnter), bind(&MainFormModel::EmrChange),
                  bind(&MainFormModel::EmrExit));
    for (int n = 1; n <= kProductCells; ++n) {
        f.setHandlers(c_.ep[n], bind(&MainFormModel::EpEnter), bind(&MainFormModel::EpChange),
                      bind(&MainFormModel::EpExit));
    }

    // Tab ring: the Story page's text and links, the multiplicand from the thousands,
    // the multiplier, the product from the left, then the page control.
    std::vector<ControlId> order{c_.memoStory};
    order.insert(order.end(), c_.storyLinks.begin(), c_.storyLinks.end());
    for (int n = kMultiplicandCells; n >= 1; --n)
        order.push_back(c_.emd[n]);
    order.push_back(c_.emr1);
    for (int n = kProductCells; n >= 1; --n)
        order.push_back(c_.ep[n]);
    order.push_back(c_.pageControl);
    f.setTabOrder(std::move(order));
}

bool MainFormModel::holdsDigit(ControlId cell) const
{
    const std::string& text = form_.text(cell);
    return text.size() == 1 && IsDigitText(text);
}

ControlId MainFormModel::multiplicandCell(int n) const
{
    return n >= 1 && n <= kMultiplicandCells ? c_.emd[static_cast<std::size_t>(n)] : forms::kNone;
}

ControlId MainFormModel::productCell(int n) const
{
    return n >= 1 && n <= kProductCells ? c_.ep[static_cast<std::size_t>(n)] : forms::kNone;
}

ControlId MainFormModel::tensLabel(int n) const
{
    return n >= 1 && n <= kTensLabels ? c_.tens[static_cast<std::size_t>(n)] : forms::kNone;
}

int MainFormModel::multiplicandIndex(ControlId id) const
{
    for (int n = 1; n <= kMultiplicandCells; ++n) {
        if (c_.emd[n] == id)
            return n;
    }
    return 0;
}

int MainFormModel::productIndex(ControlId id) const
{
    for (int n = 1; n <= kProductCells; ++n) {
        if (c_.ep[n] == id)
            return n;
    }
    return 0;
}

// The units multiplicand cell, the multiplier and every shown multiplicand cell hold a digit.
bool MainFormModel::problemComplete() const
{
    if (!holdsDigit(c_.emd[1]) || !holdsDigit(c_.emr1))
        return false;
    for (int n = 2; n <= kMultiplicandCells; ++n) {
        if (form_.isShown(c_.emd[n]) && !holdsDigit(c_.emd[n]))
            return false;
    }
    return true;
}

// Hides Emd4 when empty, and Emd3 and Emd2 when empty below a hidden cell.
void MainFormModel::hideEmptyLeadingCells()
{
    for (int n = kMultiplicandCells; n >= 2; --n) {
        if (!form_.text(c_.emd[n]).empty())
            continue;
        if (n == kMultiplicandCells || !form_.isShown(c_.emd[n + 1]))
            form_.hide(c_.emd[n]);
    }
}

bool MainFormModel::upperCellsEmpty() const
{
    for (int n = 2; n <= kMultiplicandCells; ++n) {
        if (!form_.text(c_.emd[n]).empty())
            return false;
    }
    return true;
}

// The leftmost shown upper multiplicand cell that is empty, or none.
ControlId MainFormModel::leftmostInnerBlank() const
{
    for (int n = kMultiplicandCells; n >= 2; --n) {
        if (form_.isShown(c_.emd[n]) && form_.text(c_.emd[n]).empty())
            return c_.emd[n];
    }
    return forms::kNone;
}

// --- Multiplicand and multiplier entry ---------------------------------------

void MainFormModel::EmdEnter(ControlId)
{
    FillingDigits = false;
    // Cells that an earlier, shorter problem hid come back, empty, so that a
    // longer multiplicand can be posed.
    for (int n = kMultiplicandCells; n >= 2; --n) {
        if (!form_.isShown(c_.emd[n])) {
            form_.setText(c_.emd[n], "");
            form_.show(c_.emd[n]);
        }
    }
}

// The change handlers check the control that has the focus, not the one whose
// text changed: they serve a whole row of cells and are written for the
// pupil's own typing, where the two are the same. When the program writes
// into another cell (the "0" of the completion step, ClearProduct emptying
// the product), the check runs on the focused cell instead, and the
// zero-filling in EmrEnter depends on exactly that.
void MainFormModel::EmdChange(ControlId)
{
    auto active = [this] { return form_.active(); };
    if (!IsDigitText(form_.text(active()))) {
        form_.setText(active(), "");
        return;
    }
    ClearProduct();
    if (form_.text(active()).size() > 1)
        form_.setText(active(), "");
    if (form_.text(active()).empty())
        return;
    if (active() == c_.emd[1]) {
        EmrEnter(active());
        form_.requestFocus(c_.emr1);
        return;
    }
    if (!FillingDigits && multiplicandIndex(active()) != 0)
        form_.requestFocus(multiplicandCell(multiplicandIndex(active()) - 1));
}

void MainFormModel::Emd1Exit(ControlId sender)
{
    // The control the focus is moving to is already the active one. A move
    // into an upper cell while all of them are empty starts a longer
    // multiplicand (after a one-digit problem the cells come back empty), so
    // it does not complete the one-digit multiplicand.
    const int target = multiplicandIndex(form_.active());
    if (holdsDigit(c_.emd[1]) && target >= 2 && upperCellsEmpty())
        return;
    if (holdsDigit(c_.emd[1])) {
        EmrEnter(sender);
        form_.requestFocus(c_.emr1);
    } else {
        form_.requestFocus(c_.emd[1]);
    }
}

void MainFormModel::EmrEnter(ControlId)
{
    form_.setText(c_.lblShowAnswer, "");
    form_.clearLines(c_.memoGuideMe);
    form_.clearLines(c_.memoAlgorithm);
    hideEmptyLeadingCells();
    // Only the leftmost blank is written here. Writing it runs that cell's
    // change handler, which works on the focused control: right after the
    // pupil typed the units digit that is Emd1, whose handler comes back into
    // this step, so the next blank is filled in a nested call, and so on until
    // none is left. Called in any other way, one blank is filled and EpEnter
    // later sends the pupil to the next. FillingDigits, set until a
    // multiplicand cell is next entered, keeps EmdChange from moving on to
    // the next cell and EmrExit from sending the pupil to the product meanwhile.
    if (const ControlId blank = leftmostInnerBlank(); blank != forms::kNone) {
        FillingDigits = true;
        form_.setText(blank, "0");
    }
}

void MainFormModel::EmrChange(ControlId)
{
    const ControlId active = form_.active();
    if (!IsDigitText(form_.text(active))) {
        form_.setText(active, "");
        return;
    }
    if (form_.text(c_.emr1).size() > 1)
        form_.setText(c_.emr1, "");
    if (holdsDigit(c_.emd[1]) && holdsDigit(c_.emr1))
        form_.requestFocus(c_.ep[1]);
}

void MainFormModel::EmrExit(ControlId)
{
    ClearProduct();
    if (FillingDigits)
        return;
    if (form_.text(c_.emr1).empty()) {
        form_.requestFocus(c_.emr1);
        return;
    }
    for (int n = 2; n <= 9; ++n)
        form_.hide(c_.ep[n]);
    form_.requestFocus(c_.ep[1]);
}

// --- Product entry and checking ----------------------------------------------

void MainFormModel::EpEnter(ControlId sender)
{
    const int k = productIndex(sender);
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

    if (k == 1) {
        const rules::TProblem read
            = rules::MakeProblem(form_.text(c_.emd[4]), form_.text(c_.emd[3]), form_.text(c_.emd[2]),
                                 form_.text(c_.emd[1]), form_.text(c_.emr1));
        // Digits written for another problem do not belong to this one (they
        // stay when a multiplicand digit is only deleted, or when a cell was
        // written before the problem was read); they would spoil the typed
        // product. The units cell is emptied first, so no check runs.
        if (read != Problem)
            ClearProduct();
        Problem = read;
        form_.setText(c_.lblShowAnswer, rules::AnswerText(Problem.Answer));
        form_.setShown(c_.lblShowAnswer, form_.isChecked(c_.mnuShowAnswer));
        const int length = rules::ProductLength(Problem.Answer);
        for (int n = 1; n <= kProductCells; ++n)
            form_.setShown(c_.ep[n], n <= length);
        form_.clearLines(c_.memoAlgorithm);
        GetAlgorithm(Problem.MultiplierDigit);
    }

    const int multiplicandLength
        = rules::MultiplicandLength(form_.isShown(c_.emd[4]), form_.isShown(c_.emd[3]), form_.isShown(c_.emd[2]));
    PositionKind = rules::ClassifyPosition(rules::ProductLength(Problem.Answer), k, multiplicandLength);
    if (PositionKind != TNumberPosition::lastNumber) {
        const ControlId number = multiplicandCell(k);
        form_.show(c_.shape2);
        CurrentNumber = form_.text(number);
        form_.setLeft(c_.shape2, form_.left(number) - layout::kMarkerOffset);
    }
    form_.setHeight(c_.memoGuideMe, layout::kAdviceShownHeight);
    form_.show(c_.memoGuideMe);
    GuideMeProc(Problem.MultiplierDigit, PositionKind, CurrentNumber);
    form_.show(c_.memoAlgorithm);
    for (WorkPageListener* listener : listeners_)
        listener->productCellEntered(k);
}

void MainFormModel::EpChange(ControlId)
{
    const ControlId cell = form_.active();
    const std::string text = form_.text(cell);
    if (!IsDigitText(text)) {
        form_.setText(cell, "");
        const bool notDigits = std::any_of(text.begin(), text.end(), [](char ch) { return ch < '0' || ch > '9'; });
        if (const int k = productIndex(cell); k > 0 && notDigits) {
            for (WorkPageListener* listener : listeners_)
                listener->productNonDigitTyped(k);
        }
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
    if (form_.text(c_.ep[1]).empty() || k == 0)
        return;

    std::int64_t typedProduct = 0;
    for (int n = kProductCells; n >= 1; --n) {
        for (char digit : form_.text(c_.ep[n]))
            typedProduct = typedProduct * 10 + (digit - '0');
    }

    if (text != std::string(1, rules::ExpectedDigit(Problem.Answer, k))) {
        form_.setText(cell, "");
        for (WorkPageListener* listener : listeners_)
            listener->productDigitChecked(k, text[0], false);
        return;
    }
    for (WorkPageListener* listener : listeners_)
        listener->productDigitChecked(k, text[0], true);
    const ControlId next = productCell(k + 1);
    if (form_.isShown(next)) {
        UpdateCarriedTens(Problem, PositionKind, k);
        form_.requestFocus(next);
        return;
    }
    CheckProductComplete(typedProduct);
}

void MainFormModel::CheckProductComplete(std::int64_t typedProduct)
{
    if (typedProduct != Problem.Answer)
        return;
    for (int n = 1; n <= kTensLabels; ++n)
        form_.hide(c_.tens[n]);
    form_.hide(c_.shape2);
    form_.hide(c_.memoGuideMe);
    for (WorkPageListener* listener : listeners_)
        listener->problemSolved();
    OfferGames();
}

void MainFormModel::EpExit(ControlId sender)
{
    // An empty product cell of a complete problem cannot be left.
    if (form_.text(sender).empty() && problemComplete())
        form_.requestFocus(sender);
}

void MainFormModel::mnuShowAnswerClick()
{
    if (form_.isChecked(c_.mnuShowAnswer)) {
        form_.hide(c_.lblShowAnswer);
        form_.setChecked(c_.mnuShowAnswer, false);
    } else {
        if (!form_.text(c_.emr1).empty())
            form_.show(c_.lblShowAnswer);
        form_.setChecked(c_.mnuShowAnswer, true);
    }
}

// Empties the product cells and resets their carry labels, the units cell
// first, so that no check runs on a half-cleared product. No product is longer
// than five digits (9999 x 9 = 89991), so cells 6 to 10 never hold a digit:
// this loop stops at cell 8, the last with a carry label, while EmrExit hides
// cells 2 to 9; both bounds lie beyond any product.
void MainFormModel::ClearProduct()
{
    for (int n = 1; n <= kTensLabels; ++n) {
        form_.setText(c_.ep[n], "");
        const ControlId label = c_.tens[n];
        form_.setText(label, "0");
        form_.hide(label);
    }
}

void MainFormModel::addListener(WorkPageListener* listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void MainFormModel::removeListener(WorkPageListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void MainFormModel::ClearWorkPage()
{
    // With no control active, the change handlers that the texts below run
    // find nothing to check and move nothing.
    form_.abandonFocus();
    FillingDigits = false;
    for (int n = 1; n <= kMultiplicandCells; ++n) {
        form_.setText(c_.emd[n], "");
        form_.show(c_.emd[n]);
    }
    form_.setText(c_.emr1, "");
    for (int n = 1; n <= kProductCells; ++n) {
        form_.setText(c_.ep[n], "");
        form_.setShown(c_.ep[n], n == 1);
    }
    ClearProduct();
    form_.hide(c_.shape2);
    form_.setText(c_.lblShowAnswer, "");
    form_.clearLines(c_.memoGuideMe);
    form_.hide(c_.memoGuideMe);
    form_.clearLines(c_.memoAlgorithm);
    for (WorkPageListener* listener : listeners_)
        listener->pageCleared();
}

// --- Rule texts on the page -------------------------------------------------

void MainFormModel::GuideMeProc(int multiplierDigit, TNumberPosition kind, const std::string& currentNumber)
{
    if (const auto line = rules::adviceLine(multiplierDigit, kind, currentNumber))
        ShowClearAndAdd(*line);
}

void MainFormModel::ShowClearAndAdd(const std::string& text)
{
    form_.show(c_.shape2);
    form_.clearLines(c_.memoGuideMe);
    form_.addLine(c_.memoGuideMe, text);
}

void MainFormModel::GetAlgorithm(int digit)
{
    for (std::string_view line : rules::ruleLines(digit))
        form_.addLine(c_.memoAlgorithm, rules::translated("rules", line));
}

void MainFormModel::ShowCarriedTens(int k, std::int32_t v)
{
    const ControlId label = tensLabel(k);
    const std::string tens = rules::carriedTensText(v);
    if (!tens.empty()) {
        form_.setText(label, tens);
        form_.show(label);
    } else {
        form_.setText(label, "0");
        form_.hide(label);
    }
}

void MainFormModel::UpdateCarriedTens(const rules::TProblem& problem, TNumberPosition kind, int k)
{
    const ControlId rightLabel = tensLabel(k - 1);
    if (rules::hasCarriedTens(problem.MultiplierDigit)) {
        int b = 0;
        int c = 0;
        int carryIn = 0;
        if (kind == TNumberPosition::firstNumber || kind == TNumberPosition::middleNumber)
            b = rules::strToInt(form_.text(multiplicandCell(k)));
        if (kind == TNumberPosition::middleNumber) {
            c = rules::strToInt(form_.text(multiplicandCell(k - 1)));
            const std::string& carried = form_.text(rightLabel);
            carryIn = carried.empty() ? 0 : rules::strToInt(carried);
        }
        ShowCarriedTens(k, rules::ComputeRuleValue(problem.MultiplierDigit, kind, b, c, carryIn));
    }
    form_.setText(rightLabel, "");
}

}  // namespace workpage

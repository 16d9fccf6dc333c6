// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "forms/Form.h"
#include "rules/Problem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace workpage {

using forms::ControlId;

// Hears what happens to the pupil's work on the page, beyond what the
// controls show.
class ZEMBRISK_CORE_EXPORT WorkPageListener {
public:
    virtual ~WorkPageListener() = default;
    // The product cell `k` (1 for the units) was entered and shows its advice.
    virtual void productCellEntered(int k) { (void)k; }
    // The digit `typed` in product cell `k` was checked: `right` or not (a
    // wrong digit has already been wiped).
    virtual void productDigitChecked(int k, char typed, bool right) = 0;
    // Something other than a digit (a letter, a sign) was typed into product
    // cell `k` and has already been wiped.
    virtual void productNonDigitTyped(int k) { (void)k; }
    // The typed product is the answer; called before the "Correct!" dialog.
    virtual void problemSolved() { }
    // The page was cleared: a problem on it, written or not, is left.
    virtual void pageCleared() { }
};

// The work page's rows of cells: the multiplicand's digits, the product's
// places and the carried-tens labels above them, each counted from 1 at the
// units.
inline constexpr int kMultiplicandCells = 4;
inline constexpr int kProductCells = 10;
inline constexpr int kTensLabels = 8;

// The main window as the event-rule core sees it: every control the handlers
// and the tab ring know (the page control, the Story page's text and links,
// the work page's cells, labels, marker and panes, the Show Answer item), the
// problem state, and the work page's handlers. The handlers read and write
// the controls only through the core, so they run the same with and without
// widgets. TfMain inherits this class and gives it real widgets.
//
// Control names are written here only, in buildControls(); everything else
// reaches a control through the ids in controls().
class ZEMBRISK_CORE_EXPORT MainFormModel {
public:
    MainFormModel();
    virtual ~MainFormModel() = default;
    MainFormModel(const MainFormModel&) = delete;
    MainFormModel& operator=(const MainFormModel&) = delete;

    forms::Form& form() { return form_; }
    const forms::Form& form() const { return form_; }

    // The problem on the page, as its cells were last read.
    const rules::TProblem& problem() const { return Problem; }
    // The kind of step and the multiplicand digit of the product cell that
    // has the focus.
    rules::TNumberPosition positionKind() const { return PositionKind; }
    const std::string& currentNumber() const { return CurrentNumber; }
    // True from the moment the completion step writes a "0" into an inner
    // multiplicand cell until a multiplicand cell is next entered.
    bool fillingDigits() const { return FillingDigits; }

    // Multiplicand and multiplier entry.
    ZEMBRISK_CORE_NO_EXPORT void EmdEnter(ControlId sender);
    ZEMBRISK_CORE_NO_EXPORT void EmdChange(ControlId sender);
    ZEMBRISK_CORE_NO_EXPORT void Emd1Exit(ControlId sender);
    ZEMBRISK_CORE_NO_EXPORT void EmrEnter(ControlId sender);
    ZEMBRISK_CORE_NO_EXPORT void EmrChange(ControlId sender);
    ZEMBRISK_CORE_NO_EXPORT void EmrExit(ControlId sender);

    // Product entry and checking.
    ZEMBRISK_CORE_NO_EXPORT void EpEnter(ControlId sender);
    ZEMBRISK_CORE_NO_EXPORT void EpChange(ControlId sender);
    ZEMBRISK_CORE_NO_EXPORT void EpExit(ControlId sender);
    ZEMBRISK_CORE_NO_EXPORT void CheckProductComplete(std::int64_t typedProduct);
    void mnuShowAnswerClick();

    ZEMBRISK_CORE_NO_EXPORT void ClearProduct();

    // The steps that write the rule texts into the labels and panes.
    // Writes the advice for the current cell into the advice pane (when there is a line).
    ZEMBRISK_CORE_NO_EXPORT void GuideMeProc(int multiplierDigit, rules::TNumberPosition kind,
                                             const std::string& currentNumber);
    // Shows the marker and makes `text` the advice pane's only line.
    ZEMBRISK_CORE_NO_EXPORT void ShowClearAndAdd(const std::string& text);
    // Appends the rule of `digit` to the rule pane, keeping what it holds.
    ZEMBRISK_CORE_NO_EXPORT void GetAlgorithm(int digit);
    // Shows the tens of the rule value v on the carry label of position k, or
    // resets that label to a hidden "0".
    ZEMBRISK_CORE_NO_EXPORT void ShowCarriedTens(int k, std::int32_t v);
    // After a right digit at position k (not the last): works out the carried
    // tens of position k from the cells, then blanks the label of position
    // k - 1 whose tens position k has used up.
    ZEMBRISK_CORE_NO_EXPORT void UpdateCarriedTens(const rules::TProblem& problem, rules::TNumberPosition kind, int k);

    // Fixed controls, for the window that shows them and for tests.
    struct Controls {
        ControlId pageControl;
        ControlId story;
        ControlId singleDigit;
        ControlId multiDigit;
        ControlId memoStory;
        std::array<ControlId, 3> storyLinks;  // the maker's home page and two products
        std::array<ControlId, kMultiplicandCells + 1> emd;  // [1] .. [4]
        ControlId emr1;
        std::array<ControlId, kProductCells + 1> ep;  // [1] .. [10]
        std::array<ControlId, kTensLabels + 1> tens;  // [1] .. [8]
        ControlId shape2;
        ControlId lblShowAnswer;
        ControlId memoGuideMe;
        ControlId memoAlgorithm;
        ControlId mnuShowAnswer;
    };
    const Controls& controls() const { return c_; }

    void addListener(WorkPageListener* listener);
    void removeListener(WorkPageListener* listener);

    // Brings the work page back to how it starts, every cell empty, with no
    // control entered: a problem half-written is dropped, without the exit
    // handlers that would keep the pupil in it.
    void ClearWorkPage();

    // What OfferGames does: the window shows the "Correct!" dialog and
    // returns when it is closed. Without one nothing is shown.
    void setOfferGames(std::function<void()> offer) { offerGames_ = std::move(offer); }

protected:
    // Called when the typed product equals the answer.
    virtual void OfferGames()
    {
        if (offerGames_)
            offerGames_();
    }

private:
    std::function<void()> offerGames_;
    rules::TProblem Problem;
    rules::TNumberPosition PositionKind = rules::TNumberPosition::firstNumber;
    std::string CurrentNumber;
    bool FillingDigits = false;

    ZEMBRISK_CORE_NO_EXPORT void buildControls();
    // The cells by their place (1 is the units); kNone outside the row.
    ZEMBRISK_CORE_NO_EXPORT ControlId multiplicandCell(int n) const;
    ZEMBRISK_CORE_NO_EXPORT ControlId productCell(int n) const;
    ZEMBRISK_CORE_NO_EXPORT ControlId tensLabel(int n) const;
    // The place of a multiplicand or product cell, 0 for any other control.
    ZEMBRISK_CORE_NO_EXPORT int multiplicandIndex(ControlId id) const;
    ZEMBRISK_CORE_NO_EXPORT int productIndex(ControlId id) const;
    ZEMBRISK_CORE_NO_EXPORT bool holdsDigit(ControlId cell) const;
    ZEMBRISK_CORE_NO_EXPORT bool problemComplete() const;
    ZEMBRISK_CORE_NO_EXPORT void hideEmptyLeadingCells();
    ZEMBRISK_CORE_NO_EXPORT ControlId leftmostInnerBlank() const;
    // Emd2 to Emd4 hold no text (shown or not).
    ZEMBRISK_CORE_NO_EXPORT bool upperCellsEmpty() const;

    forms::Form form_;
    Controls c_{};
    std::vector<WorkPageListener*> listeners_;
};

}  // namespace workpage

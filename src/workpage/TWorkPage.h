// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Form.h"
#include "rules/Problem.h"

#include <array>
#include <cstdint>
#include <string>

namespace workpage {

using forms::ControlId;

// The main window's controls as the event-rule core sees them, the problem
// state, and the handlers of the work page. The handlers read and write the
// controls only through the core, so they run the same with and without
// widgets. TfMain is built on top of this with the real window.
class TWorkPage {
public:
    TWorkPage();
    virtual ~TWorkPage() = default;
    TWorkPage(const TWorkPage&) = delete;
    TWorkPage& operator=(const TWorkPage&) = delete;

    forms::Form& form() { return form_; }
    const forms::Form& form() const { return form_; }

    // The problem and the state of the product cell that has the focus.
    rules::TProblem Problem;
    rules::TNumberPosition PositionKind = rules::TNumberPosition::firstNumber;
    std::string CurrentNumber;
    // True from the moment the completion step writes a "0" into an inner
    // multiplicand cell until a multiplicand cell is next entered.
    bool FillingDigits = false;

    // Multiplicand and multiplier entry.
    void EmdEnter(ControlId sender);
    void EmdChange(ControlId sender);
    void Emd1Exit(ControlId sender);
    void EmrEnter(ControlId sender);
    void EmrChange(ControlId sender);
    void EmrExit(ControlId sender);

    // Product entry and checking.
    void EpEnter(ControlId sender);
    void EpChange(ControlId sender);
    void EpExit(ControlId sender);
    void CheckProductComplete(std::int64_t typedProduct);
    void mnuShowAnswerClick();

    void ClearProduct();

    // Fixed controls, for the window that shows them and for tests.
    struct Controls {
        ControlId pageControl;
        ControlId story;
        ControlId singleDigit;
        ControlId multiDigit;
        ControlId memoStory;
        std::array<ControlId, 3> storyLinks;  // the maker's home page and two products
        std::array<ControlId, 5> emd;   // [1] .. [4]
        ControlId emr1;
        std::array<ControlId, 11> ep;   // [1] .. [10]
        std::array<ControlId, 9> tens;  // [1] .. [8]
        ControlId shape2;
        ControlId lblShowAnswer;
        ControlId memoGuideMe;
        ControlId memoAlgorithm;
        ControlId mnuShowAnswer;
    };
    const Controls& controls() const { return c_; }

protected:
    // Shows the "Correct!" dialog and returns when it is closed.
    virtual void OfferGames() { ++gamesOffered_; }

public:
    // How many "Correct!" dialogs were offered, and how many times the
    // problem was read from the cells.
    int gamesOffered() const { return gamesOffered_; }
    int problemsRead() const { return problemsRead_; }

private:
    void buildControls();
    bool holdsDigit(ControlId cell) const;
    bool isMultiplicandCell(ControlId id) const;
    // The index of a product cell (1 for the units), 0 for any other control.
    int productIndex(ControlId id) const;
    bool problemComplete() const;
    void hideEmptyLeadingCells();
    ControlId leftmostInnerBlank() const;

    forms::Form form_;
    Controls c_{};
    int gamesOffered_ = 0;
    int problemsRead_ = 0;
};

}  // namespace workpage

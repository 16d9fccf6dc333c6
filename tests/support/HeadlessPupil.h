// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Form.h"
#include "forms/MainFormModel.h"

#include <string>

namespace support {

// Uses the work page's real handlers without any widget: clicks, Tab and
// typing go straight into the event-rule core, with the selection a cell
// would have (whole text after Tab or a focus request, caret at the end
// after a click).
class HeadlessPupil : public forms::FormObserver {
public:
    explicit HeadlessPupil(workpage::MainFormModel& page);
    ~HeadlessPupil() override;

    void click(const std::string& name);
    void type(char character);
    void backspace();
    // The name of the control that has the focus.
    const std::string& focus() const;

    // FormObserver
    void textChanged(forms::ControlId) override { }
    void linesChanged(forms::ControlId) override { }
    void visibilityChanged(forms::ControlId) override { }
    void geometryChanged(forms::ControlId) override { }
    void checkedChanged(forms::ControlId) override { }
    void focusGiven(forms::ControlId id, forms::FocusReason reason) override;
    void pageChanged(forms::ControlId) override { }

private:
    forms::Form& form_;
    bool selected_ = false;
};

// The form model alone, counting the "Correct!" dialogs a window would show.
class CountingFormModel : public workpage::MainFormModel {
public:
    int gamesOffered() const { return gamesOffered_; }

protected:
    void OfferGames() override { ++gamesOffered_; }

private:
    int gamesOffered_ = 0;
};

}  // namespace support

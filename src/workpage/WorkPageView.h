// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Form.h"
#include "forms/MainFormModel.h"

#include <QWidget>

namespace forms {
class QtFormBinding;
}

namespace workpage {

// The work page's widgets: the top band with the digit cells, the carry
// labels, the marker and the whole answer, and the lower band with the advice
// pane, the splitter and the rule pane. Each control of the model is bound to
// its widget here; the lower band is laid out again whenever the advice
// pane's height or visibility changes.
//
// For a screen reader, the carry labels, the whole answer and the marker
// carry what they show in their accessible names, and the product cell
// being written carries the current advice in its accessible description,
// or "Not right, try again" after a wrong digit; each change raises the
// accessibility event a screen reader follows.
class WorkPageView : public QWidget, private WorkPageListener {
    Q_OBJECT

public:
    WorkPageView(MainFormModel& model, forms::QtFormBinding& binding, QWidget* parent = nullptr);
    ~WorkPageView() override;

    // Places what moves on the page (the marker, the panes and the divider)
    // at `percent` of its stated geometry; the window scales the rest, and
    // what the handlers set stays in stated pixels.
    void setZoom(int percent);

private:
    void buildTopBand();
    void buildLowerBand();
    void layoutLowerBand();
    void dragSplitter(int startHeight, int dy);
    void controlChanged(forms::ControlId id);
    void describeCarry(int n);
    void describeAnswer();
    void describeValue(forms::ControlId label, const QString& name);
    void describeMarker();
    void describeCellBeingWritten();
    void describeCell(forms::ControlId cell, const QString& description);

    // WorkPageListener
    void productDigitChecked(int k, char typed, bool right) override;

    MainFormModel& model_;
    forms::QtFormBinding& binding_;
    QWidget* Panel3 = nullptr;
    QWidget* Splitter1 = nullptr;
    int zoom_ = 100;
    // The product cell whose description the view last set.
    forms::ControlId describedCell_ = forms::kNone;
};

}  // namespace workpage

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace forms {
class QtFormBinding;
}

namespace workpage {

class MainFormModel;

// The work page's widgets: the top band with the digit cells, the carry
// labels, the marker and the whole answer, and the lower band with the advice
// pane, the splitter and the rule pane. Each control of the model is bound to
// its widget here; the lower band is laid out again whenever the advice
// pane's height or visibility changes.
class WorkPageView : public QWidget {
    Q_OBJECT

public:
    WorkPageView(MainFormModel& model, forms::QtFormBinding& binding, QWidget* parent = nullptr);

private:
    void buildTopBand();
    void buildLowerBand();
    void layoutLowerBand();
    void dragSplitter(int startHeight, int dy);

    MainFormModel& model_;
    forms::QtFormBinding& binding_;
    QWidget* Panel3 = nullptr;
    QWidget* Splitter1 = nullptr;
};

}  // namespace workpage

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TFixedDialog.h"

class QLabel;
class QPushButton;

// The About dialog: product name, the maker's lines and two product links.
class TfAbout : public platform::TFixedDialog {
    Q_OBJECT

public:
    // Links open on behalf of `owner`, the main window.
    explicit TfAbout(QWidget* owner);

    void LabelPelmarinClick(QObject* label);

protected:
    QPoint firstPosition() const override;

private:
    QWidget* owner_;
    QLabel* LabelPelmarin = nullptr;
    QLabel* LabelTessavor = nullptr;
    QLabel* LabelQuindle = nullptr;
};

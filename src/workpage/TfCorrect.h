// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TFixedDialog.h"

class QPushButton;

namespace platform {
class TPicture;
}

// The "Correct!" dialog shown after every product typed right.
class TfCorrect : public platform::TFixedDialog {
    Q_OBJECT

public:
    explicit TfCorrect(QWidget* parent);

protected:
    QPoint firstPosition() const override { return {312, 130}; }
    void showEvent(QShowEvent* event) override;

private:
    platform::TPicture* Image1;
    QPushButton* OKButton;
};

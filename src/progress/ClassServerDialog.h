// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace progress {

// Asks for the address of the class server the records go to; an empty
// address keeps them on this computer. Only an address this program can
// use is accepted.
class ClassServerDialog : public QDialog {
    Q_OBJECT

public:
    ClassServerDialog(const QString& current, QWidget* parent);

    // The address accepted, without surrounding spaces; empty for this computer.
    QString address() const;

    void accept() override;

private:
    QLineEdit* ServerAddress;
    QLabel* MessageLabel;
};

}  // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class BackgroundWork;
}

namespace records {
class ClassComputerStore;
class ConnectionWatch;
}  // namespace records

namespace progress {

// A pupil signs in on a school's computer: their name, their code of six
// digits (typed, or pressed on the large digit pad for a touch screen or a
// mouse), and what went wrong in words a child reads. The server checks the
// code away from the window; with the server out of reach, the computer
// does, within the window of the pupil's last sign-in here.
class SignInDialog final : public QDialog {
    Q_OBJECT

public:
    SignInDialog(records::ClassComputerStore& store, const QString& pupil, std::function<void(const QString&)> signedIn,
                 QWidget* parent);
    ~SignInDialog() override;

private:
    void press(const QString& digit);
    void signIn();
    void setBusy(bool busy);

    records::ClassComputerStore& store_;
    QString pupil_;
    std::function<void(const QString&)> signedIn_;
    std::shared_ptr<records::ConnectionWatch> watch_;
    platform::BackgroundWork* work_ = nullptr;
    QLabel* SignInName = nullptr;
    QLineEdit* SignInCode = nullptr;
    QPushButton* SignInButton = nullptr;
    QLabel* SignInMessage = nullptr;
    QList<QPushButton*> pad_;
};

}  // namespace progress

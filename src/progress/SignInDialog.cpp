// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/SignInDialog.h"

#include "core/BackgroundWork.h"
#include "platform/Zoom.h"
#include "stores/ClassComputerStore.h"
#include "stores/ConnectionWatch.h"
#include "stores/SignInSchema.h"
#include "stores/SqlSupport.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace progress {

namespace {

// The field's maximum length, the pad's limit in press() and the check in signIn() all use this.
// The texts shown to the pupil spell out "six", so they have to change with it.
constexpr int kCodeDigits = 6;

// Rounds the wait up to whole minutes, so that the pupil is not told to come back too early: 61
// seconds give (61 + 59) / 60 = 2, and 60 give 1. Zero seconds still read as one minute.
QString minutesToWait(int seconds)
{
    const int minutes = std::max(1, (seconds + 59) / 60);
    return SignInDialog::tr("Too many wrong codes. Wait %n minute(s) and try again, or ask your teacher.", nullptr,
                            minutes);
}

}  // namespace

// `store` is kept by reference and used again when an answer arrives, so it must outlive the
// dialog. `signedIn` is called only after a successful sign-in, not on Cancel.
SignInDialog::SignInDialog(records::ClassComputerStore& store, const QString& pupil,
                           std::function<void(const QString&)> signedIn, QWidget* parent)
    : QDialog(parent)
    , store_(store)
    , pupil_(pupil)
    , signedIn_(std::move(signedIn))
    , watch_(std::make_shared<records::ConnectionWatch>())
    , work_(new platform::BackgroundWork(this))
{
    setObjectName(QStringLiteral("fSignIn"));
    setWindowTitle(tr("Sign In"));
    // At the pupil's zoom, the digit pad with it.
    platform::followViewZoom(this);
    const int zoom = platform::viewZoom();
    SignInName = new QLabel(pupil, this);
    SignInName->setObjectName(QStringLiteral("SignInName"));
    QFont large = SignInName->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    SignInName->setFont(large);
    SignInName->setAlignment(Qt::AlignCenter);

    SignInCode = new QLineEdit(this);
    SignInCode->setObjectName(QStringLiteral("SignInCode"));
    SignInCode->setAccessibleName(tr("Your code"));
    SignInCode->setAccessibleDescription(tr("The six digits your teacher gave you"));
    SignInCode->setEchoMode(QLineEdit::Password);
    SignInCode->setMaxLength(kCodeDigits);
    // The pattern also accepts an empty or short text, so that digits can be typed one by one;
    // signIn() checks the full length.
    SignInCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    SignInCode->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    SignInCode->setAlignment(Qt::AlignCenter);
    SignInCode->setFont(large);
    auto* codeLabel = new QLabel(tr("Type your &code:"), this);
    codeLabel->setBuddy(SignInCode);

    // The digit pad: large keys, the way a telephone lays them out.
    auto* pad = new QGridLayout;
    // Makes one pad key and adds it to `pad_`, through which setBusy() switches the whole pad off
    // and on. `large` is captured by reference, so the lambda must not outlive the constructor.
    const auto key = [this, &large, zoom](const QString& text, const QString& name, const QString& spoken) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setAccessibleName(spoken);
        button->setFont(large);
        button->setMinimumSize(platform::zoomed(64, zoom), platform::zoomed(48, zoom));
        // Push buttons in a dialog are auto-default unless told otherwise; with this off, Return
        // is left to the Sign In button.
        button->setAutoDefault(false);
        // The keys leave the focus in the code, for the keyboard's keys.
        button->setFocusPolicy(Qt::NoFocus);
        pad_.append(button);
        return button;
    };
    // Ten stands for the 0 key: 10 % 10 gives its text, and it sits alone in the middle of the
    // fourth row. The others fill rows of three: 6 has place 5, so row 1, column 2.
    for (int digit = 1; digit <= 10; ++digit) {
        const QString text = QString::number(digit % 10);
        QPushButton* button = key(text, QStringLiteral("SignInDigit") + text, text);
        connect(button, &QPushButton::clicked, this, [this, text] { press(text); });
        const int place = digit - 1;
        pad->addWidget(button, digit == 10 ? 3 : place / 3, digit == 10 ? 1 : place % 3);
    }
    QPushButton* back = key(QStringLiteral("\u232B"), QStringLiteral("SignInBackspace"), tr("Delete the last digit"));
    connect(back, &QPushButton::clicked, SignInCode, &QLineEdit::backspace);
    pad->addWidget(back, 3, 2);

    SignInButton = new QPushButton(tr("&Sign In"), this);
    SignInButton->setObjectName(QStringLiteral("SignInButton"));
    SignInButton->setDefault(true);
    SignInButton->setFont(large);
    SignInMessage = new QLabel(this);
    SignInMessage->setObjectName(QStringLiteral("SignInMessage"));
    SignInMessage->setWordWrap(true);
    SignInMessage->setMinimumWidth(platform::zoomed(300, zoom));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton(SignInButton, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A click starts the check and does not close the dialog: the box's accepted signal is left
    // unconnected, and accept() is called only once the code has been found right.
    connect(SignInButton, &QPushButton::clicked, this, &SignInDialog::signIn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SignInName);
    layout->addWidget(codeLabel);
    layout->addWidget(SignInCode);
    layout->addLayout(pad);
    layout->addWidget(SignInMessage);
    layout->addWidget(buttons);
    SignInCode->setFocus();
}

SignInDialog::~SignInDialog()
{
    // A server that hangs would hold the closing up: its socket is shut.
    watch_->cutOff();
}

void SignInDialog::press(const QString& digit)
{
    // A seventh digit is ignored. The focus goes back to the code either way, so that pad and
    // keyboard can be mixed.
    if (SignInCode->text().size() < kCodeDigits)
        SignInCode->insert(digit);
    SignInCode->setFocus();
}

void SignInDialog::setBusy(bool busy)
{
    // Said as the class window says it, for whoever waits on the check.
    setProperty("busy", busy);
    SignInCode->setEnabled(!busy);
    SignInButton->setEnabled(!busy);
    for (QPushButton* button : pad_)
        button->setEnabled(!busy);
    // Comes after the field is enabled again, since a disabled widget cannot take the focus.
    // Cancel is not among the controls switched off, so the pupil can leave during a check.
    if (!busy)
        SignInCode->setFocus();
}

void SignInDialog::signIn()
{
    const QString code = SignInCode->text();
    // An incomplete code, such as four digits, is not sent and stays in the field to be completed.
    if (code.size() != kCodeDigits) {
        SignInMessage->setText(tr("Your code has six digits."));
        return;
    }
    setBusy(true);
    SignInMessage->setText(tr("Checking your code..."));
    // The first function works on copies and the shared watch, not on the dialog, because it runs
    // away from the window. The second updates the widgets with its answer.
    work_->runThenCallback(
        [address = records::quickToConnect(store_.address()), pupil = pupil_, code, watch = watch_] {
            // The opened connection is handed to the watch while the server is being asked, which
            // lets the destructor cut it; it is forgotten once the answer is there.
            const records::ServerSignIn answer = records::ServerStore::signInAt(
                address, pupil, code, [&watch](const QSqlDatabase& opened) { watch->watch(opened); });
            watch->forget();
            return answer;
        },
        [this, code](const records::ServerSignIn& answer) {
            using Outcome = records::SignInResult::Outcome;
            // The store turns the server's answer into the outcome shown here. It gets the code
            // captured at the start, the same one the server was asked about.
            const records::SignInResult result = store_.settleSignIn(pupil_, code, answer);
            setBusy(false);
            // The technical reason goes to standard error whatever the store then decides; the
            // pupil reads only the plain words below.
            if (!answer.error.isEmpty() && answer.outcome == records::ServerSignIn::Outcome::Unreachable)
                std::fprintf(stderr, "zembrisk: %s\n", qPrintable(answer.error));
            switch (result.outcome) {
            case Outcome::SignedIn: {
                // The callback is copied first because closing the dialog may lead to its
                // deletion. After accept() only locals are used, and the return skips the clearing
                // at the end.
                const auto signedIn = signedIn_;
                accept();
                signedIn(result.pupil);
                return;
            }
            case Outcome::Wrong:
                SignInMessage->setText(tr("That code is not right. Try again, or ask your teacher."));
                break;
            case Outcome::Locked: SignInMessage->setText(minutesToWait(result.waitSeconds)); break;
            case Outcome::NoCode: SignInMessage->setText(tr("You have no code yet. Ask your teacher for one.")); break;
            case Outcome::Unknown:
                SignInMessage->setText(tr("Your teacher has not put you in this class yet. Ask your teacher."));
                break;
            case Outcome::Unreachable:
                SignInMessage->setText(tr("The class server cannot be reached, and you have not signed in on this"
                                          " computer in the last %n hour(s). Ask your teacher.",
                                          nullptr, records::kOfflineWindowHours));
                break;
            case Outcome::Failed: SignInMessage->setText(result.error); break;
            }
            // Every outcome but a successful sign-in ends here, with an empty field for the next
            // try and the message still showing.
            SignInCode->clear();
        });
}

}  // namespace progress

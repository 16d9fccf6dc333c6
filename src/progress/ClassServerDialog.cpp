// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ClassServerDialog.h"

#include "platform/PlainText.h"

#include "core/ServerAddress.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace progress {

// Asks for one server address and closes with OK only when it is empty or
// records::parseServerAddress can read it. OK leads to accept(), which on a refusal puts the
// parser's reason in MessageLabel and leaves the dialog open. Both that check and the caller take
// the text from address(), so they see the same trimmed string.
ClassServerDialog::ClassServerDialog(const QString& current, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fClassServer"));
    setWindowTitle(tr("Class server"));
    setModal(true);

    auto* addressLabel = new QLabel(tr("&Address of the class server:"), this);
    ServerAddress = new QLineEdit(current, this);
    ServerAddress->setObjectName(QStringLiteral("ServerAddress"));
    ServerAddress->setPlaceholderText(QStringLiteral("postgresql://pc1@school-server/class"));
    ServerAddress->setAccessibleName(tr("Address of the class server"));
    addressLabel->setBuddy(ServerAddress);
    auto* hint = new QLabel(tr("The teacher gives the address, such as postgresql://pc1@school-server/class. "
                               "The password is not typed here: it is kept in the file .pgpass in your home "
                               "folder. Leave the address empty to keep the records on this computer only."),
                            this);
    hint->setObjectName(QStringLiteral("HintLabel"));
    hint->setWordWrap(true);
    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ClassServerDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addressLabel);
    layout->addWidget(ServerAddress);
    layout->addWidget(hint);
    layout->addWidget(MessageLabel);
    layout->addWidget(buttons);
    setMinimumWidth(420);
    platform::showLabelsAsPlainText(this);
}

QString ClassServerDialog::address() const
{
    // Trimmed here and not in accept(), so that what was checked is also what is handed out. A
    // field holding only spaces counts as empty.
    return ServerAddress->text().trimmed();
}

void ClassServerDialog::accept()
{
    // An empty address goes past the parser, because it is a valid answer: the records stay on
    // this computer.
    if (!address().isEmpty()) {
        QString error;
        // Only whether the address can be parsed matters here; the parsed parts are dropped and
        // the caller gets the text.
        if (!records::parseServerAddress(address(), error)) {
            MessageLabel->setText(error);
            // Returning without QDialog::accept() keeps the dialog open, with the cursor back in
            // the field to be corrected.
            ServerAddress->setFocus();
            return;
        }
    }
    QDialog::accept();
}

}  // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/Confirm.h"

#include <QMessageBox>
#include <QPushButton>

namespace progress {

// Shows a Yes/No box without waiting for the answer; a handler on its finished signal runs the
// caller's action only when Yes was clicked, so No or closing the box does nothing.
void askYes(QWidget* over, const QString& title, const QString& question, std::function<void()> onYes)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No, over);
    box->setObjectName(QStringLiteral("ConfirmDialog"));
    // Questions name pupils and classes: shown as typed, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [box, onYes = std::move(onYes)](int) {
        if (box->clickedButton() == box->button(QMessageBox::Yes))
            onYes();
    });
    // open() returns at once, which is why the box lives on the heap.
    box->open();
}

}  // namespace progress

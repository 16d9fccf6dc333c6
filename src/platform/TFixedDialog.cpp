// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TFixedDialog.h"

#include "platform/ScreenFit.h"
#include "platform/WindowFrame.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {

TFixedDialog::TFixedDialog(QWidget* parent, const QString& caption, const QSize& clientSize)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setModal(true);
}

void TFixedDialog::showEvent(QShowEvent* event)
{
    if (!shownBefore_) {
        shownBefore_ = true;
        placeOnScreen(this, firstPosition());
        // Key preview: the dialog sees every key before its controls do.
        installEventFilter(this);
        for (QWidget* child : findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    requestCaptionOnlyFrame(this);
    QDialog::showEvent(event);
}

bool TFixedDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace platform

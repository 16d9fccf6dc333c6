// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TFixedDialog.h"

#include "platform/ScreenFit.h"
#include "platform/TPicture.h"
#include "platform/WindowFrame.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {

// Fixes the dialog's size and, at each showing, scales it from its unzoomed size, then places it
// on the screen. The first showing also records that size and installs the key filter through
// which Esc rejects the dialog.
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
        // Taken before a zoom is applied; otherwise a second showing would zoom sizes already
        // zoomed.
        zoomed_.remember(this);
        statedSize_ = size();
    }
    const int percent = viewZoom();
    zoomed_.apply(percent);
    setFixedSize(zoomed(statedSize_.width(), percent), zoomed(statedSize_.height(), percent));
    for (TPicture* picture : findChildren<TPicture*>())
        picture->setZoom(percent);
    if (shownBefore_) {
        // Where the user left it, still on the screen at this size.
        placeOnScreen(this, frameGeometry().topLeft());
    } else {
        shownBefore_ = true;
        placeOnScreen(this, firstPosition());
        whenFramed(this, [this] { placeOnScreen(this, firstPosition()); });
        // Key preview: the dialog sees every key before its controls do.
        installEventFilter(this);
        // Covers the children that exist at the first showing, nested ones included, so controls
        // belong in the dialog before then.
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
        // Handled here: the focused control does not get the Esc.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace platform

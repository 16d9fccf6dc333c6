// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Zoom.h"

#include <QDialog>
#include <QPoint>

namespace platform {

// A dialog of fixed size with a caption and no title-bar buttons. Its window
// sees every key before the control that has the focus: Esc closes it with
// the result Rejected. It is created once, hidden, and shown modally again and
// again; the first showing puts it at firstPosition() (moved as little as
// needed to lie on the screen), later ones wherever the user left it. Each
// showing shows it at the pupil's zoom (platform::viewZoom()).
class TFixedDialog : public QDialog {
    Q_OBJECT

public:
    TFixedDialog(QWidget* parent, const QString& caption, const QSize& clientSize);

protected:
    // Where the outer top-left corner goes at the first showing.
    virtual QPoint firstPosition() const = 0;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shownBefore_ = false;
    QSize statedSize_;
    ZoomedWidgets zoomed_;
};

}  // namespace platform

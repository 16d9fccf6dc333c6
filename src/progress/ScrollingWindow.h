// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace progress {

// A window of its own whose content scrolls when the screen is too small
// for it: subclasses lay out their controls on content().
class ScrollingWindow : public QWidget {
    Q_OBJECT

public:
    explicit ScrollingWindow(QWidget* parent);

    // The size that shows all of the content.
    QSize sizeHint() const override;

protected:
    QWidget* content() const { return content_; }

private:
    QWidget* content_;
};

}  // namespace progress

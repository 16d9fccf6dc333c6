// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QShowEvent;

namespace progress {

// A window of its own whose content scrolls when the screen is too small
// for it: subclasses lay out their controls on content(), and their buttons
// in buttonRow(), below the scrolling part, so that they are always whole.
class ScrollingWindow : public QWidget {
    Q_OBJECT

public:
    explicit ScrollingWindow(QWidget* parent);

    // The size that shows all of the content.
    QSize sizeHint() const override;

protected:
    QWidget* content() const { return content_; }
    QHBoxLayout* buttonRow() const { return buttons_; }
    // Escape closes the window; Return presses the button with the focus.
    void keyPressEvent(QKeyEvent* event) override;
    // The keys go to the window's first control when it opens.
    void showEvent(QShowEvent* event) override;
    // Asks where to save a CSV file (`caption`, offering `name` in the
    // documents folder), writes it with `write` and says in `message` where
    // it was saved or why it was not.
    void saveCsv(const QString& caption, const QString& name, QLabel* message,
                 const std::function<bool(const QString& file, QString& error)>& write);

private:
    QWidget* content_;
    QHBoxLayout* buttons_;
};

}  // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QVBoxLayout;
class QPushButton;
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
    // Told once a file is written, or why it is not.
    using Saved = std::function<void(bool saved, const QString& error)>;
    // Writes `file`, now or later, and tells `saved`.
    using Writer = std::function<void(const QString& file, const Saved& saved)>;
    // A Writer that writes at once with `write`.
    static Writer writeNow(std::function<bool(const QString& file, QString& error)> write);
    // Asks where to save a CSV file (`caption`, offering `name` in the
    // documents folder), writes it with `write` and says in `message` where
    // it was saved or why it was not.
    void saveCsv(const QString& caption, const QString& name, QLabel* message, const Writer& write);
    // The same for a PDF file.
    void savePdf(const QString& caption, const QString& name, QLabel* message, const Writer& write);
    // The buttons that save what the window shows or print it: the digits
    // CSV (`digits`, made by the window), the problems CSV and the report
    // as a PDF file or on paper, in a grid above the button row (always whole).
    struct OutputButtons {
        QPushButton* problemsCsv;
        QPushButton* print;
        QPushButton* pdf;
    };
    OutputButtons addOutputButtons(QPushButton* digits);

private:
    void saveFile(const QString& caption, const QString& name, const QString& filter, QLabel* message,
                  const Writer& write);

    QWidget* content_;
    QVBoxLayout* outer_;
    QHBoxLayout* buttons_;
};

}  // namespace progress

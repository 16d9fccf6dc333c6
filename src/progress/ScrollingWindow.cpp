// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ScrollingWindow.h"

#include "platform/Printers.h"
#include "platform/WindowKeys.h"
#include "platform/Zoom.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace progress {

// Builds a window in layers: a scroll area around content_ on top, and the button row under it,
// outside the scrolling part. addOutputButtons slips a grid of buttons between the two, and
// sizeHint counts such rows along with the content. Saving runs from saveCsv or savePdf through
// saveFile, which asks for a file name, hands it to a Writer and shows in a label what the Writer
// reports; writeNow turns a plain function into such a Writer. The scroll area takes ownership of
// content_, which is made without a parent.
ScrollingWindow::ScrollingWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , content_(new QWidget)
    , outer_(new QVBoxLayout(this))
    , buttons_(new QHBoxLayout)
{
    platform::followViewZoom(this);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content grow with the window; otherwise it would keep its own size inside a larger
    // frame.
    scroll->setWidgetResizable(true);
    // The controls take the keys, not the frame around them (it still
    // scrolls to the control that has the focus).
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content_);
    outer_->setContentsMargins(0, 0, 0, 0);
    // The stretch gives spare height to the scroll area, so the rows below keep theirs.
    outer_->addWidget(scroll, 1);
    // The outer layout has no margins, so that the scroll area reaches the window's edges; the
    // button row gets its own here.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    buttons_->setContentsMargins(margin, 0, margin, margin);
    outer_->addLayout(buttons_);
}

// Adds up the content, a scroll bar's extent both ways and the rows below. With content of 400 x
// 300, a scroll bar of 15 and one row 30 high with spacing 6, the result is 415 x 351.
QSize ScrollingWindow::sizeHint() const
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The rows of buttons below the scrolling part.
    int below = 0;
    for (int n = 0; n < outer_->count(); ++n) {
        // The scroll area is a widget item, so its layout() is null and it is skipped. A style may
        // give a negative spacing, which counts as 0.
        if (const QLayout* row = outer_->itemAt(n)->layout())
            below += row->sizeHint().height() + std::max(0, outer_->spacing());
    }
    return content_->sizeHint() + QSize(scrollBar, scrollBar + below);
}

void ScrollingWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A control that already has the focus, chosen by a subclass or left from an earlier showing,
    // keeps it.
    if (!focusWidget())
        focusNextChild();
}

void ScrollingWindow::keyPressEvent(QKeyEvent* event)
{
    if (!platform::answerWindowKeys(this, event))
        QWidget::keyPressEvent(event);
}

ScrollingWindow::Writer ScrollingWindow::writeNow(std::function<bool(const QString& file, QString& error)> write)
{
    // `saved` is called before the Writer returns, so `error` need only live for this call.
    return [write = std::move(write)](const QString& file, const Saved& saved) {
        QString error;
        const bool written = write(file, error);
        saved(written, error);
    };
}

void ScrollingWindow::saveCsv(const QString& caption, const QString& name, QLabel* message, const Writer& write)
{
    saveFile(caption, name, tr("CSV files (*.csv)"), message, write);
}

void ScrollingWindow::savePdf(const QString& caption, const QString& name, QLabel* message, const Writer& write)
{
    saveFile(caption, name, tr("PDF files (*.pdf)"), message, write);
}

ScrollingWindow::OutputButtons ScrollingWindow::addOutputButtons(QPushButton* digits)
{
    const auto button = [this](const QString& text, const char* name, const QString& description) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAccessibleDescription(description);
        return made;
    };
    const OutputButtons buttons{
        button(tr("Export Pro&blems CSV..."), "ProblemsButton",
               tr("Saves one line for every problem recorded in a CSV file")),
        button(tr("Pr&int Report..."), "PrintButton", tr("Prints a report of the records shown here")),
        button(tr("Save Report as P&DF..."), "PdfButton", tr("Saves a report of the records shown here as a PDF file")),
    };
    auto* grid = new QGridLayout;
    grid->addWidget(digits, 0, 0);
    grid->addWidget(buttons.problemsCsv, 0, 1);
    grid->addWidget(buttons.print, 1, 0);
    grid->addWidget(buttons.pdf, 1, 1);
    // An empty third column takes the spare width, so the buttons are not stretched.
    grid->setColumnStretch(2, 1);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    grid->setContentsMargins(margin, 0, margin, 0);
    // Inserted at the index of buttons_, which moves the button row down one place.
    outer_->insertLayout(outer_->indexOf(buttons_), grid);
    // Tab goes through the grid, then along the row below it.
    QWidget* previous = buttons.pdf;
    // Items without a widget, such as stretches, are passed over. Only buttons already in the row
    // are linked, so a subclass fills the row before calling this.
    for (int n = 0; n < buttons_->count(); ++n) {
        if (QWidget* next = buttons_->itemAt(n)->widget()) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    return buttons;
}

void ScrollingWindow::saveFile(const QString& caption, const QString& name, const QString& filter, QLabel* message,
                               const Writer& write)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file
        = QFileDialog::getSaveFileName(this, caption, QDir(folder).filePath(platform::datedFileName(name)), filter);
    // A cancelled dialog gives an empty name; the message then stays as it was.
    if (file.isEmpty())
        return;
    message->setText(tr("Reading..."));
    // The Writer may answer after the window is gone. The QPointer is null by then, and the answer
    // is dropped.
    write(file, [message = QPointer<QLabel>(message), file](bool saved, const QString& error) {
        if (!message)
            return;
        message->setText(saved ? tr("Saved in %1.").arg(QDir::toNativeSeparators(file)) : error);
    });
}

}  // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ScrollingWindow.h"

#include "platform/WindowKeys.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

namespace progress {

ScrollingWindow::ScrollingWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , content_(new QWidget)
    , buttons_(new QHBoxLayout)
{
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The controls take the keys, not the frame around them (it still
    // scrolls to the control that has the focus).
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 1);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    buttons_->setContentsMargins(margin, 0, margin, margin);
    outer->addLayout(buttons_);
}

QSize ScrollingWindow::sizeHint() const
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize buttons = buttons_->sizeHint();
    return content_->sizeHint() + QSize(scrollBar, scrollBar + buttons.height());
}

void ScrollingWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!focusWidget())
        focusNextChild();
}

void ScrollingWindow::keyPressEvent(QKeyEvent* event)
{
    if (!platform::answerWindowKeys(this, event))
        QWidget::keyPressEvent(event);
}

void ScrollingWindow::saveCsv(const QString& caption, const QString& name, QLabel* message,
                              const std::function<bool(const QString& file, QString& error)>& write)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file
        = QFileDialog::getSaveFileName(this, caption, QDir(folder).filePath(name), tr("CSV files (*.csv)"));
    if (file.isEmpty())
        return;
    message->setText(tr("Reading..."));
    QString error;
    if (write(file, error))
        message->setText(tr("Saved in %1.").arg(QDir::toNativeSeparators(file)));
    else
        message->setText(error);
}

}  // namespace progress

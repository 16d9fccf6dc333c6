// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TPicture.h"

#include "platform/Pictures.h"

#include <QPainter>

namespace platform {

// Holds either a decoded image or the name of a file still to be decoded; picture() turns the
// second into the first, and painting goes through it.
TPicture::TPicture(QWidget* parent, Fit fit)
    : QWidget(parent)
    , fit_(fit)
{
}

void TPicture::setPicture(const QImage& picture)
{
    picture_ = picture;
    file_.clear();
    update();
}

void TPicture::setPictureFile(const QString& file)
{
    picture_ = QImage();
    file_ = file;
    update();
}

const QImage& TPicture::picture() const
{
    if (!file_.isEmpty()) {
        picture_ = loadPicture(file_);
        // Cleared even when loading gave no image, so a file is tried once and not at each
        // repaint.
        file_.clear();
    }
    return picture_;
}

void TPicture::setZoom(int percent)
{
    zoom_ = percent;
    update();
}

void TPicture::paintEvent(QPaintEvent*)
{
    const QImage& picture = this->picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (fit_ == Fit::Stretch) {
        painter.drawImage(rect(), picture);
        return;
    }
    // A 200 x 100 picture at 150 percent becomes 300 x 150; in a control 400 wide it starts at x =
    // 50.
    const QSize size = picture.size() * zoom_ / 100;
    const QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawImage(QRect(topLeft, size), picture);
}

}  // namespace platform

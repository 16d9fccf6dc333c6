// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TPicture.h"

#include <QPainter>

namespace platform {

TPicture::TPicture(QWidget* parent, Fit fit)
    : QWidget(parent)
    , fit_(fit)
{
}

void TPicture::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void TPicture::setZoom(int percent)
{
    zoom_ = percent;
    update();
}

void TPicture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (fit_ == Fit::Stretch) {
        painter.drawImage(rect(), picture_);
        return;
    }
    const QSize size = picture_.size() * zoom_ / 100;
    const QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawImage(QRect(topLeft, size), picture_);
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

// Shows a picture either at its own size, centred, or stretched to fill the
// control. On a scaled screen it is drawn with smooth filtering.
class TPicture : public QWidget {
    Q_OBJECT

public:
    enum class Fit { Centre, Stretch };
    TPicture(QWidget* parent, Fit fit);

    void setPicture(const QImage& picture);
    // Centred, the picture is drawn at `percent` of its size.
    void setZoom(int percent);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fit fit_;
    int zoom_ = 100;
    QImage picture_;
};

}  // namespace platform

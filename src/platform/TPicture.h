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
    // The picture in `file`, decoded when it is first drawn or asked for
    // (a page that is not shown yet costs the start-up nothing).
    void setPictureFile(const QString& file);
    // Centred, the picture is drawn at `percent` of its size.
    void setZoom(int percent);
    const QImage& picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fit fit_;
    int zoom_ = 100;
    // Decoded on first use.
    mutable QImage picture_;
    mutable QString file_;
};

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

class QColor;
class QPagedPaintDevice;
class QPainter;

namespace platform {

// The paper of every sheet and report this program prints: Letter where the
// paper locale (LC_ALL or LC_PAPER, when set to a language's) or else the
// language's country uses it, otherwise A4.
ZEMBRISK_CORE_EXPORT QPageSize::PageSizeId paperForLocale();

// The paper and margins of every printed page, on a printer or in a PDF file.
ZEMBRISK_CORE_EXPORT void setUpPage(QPagedPaintDevice& device);

// The font of printed pages, in points.
ZEMBRISK_CORE_EXPORT QFont pageFont(qreal points, bool bold = false);

// Lays out in points (1/72 inch) on the page's printable area, whatever the
// device's resolution; fonts are sized in points for the device itself.
class ZEMBRISK_CORE_EXPORT PagePainter {
public:
    PagePainter(QPagedPaintDevice& device, QPainter& painter);

    qreal width() const { return width_; }
    qreal height() const { return height_; }

    void newPage();

    qreal lineHeight(const QFont& font) const;
    qreal advance(const QFont& font, const QString& text) const;

    // A line of text at (x, y), the top of the line; returns its height.
    qreal text(qreal x, qreal y, const QString& line, const QFont& font);
    // Wrapped text in a box of `boxWidth`; returns its height (drawn only when `draw`).
    qreal wrapped(qreal x, qreal y, qreal boxWidth, const QString& body, const QFont& font, bool draw = true);
    // Text centred in a rectangle.
    void centred(const QRectF& rect, const QString& line, const QFont& font);
    void box(const QRectF& rect, qreal pen = 0.8);
    void fill(const QRectF& rect, const QColor& colour);
    void line(QPointF from, QPointF to, qreal pen = 1);

private:
    QFontMetricsF metrics(const QFont& font) const;

    QPagedPaintDevice& device_;
    QPainter& painter_;
    qreal unit_;
    qreal width_ = 0;
    qreal height_ = 0;
};

// Writes a PDF file painted by `paint` on the paper of every printed page
// (fonts embedded), whole or not at all; false with `error` set when it
// cannot be painted or written.
ZEMBRISK_CORE_EXPORT bool writePdf(const QString& path, const QString& title,
                                   const std::function<bool(QPagedPaintDevice& device)>& paint, QString& error);

}  // namespace platform

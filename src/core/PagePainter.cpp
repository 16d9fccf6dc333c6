// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PagePainter.h"

#include "core/OutputFile.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <iterator>
#include <optional>

namespace platform {

namespace {

// Where Letter is the paper in the shops, as the C library's locales say.
bool usesLetter(const QLocale& locale)
{
    static constexpr QLocale::Territory kLetter[] = {
        QLocale::UnitedStates,      QLocale::Canada,     QLocale::Mexico,    QLocale::Philippines, QLocale::Chile,
        QLocale::Colombia,          QLocale::Venezuela,  QLocale::CostaRica, QLocale::Guatemala,   QLocale::Panama,
        QLocale::DominicanRepublic, QLocale::ElSalvador, QLocale::Nicaragua, QLocale::PuertoRico,
    };
    // The measurement system alone would miss countries that are metric and yet print on Letter,
    // such as Mexico; the list catches those.
    return locale.measurementSystem() == QLocale::ImperialUSSystem
        || std::find(std::begin(kLetter), std::end(kLetter), locale.territory()) != std::end(kLetter);
}

// A locale the environment names for the paper: LC_ALL, else LC_PAPER,
// when it is a language's (not C or POSIX).
std::optional<QLocale> paperLocale()
{
    for (const char* variable : {"LC_ALL", "LC_PAPER"}) {
        // Cuts the encoding and the modifier: "de_DE.UTF-8" and "de_DE@euro" both become "de_DE",
        // and "C.UTF-8" becomes "C", which the next test passes over.
        const QString name
            = qEnvironmentVariable(variable).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        // LC_ALL set to C does not end the search: LC_PAPER is still asked.
        if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
            continue;
        return QLocale(name);
    }
    return std::nullopt;
}

}  // namespace

QPageSize::PageSizeId paperForLocale()
{
    const std::optional<QLocale> locale = paperLocale();
    return usesLetter(locale ? *locale : QLocale()) ? QPageSize::Letter : QPageSize::A4;
}

// Call this before a PagePainter is made for the device, since the painter reads the printable
// area once. A4 is about 595 by 842 points, and 15 mm is about 42.5 points a side, which leaves
// about 510 by 757.
void setUpPage(QPagedPaintDevice& device)
{
    device.setPageSize(QPageSize(paperForLocale()));
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

QFont pageFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// unit_ is the number of device units in a point: at 300 dots per inch it is 300 / 72, about 4.17,
// so 72 points span 300 units. It and the page size are fixed here, so paper, margins and
// resolution must be set beforehand. Device and painter are held by reference and must outlive
// this object.
PagePainter::PagePainter(QPagedPaintDevice& device, QPainter& painter)
    : device_(device)
    , painter_(painter)
    , unit_(device.logicalDpiY() / 72.0)
{
    const QSizeF size = device.pageLayout().paintRect(QPageLayout::Point).size();
    width_ = size.width();
    height_ = size.height();
}

// No writing position is kept here, so the caller starts again from its own top y.
void PagePainter::newPage()
{
    device_.newPage();
}

QFontMetricsF PagePainter::metrics(const QFont& font) const
{
    // Measured for the device, so results are in its units; callers divide by unit_ to get back to
    // points.
    return QFontMetricsF(font, &device_);
}

qreal PagePainter::lineHeight(const QFont& font) const
{
    return metrics(font).height() / unit_;
}

qreal PagePainter::advance(const QFont& font, const QString& text) const
{
    return metrics(font).horizontalAdvance(text) / unit_;
}

qreal PagePainter::text(qreal x, qreal y, const QString& line, const QFont& font)
{
    painter_.setPen(Qt::black);
    painter_.setFont(font);
    // drawText wants the baseline, so the ascent is added to the top of the line. It is in device
    // units already and is not scaled again.
    painter_.drawText(QPointF(x * unit_, y * unit_ + metrics(font).ascent()), line);
    return lineHeight(font);
}

qreal PagePainter::wrapped(qreal x, qreal y, qreal boxWidth, const QString& body, const QFont& font, bool draw)
{
    painter_.setPen(Qt::black);
    painter_.setFont(font);
    // The height is only a bound too large to reach, so that the width alone decides where lines
    // break.
    const QRectF area(x * unit_, y * unit_, boxWidth * unit_, 1e6);
    const QRectF bounds = metrics(font).boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft, body);
    // With `draw` false the height comes back and nothing is painted, which lets a caller test
    // whether the text still fits on the page.
    if (draw)
        painter_.drawText(QRectF(area.topLeft(), QSizeF(area.width(), bounds.height())),
                          Qt::TextWordWrap | Qt::AlignLeft, body);
    return bounds.height() / unit_;
}

void PagePainter::centred(const QRectF& rect, const QString& line, const QFont& font)
{
    painter_.setPen(Qt::black);
    painter_.setFont(font);
    painter_.drawText(QRectF(rect.topLeft() * unit_, rect.size() * unit_), Qt::AlignCenter, line);
}

void PagePainter::box(const QRectF& rect, qreal pen)
{
    painter_.setPen(QPen(Qt::black, pen * unit_));
    // drawRect also fills with the current brush; without this, one set earlier would cover what
    // is inside the box.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(rect.topLeft() * unit_, rect.size() * unit_));
}

void PagePainter::fill(const QRectF& rect, const QColor& colour)
{
    painter_.fillRect(QRectF(rect.topLeft() * unit_, rect.size() * unit_), colour);
}

void PagePainter::line(QPointF from, QPointF to, qreal pen)
{
    painter_.setPen(QPen(Qt::black, pen * unit_));
    painter_.drawLine(from * unit_, to * unit_);
}

bool writePdf(const QString& path, const QString& title, const std::function<bool(QPagedPaintDevice& device)>& paint,
              QString& error)
{
    // Asked before drawing, so a refused path costs no painting; writeWholeFile asks again when it
    // writes.
    if (const QString reason = whyFileCannotBeWritten(path); !reason.isEmpty()) {
        error = QCoreApplication::translate("platform", "Cannot write %1: %2").arg(path, reason);
        return false;
    }
    // Drawn in memory first, so that the file is written in one checked step.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer lives in this inner block so that it is gone before the buffer's bytes are
        // read below.
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("Zembrisk Multiplication"));
        writer.setTitle(title);
        setUpPage(writer);
        // Set before `paint` runs, because a PagePainter made there takes its scale from the
        // resolution.
        writer.setResolution(300);
        // Returning here leaves any file already at `path` untouched, since only memory has been
        // written so far.
        if (!paint(writer)) {
            error = QCoreApplication::translate("platform", "Cannot write %1: the pages could not be drawn.").arg(path);
            return false;
        }
    }
    QString reason;
    if (!writeWholeFile(path, pdf.data(), reason)) {
        error = QCoreApplication::translate("platform", "Cannot write %1: %2").arg(path, reason);
        return false;
    }
    return true;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/SheetPainter.h"

#include "core/PagePainter.h"
#include "rules/Problem.h"
#include "rules/RuleTexts.h"
#include "rules/Steps.h"
#include "rules/Translation.h"
#include "worksheet/Worksheet.h"

#include <QFont>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <set>

namespace worksheet {

namespace {

// Everything is laid out in points (1/72 inch) on the page's printable area.
constexpr qreal kBox = 20;  // a product box
constexpr qreal kCarryBox = 11;  // a carried-ten box
constexpr qreal kProblemsTop = 56;  // below the title and the name line
constexpr int kColumns = 2;
constexpr int kRows = 5;

using Sheet = platform::PagePainter;

QFont sheetFont(qreal points, bool bold = false)
{
    return platform::pageFont(points, bold);
}

int productLength(const practice::TypedProblem& problem)
{
    return rules::ProductLength(rules::productOf(problem.multiplicand, problem.multiplier));
}

// One problem laid out for the method, its right edge at `right`: the carry
// boxes, the multiplicand's digits, the multiplier, a rule and the product
// boxes, one more than the answer has digits.
void paintProblem(Sheet& sheet, qreal left, qreal right, qreal top, int number, const practice::TypedProblem& problem)
{
    const QFont digits = sheetFont(14);
    sheet.text(left, top, QStringLiteral("%1.").arg(number), sheetFont(11, true));
    const int boxes = productLength(problem) + 1;
    // The carried tens go above the product places, where the rule can
    // carry at all.
    const qreal carryTop = top + 2;
    for (int n = 0; n < boxes && rules::ruleCarries(problem.multiplier); ++n) {
        const qreal x = right - (n + 1) * kBox + (kBox - kCarryBox) / 2;
        sheet.box(QRectF(x, carryTop, kCarryBox, kCarryBox), 0.5);
    }
    const qreal multiplicandTop = carryTop + kCarryBox + 4;
    const QString multiplicand = QString::fromStdString(problem.multiplicand);
    for (qsizetype n = 0; n < multiplicand.size(); ++n) {
        const QString digit = multiplicand.mid(multiplicand.size() - 1 - n, 1);
        const qreal x = right - (n + 1) * kBox + (kBox - sheet.advance(digits, digit)) / 2;
        sheet.text(x, multiplicandTop, digit, digits);
    }
    const qreal multiplierTop = multiplicandTop + sheet.lineHeight(digits) + 2;
    const QString multiplier = QString::number(problem.multiplier);
    sheet.text(right - boxes * kBox - 4, multiplierTop, QStringLiteral("\u00D7"), digits);
    sheet.text(right - kBox + (kBox - sheet.advance(digits, multiplier)) / 2, multiplierTop, multiplier, digits);
    const qreal ruleY = multiplierTop + sheet.lineHeight(digits) + 3;
    sheet.line(QPointF(right - boxes * kBox - 6, ruleY), QPointF(right, ruleY));
    for (int n = 0; n < boxes; ++n)
        sheet.box(QRectF(right - (n + 1) * kBox, ruleY + 5, kBox, kBox));
}

qreal paintTitle(Sheet& sheet, const SheetText& text, const QString& what)
{
    QString title = QObject::tr("Zembrisk Multiplication: %1").arg(what);
    if (!text.pupil.isEmpty())
        title += QStringLiteral(" \u2014 ") + text.pupil;
    title += QStringLiteral(" \u2014 ") + QLocale().toString(text.date, QLocale::LongFormat);
    return sheet.text(0, 0, title, sheetFont(12, true)) + 12;
}

}  // namespace

bool paintSheet(QPagedPaintDevice& device, const std::vector<practice::TypedProblem>& problems, const SheetText& text)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    Sheet sheet(device, painter);

    // The problems, ten to a page.
    const int perPage = kColumns * kRows;
    for (std::size_t n = 0; n < problems.size(); ++n) {
        const int place = static_cast<int>(n % perPage);
        if (place == 0) {
            if (n > 0)
                sheet.newPage();
            const qreal titled = paintTitle(sheet, text, QObject::tr("worksheet"));
            // A line for the pupil's name and the day it is done.
            sheet.text(
                0, titled - 6,
                QObject::tr("Name: %1   Date: %2").arg(QString(24, QLatin1Char('_')), QString(14, QLatin1Char('_'))),
                sheetFont(10));
        }
        const qreal top = kProblemsTop + (place / kColumns) * ((sheet.height() - kProblemsTop) / kRows);
        const qreal columnWidth = sheet.width() / kColumns;
        const qreal left = (place % kColumns) * columnWidth;
        paintProblem(sheet, left, left + columnWidth - 40, top, static_cast<int>(n) + 1, problems[n]);
    }

    // A rule card for every multiplier on the sheet: the whole rule, to work from on paper.
    std::set<int> multipliers;
    for (const practice::TypedProblem& problem : problems)
        multipliers.insert(problem.multiplier);
    sheet.newPage();
    qreal y = paintTitle(sheet, text, QObject::tr("rule cards"));
    const QFont ruleFont = sheetFont(10);
    for (int d : multipliers) {
        QStringList lines;
        for (std::string_view line : rules::ruleCardLines(d))
            lines.append(QString::fromStdString(rules::translated("rules", line)));
        const QString body = lines.join(QLatin1Char('\n'));
        const qreal height = sheet.wrapped(8, 0, sheet.width() - 16, body, ruleFont, false) + 12;
        if (y + height > sheet.height()) {
            sheet.newPage();
            y = 0;
        }
        sheet.box(QRectF(0, y, sheet.width(), height));
        sheet.wrapped(8, y + 6, sheet.width() - 16, body, ruleFont);
        y += height + 10;
    }

    // The answer key, the last page.
    if (text.answerKey) {
        sheet.newPage();
        qreal keyY = paintTitle(sheet, text, QObject::tr("answer key"));
        const QFont keyFont = sheetFont(9.5);
        for (std::size_t n = 0; n < problems.size(); ++n)
            keyY += sheet.text(0, keyY, QString::fromStdString(answerLine(static_cast<int>(n) + 1, problems[n])),
                               keyFont);
    }
    return painter.end();
}

bool writeSheetPdf(const QString& path, const std::vector<practice::TypedProblem>& problems, const SheetText& text,
                   QString& error)
{
    return platform::writePdf(
        path, QObject::tr("Zembrisk Multiplication worksheet"),
        [&](QPagedPaintDevice& device) { return paintSheet(device, problems, text); }, error);
}

}  // namespace worksheet

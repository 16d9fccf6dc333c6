// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "teaching/ProblemGenerator.h"

#include <QDate>
#include <QString>

#include <vector>

class QPagedPaintDevice;

namespace worksheet {

// What goes on the sheet besides the problems.
struct SheetText {
    QString pupil;  // empty when no pupil is chosen
    QDate date;
    bool answerKey = true;
};

// Paints the problem pages, the rule card of every multiplier on them and,
// when asked, the answer key as the last page, on any paged device (a PDF
// file, a printer, a print preview). Returns false when the device cannot
// be painted on.
bool paintSheet(QPagedPaintDevice& device, const std::vector<practice::TypedProblem>& problems, const SheetText& text);

// Writes the sheet as a PDF file. The file appears complete or not at all;
// false with `error` set when it cannot be written.
bool writeSheetPdf(const QString& path, const std::vector<practice::TypedProblem>& problems, const SheetText& text,
                   QString& error);

}  // namespace worksheet

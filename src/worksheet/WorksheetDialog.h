// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheet/SheetPainter.h"
#include "worksheet/Worksheet.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace worksheet {

// Makes a worksheet: which multipliers, how many digits, how many problems,
// with or without the answer key; then prints it, previews it or saves it
// as a PDF file.
class WorksheetDialog : public QDialog {
    Q_OBJECT

public:
    // `lessonMultipliers` are those of the pupil's current lesson; `seed`
    // makes the sheets reproducible, random without one.
    WorksheetDialog(QWidget* parent, std::vector<int> lessonMultipliers, std::optional<std::uint32_t> seed);

    // The request as the dialog's controls make it.
    SheetRequest request() const;
    // The problems of the request, or none with the reason shown. The same
    // options give the same problems, so that what Preview shows is what
    // Print and Save as PDF then make, until "New Problems" draws others.
    std::optional<std::vector<practice::TypedProblem>> problems();
    // Draws other problems for the same options.
    void newProblems();

private:
    // What the pages say besides the problems: dated today, with or without the key.
    SheetText sheetText() const;
    void print();
    void preview();
    void save();

    std::array<QCheckBox*, 10> multiplierBoxes_{};
    QSpinBox* digitsFrom_ = nullptr;
    QSpinBox* digitsTo_ = nullptr;
    QSpinBox* count_ = nullptr;
    QCheckBox* answerKey_ = nullptr;
    QLabel* message_ = nullptr;
    std::vector<int> lessonMultipliers_;
    // The seed the sheet's problems are drawn with: from the command line's
    // seed when there is one, random otherwise; "New Problems" changes it.
    std::uint32_t sheetSeed_ = 0;
};

}  // namespace worksheet

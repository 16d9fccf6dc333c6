// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/WorksheetDialog.h"

#include "core/PagePainter.h"
#include "platform/PlainText.h"
#include "platform/Printers.h"
#include "worksheet/SheetPainter.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace worksheet {

namespace {

// Builds the worksheet dialog and carries out what its buttons ask. Printing, previewing and
// saving all begin with problems(), which turns the controls into a request and either shows why
// it is refused or draws the problems from the stored seed. The painting itself is left to
// paintSheet and writeSheetPdf, which get those problems together with the text from sheetText().
// The seed is the link between these actions: they read it, and only newProblems() changes it
// after construction.
QPushButton* namedButton(QDialogButtonBox* box, const QString& text, QDialogButtonBox::ButtonRole role,
                         const char* name)
{
    QPushButton* button = box->addButton(text, role);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The paper, margins and name every printed sheet has.
void setUpPrinter(QPrinter& printer)
{
    platform::setUpPage(printer);
    printer.setDocName(QObject::tr("Zembrisk Multiplication worksheet"));
}

}  // namespace

// The seed is settled once, here. The test is for whether a seed was given, not for its value, so
// a given 0 is used as it is. The widgets get the dialog or one of its children as their parent,
// so Qt deletes them with it and the member pointers own nothing.
WorksheetDialog::WorksheetDialog(QWidget* parent, std::vector<int> lessonMultipliers, std::optional<std::uint32_t> seed)
    : QDialog(parent)
    , lessonMultipliers_(std::move(lessonMultipliers))
    , sheetSeed_(seed ? *seed : QRandomGenerator::global()->generate())
{
    setObjectName(QStringLiteral("fWorksheet"));
    setWindowTitle(tr("Worksheet"));
    setModal(true);
    // A default request supplies the starting values, so the dialog opens with 2 to 9 ticked, 1 to
    // 4 digits and 20 problems, and follows SheetRequest if its defaults change.
    const SheetRequest defaults;

    auto* multipliers = new QGroupBox(tr("Multipliers"), this);
    auto* grid = new QGridLayout(multipliers);
    for (int d = 0; d <= 9; ++d) {
        auto* box = new QCheckBox(QString::number(d), multipliers);
        box->setObjectName(QStringLiteral("Multiplier%1").arg(d));
        box->setAccessibleName(tr("Multiplier %1").arg(d));
        // As wide as its box and digit: a click anywhere on it ticks it.
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setChecked(std::find(defaults.multipliers.begin(), defaults.multipliers.end(), d)
                        != defaults.multipliers.end());
        // Two rows of five: 0 to 4 above 5 to 9, so 7 lands in row 1, column 2. The lesson button
        // takes row 2 across all five columns.
        grid->addWidget(box, d / 5, d % 5);
        multiplierBoxes_[static_cast<std::size_t>(d)] = box;
    }
    auto* lesson = new QPushButton(tr("The current &lesson's"), multipliers);
    lesson->setObjectName(QStringLiteral("LessonMultipliers"));
    // Each box is set or cleared, so ticks outside the lesson do not survive. An empty lesson list
    // clears them all, and the request is then refused until a box is ticked.
    connect(lesson, &QPushButton::clicked, this, [this] {
        for (int d = 0; d <= 9; ++d) {
            multiplierBoxes_[static_cast<std::size_t>(d)]->setChecked(
                std::find(lessonMultipliers_.begin(), lessonMultipliers_.end(), d) != lessonMultipliers_.end());
        }
    });
    grid->addWidget(lesson, 2, 0, 1, 5);

    digitsFrom_ = new QSpinBox(this);
    digitsFrom_->setObjectName(QStringLiteral("DigitsFrom"));
    digitsFrom_->setRange(1, 4);
    digitsFrom_->setValue(defaults.minDigits);
    digitsTo_ = new QSpinBox(this);
    digitsTo_->setObjectName(QStringLiteral("DigitsTo"));
    digitsTo_->setRange(1, 4);
    digitsTo_->setValue(defaults.maxDigits);
    auto* digits = new QHBoxLayout;
    digits->addWidget(digitsFrom_);
    digits->addWidget(new QLabel(tr("to"), this));
    digits->addWidget(digitsTo_);
    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("Count"));
    count_->setRange(1, kMaxProblems);
    count_->setValue(defaults.count);
    answerKey_ = new QCheckBox(tr("With the answer &key"), this);
    answerKey_->setObjectName(QStringLiteral("AnswerKey"));
    answerKey_->setChecked(defaults.answerKey);
    auto* form = new QFormLayout;
    // The range is two fields: the label's letter leads to the first.
    auto* digitsLabel = new QLabel(tr("Multiplicand &digits:"), this);
    digitsLabel->setBuddy(digitsFrom_);
    form->addRow(digitsLabel, digits);
    form->addRow(tr("&Problems:"), count_);
    form->addRow(QString(), answerKey_);
    // The two digit fields share one visible label, so each needs a name of its own to be told
    // apart by a screen reader.
    digitsFrom_->setAccessibleName(tr("Fewest multiplicand digits"));
    digitsTo_->setAccessibleName(tr("Most multiplicand digits"));
    count_->setAccessibleName(tr("Number of problems"));

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("MessageLabel"));
    message_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    connect(namedButton(buttons, tr("P&rint..."), QDialogButtonBox::ActionRole, "PrintButton"), &QPushButton::clicked,
            this, &WorksheetDialog::print);
    connect(namedButton(buttons, tr("Pre&view..."), QDialogButtonBox::ActionRole, "PreviewButton"),
            &QPushButton::clicked, this, &WorksheetDialog::preview);
    connect(namedButton(buttons, tr("&Save as PDF..."), QDialogButtonBox::ActionRole, "SaveButton"),
            &QPushButton::clicked, this, &WorksheetDialog::save);
    connect(namedButton(buttons, tr("&New Problems"), QDialogButtonBox::ActionRole, "NewProblemsButton"),
            &QPushButton::clicked, this, &WorksheetDialog::newProblems);
    // Close is the one button wired to end the dialog; the others leave it open, so the same sheet
    // can be previewed and then printed or saved.
    connect(namedButton(buttons, tr("Close"), QDialogButtonBox::RejectRole, "CloseButton"), &QPushButton::clicked, this,
            &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(multipliers);
    layout->addLayout(form);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    platform::showLabelsAsPlainText(this);
}

SheetRequest WorksheetDialog::request() const
{
    SheetRequest request;
    // A new request already lists 2 to 9, which would be added to the ticked boxes if it were not
    // emptied first.
    request.multipliers.clear();
    for (int d = 0; d <= 9; ++d) {
        if (multiplierBoxes_[static_cast<std::size_t>(d)]->isChecked())
            request.multipliers.push_back(d);
    }
    // The fields may be filled in either order: from 4 to 2 is read as 2 to 4, so the smaller
    // number is always the minimum.
    request.minDigits = std::min(digitsFrom_->value(), digitsTo_->value());
    request.maxDigits = std::max(digitsFrom_->value(), digitsTo_->value());
    request.count = count_->value();
    request.answerKey = answerKey_->isChecked();
    return request;
}

std::optional<std::vector<practice::TypedProblem>> WorksheetDialog::problems()
{
    const SheetRequest sheet = request();
    if (const auto problem = whyRequestIsRefused(sheet)) {
        message_->setText(QString::fromStdString(*problem));
        return std::nullopt;
    }
    // Takes away the reason left by an earlier refusal, now that the request can be met.
    message_->clear();
    return sheetProblems(sheet, sheetSeed_);
}

// Only the seed moves here; the problems are drawn when problems() is next called. Unsigned
// arithmetic wraps at 32 bits, so the step is defined for any seed: 0 becomes 1013904223.
void WorksheetDialog::newProblems()
{
    // The next seed of a fixed sequence, so that a seeded run stays
    // reproducible (the constants of a common linear congruential step).
    sheetSeed_ = sheetSeed_ * 1664525u + 1013904223u;
}

SheetText WorksheetDialog::sheetText() const
{
    // The values follow the order of SheetText's fields. The empty pupil makes the title leave the
    // name out.
    return {QString(), QDate::currentDate(), answerKey_->isChecked()};
}

void WorksheetDialog::print()
{
    // The request is checked before the printer, so a refusal shows in the dialog's own label and
    // no print window opens.
    const auto sheet = problems();
    if (!sheet)
        return;
    // Without a print service the print dialog would print nowhere.
    if (const QString why = platform::whyCannotPrint(); !why.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Worksheet"), why, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("NoPrinter"));
        box.exec();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The page is set up before the print dialog opens, so what the user then chooses there is not
    // overwritten.
    setUpPrinter(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        paintSheet(printer, *sheet, sheetText());
}

void WorksheetDialog::preview()
{
    const auto sheet = problems();
    if (!sheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    QPrintPreviewDialog dialog(&printer, this);
    const SheetText text = sheetText();
    // The preview can ask for painting more than once, for example after a change of paper. Each
    // time the same problems and text are painted, held by reference; both are locals that live
    // until exec() has returned.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&sheet, &text](QPrinter* target) { paintSheet(*target, *sheet, text); });
    dialog.exec();
}

void WorksheetDialog::save()
{
    const auto sheet = problems();
    if (!sheet)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Worksheet"), QDir(folder).filePath(platform::datedFileName(tr("worksheet.pdf"))),
        tr("PDF files (*.pdf)"));
    // An empty path means that the file dialog was cancelled, so nothing is written and no message
    // appears.
    if (path.isEmpty())
        return;
    QString error;
    // Only a failure is reported, with the text that writeSheetPdf puts in error.
    if (!writeSheetPdf(path, *sheet, sheetText(), error)) {
        QMessageBox box(QMessageBox::Warning, tr("Worksheet"), error, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);  // the file's name as it is, never markup
        box.exec();
    }
}

}  // namespace worksheet

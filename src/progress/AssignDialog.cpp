// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/AssignDialog.h"

#include "platform/PlainText.h"
#include "teaching/Lessons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace progress {

// Builds the form in which work is set and turns its widgets into a practice::Assignment. The
// entry chosen under Work decides which fields are enabled, and a change there, in a multiplier
// box or in the due-date box runs the same update. Pressing Assign does not close the dialog: it
// disables the button and emits setRequested with what assignment() reads from the widgets at that
// moment. The receiver then either accepts the dialog or calls notSet(), which shows the reason
// and enables the button for another try.
AssignDialog::AssignDialog(const QStringList& pupils, QWidget* parent)
    : QDialog(parent)
    , pupils_(pupils)
    , AssignKind(new QComboBox(this))
    , AssignLesson(new QSpinBox(this))
    , AssignMinDigits(new QSpinBox(this))
    , AssignMaxDigits(new QSpinBox(this))
    , AssignProblems(new QSpinBox(this))
    , AssignDueCheck(new QCheckBox(tr("&Due by:"), this))
    , AssignDue(new QDateEdit(QDate::currentDate().addDays(1), this))
    , AssignMessage(new QLabel(this))
{
    setObjectName(QStringLiteral("fAssign"));
    setWindowTitle(tr("Assign"));
    setModal(true);

    auto* forWhom = new QLabel(
        pupils.isEmpty() ? tr("For the whole class.") : tr("For: %1.").arg(pupils.join(QStringLiteral(", "))), this);
    forWhom->setObjectName(QStringLiteral("AssignFor"));
    forWhom->setWordWrap(true);

    AssignKind->setObjectName(QStringLiteral("AssignKind"));
    // The order of these entries matters: updateControls() and assignment() go by the index, 0 for
    // a lesson, 1 for weak steps and 2 for a set of problems.
    AssignKind->addItem(tr("A lesson"));
    AssignKind->addItem(tr("Their weak steps"));
    AssignKind->addItem(tr("A set of problems"));
    AssignLesson->setObjectName(QStringLiteral("AssignLesson"));
    AssignLesson->setRange(1, static_cast<int>(practice::lessons().size()));

    auto* multiplierRow = new QGridLayout;
    for (int d = 0; d <= 9; ++d) {
        auto* box = new QCheckBox(QString::number(d), this);
        box->setObjectName(QStringLiteral("AssignMultiplier%1").arg(d));
        box->setAccessibleName(tr("Times %1").arg(d));
        // The index is the digit itself, so assignment() can take the position of a ticked box as
        // the multiplier.
        multipliers_[static_cast<std::size_t>(d)] = box;
        multiplierRow->addWidget(box, 0, d);
    }
    AssignMinDigits->setObjectName(QStringLiteral("AssignMinDigits"));
    AssignMinDigits->setRange(1, 4);
    AssignMinDigits->setValue(2);
    AssignMaxDigits->setObjectName(QStringLiteral("AssignMaxDigits"));
    AssignMaxDigits->setRange(1, 4);
    AssignMaxDigits->setValue(3);
    AssignProblems->setObjectName(QStringLiteral("AssignProblems"));
    AssignProblems->setRange(1, practice::kMostAssignedProblems);
    AssignProblems->setValue(10);
    AssignDueCheck->setObjectName(QStringLiteral("AssignDueCheck"));
    AssignDue->setObjectName(QStringLiteral("AssignDue"));
    AssignDue->setCalendarPopup(true);
    // Work may be due today, although the date first offered is tomorrow.
    AssignDue->setMinimumDate(QDate::currentDate());
    AssignDue->setAccessibleName(tr("Due by"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Work:"), AssignKind);
    form->addRow(tr("&Lesson:"), AssignLesson);
    form->addRow(tr("Multipliers:"), multiplierRow);
    form->addRow(tr("&Fewest multiplicand digits:"), AssignMinDigits);
    form->addRow(tr("M&ost multiplicand digits:"), AssignMaxDigits);
    form->addRow(tr("&Problems:"), AssignProblems);
    form->addRow(AssignDueCheck, AssignDue);

    auto* buttons = new QDialogButtonBox(this);
    // The accept role brings a press to the buttons' accepted signal, which is connected below to
    // a lambda and not to QDialog::accept.
    QPushButton* assign = buttons->addButton(tr("&Assign"), QDialogButtonBox::AcceptRole);
    assign->setObjectName(QStringLiteral("AssignOkButton"));
    assign->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // The dialog closes only once the work is set; until then it says why not.
    connect(buttons, &QDialogButtonBox::accepted, this, [this, assign] {
        // Disabled before the signal goes out: a receiver may call notSet() within the emit, and
        // its enabling of the button has to come last.
        assign->setEnabled(false);
        AssignMessage->clear();
        Q_EMIT setRequested(assignment());
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AssignMessage->setObjectName(QStringLiteral("AssignMessage"));
    AssignMessage->setWordWrap(true);
    // The reason given to notSet() is shown letter for letter, so that a "<" in it is not taken
    // for markup.
    AssignMessage->setTextFormat(Qt::PlainText);
    okButton_ = assign;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(forWhom);
    layout->addLayout(form);
    layout->addWidget(AssignMessage);
    layout->addWidget(buttons);

    const auto update = [this, assign] {
        updateControls();
        // Only a set of problems needs a multiplier. The boxes keep their ticks while another kind
        // of work is chosen, but then have no say here.
        assign->setEnabled(assignment().kind != practice::Assignment::Kind::Custom
                           || !assignment().custom.multipliers.empty());
    };
    connect(AssignKind, &QComboBox::currentIndexChanged, this, update);
    for (QCheckBox* box : multipliers_)
        connect(box, &QCheckBox::toggled, this, update);
    connect(AssignDueCheck, &QCheckBox::toggled, this, update);
    // The fewest digits never above the most, and the other way round.
    connect(AssignMinDigits, &QSpinBox::valueChanged, AssignMaxDigits,
            [this](int fewest) { AssignMaxDigits->setValue(std::max(fewest, AssignMaxDigits->value())); });
    connect(AssignMaxDigits, &QSpinBox::valueChanged, AssignMinDigits,
            [this](int most) { AssignMinDigits->setValue(std::min(most, AssignMinDigits->value())); });
    // Called once by hand, because the connections run only on a change and the form opens with
    // its first entry already chosen.
    update();
    AssignKind->setFocus();
    platform::showLabelsAsPlainText(this);
}

void AssignDialog::updateControls()
{
    // Fields that do not belong to the chosen work are disabled but keep their values, so they are
    // still there when the user switches back.
    const bool lesson = AssignKind->currentIndex() == 0;
    const bool set = AssignKind->currentIndex() == 2;
    AssignLesson->setEnabled(lesson);
    for (QCheckBox* box : multipliers_)
        box->setEnabled(set);
    AssignMinDigits->setEnabled(set);
    AssignMaxDigits->setEnabled(set);
    AssignProblems->setEnabled(set);
    AssignDue->setEnabled(AssignDueCheck->isChecked());
}

void AssignDialog::notSet(const QString& why)
{
    AssignMessage->setText(why);
    okButton_->setEnabled(true);
}

practice::Assignment AssignDialog::assignment() const
{
    practice::Assignment assignment;
    // Any index other than 0 or 1 gives a set of problems, so an entry added to the chooser needs
    // a case of its own here.
    assignment.kind = AssignKind->currentIndex() == 0 ? practice::Assignment::Kind::Lesson
        : AssignKind->currentIndex() == 1             ? practice::Assignment::Kind::WeakSteps
                                                      : practice::Assignment::Kind::Custom;
    if (assignment.kind == practice::Assignment::Kind::Lesson)
        assignment.lesson = AssignLesson->value();
    if (assignment.kind == practice::Assignment::Kind::Custom) {
        // Counting upwards gives the multipliers in ascending order whatever the order of ticking:
        // 7 and then 3 gives 3, 7.
        for (int d = 0; d <= 9; ++d) {
            if (multipliers_[static_cast<std::size_t>(d)]->isChecked())
                assignment.custom.multipliers.push_back(d);
        }
        assignment.custom.minDigits = AssignMinDigits->value();
        assignment.custom.maxDigits = AssignMaxDigits->value();
        assignment.problems = AssignProblems->value();
    }
    // The day is passed as ISO text, such as 2031-05-09. Without the tick dueDay keeps its
    // default, whatever date the disabled field shows.
    if (AssignDueCheck->isChecked())
        assignment.dueDay = AssignDue->date().toString(Qt::ISODate).toStdString();
    // An empty list of pupils means the whole class, by the same test that chose the "For" line in
    // the constructor.
    assignment.wholeClass = pupils_.isEmpty();
    for (const QString& pupil : pupils_)
        assignment.pupils.push_back(pupil.toStdString());
    return assignment;
}

}  // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "teaching/Assignment.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace progress {

// Sets work for the whole class, or for the pupils chosen in the class
// window: a numbered lesson, the pupils' weak steps, or a set of problems
// (multipliers, multiplicand digits, how many), due by a day or not.
class AssignDialog : public QDialog {
    Q_OBJECT

public:
    // `pupils`: those chosen; none for the whole class.
    AssignDialog(const QStringList& pupils, QWidget* parent);

    // The assignment as set in the dialog.
    practice::Assignment assignment() const;
    // The work asked for (setRequested) could not be set: the dialog stays
    // open and says why.
    void notSet(const QString& why);

Q_SIGNALS:
    // Assign was pressed: the dialog is accepted once the work is set.
    void setRequested(const practice::Assignment& assignment);

private:
    void updateControls();

    QStringList pupils_;
    QComboBox* AssignKind;
    QSpinBox* AssignLesson;
    std::array<QCheckBox*, 10> multipliers_{};
    QSpinBox* AssignMinDigits;
    QSpinBox* AssignMaxDigits;
    QSpinBox* AssignProblems;
    QCheckBox* AssignDueCheck;
    QDateEdit* AssignDue;
    QLabel* AssignMessage;
    QPushButton* okButton_ = nullptr;
};

}  // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/Assignment.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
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
};

}  // namespace progress

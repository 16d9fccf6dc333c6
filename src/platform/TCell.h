// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace platform {

// A one-character entry cell. The window's form decides where the keyboard
// focus goes, so the cell takes none by itself (Qt::NoFocus); to assistive
// technology it still is what it is to the pupil: a focusable, editable text.
class TCell : public QLineEdit {
    Q_OBJECT

public:
    explicit TCell(QWidget* parent);
};

}  // namespace platform

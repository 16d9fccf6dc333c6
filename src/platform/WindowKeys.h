// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace platform {

// The keys a window of its own (not a dialog) answers as a dialog would,
// when the control with the focus has not used them: Escape closes the
// window, Return or Enter presses the button with the focus. True when the
// key was used.
inline bool answerWindowKeys(QWidget* window, const QKeyEvent* event)
{
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier)
        return false;
    if (event->key() == Qt::Key_Escape) {
        window->close();
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            button && button->window() == window && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

}  // namespace platform

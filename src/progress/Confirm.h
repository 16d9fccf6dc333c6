// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace progress {

// Asks `question` over `over` (a box of its own, not holding up the caller,
// No chosen unless the user says Yes) and runs `onYes` on Yes.
void askYes(QWidget* over, const QString& title, const QString& question, std::function<void()> onYes);

}  // namespace progress

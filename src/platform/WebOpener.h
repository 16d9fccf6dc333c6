// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Asks the desktop to open a web address in the default browser, on behalf of
// `owner`. The outcome is ignored: nothing is shown when it cannot be opened.
void openWebAddress(const QString& address, QWidget* owner);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WebOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

// Passes the address as a QUrl to the desktop's handler; the owner plays no part.
void openWebAddress(const QString& address, QWidget* owner)
{
    Q_UNUSED(owner);
    QDesktopServices::openUrl(QUrl(address));
}

}  // namespace platform

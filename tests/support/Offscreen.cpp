// SPDX-License-Identifier: GPL-3.0-or-later
#include "Offscreen.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace support {

namespace {

// Passes Qt's messages on to standard error, except those containing one of a few fixed phrases,
// and chooses the Qt platform through the environment. Qt reads that variable while the
// application object is being built, so a value set later has no effect.
void filterMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    static const char* const harmless[] = {
        "does not support raise", "grabbing the keyboard", "grabbing the mouse",
        "XDG_RUNTIME_DIR",        "propagateSizeHints",    "QWidget::setActiveWindow",
    };
    for (const char* text : harmless) {
        // A match anywhere in the text is enough, and the message is dropped whatever its type,
        // since the type is looked at only after the loop.
        if (message.contains(QLatin1String(text)))
            return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

}  // namespace

void useOffscreenUnlessSet()
{
    // An empty value counts as unset; a value such as "xcb" is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void quietOffscreenMessages()
{
    qInstallMessageHandler(filterMessages);
}

}  // namespace support

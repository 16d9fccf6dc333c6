// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MakerTexts.h"

#include "MakerInfo.h"

#include <QCoreApplication>

namespace maker {

namespace {

// The default texts of the build settings, marked here so that the
// translation catalogues keep them.
[[maybe_unused]] const char* const kDefaultTexts[] = {
    QT_TRANSLATE_NOOP("maker", "Small steps, quick minds: arithmetic that sticks."),
    QT_TRANSLATE_NOOP("maker", "Write to us at hello@example.org"),
};

// The setting in the interface language when a catalogue has it, else as set.
QString translatedSetting(const char* text)
{
    return QCoreApplication::translate("maker", text);
}

}  // namespace

QString versionLine()
{
    const QString line = QString::fromUtf8(kVersionLine);
    const QString version = QString::fromUtf8(kVersion);
    const QString name = QString::fromUtf8(kMaker);
    if (line != QStringLiteral("Version %1 by %2").arg(version, name))
        return line;
    return QCoreApplication::translate("maker", "Version %1 by %2").arg(version, name);
}

QString slogan()
{
    return translatedSetting(kSlogan);
}

QString contact()
{
    return translatedSetting(kContact);
}

}  // namespace maker

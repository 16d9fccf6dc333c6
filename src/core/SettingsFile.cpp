// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace platform {

// Loads the INI file, changes one key and writes it out, asking QSettings for its status twice:
// before the change, so that an unreadable file is left alone, and again after the write.
bool saveSetting(const QString& file, const QString& key, const QVariant& value)
{
    QDir().mkpath(QFileInfo(file).path());
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        std::fprintf(stderr, "zembrisk: %s cannot be read; the setting %s is not saved there.\n",
                     qPrintable(QDir::toNativeSeparators(file)), qPrintable(key));
        return false;
    }
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    // Writes now instead of in the destructor, so that the status asked next covers the write.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        std::fprintf(stderr, "zembrisk: %s cannot be written; the setting %s is not saved.\n",
                     qPrintable(QDir::toNativeSeparators(file)), qPrintable(key));
        return false;
    }
    return true;
}

}  // namespace platform

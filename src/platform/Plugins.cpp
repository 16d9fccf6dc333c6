// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Plugins.h"

#include "InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace platform {

// Tries the module folder first, then the folder of the program itself, and returns at the first
// file that yields an instance. Failures gather in the reasons only while no place has succeeded.
FoundPlugin loadPlugin(const QString& baseName)
{
    const QDir programs(QCoreApplication::applicationDirPath());
    // By its base name: the loader adds the platform's suffix (.so, .dll, .dylib).
    const QStringList places{
        programs.filePath(QString::fromUtf8(install_layout::kModuleFolderFromPrograms) + QLatin1Char('/') + baseName),
        programs.filePath(baseName),
    };
    FoundPlugin found;
    found.expectedPlace = places.front();
    for (const QString& place : places) {
        QPluginLoader loader(place);
        // A place without a file adds no reason, so the reasons speak only of files that exist but
        // failed to load.
        if (!QFileInfo::exists(loader.fileName()))
            continue;
        // The loader's destructor does not unload the library, so the instance outlives this loop.
        if (QObject* instance = loader.instance()) {
            found.instance = instance;
            found.reasons.clear();
            return found;
        }
        found.reasons.append(loader.errorString());
    }
    return found;
}

}  // namespace platform

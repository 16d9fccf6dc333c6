// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ModuleLoader.h"

#include "InstallLayout.h"
#include "records/RecordsModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStandardPaths>

namespace records {

Module* loadModule(QString& error)
{
    static Module* module = nullptr;
    if (module)
        return module;
    const QDir programs(QCoreApplication::applicationDirPath());
    // By its base name: the loader adds the platform's suffix (.so, .dll, .dylib).
    const QString name = QStringLiteral("zembrisk-records");
    const QStringList places{
        programs.filePath(QString::fromUtf8(install_layout::kModuleFolderFromPrograms) + QLatin1Char('/') + name),
        programs.filePath(name),
    };
    QStringList reasons;
    for (const QString& place : places) {
        QPluginLoader loader(place);
        if (!QFileInfo::exists(loader.fileName()))
            continue;
        if (auto* found = qobject_cast<Module*>(loader.instance())) {
            module = found;
            return module;
        }
        reasons.append(loader.errorString());
    }
    error = reasons.isEmpty() ? QCoreApplication::translate("records", "The records module (%1) is not installed.")
                                    .arg(QDir::toNativeSeparators(places.front()))
                              : reasons.join(QLatin1Char('\n'));
    return nullptr;
}

QString defaultDatabaseFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/records.sqlite");
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ModuleLoader.h"

#include "core/RecordsModule.h"
#include "platform/Plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace records {

// Finds the records module as a plugin and keeps it for later calls, and names the default records
// file; a failed load is not kept, so the next call tries again.
Module* loadModule(QString& error)
{
    static Module* module = nullptr;
    if (module)
        return module;
    const platform::FoundPlugin found = platform::loadPlugin(QStringLiteral("zembrisk-records"));
    // The cast gives null when nothing was loaded or the plugin is not a Module.
    module = qobject_cast<Module*>(found.instance);
    if (module)
        return module;
    error = found.reasons.isEmpty()
        ? QCoreApplication::translate("records", "The records module (%1) is not installed.")
              .arg(QDir::toNativeSeparators(found.expectedPlace))
        : found.reasons.join(QLatin1Char('\n'));
    return nullptr;
}

QString defaultDatabaseFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/records.sqlite");
}

}  // namespace records

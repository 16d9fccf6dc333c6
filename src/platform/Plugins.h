// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

// A module of the program, or why it could not be loaded.
struct FoundPlugin {
    QObject* instance = nullptr;
    // Where the installed program looks for it first.
    QString expectedPlace;
    // Why each file found could not be loaded; empty when none was found.
    QStringList reasons;
};

// The module `baseName` ("zembrisk-records"), from the program's module
// folder when installed, or from beside the program in a build tree. Loaded
// once; later calls give the same instance.
FoundPlugin loadPlugin(const QString& baseName);

}  // namespace platform

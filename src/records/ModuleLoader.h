// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace records {

class Module;

// The records module, loaded on the first call (from the program's module
// folder when installed, from beside the program in a build tree). Null
// with the reason in `error` when it cannot be loaded.
Module* loadModule(QString& error);

// The records file in the user's data folder.
QString defaultDatabaseFile();

}  // namespace records

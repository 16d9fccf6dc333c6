// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <QString>
#include <QVariant>

namespace platform {

// Sets `key` to `value` in the settings file `file` (INI format) and writes
// the file at once; an invalid `value` (QVariant()) removes the key, so that
// a preset holds again. A settings file that cannot be read is never written
// over; a failure to write is said on standard error (the choice then holds
// for this run only). False when the setting was not saved.
ZEMBRISK_CORE_EXPORT bool saveSetting(const QString& file, const QString& key, const QVariant& value);

}  // namespace platform

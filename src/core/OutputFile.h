// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Why `path` cannot receive a file this program writes (an export, a sheet,
// a report), in words for a message; empty when it can. Only a regular file,
// or a name where nothing is yet, is ever written: a device, a FIFO, a
// folder or a link to one of them is left as it is, and so is a database or
// a file kept beside one (its log, journal, shared memory or lock).
ZEMBRISK_CORE_EXPORT QString whyFileCannotBeWritten(const QString& path);

// Writes `bytes` to `path` whole or not at all: every write and the final
// flush to the disk are checked before the new file replaces the old one,
// so a full disk or a size limit leaves the old file (or none) in place.
// False with the reason in `reason` otherwise.
ZEMBRISK_CORE_EXPORT bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& reason);

}  // namespace platform

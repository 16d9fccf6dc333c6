// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace records {

// How SQLite keeps a transaction until it is whole: its write-ahead log, or
// the rollback journal. The log needs memory shared between the programs
// that open the file, which a network file system does not give: there a
// second computer could read or write a half-written file.
enum class Journal { WriteAheadLog, Rollback };

// The journal for a file on the file system of type `type` (statfs's
// f_type): the rollback journal on NFS, SMB/CIFS and FUSE file systems (and
// the other network ones), the log everywhere else.
Journal journalFor(long type);

// The type of the file system holding `path` (or the folder it would be
// made in); nothing where it cannot be told.
std::optional<long> fileSystemType(const QString& path);

// The journal for a records file at `path`. Tests may set what tells the
// file system's type (nullptr for the real one).
Journal journalForFile(const QString& path);
void setFileSystemProbe(std::function<std::optional<long>(const QString& path)> probe);

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace records {

// Brings an open database from schema version `from` up to kSchemaVersion,
// step by step, inside the caller's transaction. Version 0 is an empty file.
// Returns false with the reason in `error`.
bool Migrate(QSqlDatabase& database, int from, QString& error);

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace records {

// Whether the database is on a PostgreSQL server rather than in an SQLite file.
bool IsPostgres(const QSqlDatabase& database);

// Brings an open database from schema version `from` up to kSchemaVersion,
// step by step, inside the caller's transaction. Version 0 is an empty file.
// Returns false with the reason in `error`.
// Works on an SQLite file and on a PostgreSQL server alike.
bool Migrate(QSqlDatabase& database, int from, QString& error);

// The schema version of an open database (0 for one without records yet);
// -1 with the reason in `error` when it cannot be read.
int SchemaVersion(QSqlDatabase& database, QString& error);

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace records {

// Runs each statement in turn; false with the database's reason at the
// first that fails.
bool runStatements(QSqlDatabase& database, const QStringList& statements, QString& error);

// Brings an open database from schema version `from` up to kSchemaVersion,
// step by step, inside the caller's transaction. Version 0 is an empty file.
// Returns false with the reason in `error`.
// Works on an SQLite file and on a PostgreSQL server alike.
bool migrate(QSqlDatabase& database, int from, QString& error);

// The schema version of an open database (0 for one without records yet);
// -1 with the reason in `error` when it cannot be read.
int schemaVersion(QSqlDatabase& database, QString& error);

// Whether an SQLite file that says it is of schema `version` (1 up to
// kSchemaVersion) holds exactly the schema this program makes for that
// version (with a class's queue, of the version the file says): the same
// tables, indexes, views and triggers, made by the same statements. Another
// program's file that happens to carry such a version number, or one of
// ours given a view, a trigger or a table of someone else's, is not. Only
// reads.
bool holdsRecordsTables(QSqlDatabase& database, int version);

}  // namespace records

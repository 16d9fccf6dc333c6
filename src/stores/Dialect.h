// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace records {

// What differs between the two databases the records live in, an SQLite
// file and a PostgreSQL class server: column types, the statements that
// begin a write and keep the schema's version, and what a server alone
// needs (its collation, the computers' rights, the checks of what they
// write). Everything else is the same SQL on both.
class Dialect {
public:
    virtual ~Dialect() = default;

    // The dialect of an open connection: the one place that asks which
    // database it is.
    static const Dialect& of(const QSqlDatabase& database);

    // The statement that begins a transaction that writes.
    virtual QString beginWrite() const = 0;

    // Column types: a row's own key, a reference to one, milliseconds since
    // 1970, a real number; and the collation clause of pupils' names, which
    // are told apart without regard to case.
    virtual QString keyType() const = 0;
    virtual QString referenceType() const = 0;
    virtual QString millisecondsType() const = 0;
    virtual QString realType() const = 0;
    virtual QString caselessCollation() const = 0;
    // The column of the computer that wrote a row: the role it logs in as on
    // a server, empty in a file.
    virtual QString computerColumn() const = 0;
    // A new random identifier for an old row, as SQL.
    virtual QString randomUid() const = 0;

    // The names in alphabetical order, letters compared without case.
    virtual QString pupilsInOrder() const = 0;
    // The local date ("2026-12-16") of the milliseconds in `column`.
    virtual QString localDay(const QString& column) const = 0;
    // The database's clock, in milliseconds since 1970.
    virtual QString nowMs() const = 0;

    // Pupils are told apart by the key of their names (pupilNameKey): kept by
    // the program in a file, by the server itself (the same steps in SQL)
    // on a class server. The key of a name bound as one value, as SQL, and
    // that value.
    virtual bool keyKeptByProgram() const = 0;
    virtual QString nameKeyOf() const = 0;
    virtual QVariant nameKeyValue(const QString& name) const = 0;

    // A statement that waits until no other transaction writes the counts
    // of the pupil bound to it, or nothing where only one program writes.
    virtual QString lockPupil() const { return {}; }

    // The schema version of an open database (0 for none yet), -1 with the
    // reason when it cannot be read; and setting it.
    virtual int schemaVersion(QSqlDatabase& database, QString& error) const = 0;
    virtual QStringList setSchemaVersion(int version) const = 0;

    // What the step to schema `version` needs on this database alone,
    // before and after the statements both share.
    virtual QStringList stepBefore(int /*version*/) const { return {}; }
    virtual QStringList stepAfter(int /*version*/) const { return {}; }
};

// Adds the first tries and slips of the digit rows `digits` (a table, or a
// row source with the digits' columns) to the counts kept per pupil,
// multiplier, kind of step and slip (the table cell_counts). `schema`
// ("public.") names the schema of the tables, where the statement must not
// find anything else of that name; empty in a file.
// The class server's clock, in milliseconds since 1970, as SQL.
inline constexpr const char* kServerNow = "(extract(epoch FROM clock_timestamp()) * 1000)::bigint";

// Whether the connection is to a class server (PostgreSQL), not a file.
bool isClassServer(const QSqlDatabase& database);

QString addToCellCounts(const QString& digits, const QString& schema = {});

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Schema.h"

#include "records/RecordsModule.h"
#include "rules/Steps.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <vector>

namespace records {
namespace {

// Creates and upgrades the tables of the records database. Migrate() walks a list of steps from
// the version it is given up to kSchemaVersion; a step hands its SQL to this helper, which
// executes the statements in order and stops at the first failure with the database's message.
// Nothing here begins or ends a transaction, so statements done before a failure are undone only
// if the caller rolls back. The version number is written last, after the steps have succeeded.
bool run(QSqlDatabase& database, const QStringList& statements, QString& error)
{
    QSqlQuery query(database);
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            error = query.lastError().text();
            return false;
        }
    }
    return true;
}

// Version 1: pupils, their problems and the digits typed.
bool createVersion1(QSqlDatabase& database, QString& error)
{
    // NOCASE on the unique name makes "Ada" and "ada" the same pupil, both for the constraint and
    // for a lookup by name. The multiplicand is text, so its digits can be counted and picked by
    // position; lesson may be NULL.
    return run(database,
               {
                   QStringLiteral("CREATE TABLE pupils ("
                                  " id INTEGER PRIMARY KEY,"
                                  " name TEXT NOT NULL UNIQUE COLLATE NOCASE)"),
                   QStringLiteral("CREATE TABLE problems ("
                                  " id INTEGER PRIMARY KEY,"
                                  " pupil_id INTEGER NOT NULL REFERENCES pupils(id),"
                                  " multiplicand TEXT NOT NULL,"
                                  " multiplier INTEGER NOT NULL,"
                                  " started_ms INTEGER NOT NULL,"
                                  " lesson INTEGER,"
                                  " answer_shown INTEGER NOT NULL,"
                                  " seconds REAL NOT NULL,"
                                  " solved INTEGER NOT NULL)"),
                   QStringLiteral("CREATE TABLE digits ("
                                  " id INTEGER PRIMARY KEY,"
                                  " problem_id INTEGER NOT NULL REFERENCES problems(id),"
                                  " position INTEGER NOT NULL,"
                                  " kind TEXT NOT NULL,"
                                  " typed INTEGER NOT NULL,"
                                  " expected INTEGER NOT NULL,"
                                  " is_right INTEGER NOT NULL,"
                                  " time_ms INTEGER NOT NULL)"),
               },
               error);
}

// The slip behind each wrong digit of version 1, worked out from the
// problem as version 2 records it when the digit is typed.
bool findOldSlips(QSqlDatabase& database, QString& error)
{
    // This SELECT stays open while the loop updates the same table. The update sets only slip,
    // which is neither selected nor part of the condition, so the rows being walked do not change
    // under it.
    QSqlQuery wrong(database);
    if (!wrong.exec(QStringLiteral("SELECT d.id, d.position, d.typed, p.multiplicand, p.multiplier"
                                   " FROM digits d JOIN problems p ON p.id = d.problem_id WHERE d.is_right = 0"))) {
        error = wrong.lastError().text();
        return false;
    }
    QSqlQuery update(database);
    update.prepare(QStringLiteral("UPDATE digits SET slip = ? WHERE id = ?"));
    while (wrong.next()) {
        const int k = wrong.value(1).toInt();
        const int typed = wrong.value(2).toInt();
        const std::string multiplicand = wrong.value(3).toString().toStdString();
        const int d = wrong.value(4).toInt();
        // A row outside these ranges keeps the empty slip that upgradeTo2() gave it as the
        // default. For the multiplicand 123 the positions 1 to 4 pass: one for each digit and one
        // beyond.
        if (k < 1 || k > static_cast<int>(multiplicand.size()) + 1 || d < 0 || d > 9 || typed < 0 || typed > 9)
            continue;
        const rules::StepInputs step = rules::InputsAt(multiplicand, d, k);
        const std::string_view slip
            = rules::SlipId(rules::SlipBehind(typed, d, step.kind, step.b, step.c, step.carryIn));
        if (slip.empty())
            continue;
        // The view need not end in a null character, so its length is passed along. The bound
        // values follow the placeholders: the slip first, then the digit's id.
        update.addBindValue(QString::fromLatin1(slip.data(), static_cast<qsizetype>(slip.size())));
        update.addBindValue(wrong.value(0));
        if (!update.exec()) {
            error = update.lastError().text();
            return false;
        }
    }
    return true;
}

// Version 2: the slip behind each wrong digit, which digit was the first at
// its position, the lessons done, and indexes for the Progress window.
bool upgradeTo2(QSqlDatabase& database, QString& error)
{
    // The order matters: the new columns must exist before first_try is filled here and slip is
    // filled by findOldSlips(), which runs only when all these statements succeeded. If digits 7
    // and 8 belong to the same problem and position, MIN(id) marks 7 as the first try.
    return run(database,
               {
                   QStringLiteral("ALTER TABLE digits ADD COLUMN slip TEXT NOT NULL DEFAULT ''"),
                   QStringLiteral("ALTER TABLE digits ADD COLUMN first_try INTEGER NOT NULL DEFAULT 0"),
                   QStringLiteral("UPDATE digits SET first_try = 1"
                                  " WHERE id IN (SELECT MIN(id) FROM digits GROUP BY problem_id, position)"),
                   QStringLiteral("CREATE TABLE lessons_done ("
                                  " pupil_id INTEGER NOT NULL REFERENCES pupils(id),"
                                  " lesson INTEGER NOT NULL,"
                                  " done_ms INTEGER NOT NULL,"
                                  " PRIMARY KEY (pupil_id, lesson))"),
                   QStringLiteral("CREATE INDEX problems_by_pupil ON problems(pupil_id)"),
                   QStringLiteral("CREATE INDEX digits_by_problem ON digits(problem_id)"),
               },
               error)
        && findOldSlips(database, error);
}

}  // namespace

// From 0 both steps run, from 1 only upgradeTo2(), and from kSchemaVersion none. The caller must
// turn away a newer version first, since the loop would do nothing and the lower number would
// still be written.
bool Migrate(QSqlDatabase& database, int from, QString& error)
{
    // Step i takes a database of version i to version i + 1.
    const std::vector<std::function<bool(QSqlDatabase&, QString&)>> steps{createVersion1, upgradeTo2};
    static_assert(kSchemaVersion == 2, "a new schema version needs its step here");
    for (int version = from; version < kSchemaVersion; ++version) {
        if (!steps[static_cast<std::size_t>(version)](database, error))
            return false;
    }
    return run(database, {QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)}, error);
}

}  // namespace records

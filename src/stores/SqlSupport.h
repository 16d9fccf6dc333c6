// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts of the records store share: how a file is named in a
// message, SQLite's error codes, and the transaction that writes.
#pragma once

#include "core/ProblemRecord.h"
#include "stores/Dialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace records {

// A file as the user's system writes it.
QString shown(const QString& file);

// Why records of a newer version are left alone, in a file or on a server.
QString newerVersion(const QString& where, int version);

// SQLite's primary result code behind a Qt SQL error.
int sqliteCode(const QSqlError& error);
// The SQLite file's contents are broken, as opposed to the file being in use
// or out of reach.
bool damaged(const QSqlError& error);

// A write the database refused for what it holds (a check, a constraint,
// a value out of range), as opposed to a connection lost, a time-out or a
// lock: sending it again would be refused again.
bool refusedForContent(const QSqlError& error);
// Such a refusal made by this program before the database was asked.
QSqlError contentRefusal(const QString& reason);

// That the class server's driver is missing, and the package that brings it.
QString postgresDriverMissing();

// Why `file` cannot be used: in use by another program, or the error.
QString cannotUse(const QString& file, const QSqlError& sqlError);

// The index of a kind of step by its name in the records, -1 for none.
int kindIndex(const QString& name);

// The columns a problem is read by (without its uid), and the problem
// they give from a query's row, from its column `first` on.
inline constexpr const char* kProblemReadColumns
    = "multiplicand, multiplier, started_ms, lesson, answer_shown, seconds, solved, practice";
ProblemRecord problemOfRow(const QSqlQuery& query, int first);
// Likewise for a digit.
inline constexpr const char* kDigitReadColumns = "position, kind, typed, expected, is_right, first_try, slip, time_ms";
DigitRecord digitOfRow(const QSqlQuery& query, int first);

// " FROM" the digits with their problems and pupils: d, p and u.
QString fromDigits();
// The counts of first tries and slips per pupil (c), multiplier, kind of
// step and slip, with the pupils u.
QString fromCellCounts();
// The condition on the pupils u that takes one pupil, or the whole class for
// an empty name (further conditions follow with AND); bindPupil() binds it.
QString wherePupil(const QString& pupil);
void bindPupil(QSqlQuery& query, const QString& pupil);

// A transaction that writes; whatever is not committed is rolled back.
// Within a transaction already begun (`joined`), it is part of that one:
// it neither begins nor ends anything, and the outer one decides.
class WriteTransaction {
public:
    explicit WriteTransaction(QSqlDatabase database, bool joined = false)
        : query_(database)
        , joined_(joined)
    {
        begun_ = joined_ || query_.exec(Dialect::of(database).beginWrite());
    }
    ~WriteTransaction()
    {
        if (begun_ && !committed_ && !joined_)
            query_.exec(QStringLiteral("ROLLBACK"));
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool begun() const { return begun_; }
    QSqlError beginError() const { return query_.lastError(); }
    bool commit()
    {
        committed_ = joined_ || query_.exec(QStringLiteral("COMMIT"));
        return committed_;
    }
    QSqlError commitError() const { return query_.lastError(); }

private:
    QSqlQuery query_;
    bool joined_ = false;
    bool begun_ = false;
    bool committed_ = false;
};

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stores/SqlSupport.h"

#include "core/ProblemRecord.h"
#include "core/RecordsModule.h"

#include <QCoreApplication>
#include <QDir>

#include <iterator>

namespace records {
namespace {

// SQLite's primary result codes.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;

// An extended code counts as in use too, because sqliteCode() has already cut it down: 261 (256 +
// 5) arrives here as 5.
bool inUse(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == kBusy || code == kLocked;
}

}  // namespace

QString shown(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

QString newerVersion(const QString& where, int version)
{
    return QCoreApplication::translate(
               "records",
               "%1 was written by a newer version of this program (records version %2; this version knows "
               "up to %3).")
        .arg(where)
        .arg(version)
        .arg(kSchemaVersion);
}

int sqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // SQLite keeps the primary code in the low byte and the detail above it, so 2067 (8 * 256 +
    // 19) gives 19. A code that is missing or not a number gives -1, which matches none of the
    // constants above. The result means something only for an SQLite error: a SQLSTATE made of
    // digits converts as well, 23514 to 218.
    return ok ? code & 0xff : -1;
}

bool damaged(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == kCorrupt || code == kNotADatabase;
}

bool refusedForContent(const QSqlError& error)
{
    // SQLSTATE classes 22 (data exception) and 23 (integrity constraint
    // violation); every other class may pass when tried again.
    if (error.type() == QSqlError::ConnectionError)
        return false;
    const QString code = error.nativeErrorCode();
    // The length keeps out SQLite's short numeric codes, where a plain "23" would otherwise pass
    // for a SQLSTATE class. An SQLite constraint failure ("19") therefore gives false here.
    return code.size() == 5 && (code.startsWith(QLatin1String("22")) || code.startsWith(QLatin1String("23")));
}

QSqlError contentRefusal(const QString& reason)
{
    // 23514 is the SQLSTATE of a failed check. With the type StatementError it passes both tests
    // of refusedForContent(), so callers treat it like a refusal by the database.
    return QSqlError(QString(), reason, QSqlError::StatementError, QStringLiteral("23514"));
}

QString postgresDriverMissing()
{
    return QCoreApplication::translate("records",
                                       "Qt's PostgreSQL driver is not installed, so the class server cannot "
                                       "be reached: install the package libqt6sql6-psql.");
}

QString cannotUse(const QString& file, const QSqlError& sqlError)
{
    if (inUse(sqlError))
        return QCoreApplication::translate("records", "%1 is in use by another program. Close it and try again.")
            .arg(shown(file));
    // Both values go in through one arg() call, so a "%2" within the file's name is not taken for
    // the second marker.
    return QCoreApplication::translate("records", "%1 cannot be used (%2).").arg(shown(file), sqlError.text());
}

int kindIndex(const QString& name)
{
    // The index is the position in kKindNames, and the tracing code uses it to index its arrays by
    // kind, so it must check for -1 first. The comparison is case-sensitive.
    for (int kind = 0; kind < static_cast<int>(std::size(kKindNames)); ++kind) {
        if (name == QLatin1String(kKindNames[kind]))
            return kind;
    }
    return -1;
}

ProblemRecord problemOfRow(const QSqlQuery& query, int first)
{
    // The query must stand on a row, with its columns in the order of kProblemReadColumns. With
    // `first` 2, the multiplicand comes from column 2 and the practice from column 9.
    ProblemRecord problem;
    problem.multiplicand = query.value(first).toString().toStdString();
    problem.multiplier = query.value(first + 1).toInt();
    problem.startedMs = query.value(first + 2).toLongLong();
    problem.lesson = query.value(first + 3).toInt();
    problem.answerShown = query.value(first + 4).toInt() != 0;
    problem.seconds = query.value(first + 5).toDouble();
    problem.solved = query.value(first + 6).toInt() != 0;
    problem.practice = query.value(first + 7).toString().toStdString();
    return problem;
}

DigitRecord digitOfRow(const QSqlQuery& query, int first)
{
    // The fields are filled by position, so the order here must match both DigitRecord and
    // kDigitReadColumns. Swapping two integers, such as typed and expected, would still compile.
    return DigitRecord{query.value(first).toInt(),
                       query.value(first + 1).toString().toStdString(),
                       query.value(first + 2).toInt(),
                       query.value(first + 3).toInt(),
                       query.value(first + 4).toInt() != 0,
                       query.value(first + 5).toInt() != 0,
                       query.value(first + 6).toString().toStdString(),
                       query.value(first + 7).toLongLong()};
}

QString fromDigits()
{
    // The leading space lets this follow a column list directly. The inner joins drop a digit that
    // has no problem or pupil.
    return QStringLiteral(" FROM digits d JOIN problems p ON p.id = d.problem_id JOIN pupils u ON u.id = p.pupil_id");
}

QString fromCellCounts()
{
    return QStringLiteral(" FROM cell_counts c JOIN pupils u ON u.id = c.pupil_id");
}

QString wherePupil(const QString& pupil)
{
    // The condition that always holds keeps the WHERE in place, so a following AND is valid for
    // the whole class too.
    return pupil.isEmpty() ? QStringLiteral(" WHERE 1 = 1") : QStringLiteral(" WHERE u.name = ?");
}

void bindPupil(QSqlQuery& query, const QString& pupil)
{
    // Must get the same name as wherePupil(), since an empty one leaves no placeholder to fill.
    // Values bind by position, so call it where that placeholder falls among the others.
    if (!pupil.isEmpty())
        query.addBindValue(pupil);
}

}  // namespace records

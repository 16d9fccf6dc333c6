// SPDX-License-Identifier: GPL-3.0-or-later
// What the records of a class hold beyond a pupil's: the class's name, who
// is working now, and a problem read back whole.
#include "stores/SqlStore.h"

#include "core/PupilName.h"
#include "stores/ClassQueue.h"
#include "stores/ClassSender.h"
#include "stores/Dialect.h"
#include "stores/Schema.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <atomic>
#include <map>
#include <tuple>
#include <vector>

namespace records {

// Two reads make one record: the problem's row by its uid, then its digits by the row's id. None
// comes back both when a read fails and when no row has the uid, and only the first writes
// `error`. A caller that tells them apart, as send() in ClassSender.cpp does with error.isEmpty(),
// must therefore pass `error` in empty.
std::optional<ProblemRecord> SqlStore::problemRecord(const QString& uid, QString& error)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT id, %1 FROM problems WHERE uid = ?").arg(QLatin1String(kProblemReadColumns)));
    query.addBindValue(uid);
    if (!query.exec()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    // Column 0 is the id, so the problem's own columns start at 1. Both are taken out here because
    // the same query object is prepared again below, which discards this row.
    ProblemRecord problem = problemOfRow(query, 1);
    const QVariant id = query.value(0);
    problem.uid = uid.toStdString();
    query.prepare(
        QStringLiteral("SELECT %1 FROM digits WHERE problem_id = ? ORDER BY id").arg(QLatin1String(kDigitReadColumns)));
    query.addBindValue(id);
    if (!query.exec()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    // A problem without digits is still a whole record, with an empty list.
    while (query.next())
        problem.digits.push_back(digitOfRow(query, 0));
    return problem;
}

// Takes the rows younger than kActivitySeconds, groups them by pupil and lets judgeNow make one
// state of each group. A pupil with no such row is missing from the result rather than listed as
// idle.
std::optional<std::vector<std::pair<QString, PupilNow>>> SqlStore::classNow(QString& error)
{
    // Of use on a server (the class window's store): a computer's queue
    // keeps no activity, it sends it.
    QSqlQuery query(database());
    // The time taken once (a subquery), so that the index on the time
    // finds the last minutes' rows.
    const QString now = Dialect::of(database()).nowMs();
    // arg(now) fills both places marked %1, and the next arg fills %2 with the limit in
    // milliseconds. Each row's age is worked out by the database, so this program's clock plays no
    // part. Within a name the oldest row comes first, the id deciding between equal times.
    if (!query.exec(QStringLiteral("SELECT u.name, a.kind, a.multiplicand, a.multiplier, a.position, (%1 - a.at_ms)"
                                   " FROM activity a JOIN pupils u ON u.id = a.pupil_id"
                                   " WHERE a.at_ms > (SELECT %1 - %2) ORDER BY u.name, a.at_ms, a.id")
                        .arg(now)
                        .arg(kActivitySeconds * 1000))) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    std::map<QString, std::vector<ActivityRow>> rows;
    while (query.next()) {
        ActivityRow row;
        // Skipped before `rows` is touched, so a pupil whose rows are all of unknown kinds gets no
        // entry.
        if (!activityKindOf(query.value(1).toString().toStdString(), row.activity.kind))
            continue;
        row.activity.multiplicand = query.value(2).toString().toStdString();
        row.activity.multiplier = query.value(3).toInt();
        row.activity.position = query.value(4).toInt();
        // Milliseconds to seconds with the fraction kept: 1500 becomes 1.5.
        row.secondsAgo = query.value(5).toDouble() / 1000.0;
        rows[query.value(0).toString()].push_back(std::move(row));
    }
    std::vector<std::pair<QString, PupilNow>> pupils;
    // The map hands out names in QString's order, whatever collation the database sorted them by.
    for (const auto& [name, pupilRows] : rows)
        pupils.emplace_back(name, judgeNow(pupilRows));
    return pupils;
}

std::optional<QString> SqlStore::className(QString& error)
{
    QSqlDatabase db = database();
    const bool server = isClassServer(db);
    QSqlQuery query(db);
    // On a school's server, the class the connection works with.
    if (!query.exec(server ? QStringLiteral("SELECT name FROM classes WHERE id = zembrisk_current_class()")
                           : QStringLiteral("SELECT value FROM settings WHERE name = 'class_name'"))) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    if (query.next())
        return query.value(0).toString();
    // No row, so the database's name stands in: on a server as it is, for a file without its
    // folder and last suffix, so that "/data/3b.east.db" gives "3b.east".
    return server ? db.databaseName() : QFileInfo(db.databaseName()).completeBaseName();
}

std::optional<QStringList> SqlStore::classNames(QString& error)
{
    if (!isClassServer(database()))
        return Store::classNames(error);
    // The policies give a teacher their own classes, a computer the school's.
    return namesRead(QStringLiteral("SELECT name FROM classes ORDER BY name_key, id"), error);
}

// Runs the statement as it stands, with nothing bound, and keeps its first column. No rows give an
// empty list; none means the read failed.
std::optional<QStringList> SqlStore::namesRead(const QString& statement, QString& error)
{
    QSqlQuery query(database());
    if (!query.exec(statement)) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

// The name is checked before the database is touched, and what gets written is the checked form,
// not `given`.
bool SqlStore::setClassName(const QString& given, QString& error)
{
    const std::optional<QString> checked = checkedClassName(given);
    if (!checked) {
        error = classNameRefused();
        return false;
    }
    const QString& name = *checked;
    QSqlDatabase db = database();
    const bool server = isClassServer(db);
    QSqlQuery query(db);
    // Both statements have exactly one placeholder, so the one bind below serves either. In a file
    // the first call inserts the setting and later ones overwrite it.
    query.prepare(server ? QStringLiteral("UPDATE classes SET name = ? WHERE id = zembrisk_current_class()")
                         : QStringLiteral("INSERT INTO settings (name, value) VALUES ('class_name', ?)"
                                          " ON CONFLICT (name) DO UPDATE SET value = excluded.value"));
    query.addBindValue(name);
    if (query.exec())
        return true;
    // 23505 is PostgreSQL's code for a broken unique constraint, here a name already taken; other
    // failures carry the database's own text.
    error = query.lastError().nativeErrorCode() == QLatin1String("23505")
        ? QCoreApplication::translate("records", "The school has a class called %1 already.").arg(name)
        : QCoreApplication::translate("records", "The class's name could not be kept in %1 (%2).")
              .arg(shown(file_), query.lastError().text());
    return false;
}

}  // namespace records

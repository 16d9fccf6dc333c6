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

#include <algorithm>

#include <atomic>
#include <map>
#include <tuple>
#include <vector>

namespace records {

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
    while (query.next())
        problem.digits.push_back(digitOfRow(query, 0));
    return problem;
}

std::optional<std::vector<std::pair<QString, PupilNow>>> SqlStore::classNow(QString& error)
{
    // Of use on a server (the class window's store): a computer's queue
    // keeps no activity, it sends it.
    QSqlQuery query(database());
    // The time taken once (a subquery), so that the index on the time
    // finds the last minutes' rows.
    const QString now = Dialect::of(database()).nowMs();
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
        if (!activityKindOf(query.value(1).toString().toStdString(), row.activity.kind))
            continue;
        row.activity.multiplicand = query.value(2).toString().toStdString();
        row.activity.multiplier = query.value(3).toInt();
        row.activity.position = query.value(4).toInt();
        row.secondsAgo = query.value(5).toDouble() / 1000.0;
        rows[query.value(0).toString()].push_back(std::move(row));
    }
    std::vector<std::pair<QString, PupilNow>> pupils;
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
    return server ? db.databaseName() : QFileInfo(db.databaseName()).completeBaseName();
}

std::optional<QStringList> SqlStore::classNames(QString& error)
{
    if (!isClassServer(database()))
        return Store::classNames(error);
    // The policies give a teacher their own classes, a computer the school's.
    return namesRead(QStringLiteral("SELECT name FROM classes ORDER BY name_key, id"), error);
}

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
    query.prepare(server ? QStringLiteral("UPDATE classes SET name = ? WHERE id = zembrisk_current_class()")
                         : QStringLiteral("INSERT INTO settings (name, value) VALUES ('class_name', ?)"
                                          " ON CONFLICT (name) DO UPDATE SET value = excluded.value"));
    query.addBindValue(name);
    if (query.exec())
        return true;
    error = query.lastError().nativeErrorCode() == QLatin1String("23505")
        ? QCoreApplication::translate("records", "The school has a class called %1 already.").arg(name)
        : QCoreApplication::translate("records", "The class's name could not be kept in %1 (%2).")
              .arg(shown(file_), query.lastError().text());
    return false;
}

namespace {

// A statement of the teacher's on a school's server, with its values bound;
// the rows it changed, or nothing with the reason.
std::optional<int> changeOnServer(QSqlDatabase& database, const QString& statement, const QVariantList& values,
                                  QString& error)
{
    QSqlQuery query(database);
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        error = query.lastError().nativeErrorCode() == QLatin1String("42501")
            ? QCoreApplication::translate("records", "Only the class's own teacher may do that.")
            : query.lastError().text();
        return std::nullopt;
    }
    return query.numRowsAffected();
}

QString noSuchPupil(const QString& pupil)
{
    return QCoreApplication::translate("records", "The class has no pupil called %1.").arg(pupil);
}

}  // namespace

std::optional<Store::Holding> SqlStore::holding(const QString& pupil, QString& error)
{
    QSqlDatabase db = database();
    if (!isClassServer(db))
        return Store::holding(pupil, error);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT count(*), coalesce(sum((SELECT count(*) FROM problems p"
                                 " WHERE p.pupil_id = u.id)), 0) FROM pupils u")
                  + (pupil.isEmpty() ? QString() : QStringLiteral(" WHERE u.name = ?")));
    if (!pupil.isEmpty())
        query.addBindValue(pupil);
    if (!query.exec() || !query.next()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    return Holding{query.value(0).toInt(), query.value(1).toLongLong()};
}

bool SqlStore::deletePupil(const QString& pupil, QString& error)
{
    QSqlDatabase db = database();
    if (!isClassServer(db))
        return Store::deletePupil(pupil, error);
    // Every row of the pupil's goes with them (the keys cascade).
    const std::optional<int> deleted
        = changeOnServer(db, QStringLiteral("DELETE FROM pupils WHERE name = ?"), {pupil}, error);
    if (deleted == 0)
        error = noSuchPupil(pupil);
    return deleted.value_or(0) > 0;
}

bool SqlStore::movePupil(const QString& pupil, const QString& toClass, QString& error)
{
    QSqlDatabase db = database();
    if (!isClassServer(db))
        return Store::movePupil(pupil, toClass, error);
    // Only into a class of the teacher's (the server checks it again).
    const std::optional<QStringList> mine = classNames(error);
    if (!mine)
        return false;
    const auto same = [&toClass](const QString& name) { return pupilNameKey(name) == pupilNameKey(toClass); };
    if (std::none_of(mine->begin(), mine->end(), same)) {
        error = QCoreApplication::translate("records", "%1 is not one of your classes.").arg(toClass);
        return false;
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT public.zembrisk_move_pupil(?, ?)"));
    query.addBindValue(pupil);
    query.addBindValue(toClass);
    if (!query.exec() || !query.next()) {
        const QString code = query.lastError().nativeErrorCode();
        error = code == QLatin1String("23505")
            ? QCoreApplication::translate("records", "The class %1 has a pupil called %2 already.").arg(toClass, pupil)
            : code == QLatin1String("42501")
            ? QCoreApplication::translate("records", "%1 is not one of your classes.").arg(toClass)
            : query.lastError().text();
        return false;
    }
    if (query.value(0).isNull()) {
        error = noSuchPupil(pupil);
        return false;
    }
    return true;
}

bool SqlStore::deleteClass(QString& error)
{
    QSqlDatabase db = database();
    if (!isClassServer(db))
        return Store::deleteClass(error);
    const std::optional<int> deleted
        = changeOnServer(db, QStringLiteral("DELETE FROM classes WHERE id = zembrisk_current_class()"), {}, error);
    if (deleted == 0)
        error = QCoreApplication::translate("records", "Only the class's own teacher may do that.");
    return deleted.value_or(0) > 0;
}

std::optional<QStringList> SqlStore::teachers(QString& error)
{
    QSqlDatabase db = database();
    if (!isClassServer(db))
        return Store::teachers(error);
    return namesRead(QStringLiteral("SELECT teacher FROM class_teachers WHERE class_id = zembrisk_current_class()"
                                    " ORDER BY owner DESC, teacher"),
                     error);
}

bool SqlStore::addTeacher(const QString& teacher, QString& error)
{
    QSqlDatabase db = database();
    if (!isClassServer(db))
        return Store::addTeacher(teacher, error);
    // A login of the school's teachers (the server's policy lets only the
    // class's own teacher add one).
    QSqlQuery role(db);
    role.prepare(QStringLiteral("SELECT pg_has_role(oid, 'zembrisk_teachers', 'MEMBER') FROM pg_roles"
                                " WHERE rolname = ? AND rolcanlogin"));
    role.addBindValue(teacher);
    if (!role.exec()) {
        error = cannotRead(role.lastError());
        return false;
    }
    if (!role.next() || !role.value(0).toBool()) {
        error = QCoreApplication::translate("records", "%1 is not a teacher of this school.").arg(teacher);
        return false;
    }
    return changeOnServer(db,
                          QStringLiteral("INSERT INTO class_teachers (class_id, teacher)"
                                         " VALUES (zembrisk_current_class(), ?) ON CONFLICT DO NOTHING"),
                          {teacher}, error)
        .has_value();
}

bool SqlStore::removeTeacher(const QString& teacher, QString& error)
{
    QSqlDatabase db = database();
    if (!isClassServer(db))
        return Store::removeTeacher(teacher, error);
    const std::optional<int> removed = changeOnServer(
        db,
        QStringLiteral("DELETE FROM class_teachers WHERE class_id = zembrisk_current_class() AND teacher = ?"
                       " AND NOT owner"),
        {teacher}, error);
    if (removed == 0)
        error = QCoreApplication::translate("records",
                                            "%1 cannot be taken off the class (only its own teacher may,"
                                            " and never themselves).")
                    .arg(teacher);
    return removed.value_or(0) > 0;
}

bool SqlStore::handClass(const QString& teacher, QString& error)
{
    QSqlDatabase db = database();
    if (!isClassServer(db))
        return Store::handClass(teacher, error);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT public.zembrisk_hand_class(zembrisk_current_class(), ?)"));
    query.addBindValue(teacher);
    if (query.exec())
        return true;
    const QString code = query.lastError().nativeErrorCode();
    error = code == QLatin1String("42501")
        ? QCoreApplication::translate("records", "Only the class's own teacher may do that.")
        : code == QLatin1String("22023")
        ? QCoreApplication::translate("records", "%1 is not a teacher of this school.").arg(teacher)
        : query.lastError().text();
    return false;
}

std::optional<int> SqlStore::setAsideOnComputers(QString& error)
{
    QSqlDatabase db = database();
    if (!isClassServer(db))
        return Store::setAsideOnComputers(error);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT coalesce(sum(entries), 0) FROM set_aside_reports WHERE class_key ="
                                   " (SELECT name_key FROM classes WHERE id = zembrisk_current_class())"))
        || !query.next()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toInt();
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
// The school year on a school's server, as the teacher's role does it:
// what goes with a pupil or a class, deleting and moving pupils, deleting a
// class, its teachers and handing it on; and the entries a computer keeps
// set aside, its class deleted or its entries refused.
#include "stores/ServerStore.h"

#include "core/PupilName.h"
#include "stores/Dialect.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace records {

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
    // A delete that cascades meets the computers adding the same pupils'
    // work; when the server ends one of them for a deadlock, it is this one
    // as often as not, and the next try goes through.
    bool done = query.exec();
    for (int tries = 1; !done && tries < 3 && query.lastError().nativeErrorCode() == QLatin1String("40P01"); ++tries)
        done = query.exec();
    if (!done) {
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

std::optional<Store::Holding> ServerStore::holding(const QString& pupil, QString& error)
{
    QSqlDatabase db = database();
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

bool ServerStore::deletePupil(const QString& pupil, QString& error)
{
    QSqlDatabase db = database();
    // Every row of the pupil's goes with them (the keys cascade).
    const std::optional<int> deleted
        = changeOnServer(db, QStringLiteral("DELETE FROM pupils WHERE name = ?"), {pupil}, error);
    if (deleted == 0)
        error = noSuchPupil(pupil);
    return deleted.value_or(0) > 0;
}

bool ServerStore::movePupil(const QString& pupil, const QString& toClass, QString& error)
{
    QSqlDatabase db = database();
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

bool ServerStore::deleteClass(QString& error)
{
    QSqlDatabase db = database();
    const std::optional<int> deleted
        = changeOnServer(db, QStringLiteral("DELETE FROM classes WHERE id = zembrisk_current_class()"), {}, error);
    if (deleted == 0)
        error = QCoreApplication::translate("records", "Only the class's own teacher may do that.");
    return deleted.value_or(0) > 0;
}

std::optional<QStringList> ServerStore::teachers(QString& error)
{
    QSqlDatabase db = database();
    return namesRead(QStringLiteral("SELECT teacher FROM class_teachers WHERE class_id = zembrisk_current_class()"
                                    " ORDER BY owner DESC, teacher"),
                     error);
}

bool ServerStore::addTeacher(const QString& teacher, QString& error)
{
    QSqlDatabase db = database();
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

bool ServerStore::removeTeacher(const QString& teacher, QString& error)
{
    QSqlDatabase db = database();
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

bool ServerStore::handClass(const QString& teacher, QString& error)
{
    QSqlDatabase db = database();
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

std::optional<int> ServerStore::setAsideOnComputers(QString& error)
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT coalesce(sum(entries), 0) FROM set_aside_reports WHERE class_key ="
                                   " (SELECT name_key FROM classes WHERE id = zembrisk_current_class())"))
        || !query.next()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toInt();
}

std::optional<bool> ServerStore::classGoneAt(const ServerAddress& address, QString& error,
                                             const std::function<int()>& setAside)
{
    if (address.className.isEmpty())
        return false;
    std::unique_ptr<ServerStore> store(new ServerStore(address.shown(), newConnectionName("gone")));
    if (!store->openServer(address, true, error, {}))
        return std::nullopt;
    QSqlQuery query(store->database());
    query.prepare(QStringLiteral("SELECT public.zembrisk_class_gone(?)"));
    query.addBindValue(address.className);
    if (!query.exec() || !query.next()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    if (!query.value(0).toBool())
        return false;
    query.prepare(QStringLiteral("SELECT public.zembrisk_report_set_aside(?, ?)"));
    query.addBindValue(address.className);
    query.addBindValue(setAside());
    if (!query.exec())
        error = query.lastError().text();  // the entries stay set aside all the same
    return true;
}

bool ServerStore::reportSetAside(int entries, QString& error)
{
    QSqlQuery query(database());
    // By the class's name where the address gives one: the class the
    // connection works with may have been deleted since.
    query.prepare(QStringLiteral("SELECT public.zembrisk_report_set_aside(?, ?)"));
    query.addBindValue(className_);
    query.addBindValue(entries);
    if (query.exec())
        return true;
    error = query.lastError().text();
    return false;
}

}  // namespace records

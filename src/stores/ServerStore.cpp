// SPDX-License-Identifier: GPL-3.0-or-later
// A connection to the records on a class server.
#include "stores/ServerStore.h"

#include "stores/Schema.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>

namespace records {

namespace {

// The time a statement may take on a class server.
constexpr int kServerStatementMs = 60'000;

}  // namespace

std::unique_ptr<ServerStore> ServerStore::open(const ServerAddress& address, QString& error,
                                               const std::function<void(const QSqlDatabase&)>& connected,
                                               bool* refusedClass)
{
    std::unique_ptr<ServerStore> store(new ServerStore(address.shown(), newConnectionName("server")));
    if (refusedClass)
        *refusedClass = false;
    if (!store->openServer(address, false, error, connected)) {
        if (refusedClass)
            *refusedClass = store->classRefused_;
        return nullptr;
    }
    store->className_ = address.className;
    return store;
}

bool SqlStore::openServer(const ServerAddress& address, bool setUp, QString& error,
                          const std::function<void(const QSqlDatabase&)>& connected)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
    if (!database.isValid()) {
        error = postgresDriverMissing();
        return false;
    }
    database.setHostName(address.host);
    database.setPort(address.port);
    database.setUserName(address.user);
    database.setDatabaseName(address.database);
    QStringList options;
    if (!address.connectOptions.isEmpty())
        options.append(address.connectOptions);
    // A server that does not answer is given up after a few seconds (the
    // address may say otherwise).
    if (!address.settingNames.contains(QLatin1String("connect_timeout")))
        options.append(libpqSetting(QStringLiteral("connect_timeout"), QStringLiteral("5")));
    // A connection whose packets stop arriving (a cable pulled, a network
    // that drops everything) is dropped by the system within half a minute.
    options << libpqSetting(QStringLiteral("keepalives"), QStringLiteral("1"))
            << libpqSetting(QStringLiteral("keepalives_idle"), QStringLiteral("10"))
            << libpqSetting(QStringLiteral("keepalives_interval"), QStringLiteral("5"))
            << libpqSetting(QStringLiteral("keepalives_count"), QStringLiteral("3"))
            << libpqSetting(QStringLiteral("tcp_user_timeout"), QStringLiteral("20000"));
    database.setConnectOptions(options.join(QLatin1Char(';')));
    if (!database.open()) {
        error = QCoreApplication::translate("records", "The class server %1 cannot be reached (%2).")
                    .arg(address.shown(), database.lastError().text());
        return false;
    }
    if (connected)
        connected(database);
    // Every statement has its time on the server: a read that would run for
    // ever (a lock held, a query far too large) ends with an error instead.
    // Set on the session, as a pooler in front of the server passes no
    // start-up options; an address that gives libpq's options decides itself.
    auto settings = address.sessionSettings;
    if (!address.settingNames.contains(QLatin1String("options")))
        settings.prepend({QStringLiteral("statement_timeout"), QString::number(kServerStatementMs)});
    for (const auto& [name, value] : settings) {
        QSqlQuery set(database);
        set.prepare(QStringLiteral("SELECT set_config(?, ?, false)"));
        set.addBindValue(name);
        set.addBindValue(value);
        if (!set.exec()) {
            error = QCoreApplication::translate("records", "The class server %1 cannot be used (%2).")
                        .arg(address.shown(), set.lastError().text());
            return false;
        }
    }
    if (setUp)
        return true;
    QString versionError;
    const int version = schemaVersion(database, versionError);
    if (version < 0) {
        error = QCoreApplication::translate("records", "The class server %1 cannot be used (%2).")
                    .arg(address.shown(), versionError);
        return false;
    }
    if (version > kSchemaVersion) {
        error = newerVersion(address.shown(), version);
        return false;
    }
    if (version < kSchemaVersion) {
        error = QCoreApplication::translate("records",
                                            "The records on the class server %1 are not set up for this version"
                                            " yet: the school's administrator sets them up (zembrisk"
                                            " --set-up-school).")
                    .arg(address.shown());
        return false;
    }
    // The class this connection works with: its pupils are the ones seen.
    QSqlQuery use(database);
    use.prepare(QStringLiteral("SELECT set_config('zembrisk.class', public.zembrisk_use_class(?)::text, false)"));
    use.addBindValue(address.className);
    if (!use.exec()) {
        error = QCoreApplication::translate("records", "The class server %1 cannot be used (%2).")
                    .arg(address.shown(), use.lastError().databaseText());
        classRefused_ = true;
        return false;
    }
    return true;
}

bool ServerStore::isTeacherRole()
{
    QSqlQuery query(database());
    return query.exec(QStringLiteral("SELECT pg_has_role(session_user, 'zembrisk_teachers', 'MEMBER')")) && query.next()
        && query.value(0).toBool();
}

bool ServerStore::addActivity(const QString& given, const Activity& activity, QString& error)
{
    const QString pupil = spelling(given);
    QSqlQuery query(database());
    query.prepare(QStringLiteral("INSERT INTO activity (pupil_id, kind, multiplicand, multiplier, position)"
                                 " SELECT id, ?, ?, ?, ? FROM pupils WHERE name = ?"));
    query.addBindValue(QString::fromLatin1(activityName(activity.kind)));
    query.addBindValue(activity.multiplicand.empty() ? QVariant() : QString::fromStdString(activity.multiplicand));
    query.addBindValue(activity.multiplier);
    query.addBindValue(activity.position);
    query.addBindValue(pupil);
    if (query.exec())
        return true;
    lastFailure_ = query.lastError();
    error = lastFailure_.text();
    return false;
}

}  // namespace records

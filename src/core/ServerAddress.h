// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace records {

// A class server's address, postgresql://USER@HOST:PORT/DBNAME, with
// libpq's connection settings for TLS and time-outs in the query
// (?sslmode=verify-full&connect_timeout=5). The password and the user are
// never taken from the settings: libpq takes the password from PGPASSWORD or
// ~/.pgpass, and each setting reaches libpq as one quoted value.
struct ZEMBRISK_CORE_EXPORT ServerAddress {
    QString user;
    QString host;
    int port = 5432;
    QString database;
    // "sslmode='require';connect_timeout='5'", as Qt's PostgreSQL driver
    // takes them: each value quoted by libpq's rules (see libpqSetting).
    QString connectOptions;
    // The names of the settings the address gives ("sslmode", ...).
    QStringList settingNames;
    // The address as it was written, settings and all.
    QString text;
    // Settings of the session on the server ("statement_timeout", "20000"),
    // made once connected rather than passed in libpq's start-up options,
    // which a connection pooler such as pgbouncer refuses.
    QList<std::pair<QString, QString>> sessionSettings;
    // The class of a school's server this address works with (?class=4b),
    // the program's own setting, never passed to libpq; empty for the
    // school's only class.
    QString className;

    // The address without the settings, for messages ("ada@school:5432/class").
    QString shown() const;
};

// The file on this computer that queues what goes to the class server at
// `address` and keeps the class's rows copied from there: one per server
// and class.
ZEMBRISK_CORE_EXPORT QString queueFileFor(const ServerAddress& address);

// The address `text` working with the class `name` (none when empty),
// its other settings kept.
ZEMBRISK_CORE_EXPORT QString withClassName(const QString& text, const QString& name);

// A class's name as given, made normal; nothing when the pupil names'
// rules refuse it (classNameRefused says why).
ZEMBRISK_CORE_EXPORT std::optional<QString> checkedClassName(const QString& given);
// Why a class's name is refused: the pupil names' rules.
ZEMBRISK_CORE_EXPORT QString classNameRefused();

// Whether the text is meant as a server address rather than a file name.
ZEMBRISK_CORE_EXPORT bool isServerAddress(const QString& text);

// One libpq connection setting, its value quoted so that it stays one value
// whatever it holds: application_name='zk sslmode=disable' sets a name.
ZEMBRISK_CORE_EXPORT QString libpqSetting(const QString& key, const QString& value);

// The address for a connection made on a worker thread: its connection is
// made within two seconds (libpq's least), whatever the address says, so
// that stopping the worker is never held up long by a server that does not
// answer.
ZEMBRISK_CORE_EXPORT ServerAddress quickToConnect(ServerAddress address);

// Reads an address; nothing, with the reason in `error`, when it is not one
// this program can use (a password in it, an unknown setting, no database).
ZEMBRISK_CORE_EXPORT std::optional<ServerAddress> parseServerAddress(const QString& text, QString& error);

}  // namespace records

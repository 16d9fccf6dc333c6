// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace records {

// A class server's address, postgresql://USER@HOST:PORT/DBNAME, with
// libpq's connection settings for TLS and time-outs in the query
// (?sslmode=verify-full&connect_timeout=5). The password is never part of
// it: libpq takes it from PGPASSWORD or ~/.pgpass.
struct ServerAddress {
    QString user;
    QString host;
    int port = 5432;
    QString database;
    // "sslmode=require;connect_timeout=5", as Qt's PostgreSQL driver takes them.
    QString connectOptions;
    // The address as it was written, settings and all.
    QString text;

    // The address without the settings, for messages ("ada@school:5432/class").
    QString shown() const;
};

// Whether the text is meant as a server address rather than a file name.
bool isServerAddress(const QString& text);

// Reads an address; nothing, with the reason in `error`, when it is not one
// this program can use (a password in it, an unknown setting, no database).
std::optional<ServerAddress> parseServerAddress(const QString& text, QString& error);

}  // namespace records

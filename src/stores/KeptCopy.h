// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace records {

// What a school's computer keeps of a pupil who is not signed in: their
// rows in its queue file, sealed with the key the server hands out at the
// pupil's sign-in (AES-256-GCM, a nonce of its own each time), so that the
// file alone shows none of them. The work still waiting to be sent stays
// as it is, for the sender; once sent, it goes from the file and is read
// from the server at the pupil's next sign-in.

// `plain` sealed with a key of 32 bytes; nullopt if the library cannot.
std::optional<QByteArray> sealBytes(const QByteArray& plain, const QByteArray& key);
// What `sealed` holds, if it was sealed with `key` and not changed since.
std::optional<QByteArray> openBytes(const QByteArray& sealed, const QByteArray& key);

// The statements that take from the file what it keeps of the pupils whose
// keys `pupilIds` gives (an SQL expression: "= 7", "IN (SELECT ...)"): every
// row but the problems still waiting to be sent (or set aside), their
// digits, and what those count in the step figures. The pupils' own rows
// stay.
QStringList keptRowsGone(const QString& pupilIds);

// Seals what the file keeps of `pupil` with `key`, beside any copy sealed
// before, and takes it from the file. Runs in the caller's transaction.
bool sealKeptCopy(QSqlDatabase& database, const QString& pupil, const QByteArray& key, QString& error);

// Takes from the file what it keeps of `pupil` (the rows keptRowsGone
// names), to be read again from the server in full. Runs in the caller's
// transaction.
bool forgetKeptCopy(QSqlDatabase& database, const QString& pupil, QString& error);

// Puts the pupil's sealed copy back into the file. A copy that does not
// open with `key` (damaged, or sealed by another key) is forgotten: the
// server has every row of it, which the pupil's copy reads again in full.
// Runs in the caller's transaction.
bool openKeptCopy(QSqlDatabase& database, const QString& pupil, const QByteArray& key, QString& error);

// The problems of pupils whose copy is sealed that were waiting when it was
// sealed and have been sent since: taken from the file, and named for the
// pupil's next sign-in to read again from the server.
bool takeSentWork(QSqlDatabase& database, QString& error);

}  // namespace records

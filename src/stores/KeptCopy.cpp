// SPDX-License-Identifier: GPL-3.0-or-later
// A signed-out pupil's rows on a school's computer, sealed with their key.
#include "stores/KeptCopy.h"

#include "stores/Dialect.h"
#include "stores/Schema.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <map>
#include <memory>

namespace records {

namespace {

// "ZKC1", the nonce, the tag, then the sealed bytes; the first four also
// authenticated, so that another format is never taken for this one.
constexpr char kFormat[] = "ZKC1";
// The array also holds a closing zero byte, which is left out here. Sealed bytes are therefore 4 +
// 12 + 16 = 32 bytes longer than the plain ones.
constexpr int kFormatSize = 4;
// AES-256 takes exactly 32 bytes. OpenSSL gets a bare pointer and cannot check the length, so
// sealBytes and openBytes refuse a key of another size first.
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

auto bytes(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

// Calling data() detaches an array that shares its bytes, so what OpenSSL writes here reaches no
// other copy. The pointer holds until the array is resized.
auto bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

// The tables of a pupil's rows besides problems and digits.
constexpr const char* kPupilTables[]
    = {"lessons_done", "lesson_marks", "activity", "assignment_pupils", "assignments_done", "assignment_tries"};

// The pupil's problems that are not waiting to be sent nor set aside.
QString notWaiting(const QString& pupilIds)
{
    // `pupilIds` is the end of a condition, "= 7" or "IN (SELECT ...)", not a bare number. The
    // NULL uids are left out of the inner list because one NULL in it would make NOT IN true for
    // no row at all, and nothing would be selected.
    return QStringLiteral("SELECT id FROM problems WHERE pupil_id %1 AND uid NOT IN (SELECT uid FROM outbox"
                          " WHERE kind = 'problem' AND uid IS NOT NULL)")
        .arg(pupilIds);
}

QCborValue cborOf(const QVariant& value)
{
    // Asked before the type, since a NULL column can still carry one and would otherwise turn into
    // 0 or an empty text.
    if (value.isNull())
        return QCborValue(QCborValue::Null);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QCborValue(value.toLongLong());
    case QMetaType::Double: return QCborValue(value.toDouble());
    case QMetaType::QByteArray: return QCborValue(value.toByteArray());
    default: return QCborValue(value.toString());
    }
}

// The way back from cborOf. A CBOR null, or a kind not handled here, ends as an invalid QVariant,
// which is bound as NULL.
QVariant variantOf(const QCborValue& value)
{
    if (value.isInteger())
        return value.toInteger();
    if (value.isDouble())
        return value.toDouble();
    if (value.isByteArray())
        return value.toByteArray();
    if (value.isString()) {
        // An empty text stays one (a null text would be written as NULL).
        const QString text = value.toString();
        return text.isNull() ? QStringLiteral("") : text;
    }
    return {};
}

// Returns false so that a caller can write `query.exec() || failed(query, error)` and pass the
// result straight on.
bool failed(const QSqlQuery& query, QString& error)
{
    error = query.lastError().text();
    return false;
}

// Every row `query` reads, each a map of its columns.
QCborArray rowsOf(QSqlQuery& query)
{
    QCborArray rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QCborMap row;
        for (int column = 0; column < record.count(); ++column)
            row.insert(record.fieldName(column), cborOf(record.value(column)));
        rows.append(row);
    }
    return rows;
}

// Inserts a row read by rowsOf into `table` as the pupil's, under a new
// key of the file's (its own left out): whether it went in (a row the
// file has already is left as it is).
class RowWriter {
public:
    explicit RowWriter(QSqlDatabase& database)
        : database_(database)
    {
    }

    // Three results: true for a row inserted, false for one that conflicts with a row already
    // there, nothing with `error` set when the database fails. Testing the optional itself asks
    // only about failure.
    std::optional<bool> write(const QString& table, const QCborMap& row, const QString& owner, const QVariant& ownerId,
                              QString& error)
    {
        QStringList columns;
        QVariantList values;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            const QString column = it.key().toString();
            // The old key could belong to another row by now, so the file gives a new one. The
            // array is the "digits" list that copyOf put into a problem, which is not a column of
            // the table.
            if (column == QLatin1String("id") || it.value().isArray())
                continue;
            columns.append(column);
            // The owner's old key is replaced too: digits saved with problem_id 12, whose problem
            // came back under key 40, are written with problem_id 40.
            values.append(column == owner ? ownerId : variantOf(it.value()));
        }
        const QString statement = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT DO NOTHING")
                                      .arg(table, columns.join(QLatin1Char(',')),
                                           QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        // Rows of one table with the same columns give the same text and so share one prepared
        // query.
        auto [found, added] = queries_.try_emplace(statement, database_);
        QSqlQuery& query = found->second;
        if (added && !query.prepare(statement)) {
            failed(query, error);
            // Left in the map, the unprepared query would be found by the next row of this shape
            // and run as if it were ready.
            queries_.erase(found);
            return std::nullopt;
        }
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec()) {
            failed(query, error);
            return std::nullopt;
        }
        // Means something only when the row went in: after a conflict SQLite still reports the key
        // of an earlier insert. writeCopy therefore looks at the result before it asks for
        // lastKey.
        lastKey_ = query.lastInsertId();
        return query.numRowsAffected() > 0;
    }

    // The key of the row written last.
    const QVariant& lastKey() const { return lastKey_; }

private:
    QSqlDatabase& database_;
    std::map<QString, QSqlQuery> queries_;
    QVariant lastKey_;
};

// The pupil's key, 0 when the file has no pupil of that name, nothing when the query failed.
// Callers must tell the last two apart: 0 is no error.
std::optional<qlonglong> pupilId(QSqlDatabase& database, const QString& pupil, QString& error)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT id FROM pupils WHERE name = ?"));
    query.addBindValue(pupil);
    if (!query.exec()) {
        failed(query, error);
        return std::nullopt;
    }
    return query.next() ? query.value(0).toLongLong() : 0;
}

// The pupil's copy is read from the server again from the start.
bool readAgainInFull(QSqlDatabase& database, const QString& pupil, QString& error)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("UPDATE kept_pupils SET last_problem = 0, complete = 0 WHERE name = ?"));
    query.addBindValue(pupil);
    return query.exec() || failed(query, error);
}

// The copy as one value: each table's rows, the problems with their digits.
std::optional<QCborMap> copyOf(QSqlDatabase& database, qlonglong pupil, QString& error)
{
    const QString id = QString::number(pupil);
    QSqlQuery query(database);
    QCborMap copy;
    // The digits below are chosen by the same notWaiting condition, so problems and digits match.
    // The order by id is the order in which writeCopy inserts them again.
    if (!query.exec(QStringLiteral("SELECT * FROM problems WHERE id IN (%1) ORDER BY id")
                        .arg(notWaiting(QStringLiteral("= ") + id)))) {
        failed(query, error);
        return std::nullopt;
    }
    QCborArray problems = rowsOf(query);
    if (!query.exec(QStringLiteral("SELECT * FROM digits WHERE problem_id IN (%1) ORDER BY problem_id, id")
                        .arg(notWaiting(QStringLiteral("= ") + id)))) {
        failed(query, error);
        return std::nullopt;
    }
    // Groups the digits by the problem's old key, which serves as the link within the copy alone.
    // A problem without digits gets an empty array from the map's operator[].
    std::map<qint64, QCborArray> digits;
    for (const QCborValue& digit : rowsOf(query))
        digits[digit.toMap().value(QStringLiteral("problem_id")).toInteger()].append(digit);
    for (qsizetype at = 0; at < problems.size(); ++at) {
        QCborMap problem = problems.at(at).toMap();
        problem.insert(QStringLiteral("digits"), digits[problem.value(QStringLiteral("id")).toInteger()]);
        // toMap gave a copy of the problem, so the changed one has to be put back into the array.
        problems[at] = problem;
    }
    copy.insert(QStringLiteral("problems"), problems);
    for (const char* table : kPupilTables) {
        // Unlike the problems, these rows are taken whether or not something still waits to be
        // sent; keptRowsGone deletes them by the same condition.
        if (!query.exec(QStringLiteral("SELECT * FROM %1 WHERE pupil_id = %2").arg(QLatin1String(table), id))) {
            failed(query, error);
            return std::nullopt;
        }
        copy.insert(QLatin1String(table), rowsOf(query));
    }
    return copy;
}

// The copy's rows back in the file as the pupil's.
bool writeCopy(QSqlDatabase& database, const QCborMap& copy, qlonglong pupil, QString& error)
{
    RowWriter writer(database);
    const QString owner = QStringLiteral("pupil_id");
    for (const QCborValue& value : copy.value(QStringLiteral("problems")).toArray()) {
        const QCborMap problem = value.toMap();
        const std::optional<bool> added = writer.write(QStringLiteral("problems"), problem, owner, pupil, error);
        if (!added)
            return false;
        if (!*added)
            continue;  // the file has it already, with its digits
        // The digits can be written only now, as they refer to the problem by the key it has just
        // been given.
        const QVariant key = writer.lastKey();
        for (const QCborValue& digit : problem.value(QStringLiteral("digits")).toArray()) {
            if (!writer.write(QStringLiteral("digits"), digit.toMap(), QStringLiteral("problem_id"), key, error))
                return false;
        }
    }
    for (const char* table : kPupilTables) {
        for (const QCborValue& row : copy.value(QLatin1String(table)).toArray()) {
            if (!writer.write(QLatin1String(table), row.toMap(), owner, pupil, error))
                return false;
        }
    }
    return true;
}

}  // namespace

std::optional<QByteArray> sealBytes(const QByteArray& plain, const QByteArray& key)
{
    if (key.size() != kKeySize)
        return std::nullopt;
    // Sealing 100 bytes gives 132: the format at 0, the nonce at 4, the tag at 16 and the sealed
    // bytes from 32. GCM adds no padding, so they are as long as the plain ones.
    QByteArray sealed(kFormatSize + kNonceSize + kTagSize + plain.size(), Qt::Uninitialized);
    std::copy_n(kFormat, kFormatSize, sealed.begin());
    unsigned char* nonce = bytes(sealed) + kFormatSize;
    unsigned char* tag = nonce + kNonceSize;
    unsigned char* out = tag + kTagSize;
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // The order matters: the cipher, the nonce's length, then key and nonce. The update without an
    // output buffer only authenticates the format, and the tag exists only after the final call.
    // The nonce is drawn anew each time, because GCM must not use one twice with the same key.
    if (!context || RAND_bytes(nonce, kNonceSize) != 1
        || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), nonce) != 1
        || EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(sealed), kFormatSize) != 1
        || EVP_EncryptUpdate(context.get(), out, &length, bytes(plain), static_cast<int>(plain.size())) != 1
        || EVP_EncryptFinal_ex(context.get(), out + length, &length) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) != 1)
        return std::nullopt;
    return sealed;
}

std::optional<QByteArray> openBytes(const QByteArray& sealed, const QByteArray& key)
{
    // The length check keeps the offsets below inside the array. Exactly 32 bytes are allowed and
    // hold an empty text.
    if (key.size() != kKeySize || sealed.size() < kFormatSize + kNonceSize + kTagSize
        || !sealed.startsWith(QByteArrayView(kFormat, kFormatSize)))
        return std::nullopt;
    const unsigned char* nonce = bytes(sealed) + kFormatSize;
    QByteArray tag = sealed.mid(kFormatSize + kNonceSize, kTagSize);
    const qsizetype size = sealed.size() - kFormatSize - kNonceSize - kTagSize;
    QByteArray plain(size, Qt::Uninitialized);
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // The final call compares the tag, which must be set before it. Until then `plain` holds
    // unverified bytes, so a failure anywhere returns nothing instead of them.
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), nonce) != 1
        || EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(sealed), kFormatSize) != 1
        || EVP_DecryptUpdate(context.get(), bytes(plain), &length, nonce + kNonceSize + kTagSize,
                             static_cast<int>(size))
            != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes(tag)) != 1
        || EVP_DecryptFinal_ex(context.get(), bytes(plain) + length, &length) != 1)
        return std::nullopt;
    return plain;
}

QStringList keptRowsGone(const QString& pupilIds)
{
    const QString gone = notWaiting(pupilIds);
    // Digits go before problems, since they are found through them. The counts are then deleted
    // and made again from the digits left: with 50 problems of which 3 wait in the outbox, 47 go
    // and the counts come from those 3.
    QStringList statements{
        QStringLiteral("DELETE FROM digits WHERE problem_id IN (%1)").arg(gone),
        QStringLiteral("DELETE FROM problems WHERE id IN (%1)").arg(gone),
        QStringLiteral("DELETE FROM cell_counts WHERE pupil_id %1").arg(pupilIds),
        addToCellCounts(QStringLiteral("(SELECT d.* FROM digits d JOIN problems q ON q.id = d.problem_id"
                                       " WHERE q.pupil_id %1)")
                            .arg(pupilIds)),
    };
    for (const char* table : kPupilTables)
        statements << QStringLiteral("DELETE FROM %1 WHERE pupil_id %2").arg(QLatin1String(table), pupilIds);
    return statements;
}

bool sealKeptCopy(QSqlDatabase& database, const QString& pupil, const QByteArray& key, QString& error)
{
    // A copy sealed before (by the same key) goes into this one.
    if (!openKeptCopy(database, pupil, key, error))
        return false;
    const std::optional<qlonglong> id = pupilId(database, pupil, error);
    if (!id)
        return false;
    if (*id == 0)
        return true;
    const std::optional<QCborMap> copy = copyOf(database, *id, error);
    if (!copy)
        return false;
    // Compressed before sealing, as sealed bytes look random and would not shrink.
    const std::optional<QByteArray> sealed = sealBytes(qCompress(QCborValue(*copy).toCbor()), key);
    if (!sealed) {
        error = QCoreApplication::translate("records", "the pupil's records could not be sealed");
        return false;
    }
    QSqlQuery query(database);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO sealed_copies (pupil, sealed) VALUES (?, ?)"));
    query.addBindValue(pupil);
    query.addBindValue(*sealed);
    // The open rows are deleted only once the sealed copy is stored. No transaction is begun here,
    // so the two steps stand or fall together only within one the caller holds.
    return (query.exec() || failed(query, error))
        && runStatements(database, keptRowsGone(QStringLiteral("= %1").arg(*id)), error);
}

// Problems still waiting in the outbox stay, with their digits. For a pupil the file does not know
// there is nothing to delete, but the mark in kept_pupils, kept by name, is reset all the same.
bool forgetKeptCopy(QSqlDatabase& database, const QString& pupil, QString& error)
{
    const std::optional<qlonglong> id = pupilId(database, pupil, error);
    return id && (*id == 0 || runStatements(database, keptRowsGone(QStringLiteral("= %1").arg(*id)), error))
        && readAgainInFull(database, pupil, error);
}

bool openKeptCopy(QSqlDatabase& database, const QString& pupil, const QByteArray& key, QString& error)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT sealed FROM sealed_copies WHERE pupil = ?"));
    query.addBindValue(pupil);
    if (!query.exec())
        return failed(query, error);
    if (!query.next())
        return true;
    const QByteArray sealed = query.value(0).toByteArray();
    query.finish();
    // The sealed row goes whether or not it can be opened: afterwards its rows are either back in
    // the tables or marked to be read again from the server.
    query.prepare(QStringLiteral("DELETE FROM sealed_copies WHERE pupil = ?"));
    query.addBindValue(pupil);
    if (!query.exec())
        return failed(query, error);
    // A wrong key or damaged bytes are not reported as an error. They leave a value that is not a
    // map, which leads to reading again in full below.
    const std::optional<QByteArray> opened = openBytes(sealed, key);
    const QCborValue copy = opened ? QCborValue::fromCbor(qUncompress(*opened)) : QCborValue();
    const std::optional<qlonglong> id = pupilId(database, pupil, error);
    if (!id)
        return false;
    if (!copy.isMap() || *id == 0)
        return readAgainInFull(database, pupil, error);
    // A copy that does not fit the file goes the same way, whatever of it
    // was written taken back.
    if (!query.exec(QStringLiteral("SAVEPOINT kept_copy")))
        return failed(query, error);
    // Kept apart from `error`, because a copy that does not fit still ends in success once the
    // pupil is marked to be read again.
    QString unfit;
    if (writeCopy(database, copy.toMap(), *id, unfit))
        return query.exec(QStringLiteral("RELEASE kept_copy")) || failed(query, error);
    // ROLLBACK TO undoes the rows but leaves the savepoint open, so it must be released as well.
    // The sealed row was deleted before the savepoint and stays deleted.
    const bool undone
        = query.exec(QStringLiteral("ROLLBACK TO kept_copy")) && query.exec(QStringLiteral("RELEASE kept_copy"));
    return (undone || failed(query, error)) && readAgainInFull(database, pupil, error);
}

bool takeSentWork(QSqlDatabase& database, QString& error)
{
    // Pupils with a sealed copy and no sign-in that holds a copy key: their sent work cannot be
    // added to the copy here.
    const QString sealedPupils
        = QStringLiteral("IN (SELECT u.id FROM pupils u JOIN sealed_copies s ON s.pupil = u.name WHERE u.name NOT IN"
                         " (SELECT pupil FROM sign_ins WHERE copy_key IS NOT NULL))");
    // The uids are noted first, since the statements after it delete the problems they are read
    // from. If a pupil has problem A sent and B in the outbox, A is noted and removed while B
    // stays.
    return runStatements(
        database,
        QStringList{QStringLiteral("INSERT OR IGNORE INTO kept_rereads (pupil, uid) SELECT u.name, p.uid"
                                   " FROM problems p JOIN pupils u ON u.id = p.pupil_id"
                                   " WHERE p.id IN (%1)")
                        .arg(notWaiting(sealedPupils))}
            + keptRowsGone(sealedPupils),
        error);
}

}  // namespace records

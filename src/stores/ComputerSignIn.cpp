// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's sign-in as a school's computer keeps it: the server's answer,
// and, with the server out of reach, the pupil's last sign-in here.
#include "stores/ClassComputerStore.h"

#include "stores/ClassSender.h"
#include "stores/KeptCopy.h"
#include "stores/SignInSchema.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <openssl/evp.h>

#include <algorithm>
#include <functional>

namespace records {

namespace {

// What checks a code on this computer: PBKDF2 with SHA-256 over a salt of
// its own, slow enough that trying every code of six digits takes hours.
constexpr int kCodeCheckRounds = 100'000;
constexpr int kCodeCheckBytes = 32;

// PBKDF2 with HMAC-SHA-256, as OpenSSL computes it (several times faster
// than a plain implementation: a pupil waits less, and an attacker's cost
// per guess, which fast code sets, stays the same); empty if it cannot.
QByteArray derived(const QString& code, const QByteArray& salt, int rounds)
{
    const QByteArray secret = code.toUtf8();
    QByteArray key(kCodeCheckBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          rounds, EVP_sha256(), kCodeCheckBytes, reinterpret_cast<unsigned char*>(key.data()))
        != 1)
        return {};
    return key;
}

QByteArray newSalt()
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return salt;
}

// "pbkdf2-sha256$ROUNDS$SALT$VALUE", salt and value in hex.
QString derivationText(const QByteArray& salt, const QByteArray& value)
{
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(kCodeCheckRounds)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(value.toHex()));
}

// What checks the code: the key drawn from it.
QString codeCheck(const QString& code)
{
    const QByteArray salt = newSalt();
    return derivationText(salt, derived(code, salt, kCodeCheckRounds));
}

// The key the pupil's records are kept under, sealed with a key drawn from
// their code the same slow way (with a salt of its own). Kept for the
// window of the sign-in, so that the pupil's records open without the
// server within it.
QString keyUnderCode(const QString& code, const QByteArray& key)
{
    const QByteArray salt = newSalt();
    const std::optional<QByteArray> sealed = sealBytes(key, derived(code, salt, kCodeCheckRounds));
    return sealed ? derivationText(salt, *sealed) : QString();
}

// What a code check or a key kept under the code holds: the rounds, the
// salt and the value, none for a text of another form.
struct Derivation {
    int rounds = 0;
    QByteArray salt;
    QByteArray value;
};

std::optional<Derivation> derivationOf(const QString& kept)
{
    const QStringList parts = kept.split(QLatin1Char('$'));
    bool rounds = false;
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return std::nullopt;
    const int count = parts[1].toInt(&rounds);
    if (!rounds || count < 1)
        return std::nullopt;
    return Derivation{count, QByteArray::fromHex(parts[2].toLatin1()), QByteArray::fromHex(parts[3].toLatin1())};
}

std::optional<QByteArray> keyFromCode(const QString& code, const QString& kept)
{
    const std::optional<Derivation> under = derivationOf(kept);
    return under ? openBytes(under->value, derived(code, under->salt, under->rounds)) : std::nullopt;
}

bool codeMatches(const QString& code, const QString& check)
{
    const std::optional<Derivation> kept = derivationOf(check);
    if (!kept)
        return false;
    const QByteArray& expected = kept->value;
    const QByteArray given = derived(code, kept->salt, kept->rounds);
    // Compared whole, whatever differs first.
    int difference = expected.size() ^ given.size();
    for (qsizetype at = 0; at < std::min(expected.size(), given.size()); ++at)
        difference |= expected[at] ^ given[at];
    return difference == 0;
}

// How long a pupil waits after the `locks`-th round of wrong codes (from 0).
qint64 lockMs(int locks)
{
    qint64 wait = qint64(kFirstLockSeconds) * 1000;
    for (int n = 0; n < locks && wait < qint64(kLongestLockSeconds) * 1000; ++n)
        wait *= 2;
    return std::min(wait, qint64(kLongestLockSeconds) * 1000);
}

int secondsUntil(qint64 untilMs, qint64 nowMs)
{
    return static_cast<int>((untilMs - nowMs + 999) / 1000);
}

}  // namespace

SignInResult ClassComputerStore::settleSignIn(const QString& pupil, const QString& code, const ServerSignIn& answer)
{
    using Outcome = SignInResult::Outcome;
    SignInResult result;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QSqlDatabase db = database();
    QSqlQuery query(db);
    const auto failed = [&](const QString& reason) {
        result.outcome = Outcome::Failed;
        result.error = reason;
        return result;
    };
    // Writes in one transaction that waits for the sender's moment in the
    // file to end; false with the reason kept.
    const auto inOneTransaction = [&](const std::function<bool()>& write) {
        QString batchError;
        if (!beginBatch(batchError)) {
            failed(batchError);
            return false;
        }
        const bool done = write();
        const QString reason = query.lastError().text();
        query.finish();
        if (!endBatch(done, batchError)) {
            failed(done ? batchError : reason);
            return false;
        }
        return true;
    };
    // The pupil's copy: what was sealed here opened with their key, the
    // rest read from the server at once.
    const auto kept = [&](const QByteArray& key) {
        QString error;
        const std::optional<QString> spelt = addPupil(pupil, error);
        if (!spelt)
            return failed(error);
        if (!key.isEmpty() && !inOneTransaction([&] {
                QSqlDatabase file = database();
                return openKeptCopy(file, *spelt, key, error);
            }))
            return failed(error);
        result.outcome = Outcome::SignedIn;
        result.pupil = *spelt;
        return result;
    };
    switch (answer.outcome) {
    case ServerSignIn::Outcome::NotNeeded: return kept({});
    case ServerSignIn::Outcome::SignedIn: {
        // The sign-in kept, and the wrong codes typed without the server
        // counting no more.
        const QString check = codeCheck(code);
        const QByteArray key = QByteArray::fromHex(answer.copyKey.toLatin1());
        const QString keyKept = keyUnderCode(code, key);
        const bool written = inOneTransaction([&] {
            query.prepare(QStringLiteral("DELETE FROM offline_tries WHERE pupil = ?"));
            query.addBindValue(pupil);
            if (!query.exec())
                return false;
            query.prepare(QStringLiteral("INSERT OR REPLACE INTO sign_ins (pupil, token, secret, signed_out,"
                                         " window_from_ms, window_to_ms, code_check, copy_key, sealed_key)"
                                         " VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?)"));
            query.addBindValue(pupil);
            query.addBindValue(answer.token);
            query.addBindValue(answer.secret);
            query.addBindValue(answer.fromMs);
            query.addBindValue(answer.toMs);
            query.addBindValue(check);
            query.addBindValue(key.isEmpty() ? QVariant() : QVariant(answer.copyKey));
            query.addBindValue(keyKept.isEmpty() ? QVariant() : QVariant(keyKept));
            return query.exec();
        });
        return written ? kept(key) : result;
    }
    case ServerSignIn::Outcome::Wrong: result.outcome = Outcome::Wrong; return result;
    case ServerSignIn::Outcome::Locked:
        result.outcome = Outcome::Locked;
        result.waitSeconds = answer.waitSeconds;
        return result;
    case ServerSignIn::Outcome::NoCode: result.outcome = Outcome::NoCode; return result;
    case ServerSignIn::Outcome::Unknown: result.outcome = Outcome::Unknown; return result;
    case ServerSignIn::Outcome::Unreachable: break;
    }

    // Without the server: only within the window of the pupil's last
    // sign-in here, by the code they signed in with then.
    result.error = answer.error;
    query.prepare(QStringLiteral("SELECT code_check, sealed_key FROM sign_ins WHERE pupil = ? AND window_to_ms > ?"));
    query.addBindValue(pupil);
    query.addBindValue(now);
    if (!query.exec())
        return failed(query.lastError().text());
    if (!query.next()) {
        result.outcome = Outcome::Unreachable;
        return result;
    }
    const QString check = query.value(0).toString();
    const QString keyKept = query.value(1).toString();
    query.prepare(QStringLiteral("SELECT wrong, locks, locked_until_ms FROM offline_tries WHERE pupil = ?"));
    query.addBindValue(pupil);
    if (!query.exec())
        return failed(query.lastError().text());
    const bool tried = query.next();
    const int wrong = tried ? query.value(0).toInt() : 0;
    const int locks = tried ? query.value(1).toInt() : 0;
    const qint64 lockedUntil = tried ? query.value(2).toLongLong() : 0;
    query.finish();
    if (lockedUntil > now) {
        result.outcome = Outcome::Locked;
        result.waitSeconds = secondsUntil(lockedUntil, now);
        return result;
    }
    if (codeMatches(code, check)) {
        // The key of the pupil's records, held again while they are signed in.
        const QByteArray key = keyFromCode(code, keyKept).value_or(QByteArray());
        const bool held = inOneTransaction([&] {
            query.prepare(QStringLiteral("DELETE FROM offline_tries WHERE pupil = ?"));
            query.addBindValue(pupil);
            if (!query.exec())
                return false;
            query.prepare(QStringLiteral("UPDATE sign_ins SET copy_key = ? WHERE pupil = ?"));
            query.addBindValue(key.isEmpty() ? QVariant() : QVariant(QString::fromLatin1(key.toHex())));
            query.addBindValue(pupil);
            return query.exec();
        });
        if (!held)
            return result;
        result.offline = true;
        return kept(key);
    }
    const bool locking = wrong + 1 >= kWrongCodesBeforeLock;
    const bool counted = inOneTransaction([&] {
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO offline_tries (pupil, wrong, locks, locked_until_ms)"
                                     " VALUES (?, ?, ?, ?)"));
        query.addBindValue(pupil);
        query.addBindValue(locking ? 0 : wrong + 1);
        query.addBindValue(locking ? locks + 1 : locks);
        query.addBindValue(locking ? now + lockMs(locks) : 0);
        return query.exec();
    });
    if (!counted)
        return result;
    result.outcome = locking ? Outcome::Locked : Outcome::Wrong;
    result.waitSeconds = locking ? secondsUntil(now + lockMs(locks), now) : 0;
    return result;
}

QString ClassComputerStore::sessionSecret(const QString& pupil)
{
    QSqlQuery live(database());
    live.prepare(QStringLiteral("SELECT secret FROM sign_ins WHERE secret IS NOT NULL AND signed_out = 0"
                                " AND (pupil = ? OR ? = '')"));
    live.addBindValue(pupil);
    live.addBindValue(pupil);
    return live.exec() && live.next() ? live.value(0).toString() : QString();
}

bool ClassComputerStore::sealCopy(const QString& pupil, QString& error)
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT copy_key FROM sign_ins WHERE pupil = ?"));
    query.addBindValue(pupil);
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    // A pupil who never signed in here (on a teacher's own computer) keeps
    // their copy as it is.
    if (!query.next())
        return true;
    const QByteArray key = QByteArray::fromHex(query.value(0).toString().toLatin1());
    query.finish();
    // Without its key the copy cannot be sealed: it goes, and is read again
    // from the server at the pupil's next sign-in.
    bool done = key.isEmpty() ? forgetKeptCopy(db, pupil, error) : sealKeptCopy(db, pupil, key, error);
    if (done) {
        // The server is told at the next contact; with no secret (a sign-in
        // without the server) there is nothing to tell.
        query.prepare(QStringLiteral("UPDATE sign_ins SET copy_key = NULL, signed_out = secret IS NOT NULL"
                                     " WHERE pupil = ?"));
        query.addBindValue(pupil);
        done = query.exec();
    }
    if (!done && error.isEmpty())
        error = query.lastError().text();
    return done;
}

void ClassComputerStore::signOut(const QString& pupil)
{
    QString error;
    if (!beginBatch(error))
        return;
    const bool sealed = sealCopy(pupil, error);
    QString ended;
    if (!endBatch(sealed, ended) || !sealed) {
        // The copy stays as it is, sealed when this computer's records
        // open next; the pupil is signed out all the same.
        QSqlQuery query(database());
        query.prepare(QStringLiteral("UPDATE sign_ins SET signed_out = secret IS NOT NULL WHERE pupil = ?"));
        query.addBindValue(pupil);
        if (!query.exec())
            return;
    }
    sender_->wakeToCopy();
}

bool ClassComputerStore::sealLeftCopies(QString& error)
{
    // A program that ended with a pupil signed in left their copy open:
    // nobody is signed in when the records open.
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT pupil FROM sign_ins WHERE copy_key IS NOT NULL"))) {
        error = query.lastError().text();
        return false;
    }
    QStringList left;
    while (query.next())
        left.append(query.value(0).toString());
    query.finish();
    if (!beginBatch(error))
        return false;
    bool sealed = true;
    for (const QString& pupil : left)
        sealed = sealed && sealCopy(pupil, error);
    sealed = sealed && query.exec(QStringLiteral("UPDATE sign_ins SET signed_out = 1 WHERE secret IS NOT NULL"));
    if (!sealed && error.isEmpty())
        error = query.lastError().text();
    QString ended;
    if (!endBatch(sealed, ended)) {
        if (sealed)
            error = ended;
        return false;
    }
    return sealed;
}

}  // namespace records

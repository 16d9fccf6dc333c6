// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's sign-in on a school's server, as a computer asks for it, and a
// connection bound to a sign-in.
#include "stores/ServerStore.h"
#include "stores/SqlSupport.h"

#include <QSqlError>
#include <QSqlQuery>

namespace records {

// Asks the server's SQL functions about sign-ins and turns their answers into values for the
// program. signInAt opens a store of its own and destroys it on return, so the sign-in lives on
// only as the secret and token it hands back. Another connection passes either one to bind, and
// endSignIn then acts on whatever that connection is bound to.
ServerSignIn ServerStore::signInAt(const ServerAddress& address, const QString& pupil, const QString& code,
                                   const std::function<void(const QSqlDatabase&)>& connected)
{
    ServerSignIn answer;
    // Opening also chooses the class in which the pupil's name is looked up. On failure the
    // outcome keeps its default, Unreachable.
    const std::unique_ptr<ServerStore> store = open(address, answer.error, connected);
    if (!store)
        return answer;
    if (store->isTeacherRole()) {
        answer.outcome = ServerSignIn::Outcome::NotNeeded;
        return answer;
    }
    QSqlQuery query(store->database());
    query.prepare(QStringLiteral("SELECT outcome, wait_seconds, session_secret, offline_token, window_from_ms,"
                                 " window_to_ms FROM public.zembrisk_sign_in(?, ?)"));
    query.addBindValue(pupil);
    query.addBindValue(code);
    if (!query.exec() || !query.next()) {
        answer.error = query.lastError().text();
        return answer;
    }
    const QString outcome = query.value(0).toString();
    const struct {
        const char* said;
        ServerSignIn::Outcome meant;
    } outcomes[] = {{"signed in", ServerSignIn::Outcome::SignedIn},
                    {"wrong", ServerSignIn::Outcome::Wrong},
                    {"locked", ServerSignIn::Outcome::Locked},
                    {"no code", ServerSignIn::Outcome::NoCode},
                    {"unknown", ServerSignIn::Outcome::Unknown}};
    // A text not in the table leaves the outcome Unreachable, and the text itself then becomes the
    // error.
    for (const auto& [said, meant] : outcomes) {
        if (outcome == QLatin1String(said))
            answer.outcome = meant;
    }
    // Columns the server left null read as 0 or empty. A lock with 90500 ms to run arrives as 91
    // seconds, rounded up.
    answer.waitSeconds = query.value(1).toInt();
    answer.secret = query.value(2).toString();
    answer.token = query.value(3).toString();
    answer.fromMs = query.value(4).toLongLong();
    answer.toMs = query.value(5).toLongLong();
    if (answer.outcome == ServerSignIn::Outcome::Unreachable)
        answer.error = outcome;
    // The connection is bound by the new session: the key the pupil's
    // records are kept under on this computer comes with it.
    if (answer.outcome == ServerSignIn::Outcome::SignedIn) {
        // This must run on the same connection, as the server gives the key only to one bound by a
        // session secret.
        if (!query.exec(QStringLiteral("SELECT public.zembrisk_copy_key()")) || !query.next()) {
            answer.outcome = ServerSignIn::Outcome::Unreachable;
            answer.error = query.lastError().text();
            return answer;
        }
        answer.copyKey = query.value(0).toString();
    }
    return answer;
}

std::optional<QString> ServerStore::bind(const QString& secret, QString& error)
{
    QSqlQuery query(database());
    // The server drops this connection's earlier binding before it checks the secret, so a refusal
    // leaves it unbound.
    query.prepare(QStringLiteral("SELECT public.zembrisk_bind(?)"));
    query.addBindValue(secret);
    if (!query.exec() || !query.next()) {
        lastFailure_ = query.lastError();
        error = lastFailure_.text();
        return std::nullopt;
    }
    return query.value(0).toString();
}

bool ServerStore::endSignIn(QString& error)
{
    QSqlQuery query(database());
    // Bound by an offline token, the connection loses its binding but no sign-in is marked as
    // ended.
    if (query.exec(QStringLiteral("SELECT public.zembrisk_sign_out()")))
        return true;
    error = query.lastError().text();
    return false;
}

std::optional<QStringList> ServerStore::pupils(QString& error)
{
    // A plain read of the table would show a computer only the pupil it is bound to.
    return namesRead(QStringLiteral("SELECT * FROM public.zembrisk_class_pupils()"), error);
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
// Pupils' sign-in codes on a school's server, as the class's teacher gives
// them: the server makes each code from its own random source and keeps
// only its hash, so the teacher sees a code once, when it is made.
#include "core/PupilName.h"
#include "stores/ServerStore.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace records {

namespace {

// The reason the server gave, in the teacher's words where there are some.
QString whyRefused(const QSqlError& failure, const QString& pupil)
{
    const QString code = failure.nativeErrorCode();
    if (code == QLatin1String("42501"))
        return QCoreApplication::translate("records", "Only a teacher of the class may do that.");
    if (code == QLatin1String("P0002"))
        return QCoreApplication::translate("records", "The class has no pupil called %1.").arg(pupil);
    if (code == QLatin1String("42883"))
        return QCoreApplication::translate("records",
                                           "The class server's records are older than this program: the school's"
                                           " administrator brings them up to date (--set-up-school).");
    return failure.text();
}

// A code made for the pupil by the server, or nothing with the reason.
std::optional<QString> codeFor(QSqlQuery& query, const QString& pupil, QString& error)
{
    query.prepare(QStringLiteral("SELECT public.zembrisk_new_code(?)"));
    query.addBindValue(pupil);
    if (!query.exec() || !query.next()) {
        error = whyRefused(query.lastError(), pupil);
        return std::nullopt;
    }
    return query.value(0).toString();
}

}  // namespace

std::optional<std::vector<Store::SignInState>> ServerStore::signInStates(QString& error)
{
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral(
            "SELECT pupil, has_code, locked_until_ms, sign_ins FROM public.zembrisk_sign_in_states()"))) {
        error = whyRefused(query.lastError(), QString());
        return std::nullopt;
    }
    std::vector<SignInState> states;
    while (query.next())
        states.push_back(
            {query.value(0).toString(), query.value(1).toBool(), query.value(2).toLongLong(), query.value(3).toInt()});
    return states;
}

std::optional<QString> ServerStore::addPupilWithCode(const QString& given, QString& error)
{
    const QString pupil = normalPupilName(given);
    if (const QString problem = whyNameIsRefused(pupil); !problem.isEmpty()) {
        error = QCoreApplication::translate("records", "The pupil %1 could not be added (%2).").arg(given, problem);
        return std::nullopt;
    }
    QSqlDatabase db = database();
    // Made before the transaction, so that it goes after the rollback.
    QSqlQuery query(db);
    WriteTransaction transaction(db);
    if (!transaction.begun()) {
        error = transaction.beginError().text();
        return std::nullopt;
    }
    QString ignored;
    if (hasPupil(pupil, ignored)) {
        error = QCoreApplication::translate("records", "The class has a pupil called %1 already.").arg(pupil);
        return std::nullopt;
    }
    if (!addPupil(pupil, error)) {
        if (lastFailure().nativeErrorCode() == QLatin1String("42501"))
            error = whyRefused(lastFailure(), pupil);
        return std::nullopt;
    }
    std::optional<QString> code = codeFor(query, pupil, error);
    if (code && !transaction.commit()) {
        error = transaction.commitError().text();
        return std::nullopt;
    }
    return code;
}

std::optional<QString> ServerStore::newCode(const QString& pupil, QString& error)
{
    QSqlQuery query(database());
    return codeFor(query, pupil, error);
}

bool ServerStore::unlockPupil(const QString& pupil, QString& error)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT public.zembrisk_unlock_pupil(?)"));
    query.addBindValue(pupil);
    if (!query.exec()) {
        error = whyRefused(query.lastError(), pupil);
        return false;
    }
    return true;
}

std::optional<int> ServerStore::endSignIns(const QString& pupil, QString& error)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT public.zembrisk_end_sign_ins(?)"));
    query.addBindValue(pupil);
    if (!query.exec() || !query.next()) {
        error = whyRefused(query.lastError(), pupil);
        return std::nullopt;
    }
    return query.value(0).toInt();
}

}  // namespace records

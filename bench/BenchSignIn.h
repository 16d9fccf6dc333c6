// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenchSql.h"
#include "stores/ClassComputerStore.h"
#include "stores/ServerStore.h"

#include <QDateTime>

namespace bench {

// The code every pupil of a benchmark signs in with.
inline const QString kBenchCode = QStringLiteral("246810");

// Gives the pupils the statement's condition on `u` chooses the benchmark's
// code, by SQL as the server's superuser (as the teacher's --add-pupil
// would, a code at a time).
inline bool giveCodes(QSqlDatabase database, const QString& pupils)
{
    return runSql(database,
                  QStringLiteral("INSERT INTO pupil_codes (pupil_id, hash) SELECT u.id,"
                                 " crypt('%1', gen_salt('bf', 8)) FROM pupils u WHERE %2"
                                 " ON CONFLICT (pupil_id) DO NOTHING")
                      .arg(kBenchCode, pupils));
}

// Signs the pupil in on the server at `server` and keeps the sign-in in the
// computer's queue file, as the sign-in dialog does; false with the reason.
inline bool signIn(records::ClassComputerStore& computer, const records::ServerAddress& server, const QString& pupil,
                   QString& error)
{
    const records::ServerSignIn answer = records::ServerStore::signInAt(server, pupil, kBenchCode);
    const records::SignInResult result = computer.settleSignIn(pupil, kBenchCode, answer);
    if (result.outcome == records::SignInResult::Outcome::SignedIn)
        return true;
    error = QStringLiteral("%1 could not sign in (%2): %3 %4")
                .arg(pupil)
                .arg(static_cast<int>(result.outcome))
                .arg(result.error, answer.error);
    return false;
}

}  // namespace bench

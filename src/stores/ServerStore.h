// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/SqlStore.h"

namespace records {

// A connection to the records on a class server: the teacher's view reads
// and sets work through it, and a computer's sender writes what it sends.
class ServerStore final : public SqlStore {
public:
    // `setUp`: make or migrate the schema there (the teacher); otherwise a
    // server not at this version is refused. `connected` is called as soon
    // as the connection is made, before the first query (the class sender
    // watches its socket from then on).
    static std::unique_ptr<ServerStore> open(const ServerAddress& address, bool setUp, QString& error,
                                             const std::function<void(const QSqlDatabase&)>& connected = {});

    using SqlStore::beginBatch;
    using SqlStore::endBatch;
    using SqlStore::lockPupils;
    using SqlStore::markEntry;
    using SqlStore::takeBackEntry;
    // The database's error behind the last write that failed (see
    // refusedForContent); a refusal of the program's own carries the code
    // of a failed check.
    QSqlError lastFailure() const { return lastFailure_; }
    void forgetFailure() { lastFailure_ = QSqlError(); }

    // Keeps what a computer said the pupil is doing (timed by the server's clock).
    bool addActivity(const QString& pupil, const Activity& activity, QString& error);
    // Whether the role connected is the teacher's (the records tables'
    // owner, or a member of the role that owns them).
    bool isTeacherRole();

private:
    using SqlStore::SqlStore;
};

}  // namespace records

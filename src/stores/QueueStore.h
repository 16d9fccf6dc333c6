// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/SqlStore.h"

namespace records {

class ServerStore;

// The class sender's own connection to a class computer's queue file: it
// reads what waits there and copies in what other computers sent.
class QueueStore final : public SqlStore {
public:
    // Another connection to the queue file of a class store that is open:
    // the file was checked by that store, and is not read through again.
    static std::unique_ptr<QueueStore> open(const QString& file, QString& error);

    // Copies into this queue file the rows the server has of the pupils
    // this computer keeps (those chosen here) since the last copy, from
    // every computer the first time, then from the others: their problems
    // with digits, lesson marks and assignments. Nothing copied is sent
    // back. At most 50 problems a call: `more` says whether others wait.
    // First it drops the copy of each pupil not chosen here for
    // `keepDays`, and of each pupil the teacher took out of the class
    // (whose waiting entries are set aside); what waits to be sent stays.
    // False with the reason when the server cannot be read.
    bool copyKeptPupilsRows(ServerStore& server, int keepDays, bool& more, QString& error);

    // Forgets what this computer keeps of the pupil: every row but the
    // problems still waiting to be sent (or set aside), and the mark that
    // keeps the copy up to date.
    bool dropPupilCopy(const QString& pupil, QString& error);

private:
    using SqlStore::SqlStore;
};

}  // namespace records

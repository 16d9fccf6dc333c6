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

    // Copies into this queue file the rows other computers sent to `server`
    // since the last copy: their pupils, problems with digits, lesson marks
    // and assignments. Nothing copied is sent back. At most 50 problems a
    // call: `more` says whether others wait. False with the reason when the
    // server cannot be read.
    bool copyOthersRows(ServerStore& server, bool& more, QString& error);

private:
    using SqlStore::SqlStore;
};

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/SqlStore.h"

class QLockFile;

namespace records {

// The records in an SQLite file on this computer (a pupil's records, or a
// class's computer's queue), written by one tutor at a time.
class FileStore : public SqlStore {
public:
    // See Module::open.
    static std::unique_ptr<FileStore> open(const QString& file, QString& error);
    ~FileStore() override;

    bool claim(QString& error) override;

protected:
    FileStore(QString file, QString connection);
    // Runs `open`, which opens `file` into a store of its own; when that
    // fails (false, the store gone), removes what the attempt made.
    static bool leftAsItWasUnless(const QString& file, const std::function<bool()>& open);
    // Touches the lock now and then while writing: a lock another computer
    // has not touched for a day is taken over.
    void written() override;

private:
    // The lock beside the file that says which program writes it, and when
    // this program last touched it.
    std::unique_ptr<QLockFile> claim_;
    qint64 touchedMs_ = 0;
};

}  // namespace records

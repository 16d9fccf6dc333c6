// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/FileStore.h"

namespace records {

class ClassSender;

// The records of a class server as a computer of the class keeps them: in
// its queue file, which holds every problem written here and queues each
// for the server, where a thread of its own sends it. Works without the
// server; keeps a copy of the records of each pupil chosen here, read from
// the server, until the pupil has not been chosen here for a while.
class ClassComputerStore final : public FileStore {
public:
    static std::unique_ptr<ClassComputerStore> open(const ServerAddress& address, const QString& queueFile,
                                                    QString& error);
    ~ClassComputerStore() override;

    QString classServer() const override { return address_.text; }
    // A pupil added or chosen here is one whose records this computer
    // keeps: they are read from the server at once.
    std::optional<QString> addPupil(const QString& name, QString& error) override;
    // The server keeps the names its records were sent under.
    bool renamePupil(const QString& from, const QString& to, QString& error) override;
    // From the server, which has every computer's records.
    bool exportCsv(const QString& pupil, const QString& file, QString& error) override;
    bool exportProblemsCsv(const QString& pupil, const QString& file, QString& error) override;
    bool exportPupilRecords(const QString& pupil, const QString& folder, QString& error) override;
    void setTroubleHandler(std::function<void(const QString&)> handler) override;
    void setRoleHandler(std::function<void(bool teacher)> handler) override;
    int setAsideCount(const QString& pupil) override;
    void noteActivity(const QString& pupil, const Activity& activity) override;

protected:
    bool queuesWrites() const override { return true; }
    void written() override;

private:
    ClassComputerStore(QString file, QString connection, ServerAddress address);
    // Runs `read` against the server, on this thread (windows do this on a
    // thread of their own, through serverOpener).
    bool readOnServer(const std::function<bool(SqlStore& server, QString& error)>& read, QString& error);

    ServerAddress address_;
    // The handlers of troubles with the server and of the role found there,
    // shared with what the sending thread posts to the user interface's
    // thread, which may arrive late.
    std::shared_ptr<std::function<void(const QString&)>> troubleHandler_;
    std::shared_ptr<std::function<void(bool)>> roleHandler_;
    std::unique_ptr<ClassSender> sender_;
};

}  // namespace records

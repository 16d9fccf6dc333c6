// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/FileStore.h"
#include "stores/ServerStore.h"

namespace records {

class ClassSender;

// What a pupil's sign-in on a school's computer came to.
struct SignInResult {
    enum class Outcome {
        SignedIn,
        Wrong,
        Locked,  // after wrong codes, for waitSeconds more
        NoCode,  // the teacher has given the pupil no code yet
        Unknown,  // the class has no such pupil
        Unreachable,  // the server is out of reach, and the pupil has no sign-in here to go on from
        Failed,  // this computer could not keep it (error says why)
    };
    Outcome outcome = Outcome::Failed;
    int waitSeconds = 0;
    QString pupil;  // as the records spell the name, once signed in
    bool offline = false;  // signed in by what this computer kept
    QString error;
};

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
    const ServerAddress& address() const { return address_; }

    // Pupils sign in here with their code: the server checks it
    // (ServerStore::signInAt, asked away from the interface), and what it
    // answered is kept here by settleSignIn. With the server out of reach
    // the pupil signs in by what this computer kept of their last sign-in,
    // within its window, the wrong codes counted here with the server's
    // limits. While a pupil is signed out, their copy here is sealed with
    // the key the server handed out at their sign-in.
    bool signsIn() const override { return true; }
    SignInResult settleSignIn(const QString& pupil, const QString& code, const ServerSignIn& answer);
    void signOut(const QString& pupil) override;
    // The session secret of the pupil signed in here (any pupil's for an
    // empty name), which a connection presents to read their records;
    // empty when none is.
    QString sessionSecret(const QString& pupil);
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
    // The pupil signed in here for `pupil` (any for an empty name) is the
    // one the server shows.
    bool readOnServer(const QString& pupil, const std::function<bool(SqlStore& server, QString& error)>& read,
                      QString& error);
    // Seals the copy of a pupil signed in here with the key of their
    // sign-in, and holds the key no more; in the caller's transaction.
    bool sealCopy(const QString& pupil, QString& error);
    // Seals the copies left open by a program that ended with pupils
    // signed in, who are signed out now.
    bool sealLeftCopies(QString& error);

    ServerAddress address_;
    // The handlers of troubles with the server and of the role found there,
    // shared with what the sending thread posts to the user interface's
    // thread, which may arrive late.
    std::shared_ptr<std::function<void(const QString&)>> troubleHandler_;
    std::shared_ptr<std::function<void(bool)>> roleHandler_;
    std::unique_ptr<ClassSender> sender_;
};

}  // namespace records

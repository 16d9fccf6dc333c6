// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/SqlStore.h"

namespace records {

// A pupil's sign-in as the class server answers it.
struct ServerSignIn {
    enum class Outcome {
        SignedIn,  // the code is right: the secret, the token and the window
        NotNeeded,  // the role is a teacher's, whose rights the server decides without a code
        Wrong,
        Locked,  // after wrong codes, for waitSeconds more
        NoCode,  // the teacher has not given the pupil a code yet
        Unknown,  // the class has no such pupil
        Unreachable,  // the server could not be asked (error says why)
    };
    Outcome outcome = Outcome::Unreachable;
    int waitSeconds = 0;
    QString secret;
    QString token;
    qint64 fromMs = 0;
    qint64 toMs = 0;
    QString copyKey;  // what the pupil's records are kept under here, in hex
    QString error;
};

// A connection to the records on a class server: the teacher's view reads
// and sets work through it, and a computer's sender writes what it sends.
class ServerStore final : public SqlStore {
public:
    // Works with the address's class (see ServerAddress::className); a
    // server whose records are not at this version is refused. `connected`
    // is called as soon as the connection is made, before the first query
    // (the class sender watches its socket from then on).
    // `refusedClass` is told whether the server refused the class named (a
    // school without it, or another teacher's).
    static std::unique_ptr<ServerStore> open(const ServerAddress& address, QString& error,
                                             const std::function<void(const QSqlDatabase&)>& connected = {},
                                             bool* refusedClass = nullptr);

    // Makes a school's records at `address` or brings them up to date, a
    // database of one class among them, as the school's administrator (a
    // role that may act as zembrisk_owner, never a teacher); grants the
    // teachers and the computers what they need. What was done, or nothing
    // with the reason.
    static std::optional<QString> setUpSchool(const ServerAddress& address, QString& error);

    // The classes the role at `address` may work with (a computer: the
    // school's; a teacher: their own), by name; nothing with the reason.
    // `connected` as for open().
    static std::optional<QStringList> classesAt(const ServerAddress& address, QString& error,
                                                const std::function<void(const QSqlDatabase&)>& connected = {});
    // Whether the school deleted the class the address names (and has made
    // none of that name since), read without working with it; when it has,
    // `setAside` sets the computer's entries for it aside and returns how
    // many it keeps so, which the server is told. Nothing with the reason
    // when the server cannot tell.
    static std::optional<bool> classGoneAt(const ServerAddress& address, QString& error,
                                           const std::function<int()>& setAside);

    // Signs the pupil of the address's class in with their code, on a
    // connection of its own (any thread may ask).
    static ServerSignIn signInAt(const ServerAddress& address, const QString& pupil, const QString& code,
                                 const std::function<void(const QSqlDatabase&)>& connected = {});
    // Binds this connection to the sign-in whose session secret or offline
    // token is given: "session" (the pupil's records may be read and their
    // work added), "token" (their work of the sign-in's window added), or
    // why not ("revoked", "ended", "unknown"); nothing with the reason when
    // the server could not be asked.
    std::optional<QString> bind(const QString& secret, QString& error);
    // Ends the sign-in this connection is bound to by its secret.
    bool endSignIn(QString& error);
    // The names of the class's pupils, as the server lists them for its
    // computers (which read nothing else of theirs).
    std::optional<QStringList> pupils(QString& error) override;

    // Tells the server how many of this computer's entries for the class
    // are set aside, for the class window; false with the reason.
    bool reportSetAside(int entries, QString& error);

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
    // Whether the role connected is a teacher's (a member of
    // zembrisk_teachers).
    bool isTeacherRole();

    // The school year, as the class's teacher does it (the server's
    // policies and functions decide who may).
    std::optional<Holding> holding(const QString& pupil, QString& error) override;
    bool deletePupil(const QString& pupil, QString& error) override;
    bool movePupil(const QString& pupil, const QString& toClass, QString& error) override;
    bool deleteClass(QString& error) override;
    std::optional<QStringList> teachers(QString& error) override;
    bool addTeacher(const QString& teacher, QString& error) override;
    bool removeTeacher(const QString& teacher, QString& error) override;
    bool handClass(const QString& teacher, QString& error) override;
    std::optional<int> setAsideOnComputers(QString& error) override;

    // Pupils' codes, as the class's teacher gives them.
    std::optional<std::vector<SignInState>> signInStates(QString& error) override;
    std::optional<QString> addPupilWithCode(const QString& pupil, QString& error) override;
    std::optional<QString> newCode(const QString& pupil, QString& error) override;
    bool unlockPupil(const QString& pupil, QString& error) override;
    std::optional<int> endSignIns(const QString& pupil, QString& error) override;

private:
    using SqlStore::SqlStore;

    // The class the address named ("" for the school's only class).
    QString className_;
};

}  // namespace records

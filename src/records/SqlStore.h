// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/RecordsModule.h"
#include "records/ServerAddress.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QLockFile;

namespace records {

class ConnectionWatch;

// Opens records on a thread of its own, telling `watch` of a server's
// connection as soon as it is made, so that another thread can cut it
// short; nothing, with the reason in `error`, when they cannot be opened.
using StoreOpener = std::function<std::unique_ptr<Store>(QString& error, ConnectionWatch& watch)>;
// The records on the class server at `address`, quick to give up on a
// server that does not answer; `teacher` as in SqlStore::openServer's setUp.
StoreOpener serverOpener(const ServerAddress& address, bool teacher);

// The lesson mark a class queue's entry of `kind` carries ("lesson" for a
// lesson done); nothing for an entry that is not a lesson's.
std::optional<practice::LessonMark> outboxLessonMark(const QString& kind);

// The records database in an SQLite file, through Qt SQL. The schema carries
// its version in SQLite's user_version and is brought up to date, in one
// transaction, when the file is opened.
class SqlStore : public Store {
public:
    // See Module::open.
    static std::unique_ptr<SqlStore> open(const QString& file, QString& error);
    // The records on a class server. `setUp`: make or migrate the schema
    // there (the teacher); otherwise a server not at this version is refused.
    // `connected` is called as soon as the connection is made, before the
    // first query (the class sender watches its socket from then on).
    static std::unique_ptr<SqlStore> openServer(const ServerAddress& address, bool setUp, QString& error,
                                                const std::function<void(const QSqlDatabase&)>& connected = {});
    // The records of a class server as a computer keeps them: in the SQLite
    // file `queueFile`, which holds every problem written here and queues
    // each for the server, where a thread sends it. Works without the server.
    static std::unique_ptr<SqlStore> openClass(const ServerAddress& address, const QString& queueFile, QString& error);
    void setTroubleHandler(std::function<void(const QString&)> handler) override;
    void setRoleHandler(std::function<void(bool teacher)> handler) override;
    int setAsideCount(const QString& pupil) override;
    void noteActivity(const QString& pupil, const Activity& activity) override;
    std::optional<std::vector<practice::Assignment>> assignments(QString& error) override;
    bool addAssignment(practice::Assignment& assignment, QString& error) override;
    bool markAssignmentTried(const QString& pupil, std::int64_t assignment, const practice::Assignment::Try& tried,
                             std::int64_t whenMs, QString& error) override;
    bool markAssignmentDone(const QString& pupil, std::int64_t assignment, std::int64_t whenMs,
                            QString& error) override;
    std::optional<std::vector<std::pair<QString, PupilNow>>> classNow(QString& error) override;
    std::optional<QString> className(QString& error) override;
    bool setClassName(const QString& name, QString& error) override;
    // On a server: keeps what a computer said the pupil is doing (timed by
    // the server's clock).
    bool addActivity(const QString& pupil, const Activity& activity, QString& error);
    // Another connection to the queue file of a class store that is open,
    // for the thread that sends it: the file was checked by that store, and
    // is not read through again.
    static std::unique_ptr<SqlStore> openQueue(const QString& file, QString& error);

    // Makes the writes until endBatch() one transaction (the sender's way to
    // send many entries at once); endBatch() commits it when `commit`, or
    // rolls it back. False with the reason when it cannot begin or commit.
    bool beginBatch(QString& error);
    bool endBatch(bool commit, QString& error);
    // Within a transaction: waits until no other one writes the records of
    // these pupils. A batch that writes for several takes them all first.
    bool lockPupils(QStringList pupils, QString& error);
    // Within a batch: marks where the next entry begins, and takes back
    // what was written since the mark (the entry the server refused),
    // leaving the rest of the batch as it was.
    bool markEntry(QString& error);
    bool takeBackEntry(QString& error);
    // The database's error behind the last write that failed (see
    // refusedForContent); a refusal of the program's own carries the code
    // of a failed check.
    QSqlError lastFailure() const { return lastFailure_; }
    void forgetFailure() { lastFailure_ = QSqlError(); }

    // A problem as written, by its uid; nothing when it is not there (and
    // `error` empty) or cannot be read (the reason in `error`).
    std::optional<ProblemRecord> problemRecord(const QString& uid, QString& error);

    // On a server: whether the role connected is the teacher's (the records
    // tables' owner, or a member of the role that owns them).
    bool isTeacherRole();
    // Copies into this store (a class's queue file, opened with openQueue)
    // the rows other computers sent to `server` since the last copy: their
    // pupils, problems with digits, lesson marks and assignments. Nothing
    // copied is sent back. At most 50 problems a call: `more` says whether
    // others wait. False with the reason when the server cannot be read.
    bool copyOthersRows(SqlStore& server, bool& more, QString& error);
    ~SqlStore() override;
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    QString file() const override { return file_; }
    QString classServer() const override { return serverAddress_ ? serverAddress_->text : QString(); }
    std::optional<QStringList> pupils(QString& error) override;
    std::optional<QString> addPupil(const QString& name, QString& error) override;
    bool renamePupil(const QString& from, const QString& to, QString& error) override;
    bool hasPupil(const QString& name, QString& error) override;
    bool writeProblem(const QString& pupil, const ProblemRecord& problem, QString& error) override;
    bool markLesson(const QString& pupil, int lesson, practice::LessonMark mark, std::int64_t whenMs,
                    QString& error) override;
    bool markLessonDone(const QString& pupil, int lesson, std::int64_t whenMs, QString& error)
    {
        return markLesson(pupil, lesson, practice::LessonMark::Done, whenMs, error);
    }
    std::optional<practice::LessonState> lessonState(const QString& pupil, QString& error) override;
    bool exportCsv(const QString& pupil, const QString& file, QString& error) override;

    bool exportClassCsv(const QString& file, QString& error) override;
    bool exportProblemsCsv(const QString& pupil, const QString& file, QString& error) override;
    bool claim(QString& error) override;
    bool refusesExportTo(const QString& file, QString& error) const override { return refuseExportTarget(file, error); }

    std::optional<Mastery> mastery(const QString& pupil, QString& error) override;
    std::optional<practice::StepFigures> stepFigures(const QString& pupil, QString& error) override;
    std::optional<std::vector<std::pair<QString, Share>>> shareByDay(const QString& pupil, QString& error) override;
    std::optional<std::vector<std::pair<int, Share>>> shareByLesson(const QString& pupil, QString& error) override;
    std::optional<std::vector<std::pair<QString, int>>> slipsMostOften(const QString& pupil, int limit,
                                                                       QString& error) override;
    std::optional<std::pair<int, int>> problemsAndSolved(const QString& pupil, QString& error) override;
    std::optional<double> timeSpent(const QString& pupil, QString& error) override;
    std::optional<std::vector<PupilSummary>> classSummary(QString& error) override;

    QSqlDatabase database() const { return QSqlDatabase::database(connection_, false); }

private:
    SqlStore(QString file, QString connection);
    // Opens (or makes) a records file, looked at read-only first when
    // `inspect`; see open().
    static std::unique_ptr<SqlStore> openFile(const QString& file, QString& error, bool inspect = true);
    // Writes in one transaction (or as part of the batch under way): `write`
    // runs its statements, and on a class's computer `queue` queues them for
    // the server. On failure `error` is `failure` with the file and the
    // reason (%1, %2).
    bool writeQueued(const std::function<bool(QSqlQuery&)>& write,
                     const std::function<bool(QSqlDatabase&, QString&)>& queue, const QString& failure, QString& error);
    // The share of first digits right of the pupil, by day or by lesson.
    enum class ShareGrouping { ByDay, ByLesson };
    std::optional<std::vector<std::pair<QVariant, Share>>> firstTryShares(const QString& pupil, ShareGrouping grouping,
                                                                          QString& error);
    // Why the records cannot be read, for a report that failed.
    QString cannotRead(const QSqlError& sqlError) const;
    // Whether an export must not be written to `file` (then says so in
    // `error`): this store's own file or one SQLite keeps beside it (a
    // class's queue file too), or anything but a regular file. Checked
    // before the records are read.
    bool refuseExportTarget(const QString& file, QString& error) const;
    // The digits of the pupil, or of every pupil with their computers (empty pupil), as CSV.
    bool writeDigitsCsv(const QString& pupil, const QString& file, QString& error);
    // The problems of the pupil, or of every pupil (empty pupil), as CSV.
    bool writeProblemsCsv(const QString& pupil, const QString& file, QString& error);
    // A class's computer: `read` runs against the server, which has every
    // computer's records (windows do this on a thread of their own, through
    // serverOpener).
    bool readOnServer(const std::function<bool(SqlStore& server, QString& error)>& read, QString& error);
    // Touches the lock now and then while writing: a lock another computer
    // has not touched for a day is taken over.
    void keepClaim();
    // Runs one statement; false with the reason.
    bool execute(const QString& statement, QString& error);
    // The pupil as the records spell the name: the same name, or a name of
    // the same key (pupilNameKey); the name itself when there is none.
    QString spelling(const QString& pupil);
    // The same, nothing when there is no such pupil or the records cannot
    // be read (then the reason in `error`).
    std::optional<QString> spellingOf(const QString& pupil, QString& error);
    // Whether the pupil is in the records (if not, `error` says so).
    bool knowsPupil(const QString& pupil, QString& error);

    QString file_;
    QString connection_;
    // Problems and lessons written are also queued for a class server.
    bool outbox_ = false;
    std::optional<ServerAddress> serverAddress_;
    // The handler of troubles with the server, shared with what the sending
    // thread posts to the user interface's thread, which may arrive late.
    std::shared_ptr<std::function<void(const QString&)>> troubleHandler_;
    std::shared_ptr<std::function<void(bool)>> roleHandler_;
    std::unique_ptr<class ClassSender> sender_;
    std::unique_ptr<class WriteTransaction> batch_;
    QSqlError lastFailure_;
    // Names asked for, and how the records spell them.
    std::map<QString, QString> spellings_;
    // The lock beside the file that says which program writes it, and when
    // this program last touched it.
    std::unique_ptr<QLockFile> claim_;
    qint64 touchedMs_ = 0;
};

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RecordsModule.h"
#include "core/ServerAddress.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace records {

class ConnectionWatch;

// Opens records on a thread of its own, telling `watch` of a server's
// connection as soon as it is made, so that another thread can cut it
// short; nothing, with the reason in `error`, when they cannot be opened.
using StoreOpener = std::function<std::unique_ptr<Store>(QString& error, ConnectionWatch& watch)>;
// The records on the class server at `address`, quick to give up on a
// server that does not answer.
StoreOpener serverOpener(const ServerAddress& address);

// The lesson mark a class queue's entry of `kind` carries ("lesson" for a
// lesson done); nothing for an entry that is not a lesson's.
std::optional<practice::LessonMark> outboxLessonMark(const QString& kind);

// The records on one database connection, through Qt SQL: what every kind
// of records store reads and writes the same way (an SQLite file or a
// PostgreSQL class server; the schema carries its version and is brought up
// to date, in one transaction, when the records are opened). Each role has
// a type of its own, below and beside: FileStore (a pupil's records file),
// ClassComputerStore (a class's computer: its queue file and sender),
// ServerStore (a connection to the class server) and QueueStore (the
// sender's connection to the queue file).
class SqlStore : public Store {
public:
    ~SqlStore() override;
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    QString file() const override { return file_; }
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
    bool exportPupilRecords(const QString& pupil, const QString& folder, QString& error) override;
    // Only a records file is claimed (FileStore); other records need no claim.
    bool claim(QString& error) override
    {
        (void)error;
        return true;
    }
    bool refusesExportTo(const QString& file, QString& error) const override { return refuseExportTarget(file, error); }
    std::optional<std::vector<practice::Assignment>> assignments(QString& error) override;
    bool addAssignment(practice::Assignment& assignment, QString& error) override;
    bool markAssignmentTried(const QString& pupil, std::int64_t assignment, const practice::Assignment::Try& tried,
                             std::int64_t whenMs, QString& error) override;
    bool markAssignmentDone(const QString& pupil, std::int64_t assignment, std::int64_t whenMs,
                            QString& error) override;
    std::optional<std::vector<std::pair<QString, PupilNow>>> classNow(QString& error) override;
    std::optional<QString> className(QString& error) override;
    bool setClassName(const QString& name, QString& error) override;
    std::optional<QStringList> classNames(QString& error) override;
    // A problem as written, by its uid; nothing when it is not there (and
    // `error` empty) or cannot be read (the reason in `error`).
    std::optional<ProblemRecord> problemRecord(const QString& uid, QString& error);

    std::optional<Mastery> mastery(const QString& pupil, QString& error) override;
    std::optional<practice::StepFigures> stepFigures(const QString& pupil, QString& error) override;
    practice::ClassParameters tracingParameters() override;
    bool tracingFitDue() override;
    bool fitTracingIfDue(QString& error) override;
    std::optional<std::vector<std::pair<QString, Share>>> shareByDay(const QString& pupil, QString& error) override;
    std::optional<std::vector<std::pair<int, Share>>> shareByLesson(const QString& pupil, QString& error) override;
    std::optional<std::vector<std::pair<QString, int>>> slipsMostOften(const QString& pupil, int limit,
                                                                       QString& error) override;
    std::optional<std::pair<int, int>> problemsAndSolved(const QString& pupil, QString& error) override;
    std::optional<double> timeSpent(const QString& pupil, QString& error) override;
    std::optional<std::vector<PupilSummary>> classSummary(QString& error) override;

    QSqlDatabase database() const { return QSqlDatabase::database(connection_, false); }

protected:
    // Why the records cannot be read, for a report that failed.
    QString cannotRead(const QSqlError& sqlError) const;
    // The first column of every row `statement` reads, as text; nothing,
    // with the reason, when it cannot be read.
    std::optional<QStringList> namesRead(const QString& statement, QString& error);
    // The records `file` (a server's address as shown) on the connection of
    // that name, which the store removes when it goes.
    SqlStore(QString file, QString connection);
    // A new connection's name, unique in the program.
    static QString newConnectionName(const char* kind);
    // Opens this store's file (or makes it, and its folder), looked at
    // read-only first when `inspect`; see FileStore::open.
    bool openFile(const QString& given, bool inspect, QString& error);
    // Opens the connection to the class server; see ServerStore::open.
    // `setUp`: the school's administrator, who sets up the records (see
    // ServerStore::setUpSchool), works with no class and is not held to
    // the records' version.
    bool openServer(const ServerAddress& address, bool setUp, QString& error,
                    const std::function<void(const QSqlDatabase&)>& connected);

    // Whether the writes are also queued for a class server (a class's computer).
    virtual bool queuesWrites() const { return false; }
    // Told after each write: a class's computer wakes its sender, a records
    // file touches its claim now and then.
    virtual void written() { }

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
    // The pupil as the records spell the name: the same name, or a name of
    // the same key (pupilNameKey); the name itself when there is none.
    QString spelling(const QString& pupil);

    // The database's error behind the last write that failed (see
    // refusedForContent); a refusal of the program's own carries the code
    // of a failed check.
    QSqlError lastFailure_;
    // Whether openServer failed because the server refused the class named.
    bool classRefused_ = false;

private:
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
    // Whether an export must not be written to `file` (then says so in
    // `error`): this store's own file or one SQLite keeps beside it (a
    // class's queue file too), or anything but a regular file. Checked
    // before the records are read.
    bool refuseExportTarget(const QString& file, QString& error) const;
    // The digits of the pupil, or of every pupil with their computers (empty pupil), as CSV.
    bool writeDigitsCsv(const QString& pupil, const QString& file, QString& error);
    // The problems of the pupil, or of every pupil (empty pupil), as CSV.
    bool writeProblemsCsv(const QString& pupil, const QString& file, QString& error);
    // Runs one statement; false with the reason.
    bool execute(const QString& statement, QString& error);
    // The same as spelling, nothing when there is no such pupil or the
    // records cannot be read (then the reason in `error`).
    std::optional<QString> spellingOf(const QString& pupil, QString& error);
    // Whether the pupil is in the records (if not, `error` says so).
    bool knowsPupil(const QString& pupil, QString& error);

    QString file_;
    QString connection_;
    std::unique_ptr<class WriteTransaction> batch_;
    // Names asked for, and how the records spell them.
    std::map<QString, QString> spellings_;
};

}  // namespace records

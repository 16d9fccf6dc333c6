// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ClassQueue.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace records {
namespace {

// Keeps an outbox in SQLite tables: entries wait there, oldest first, until they have been dealt
// with for the class server. prepareQueue comes first, since it creates or upgrades the tables
// that the rest use. The queueing functions each append one row through addQueued and open no
// transaction, so a caller can wrap one around them. firstQueued reads a batch without removing
// it, and removeQueued deletes up to a given seq, so entries survive a failed send. Functions
// taking `error` return failure and put the database's message there.
bool exec(QSqlQuery& query, const QString& statement, QString& error)
{
    if (query.exec(statement))
        return true;
    error = query.lastError().text();
    return false;
}

// The return value tells whether the question could be asked, and `has` holds the answer; on
// failure `has` is left unchanged.
bool hasTable(QSqlDatabase& database, const QString& table, bool& has, QString& error)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(table);
    if (!query.exec() || !query.next()) {
        error = query.lastError().text();
        return false;
    }
    has = query.value(0).toInt() > 0;
    return true;
}

// The queue's version: its own table; a queue made before it had one
// (version 1's table alone) is of version 1; none is 0.
int queueVersion(QSqlDatabase& database, QString& error)
{
    bool versioned = false;
    bool queued = false;
    // -1 marks a failed read, kept apart from 0 (no queue yet), so that prepareQueue stops instead
    // of creating tables.
    if (!hasTable(database, QStringLiteral("queue_version"), versioned, error)
        || !hasTable(database, QStringLiteral("outbox"), queued, error))
        return -1;
    if (!versioned)
        return queued ? 1 : 0;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT version FROM queue_version")) || !query.next()) {
        error = query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}

// Adds one entry to the outbox: `columns` with their `values`.
bool addQueued(QSqlDatabase& database, const char* columns, const QVariantList& values, QString& error)
{
    QStringList marks;
    // One mark for each value: three values give "?, ?, ?". The column names go into the statement
    // as text, so they must be fixed names from the code, as many as the values; columns not named
    // stay NULL, and SQLite assigns seq.
    marks.fill(QStringLiteral("?"), values.size());
    QSqlQuery query(database);
    query.prepare(QStringLiteral("INSERT INTO outbox (%1) VALUES (%2)")
                      .arg(QLatin1String(columns), marks.join(QStringLiteral(", "))));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    error = query.lastError().text();
    return false;
}

}  // namespace

// Brings the queue to kQueueVersion in one transaction, so a failed step leaves the old version
// whole. A queue of version 1 keeps its outbox, gains the `pulled` table and the three activity
// columns, and is then recorded as version 3; a new one goes through every step.
bool prepareQueue(QSqlDatabase& database, QString& error)
{
    const int version = queueVersion(database, error);
    if (version < 0)
        return false;
    // Refused before anything is written, so a newer queue stays as it is.
    if (version > kQueueVersion) {
        error = QCoreApplication::translate("records",
                                            "its queue for the class server was written by a newer version of this "
                                            "program (queue version %1; this version knows up to %2)")
                    .arg(version)
                    .arg(kQueueVersion);
        return false;
    }
    QSqlQuery query(database);
    if (!database.transaction()) {
        error = database.lastError().text();
        return false;
    }
    // Step i takes a queue of version i to version i + 1.
    bool done = true;
    // Each step runs only if those before it succeeded, and `error` keeps the message of the one
    // that failed. The outbox must exist before version 3 alters it.
    if (version < 1)
        done = exec(query,
                    QStringLiteral("CREATE TABLE outbox ("
                                   " seq INTEGER PRIMARY KEY,"
                                   " kind TEXT NOT NULL,"
                                   " uid TEXT,"
                                   " pupil TEXT NOT NULL,"
                                   " lesson INTEGER,"
                                   " done_ms INTEGER)"),
                    error);
    // Version 2: how far the rows of other computers have been read from
    // the server (the key of the last problem read).
    if (version < 2)
        done = done
            && exec(query,
                    QStringLiteral(
                        "CREATE TABLE IF NOT EXISTS pulled (what TEXT PRIMARY KEY, last_id INTEGER NOT NULL)"),
                    error);
    // Version 3: what the pupil is doing now (the problem, the digit).
    if (version < 3)
        done = done && exec(query, QStringLiteral("ALTER TABLE outbox ADD COLUMN multiplicand TEXT"), error)
            && exec(query, QStringLiteral("ALTER TABLE outbox ADD COLUMN multiplier INTEGER"), error)
            && exec(query, QStringLiteral("ALTER TABLE outbox ADD COLUMN position INTEGER"), error);
    static_assert(kQueueVersion == 3, "a new queue version needs its step here");
    // Deleting before inserting leaves a single row, which is what queueVersion reads. It is
    // rewritten even when no step was needed.
    done = done
        && exec(query, QStringLiteral("CREATE TABLE IF NOT EXISTS queue_version (version INTEGER NOT NULL)"), error)
        && exec(query, QStringLiteral("DELETE FROM queue_version"), error)
        && exec(query, QStringLiteral("INSERT INTO queue_version (version) VALUES (%1)").arg(kQueueVersion), error);
    if (!done) {
        database.rollback();
        return false;
    }
    if (!database.commit()) {
        error = database.lastError().text();
        return false;
    }
    return true;
}

// Only the problem's uid is queued; ClassSender looks up the record when it sends, and sends
// nothing if the record is gone by then.
bool queueProblem(QSqlDatabase& database, const QString& uid, const QString& pupil, QString& error)
{
    return addQueued(database, "kind, uid, pupil", {QStringLiteral("problem"), uid, pupil}, error);
}

// The assignment's number travels as text in the uid column, and ClassSender turns it back into a
// number.
bool queueAssignmentDone(QSqlDatabase& database, const QString& pupil, std::int64_t assignment, qlonglong atMs,
                         QString& error)
{
    return addQueued(database, "kind, uid, pupil, done_ms",
                     {QStringLiteral("assignment-done"), QString::number(assignment), pupil, atMs}, error);
}

// Here uid holds the name of the activity's kind, which must be one activityKindOf can read back,
// or the sender drops the entry. `atMs` decides whether it is still news: an entry 121 seconds old
// is no longer sent. An empty multiplicand is stored as NULL.
bool queueActivity(QSqlDatabase& database, const QString& pupil, const Activity& activity, qlonglong atMs,
                   QString& error)
{
    return addQueued(database, "kind, uid, pupil, done_ms, multiplicand, multiplier, position",
                     {QStringLiteral("activity"), QString::fromLatin1(activityName(activity.kind)), pupil, atMs,
                      activity.multiplicand.empty() ? QVariant() : QString::fromStdString(activity.multiplicand),
                      activity.multiplier, activity.position},
                     error);
}

// `kind` is stored as given and must be one outboxLessonMark knows, since ClassSender takes an
// unmatched kind for a problem. uid stays NULL.
bool queueLessonMark(QSqlDatabase& database, const QString& kind, const QString& pupil, int lesson, qlonglong atMs,
                     QString& error)
{
    return addQueued(database, "kind, pupil, lesson, done_ms", {kind, pupil, lesson, atMs}, error);
}

// Gives at most `limit` entries in the order of their seq. A failed query gives an empty list,
// just as an empty queue does.
std::vector<QueuedEntry> firstQueued(QSqlDatabase& database, int limit)
{
    QSqlQuery next(database);
    next.prepare(QStringLiteral("SELECT seq, kind, uid, pupil, lesson, done_ms, multiplicand, multiplier, position"
                                " FROM outbox ORDER BY seq LIMIT ?"));
    next.addBindValue(limit);
    std::vector<QueuedEntry> entries;
    if (!next.exec())
        return entries;
    while (next.next()) {
        // Values are matched by position, so the SELECT's columns and the order of QueuedEntry's
        // fields must change together. A NULL column reads as an empty string or 0.
        entries.push_back(QueuedEntry{next.value(0).toLongLong(), next.value(1).toString(), next.value(2).toString(),
                                      next.value(3).toString(), next.value(4).toInt(), next.value(5).toLongLong(),
                                      next.value(6).toString(), next.value(7).toInt(), next.value(8).toInt()});
    }
    return entries;
}

// Removes `seq` and everything before it. After a batch with seq 7, 8 and 9, passing 9 clears that
// batch, while an entry 10 queued in the meantime stays.
bool removeQueued(QSqlDatabase& database, qlonglong seq)
{
    QSqlQuery remove(database);
    remove.prepare(QStringLiteral("DELETE FROM outbox WHERE seq <= ?"));
    remove.addBindValue(seq);
    return remove.exec();
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stores/ClassQueue.h"

#include "stores/KeptCopy.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace records {
namespace {

// Keeps the outbox, a table in a SQLite file where work waits for the class server. prepareQueue
// has to run first, since it brings the tables to the version whose columns the other functions
// name. The queue functions then append entries through addQueued, firstQueued reads the oldest
// ones, and settleQueued deletes what is finished and sets aside what was refused. The column seq
// ties these together: it gives the order of reading and the limit up to which entries are
// settled. No state is held here beyond the database the caller passes in.
bool exec(QSqlQuery& query, const QString& statement, QString& error)
{
    if (query.exec(statement))
        return true;
    error = query.lastError().text();
    return false;
}

// The return value says whether the lookup worked, and `has` carries the answer; on failure `has`
// is left alone. sqlite_master is SQLite's own catalogue, so this works on no other database.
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

}  // namespace

// Gives 0 for a file without a queue, 1 for an outbox without a version table, otherwise the
// number stored, and -1 with the reason on failure.
int queueVersion(QSqlDatabase& database, QString& error)
{
    bool versioned = false;
    bool queued = false;
    // The second lookup runs only if the first worked, so `error` keeps the reason of the one that
    // failed.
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

namespace {

// Ends the transaction under way: commits it when `done`, else rolls it
// back; false with the reason (`error` already holds it when not done).
bool endTransaction(QSqlDatabase& database, bool done, QString& error)
{
    if (!done) {
        // The outcome of the rollback is not looked at, so `error` still tells why the work
        // failed.
        database.rollback();
        return false;
    }
    if (!database.commit()) {
        error = database.lastError().text();
        return false;
    }
    return true;
}

// Adds one entry to the outbox: `columns` with their `values`.
bool addQueued(QSqlDatabase& database, const char* columns, const QVariantList& values, QString& error)
{
    QStringList marks;
    marks.fill(QStringLiteral("?"), values.size());
    QSqlQuery query(database);
    // `columns` goes into the statement as text, so it must be a fixed list from this code, with
    // one name for each value in the same order. "kind, uid, pupil" with three values gives VALUES
    // (?, ?, ?). Columns not named stay null, except seq, which SQLite fills in.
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

QStringList queueSteps(int from, int to)
{
    // Step i takes a queue of version i to version i + 1.
    QStringList statements;
    if (from < 1 && to >= 1)
        statements << QStringLiteral("CREATE TABLE outbox ("
                                     " seq INTEGER PRIMARY KEY,"
                                     " kind TEXT NOT NULL,"
                                     " uid TEXT,"
                                     " pupil TEXT NOT NULL,"
                                     " lesson INTEGER,"
                                     " done_ms INTEGER)");
    // Version 2: how far the rows of other computers have been read from
    // the server (the key of the last problem read).
    if (from < 2 && to >= 2)
        statements << QStringLiteral(
            "CREATE TABLE IF NOT EXISTS pulled (what TEXT PRIMARY KEY, last_id INTEGER NOT NULL)");
    // Version 3: what the pupil is doing now (the problem, the digit).
    if (from < 3 && to >= 3)
        statements << QStringLiteral("ALTER TABLE outbox ADD COLUMN multiplicand TEXT")
                   << QStringLiteral("ALTER TABLE outbox ADD COLUMN multiplier INTEGER")
                   << QStringLiteral("ALTER TABLE outbox ADD COLUMN position INTEGER");
    // Version 4: entries the server refused, set aside with its reason by a
    // version of the program.
    if (from < 4 && to >= 4)
        statements << QStringLiteral("ALTER TABLE outbox ADD COLUMN set_aside TEXT")
                   << QStringLiteral("ALTER TABLE outbox ADD COLUMN set_aside_by TEXT");
    // Version 5: how many problems of an assignment a pupil worked, when
    // they came to its end with some skipped.
    if (from < 5 && to >= 5)
        statements << QStringLiteral("ALTER TABLE outbox ADD COLUMN worked INTEGER")
                   << QStringLiteral("ALTER TABLE outbox ADD COLUMN posed INTEGER");
    // Version 6: the pupils whose records this computer keeps a copy of
    // (those chosen here), how far each one's problems have been read from
    // the server, whether the first read of all of them is over, and when
    // the pupil was last chosen here. A queue of before copied every
    // pupil's rows up to one mark: its pupils are kept from that mark on.
    if (from < 6 && to >= 6)
        statements << QStringLiteral("CREATE TABLE kept_pupils (name TEXT PRIMARY KEY,"
                                     " last_problem INTEGER NOT NULL DEFAULT 0,"
                                     " complete INTEGER NOT NULL DEFAULT 0,"
                                     " used_ms INTEGER NOT NULL)")
                   << QStringLiteral("INSERT INTO kept_pupils (name, last_problem, complete, used_ms)"
                                     " SELECT name, coalesce((SELECT last_id FROM pulled WHERE what = 'problems'), 0),"
                                     " 1, CAST(strftime('%s', 'now') AS INTEGER) * 1000 FROM pupils");
    // Version 7: pupils sign in. Each entry carries the offline token of
    // the sign-in it was done in (the pupil's last on this computer), which
    // lets the sender add it and nothing else; each pupil's last sign-in
    // here: the token, the session secret while they are signed in (and
    // until the server is told they signed out), the window of the sign-in
    // and what checks their code without the server within it; and the
    // wrong codes typed while the server was out of reach.
    if (from < 7 && to >= 7)
        statements << QStringLiteral("ALTER TABLE outbox ADD COLUMN sign_in TEXT")
                   << QStringLiteral("CREATE TABLE sign_ins (pupil TEXT PRIMARY KEY COLLATE NOCASE,"
                                     " token TEXT NOT NULL,"
                                     " secret TEXT,"
                                     " signed_out INTEGER NOT NULL DEFAULT 0,"
                                     " window_from_ms INTEGER NOT NULL,"
                                     " window_to_ms INTEGER NOT NULL,"
                                     " code_check TEXT NOT NULL)")
                   << QStringLiteral("CREATE TABLE offline_tries (pupil TEXT PRIMARY KEY COLLATE NOCASE,"
                                     " wrong INTEGER NOT NULL DEFAULT 0,"
                                     " locks INTEGER NOT NULL DEFAULT 0,"
                                     " locked_until_ms INTEGER NOT NULL DEFAULT 0)")
                   << QStringLiteral("CREATE TRIGGER outbox_sign_in AFTER INSERT ON outbox WHEN NEW.sign_in IS NULL"
                                     " BEGIN UPDATE outbox SET sign_in = (SELECT token FROM sign_ins"
                                     " WHERE pupil = NEW.pupil) WHERE seq = NEW.seq; END");
    // Version 8: what a pupil's sign-in here keeps their records under
    // while they are signed out. The key the server handed out, held while
    // the pupil is signed in, and sealed under their code for the window of
    // the sign-in; each signed-out pupil's rows, sealed with it; and the
    // problems sent since, which their next sign-in reads again from the
    // server. A queue of before kept its copies unsealed: the copies of the
    // pupils who signed in here go (the server has every row of them) and
    // are read again at their next sign-in.
    if (from < 8 && to >= 8) {
        statements << QStringLiteral("ALTER TABLE sign_ins ADD COLUMN copy_key TEXT")
                   << QStringLiteral("ALTER TABLE sign_ins ADD COLUMN sealed_key TEXT")
                   << QStringLiteral("CREATE TABLE sealed_copies (pupil TEXT PRIMARY KEY COLLATE NOCASE,"
                                     " sealed BLOB NOT NULL)")
                   << QStringLiteral("CREATE TABLE kept_rereads (pupil TEXT NOT NULL COLLATE NOCASE,"
                                     " uid TEXT NOT NULL, PRIMARY KEY (pupil, uid))");
        if (from >= 7) {
            const QString signedInHere = QStringLiteral("IN (SELECT id FROM pupils WHERE name IN"
                                                        " (SELECT pupil FROM sign_ins))");
            statements += keptRowsGone(signedInHere);
            statements << QStringLiteral("UPDATE kept_pupils SET last_problem = 0, complete = 0"
                                         " WHERE name IN (SELECT pupil FROM sign_ins)");
        }
    }
    static_assert(kQueueVersion == 8, "a new queue version needs its step here");
    // The version itself, kept since version 2.
    if (to >= 2)
        statements << QStringLiteral("CREATE TABLE IF NOT EXISTS queue_version (version INTEGER NOT NULL)")
                   << QStringLiteral("DELETE FROM queue_version")
                   << QStringLiteral("INSERT INTO queue_version (version) VALUES (%1)").arg(to);
    return statements;
}

// Runs the upgrade and the release of set-aside entries in one transaction: if a step fails, the
// queue keeps its old version and can be tried again.
bool prepareQueue(QSqlDatabase& database, QString& error)
{
    const int version = queueVersion(database, error);
    if (version < 0)
        return false;
    // Refused before the transaction starts, so a newer queue is left unchanged.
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
    bool done = true;
    // After the first failure the remaining statements are skipped, and `error` keeps that
    // failure's text.
    for (const QString& statement : queueSteps(version, kQueueVersion))
        done = done && exec(query, statement, error);
    // What another version set aside is tried again: it may send it now.
    if (done) {
        // IS NOT also compares nulls, so an entry with no version noted is released too, which <>
        // would not do. Entries set aside by this same version stay aside. Released ones keep
        // their seq and so come before newer work.
        query.prepare(QStringLiteral("UPDATE outbox SET set_aside = NULL, set_aside_by = NULL"
                                     " WHERE set_aside IS NOT NULL AND set_aside_by IS NOT ?"));
        query.addBindValue(QCoreApplication::applicationVersion());
        done = query.exec();
        if (!done)
            error = query.lastError().text();
    }
    return endTransaction(database, done, error);
}

// Only the problem's uid and the pupil are queued, not the problem itself.
bool queueProblem(QSqlDatabase& database, const QString& uid, const QString& pupil, QString& error)
{
    return addQueued(database, "kind, uid, pupil", {QStringLiteral("problem"), uid, pupil}, error);
}

// The assignment's number travels as text in the uid column, 12 as "12".
bool queueAssignmentDone(QSqlDatabase& database, const QString& pupil, std::int64_t assignment, qlonglong atMs,
                         QString& error)
{
    return addQueued(database, "kind, uid, pupil, done_ms",
                     {QStringLiteral("assignment-done"), QString::number(assignment), pupil, atMs}, error);
}

bool queueAssignmentTried(QSqlDatabase& database, const QString& pupil, std::int64_t assignment, int worked, int posed,
                          qlonglong atMs, QString& error)
{
    return addQueued(database, "kind, uid, pupil, done_ms, worked, posed",
                     {QStringLiteral("assignment-tried"), QString::number(assignment), pupil, atMs, worked, posed},
                     error);
}

// Here the uid column holds the name of the activity's kind. An empty multiplicand is stored as
// null and comes back from firstQueued as an empty string.
bool queueActivity(QSqlDatabase& database, const QString& pupil, const Activity& activity, qlonglong atMs,
                   QString& error)
{
    return addQueued(database, "kind, uid, pupil, done_ms, multiplicand, multiplier, position",
                     {QStringLiteral("activity"), QString::fromLatin1(activityName(activity.kind)), pupil, atMs,
                      activity.multiplicand.empty() ? QVariant() : QString::fromStdString(activity.multiplicand),
                      activity.multiplier, activity.position},
                     error);
}

// Unlike in the other queue functions, the kind comes from the caller, and uid stays null.
bool queueLessonMark(QSqlDatabase& database, const QString& kind, const QString& pupil, int lesson, qlonglong atMs,
                     QString& error)
{
    return addQueued(database, "kind, pupil, lesson, done_ms", {kind, pupil, lesson, atMs}, error);
}

std::vector<QueuedEntry> firstQueued(QSqlDatabase& database, int limit)
{
    QSqlQuery next(database);
    next.prepare(QStringLiteral("SELECT seq, kind, uid, pupil, lesson, done_ms, multiplicand, multiplier, position,"
                                " worked, posed, sign_in FROM outbox WHERE set_aside IS NULL ORDER BY seq LIMIT ?"));
    next.addBindValue(limit);
    std::vector<QueuedEntry> entries;
    if (!next.exec())
        return entries;
    while (next.next()) {
        entries.push_back(QueuedEntry{next.value(0).toLongLong(), next.value(1).toString(), next.value(2).toString(),
                                      next.value(3).toString(), next.value(4).toInt(), next.value(5).toLongLong(),
                                      next.value(6).toString(), next.value(7).toInt(), next.value(8).toInt(),
                                      next.value(9).toInt(), next.value(10).toInt(), next.value(11).toString()});
    }
    return entries;
}

// Settles all entries up to and including `seq`. With entries 1 to 5, `seq` 4 and entry 2 refused,
// 2 stays with its reason, 1, 3 and 4 are deleted, and 5 goes on waiting.
bool settleQueued(QSqlDatabase& database, qlonglong seq, const std::vector<SetAside>& refused, QString& error)
{
    if (!database.transaction()) {
        error = database.lastError().text();
        return false;
    }
    QSqlQuery query(database);
    query.prepare(QStringLiteral("UPDATE outbox SET set_aside = ?, set_aside_by = ? WHERE seq = ?"));
    bool done = true;
    for (const SetAside& entry : refused) {
        query.addBindValue(entry.reason);
        query.addBindValue(QCoreApplication::applicationVersion());
        query.addBindValue(entry.seq);
        done = done && query.exec();
    }
    // Has to come after the marking above: the null test is what spares the refused entries, which
    // would otherwise be deleted with the rest.
    query.prepare(QStringLiteral("DELETE FROM outbox WHERE seq <= ? AND set_aside IS NULL"));
    query.addBindValue(seq);
    done = done && query.exec();
    if (!done)
        error = query.lastError().text();
    return endTransaction(database, done, error);
}

bool setAsidePupil(QSqlDatabase& database, const QString& pupil, const QString& reason, QString& error)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("UPDATE outbox SET set_aside = ?, set_aside_by = ? WHERE set_aside IS NULL"
                                 " AND kind <> 'activity'")
                  + (pupil.isEmpty() ? QString() : QStringLiteral(" AND pupil = ?")));
    query.addBindValue(reason);
    query.addBindValue(QCoreApplication::applicationVersion());
    if (!pupil.isEmpty())
        query.addBindValue(pupil);
    if (query.exec())
        return true;
    error = query.lastError().text();
    return false;
}

// An empty `pupil` counts the entries of the whole queue. Failure gives -1, which
// ClassComputerStore::setAsideCount turns into 0.
int setAsideCount(QSqlDatabase& database, const QString& pupil, QString& error)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT count(*) FROM outbox WHERE set_aside IS NOT NULL")
                  + (pupil.isEmpty() ? QString() : QStringLiteral(" AND pupil = ?")));
    // Bound under the same condition that adds the second test, so that values and question marks
    // agree in number.
    if (!pupil.isEmpty())
        query.addBindValue(pupil);
    if (!query.exec() || !query.next()) {
        error = query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
// The records on a class server, and the queue that takes them there from a
// computer's file.
#include "records/SqlStore.h"

#include "records/ClassQueue.h"
#include "records/ClassSender.h"
#include "records/PupilName.h"
#include "records/Schema.h"
#include "records/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <atomic>
#include <map>
#include <tuple>
#include <vector>

namespace records {

namespace {

// The time a statement may take on a class server.
constexpr int kServerStatementMs = 60'000;

}  // namespace

// Returns a store only when the connection is open and its schema is exactly kSchemaVersion; in
// the other cases the result is nullptr with the reason in error. With setUp an older schema is
// brought up to date here, without it the server's tables are left as they are.
std::unique_ptr<SqlStore> SqlStore::openServer(const ServerAddress& address, bool setUp, QString& error,
                                               const std::function<void(const QSqlDatabase&)>& connected)
{
    // Qt replaces a connection when another is added under the same name, so each opening takes a
    // new number: the first is zembrisk-server-1, the next zembrisk-server-2. The counter is
    // atomic so that two threads opening at once cannot get the same one.
    static std::atomic<int> connections{0};
    const QString connection = QStringLiteral("zembrisk-server-%1").arg(++connections);
    std::unique_ptr<SqlStore> store(new SqlStore(address.shown(), connection));
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    if (!database.isValid()) {
        error = postgresDriverMissing();
        return nullptr;
    }
    database.setHostName(address.host);
    database.setPort(address.port);
    database.setUserName(address.user);
    database.setDatabaseName(address.database);
    // The address's own options come first; a connect timeout or server options given there keep
    // ours from being added. The keepalive numbers make 10 s of silence and then 3 probes 5 s
    // apart, about 25 s before a dead link is noticed; sent data that is not acknowledged has
    // 20,000 ms.
    QStringList options;
    if (!address.connectOptions.isEmpty())
        options.append(address.connectOptions);
    // A server that does not answer is given up after a few seconds (the
    // address may say otherwise).
    if (!address.settingNames.contains(QLatin1String("connect_timeout")))
        options.append(libpqSetting(QStringLiteral("connect_timeout"), QStringLiteral("5")));
    // A connection whose packets stop arriving (a cable pulled, a network
    // that drops everything) is dropped by the system within half a minute.
    options << libpqSetting(QStringLiteral("keepalives"), QStringLiteral("1"))
            << libpqSetting(QStringLiteral("keepalives_idle"), QStringLiteral("10"))
            << libpqSetting(QStringLiteral("keepalives_interval"), QStringLiteral("5"))
            << libpqSetting(QStringLiteral("keepalives_count"), QStringLiteral("3"))
            << libpqSetting(QStringLiteral("tcp_user_timeout"), QStringLiteral("20000"));
    // Every statement has its time on the server: a read that would run for
    // ever (a lock held, a query far too large) ends with an error instead.
    if (!address.settingNames.contains(QLatin1String("options")))
        options << libpqSetting(QStringLiteral("options"),
                                QStringLiteral("-c statement_timeout=%1").arg(kServerStatementMs));
    // Must be set before open(), which is when the driver reads them; the driver expects them
    // separated by semicolons.
    database.setConnectOptions(options.join(QLatin1Char(';')));
    if (!database.open()) {
        error = QCoreApplication::translate("records", "The class server %1 cannot be reached (%2).")
                    .arg(address.shown(), database.lastError().text());
        return nullptr;
    }
    // Called as soon as the connection is open, before the schema is looked at. The opening can
    // still end in nullptr after this, so a call here does not mean that a store will follow.
    if (connected)
        connected(database);
    QString versionError;
    const int version = schemaVersion(database, versionError);
    // A negative version means that it could not be read, with the reason in versionError; it has
    // to be sorted out before the comparisons below, where it would pass for an old schema.
    if (version < 0) {
        error = QCoreApplication::translate("records", "The class server %1 cannot be used (%2).")
                    .arg(address.shown(), versionError);
        return nullptr;
    }
    // Tables made by a later version are left alone, even with setUp: migrate only goes up to
    // kSchemaVersion.
    if (version > kSchemaVersion) {
        error = newerVersion(address.shown(), version);
        return nullptr;
    }
    if (version < kSchemaVersion) {
        if (!setUp) {
            error = QCoreApplication::translate("records",
                                                "The records on the class server %1 are not set up for "
                                                "this version yet: the teacher opens them first.")
                        .arg(address.shown());
            return nullptr;
        }
        WriteTransaction transaction(database);
        QString migrateError;
        // Bringing a school year's records up to date may take its time.
        QSqlQuery unlimited(database);
        // The order counts: SET LOCAL holds only inside a transaction, so it comes after the
        // begin, and it ends with the transaction, which brings the usual limit of 60 s back for
        // the store's later statements. The first step that fails keeps the later ones from
        // running.
        if (!transaction.begun() || !unlimited.exec(QStringLiteral("SET LOCAL statement_timeout = 0"))
            || !migrate(database, version, migrateError) || !transaction.commit()) {
            // An empty migrateError means that migrate gave no reason of its own, so the
            // transaction's error is shown instead.
            error = QCoreApplication::translate("records", "The class server %1 cannot be used (%2).")
                        .arg(address.shown(), migrateError.isEmpty() ? transaction.commitError().text() : migrateError);
            return nullptr;
        }
    }
    return store;
}

int SqlStore::setAsideCount(const QString& pupil)
{
    // A store without a queue has nothing set aside, so the table is not asked for.
    if (!outbox_)
        return 0;
    QSqlDatabase db = database();
    QString error;
    // A count that cannot be read comes back below zero or not at all as a number of rows; the
    // caller sees 0, and the error text is dropped.
    return std::max(0, records::setAsideCount(db, pupil, error));
}

// Has three outcomes: the record, nullopt with error filled when a query failed, and nullopt with
// error untouched when no problem has this uid. A caller that must tell the last two apart has to
// pass in an empty error.
std::optional<ProblemRecord> SqlStore::problemRecord(const QString& uid, QString& error)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT id, multiplicand, multiplier, started_ms, lesson, answer_shown, seconds,"
                                 " solved, practice FROM problems WHERE uid = ?"));
    query.addBindValue(uid);
    if (!query.exec()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    ProblemRecord problem;
    // Taken out of the row now, because preparing the digits' query on the same object below
    // discards this result.
    const QVariant id = query.value(0);
    problem.multiplicand = query.value(1).toString().toStdString();
    problem.multiplier = query.value(2).toInt();
    problem.startedMs = query.value(3).toLongLong();
    problem.lesson = query.value(4).toInt();
    problem.answerShown = query.value(5).toInt() != 0;
    problem.seconds = query.value(6).toDouble();
    problem.solved = query.value(7).toInt() != 0;
    problem.practice = query.value(8).toString().toStdString();
    problem.uid = uid.toStdString();
    // Ordered by id, so the digits come back in the order of their row numbers and not in whatever
    // order the database finds them. A problem without digits is still returned, with an empty
    // list.
    query.prepare(QStringLiteral("SELECT position, kind, typed, expected, is_right, first_try, slip, time_ms"
                                 " FROM digits WHERE problem_id = ? ORDER BY id"));
    query.addBindValue(id);
    if (!query.exec()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    while (query.next()) {
        problem.digits.push_back(DigitRecord{query.value(0).toInt(), query.value(1).toString().toStdString(),
                                             query.value(2).toInt(), query.value(3).toInt(),
                                             query.value(4).toInt() != 0, query.value(5).toInt() != 0,
                                             query.value(6).toString().toStdString(), query.value(7).toLongLong()});
    }
    return problem;
}

// Opens the queue file as the store and leaves the server to the sender: nothing here waits for a
// connection, so a server that is down does not by itself make this fail.
std::unique_ptr<SqlStore> SqlStore::openClass(const ServerAddress& address, const QString& queueFile, QString& error)
{
    // Without the driver nothing would ever reach the server: said at once,
    // with what to install (a home install does not pull it in).
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        error = postgresDriverMissing();
        return nullptr;
    }
    std::unique_ptr<SqlStore> store = open(queueFile, error);
    if (!store)
        return nullptr;
    QSqlDatabase database = store->database();
    QString queueError;
    if (!prepareQueue(database, queueError)) {
        error = QCoreApplication::translate("records", "%1 cannot be used (%2).").arg(shown(queueFile), queueError);
        return nullptr;
    }
    // Marks the store as a queue; setAsideCount and noteActivity do nothing without it.
    store->outbox_ = true;
    store->serverAddress_ = address;
    // The handlers sit in shared holders, empty for now, because the sender is made before anyone
    // can call setTroubleHandler or setRoleHandler. Setting a handler later changes what is in the
    // holder, and the sender's callbacks find it there.
    store->troubleHandler_ = std::make_shared<std::function<void(const QString&)>>();
    store->roleHandler_ = std::make_shared<std::function<void(bool)>>();
    // From the sending thread to the user interface's.
    const auto toInterface = [](auto weakHandler) {
        // The value is copied into the queued call, since the sending thread goes on without
        // waiting for it to be handled.
        return [weakHandler](auto value) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [weakHandler, value] {
                    // Runs later, in the application object's thread. The holder is gone if the
                    // store was destroyed meanwhile, and empty if no handler was set; in both
                    // cases the message is dropped. Calling an empty std::function would throw.
                    if (const auto shared = weakHandler.lock(); shared && *shared)
                        (*shared)(value);
                },
                Qt::QueuedConnection);
        };
    };
    // Made last, once the file is prepared as a queue and the holders exist. It gets the file's
    // path and not this store's connection, as a Qt database connection belongs to one thread.
    store->sender_ = std::make_unique<ClassSender>(
        address, store->file(), toInterface(std::weak_ptr<std::function<void(const QString&)>>(store->troubleHandler_)),
        toInterface(std::weak_ptr<std::function<void(bool)>>(store->roleHandler_)));
    return store;
}

// Asks whether the login is the owner of the problems table, or a member of the role that owns it.
// A failed query or a missing table gives false, so doubt counts as not being the teacher.
bool SqlStore::isTeacherRole()
{
    QSqlQuery query(database());
    return query.exec(QStringLiteral("SELECT pg_has_role(session_user, tableowner, 'MEMBER') FROM pg_tables"
                                     " WHERE schemaname = current_schema() AND tablename = 'problems'"))
        && query.next() && query.value(0).toBool();
}

namespace {

// What the other computers sent, read from the server before anything is
// written here: the queue file is locked only for the moment the rows go in,
// never while the server is read (the pupil's own problems go in meanwhile).
struct OthersRows {
    std::vector<std::pair<QString, ProblemRecord>> problems;  // with the pupil's name
    // The highest server id looked at, which becomes the starting point of the next call. It also
    // counts problems that were gone when their record was read.
    qlonglong lastProblem = 0;
    bool more = false;  // whether problems beyond this batch wait
    struct Mark {
        QString pupil;
        int lesson = 0;
        practice::LessonMark mark = practice::LessonMark::Done;
        qlonglong atMs = 0;
    };
    std::vector<Mark> marks;
    // Each list holds kAssignmentColumns values in the order of the SELECT that fills it; the
    // INSERT in copyOthersRows binds them by position.
    std::vector<QVariantList> assignments;  // their columns, as the server has them
    // Stands for two kinds of row: that an assignment is meant for a pupil, or, with done set,
    // that the pupil did it. doneMs has a meaning only in the second case.
    struct ForPupil {
        qlonglong assignment = 0;
        QString pupil;
        bool done = false;
        qlonglong doneMs = 0;
    };
    std::vector<ForPupil> assignmentPupils;
};

// Problems copied a batch at a time: the queue file is locked for the
// moment one batch goes in, short enough for the pupil's own problems to
// wait for.
constexpr int kCopyBatch = 50;
// Must agree with the columns of the assignments SELECT and with the columns and question marks of
// the INSERT in copyOthersRows; a column added to one has to be added to all of them, in the same
// place.
constexpr int kAssignmentColumns = 10;

// Returns false so that a caller can hand on the error and leave in one statement.
bool readFailed(const QSqlQuery& query, QString& error)
{
    error = query.lastError().text();
    return false;
}

// The next problems other computers sent after `last`, at most a batch.
bool readOthersProblems(SqlStore& server, qlonglong last, OthersRows& rows, QString& error)
{
    QSqlQuery others(server.database());
    // Rows sent under this login are left out, as this computer has them already. The order by id
    // matters: the last id of a batch is where the next one starts, so a batch must hold the
    // lowest ids still waiting.
    others.prepare(QStringLiteral("SELECT p.id, u.name, p.uid FROM problems p JOIN pupils u ON u.id = p.pupil_id"
                                  " WHERE p.id > ? AND p.computer <> session_user ORDER BY p.id LIMIT ?"));
    others.addBindValue(last);
    others.addBindValue(kCopyBatch);
    if (!others.exec())
        return readFailed(others, error);
    // The list is read to its end first, because problemRecord runs queries of its own on the same
    // connection for each entry.
    std::vector<std::tuple<qlonglong, QString, QString>> found;
    while (others.next())
        found.emplace_back(others.value(0).toLongLong(), others.value(1).toString(), others.value(2).toString());
    others.finish();
    // Stays at the old value when nothing new is found, so the mark written later does not move
    // back.
    rows.lastProblem = last;
    for (const auto& [id, pupil, uid] : found) {
        std::optional<ProblemRecord> problem = server.problemRecord(uid, error);
        // No record and no error means that the problem was removed after the list was read: it is
        // passed over. This test relies on error being empty when the function is called.
        if (!problem && !error.isEmpty())
            return false;
        if (problem)
            rows.problems.emplace_back(pupil, std::move(*problem));
        // Moves on for a problem that was passed over too, or the same id would be asked for again
        // on each call.
        rows.lastProblem = id;
    }
    // A full batch is taken as a sign that more may wait. With 120 waiting, the calls bring 50, 50
    // and 20, and the third sets this to false; with exactly 50, a second call finds none and does
    // so.
    rows.more = static_cast<int>(found.size()) == kCopyBatch;
    return true;
}

// The lessons done, started and passed elsewhere, and the teacher's
// assignments with whom they are for and who did them elsewhere: few rows.
bool readOthersLessonsAndAssignments(SqlStore& server, OthersRows& rows, QString& error)
{
    QSqlQuery others(server.database());
    if (!others.exec(QStringLiteral("SELECT u.name, l.lesson, 'done', l.done_ms FROM lessons_done l"
                                    " JOIN pupils u ON u.id = l.pupil_id WHERE l.computer <> session_user"
                                    " UNION ALL SELECT u.name, m.lesson, m.mark, m.at_ms FROM lesson_marks m"
                                    " JOIN pupils u ON u.id = m.pupil_id WHERE m.computer <> session_user")))
        return readFailed(others, error);
    while (others.next()) {
        const QString kind = others.value(2).toString();
        // The query writes 'done' itself for rows of lessons_done; the others carry their own
        // mark, and whatever is neither 'done' nor 'started' counts as passed.
        const practice::LessonMark mark = kind == QLatin1String("done") ? practice::LessonMark::Done
            : kind == QLatin1String("started")                          ? practice::LessonMark::Started
                                                                        : practice::LessonMark::Passed;
        rows.marks.push_back({others.value(0).toString(), others.value(1).toInt(), mark, others.value(3).toLongLong()});
    }
    // The teacher's assignments, as they are (they never change).
    if (!others.exec(QStringLiteral("SELECT id, kind, lesson, multipliers, min_digits, max_digits, problems, due_day,"
                                    " made_ms, whole_class FROM assignments")))
        return readFailed(others, error);
    while (others.next()) {
        QVariantList columns;
        for (int column = 0; column < kAssignmentColumns; ++column)
            columns.append(others.value(column));
        rows.assignments.push_back(std::move(columns));
    }
    // The 'for' and the 0 only fill the columns that the second half of the union needs. Whom an
    // assignment is for is read whole, while what was done leaves out this login's own rows.
    if (!others.exec(QStringLiteral("SELECT a.assignment_id, u.name, 'for', 0 FROM assignment_pupils a"
                                    " JOIN pupils u ON u.id = a.pupil_id"
                                    " UNION ALL SELECT d.assignment_id, u.name, 'done', d.done_ms"
                                    " FROM assignments_done d JOIN pupils u ON u.id = d.pupil_id"
                                    " WHERE d.computer <> session_user")))
        return readFailed(others, error);
    while (others.next()) {
        rows.assignmentPupils.push_back({others.value(0).toLongLong(), others.value(1).toString(),
                                         others.value(2).toString() == QLatin1String("done"),
                                         others.value(3).toLongLong()});
    }
    return true;
}

}  // namespace

// Brings one batch from the server into this store, and is to be called again while more is true.
// It reads everything first and then writes in one transaction, so a failure at either stage
// leaves the rows here as they were and the next call starts from the same place.
bool SqlStore::copyOthersRows(SqlStore& server, bool& more, QString& error)
{
    more = false;
    QSqlDatabase local = database();
    QSqlQuery here(local);
    if (!here.exec(QStringLiteral("SELECT last_id FROM pulled WHERE what = 'problems'")))
        return readFailed(here, error);
    // No row yet means that nothing was ever copied: the ids are then read from the start.
    const qlonglong last = here.next() ? here.value(0).toLongLong() : 0;
    // Ends the read here before the server is asked, so that no open result stays on the queue
    // file during a wait that may be long.
    here.finish();
    // One batch of problems a time, so that what waits to be sent goes
    // first; the rest once the problems are all here.
    OthersRows rows;
    // Lessons and assignments are read only with the batch that ends the problems, so a long
    // backlog does not fetch them again for each batch.
    if (!readOthersProblems(server, last, rows, error)
        || (!rows.more && !readOthersLessonsAndAssignments(server, rows, error)))
        return false;

    // Then all of it in one transaction here.
    if (!beginBatch(error))
        return false;
    // Gathers the writes so that every failure leaves through one place, where the batch is ended.
    const auto written = [&]() {
        for (const auto& [pupil, problem] : rows.problems) {
            // The name that addPupil gives back is used for the rows that follow, not the one the
            // server sent.
            const std::optional<QString> name = addPupil(pupil, error);
            if (!name || !writeProblem(*name, problem, error))
                return false;
        }
        // Written in the same transaction as the problems. Kept apart, a failure between the two
        // could either skip problems for good or copy them a second time.
        here.prepare(QStringLiteral("INSERT INTO pulled (what, last_id) VALUES ('problems', ?)"
                                    " ON CONFLICT (what) DO UPDATE SET last_id = excluded.last_id"));
        here.addBindValue(rows.lastProblem);
        if (!here.exec())
            return readFailed(here, error);
        for (const OthersRows::Mark& mark : rows.marks) {
            const std::optional<QString> name = addPupil(mark.pupil, error);
            if (!name || !markLesson(*name, mark.lesson, mark.mark, mark.atMs, error))
                return false;
        }
        for (const QVariantList& assignment : rows.assignments) {
            // The server's id is kept, since the rows for pupils below refer to it. These lists
            // are read whole each time, so an assignment that is here already is simply passed
            // over.
            here.prepare(QStringLiteral("INSERT INTO assignments (id, kind, lesson, multipliers, min_digits,"
                                        " max_digits, problems, due_day, made_ms, whole_class)"
                                        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"));
            for (const QVariant& column : assignment)
                here.addBindValue(column);
            if (!here.exec())
                return readFailed(here, error);
        }
        for (const OthersRows::ForPupil& pupil : rows.assignmentPupils) {
            const std::optional<QString> name = addPupil(pupil.pupil, error);
            if (!name)
                return false;
            // A row that says done goes through markAssignmentDone and adds nothing to
            // assignment_pupils.
            if (pupil.done) {
                if (!markAssignmentDone(*name, pupil.assignment, pupil.doneMs, error))
                    return false;
                continue;
            }
            // The pupil's id is looked up here by name, because the server's ids for pupils need
            // not be the same as this file's.
            here.prepare(QStringLiteral("INSERT INTO assignment_pupils (assignment_id, pupil_id)"
                                        " SELECT ?, id FROM pupils WHERE name = ? ON CONFLICT DO NOTHING"));
            here.addBindValue(pupil.assignment);
            here.addBindValue(*name);
            if (!here.exec())
                return readFailed(here, error);
        }
        return true;
    };
    if (!written()) {
        // The undoing gets a text of its own, so that error keeps the reason for which the writing
        // failed.
        QString ignored;
        endBatch(false, ignored);
        return false;
    }
    if (!endBatch(true, error))
        return false;
    // Set only after the commit; after a failure it is still false, so a caller has to look at the
    // result and not at more alone.
    more = rows.more;
    return true;
}

// Has an effect only on a store from openClass, which makes the holder. The holder has no lock:
// call this from the application object's thread, where the handler is run. An empty function
// turns the messages off.
void SqlStore::setTroubleHandler(std::function<void(const QString&)> handler)
{
    if (troubleHandler_)
        *troubleHandler_ = std::move(handler);
}

void SqlStore::noteActivity(const QString& pupil, const Activity& activity)
{
    // Only a class's queue sends it; a lost note matters little.
    if (!outbox_)
        return;
    QSqlDatabase db = database();
    QString error;
    // The sender is woken only when the note is in the queue. The time is taken now, not when the
    // note is sent, which may be later.
    if (queueActivity(db, pupil, activity, QDateTime::currentMSecsSinceEpoch(), error) && sender_)
        sender_->wake();
}

bool SqlStore::addActivity(const QString& given, const Activity& activity, QString& error)
{
    const QString pupil = spelling(given);
    QSqlQuery query(database());
    // The row is made from the pupils table, so a name that is not there inserts nothing and the
    // call still returns true. The time, at_ms, is not among the columns and is left to the
    // database.
    query.prepare(QStringLiteral("INSERT INTO activity (pupil_id, kind, multiplicand, multiplier, position)"
                                 " SELECT id, ?, ?, ?, ? FROM pupils WHERE name = ?"));
    query.addBindValue(QString::fromLatin1(activityName(activity.kind)));
    // An empty multiplicand is stored as NULL; classNow reads that back as an empty text.
    query.addBindValue(activity.multiplicand.empty() ? QVariant() : QString::fromStdString(activity.multiplicand));
    query.addBindValue(activity.multiplier);
    query.addBindValue(activity.position);
    query.addBindValue(pupil);
    if (query.exec())
        return true;
    // Kept whole besides its text, so that the kind of failure can still be told afterwards.
    lastFailure_ = query.lastError();
    error = lastFailure_.text();
    return false;
}

std::optional<std::vector<std::pair<QString, PupilNow>>> SqlStore::classNow(QString& error)
{
    // Of use on a server (the class window's store): a computer's queue
    // keeps no activity, it sends it.
    QSqlQuery query(database());
    // The time taken once (a subquery), so that the index on the time
    // finds the last minutes' rows.
    const QString now = Dialect::of(database()).nowMs();
    // The age of each row is worked out by the database in the query, so this computer's clock has
    // no part in it. Rows come oldest first for each pupil, the order in which judgeNow gets them.
    if (!query.exec(QStringLiteral("SELECT u.name, a.kind, a.multiplicand, a.multiplier, a.position, (%1 - a.at_ms)"
                                   " FROM activity a JOIN pupils u ON u.id = a.pupil_id"
                                   " WHERE a.at_ms > (SELECT %1 - %2) ORDER BY u.name, a.at_ms, a.id")
                        .arg(now)
                        .arg(kActivitySeconds * 1000))) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    // Sorted by name, which sets the order of the result. A pupil without a row in the time window
    // is not in it at all.
    std::map<QString, std::vector<ActivityRow>> rows;
    while (query.next()) {
        ActivityRow row;
        // A kind that this version does not know is passed over instead of failing the whole list;
        // a pupil with no other rows is then left out.
        if (!activityKindOf(query.value(1).toString().toStdString(), row.activity.kind))
            continue;
        row.activity.multiplicand = query.value(2).toString().toStdString();
        row.activity.multiplier = query.value(3).toInt();
        row.activity.position = query.value(4).toInt();
        // From milliseconds to seconds with the fraction kept: 4500 becomes 4.5.
        row.secondsAgo = query.value(5).toDouble() / 1000.0;
        rows[query.value(0).toString()].push_back(std::move(row));
    }
    std::vector<std::pair<QString, PupilNow>> pupils;
    for (const auto& [name, pupilRows] : rows)
        pupils.emplace_back(name, judgeNow(pupilRows));
    return pupils;
}

void SqlStore::setRoleHandler(std::function<void(bool teacher)> handler)
{
    if (roleHandler_)
        *roleHandler_ = std::move(handler);
}

std::optional<QString> SqlStore::className(QString& error)
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT value FROM settings WHERE name = 'class_name'"))) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    if (query.next())
        return query.value(0).toString();
    // Without a name set, a server gives its database's name, and a file its name without folder
    // and last ending: class.5b.db gives class.5b.
    return db.driverName() == QLatin1String("QPSQL") ? db.databaseName()
                                                     : QFileInfo(db.databaseName()).completeBaseName();
}

bool SqlStore::setClassName(const QString& given, QString& error)
{
    // The tidied name is what is checked and stored, so className may give back something slightly
    // different from what was typed.
    const QString name = normalPupilName(given);
    if (!whyNameIsRefused(name).isEmpty()) {
        error = QCoreApplication::translate("records",
                                            "A class's name is 1 to %1 characters, without invisible characters,"
                                            " and does not begin with = + - or @.")
                    .arg(kMaxPupilNameLength);
        return false;
    }
    QSqlQuery query(database());
    // Insert and change in one statement: the first name makes the row and later ones replace its
    // value, so className finds one row at most.
    query.prepare(QStringLiteral("INSERT INTO settings (name, value) VALUES ('class_name', ?)"
                                 " ON CONFLICT (name) DO UPDATE SET value = excluded.value"));
    query.addBindValue(name);
    if (query.exec())
        return true;
    error = QCoreApplication::translate("records", "The class's name could not be kept in %1 (%2).")
                .arg(shown(file_), query.lastError().text());
    return false;
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
// The records store: its pupils, and the problems and lessons written to it.
#include "stores/SqlStore.h"

#include "core/PupilName.h"
#include "stores/ClassQueue.h"
#include "stores/SqlSupport.h"
#include "teaching/Lessons.h"

#include <QCoreApplication>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace records {

// Holds one named database connection and writes pupils, problems and lesson marks through it.
// Most methods that take a pupil's name first look up the spelling kept, which is remembered until
// a pupil is renamed. Problems and lesson marks are written in a transaction that is told whether
// a batch is open; a store that queues its writes adds the queue entry before the commit, so that
// record and entry go in together. Failures are told in the error text, and those of adding a
// pupil, a problem or a lesson mark are also kept in lastFailure_.
SqlStore::SqlStore(QString file, QString connection)
    : file_(std::move(file))
    , connection_(std::move(connection))
{
}

// Qt finds connections by name across the whole program, and adding one under a name in use
// replaces the earlier one, so each store needs a name of its own.
QString SqlStore::newConnectionName(const char* kind)
{
    // Atomic, as stores may be opened on several threads. All kinds share the counter: a first
    // "server" store gets zembrisk-server-1, and the next store, of whatever kind, gets number 2.
    static std::atomic<int> connections{0};
    return QStringLiteral("zembrisk-%1-%2").arg(QLatin1String(kind)).arg(++connections);
}

SqlStore::~SqlStore()
{
    // An open batch works on the connection, so it has to end before the connection is closed.
    batch_.reset();
    {
        // The handle lives in a block of its own because removeDatabase must not run while a
        // QSqlDatabase for the connection still exists. The false keeps this lookup from opening a
        // connection that is closed.
        QSqlDatabase database = QSqlDatabase::database(connection_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// An empty list means that there are no pupils; nullopt means that they could not be read.
std::optional<QStringList> SqlStore::pupils(QString& error)
{
    QSqlQuery query(database());
    QStringList names;
    if (!query.exec(Dialect::of(database()).pupilsInOrder())) {
        error = query.lastError().text();
        return std::nullopt;
    }
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

// False stands both for no such pupil and for a failed query. Only the failure writes to error, so
// a caller who needs the difference must pass in an empty one.
bool SqlStore::hasPupil(const QString& given, QString& error)
{
    const QString name = spelling(given);
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT 1 FROM pupils WHERE name = ?"));
    query.addBindValue(name);
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    return query.next();
}

// Falls back on the name as given when the pupil is unknown or the lookup fails. The error can be
// dropped because the caller's own statement then meets the same name or the same database.
QString SqlStore::spelling(const QString& pupil)
{
    QString ignored;
    return spellingOf(pupil, ignored).value_or(pupil);
}

// Nullopt with error untouched means that no pupil has this name; a failed query also fills error.
// addPupil relies on this to choose its message.
std::optional<QString> SqlStore::spellingOf(const QString& pupil, QString& error)
{
    if (const auto known = spellings_.find(pupil); known != spellings_.end())
        return known->second;
    // The name itself first (a file of before may hold two names of one
    // key), then any name of its key.
    const Dialect& dialect = Dialect::of(database());
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT name FROM pupils WHERE name = ?"));
    query.addBindValue(pupil);
    if (!query.exec()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    if (!query.next()) {
        // The dialect supplies both the expression after the equals sign and the value bound to
        // it, so the two have to fit each other.
        query.prepare(QStringLiteral("SELECT name FROM pupils WHERE name_key = ") + dialect.nameKeyOf());
        query.addBindValue(dialect.nameKeyValue(pupil));
        if (!query.exec()) {
            error = query.lastError().text();
            return std::nullopt;
        }
        if (!query.next())
            return std::nullopt;  // no such pupil (yet)
    }
    const QString spelt = query.value(0).toString();
    // Only names that were found are remembered. A miss is looked up again each time, so a pupil
    // added later is seen.
    spellings_[pupil] = spelt;
    return spelt;
}

// Returns the spelling kept, which need not be the one given: if "anna" is there and "Anna" has
// the same key, the insert does nothing and "anna" comes back.
std::optional<QString> SqlStore::addPupil(const QString& given, QString& error)
{
    // The records take no name the pupil dialog would refuse, whoever asks.
    const QString name = normalPupilName(given);
    // No statement has run at this point, so lastFailure_ is filled by hand for callers who judge
    // a refusal by it rather than by the text.
    if (const QString problem = whyNameIsRefused(name); !problem.isEmpty()) {
        error = QCoreApplication::translate("records", "The pupil %1 could not be added (%2).").arg(given, problem);
        lastFailure_ = contentRefusal(error);
        return std::nullopt;
    }
    // One pupil a key: a name of a pupil there already adds nothing.
    const Dialect& dialect = Dialect::of(database());
    QSqlQuery query(database());
    // Where the program keeps the key there is a second placeholder, so the second value below
    // must be bound under the same condition.
    query.prepare(dialect.keyKeptByProgram()
                      ? QStringLiteral("INSERT INTO pupils (name, name_key) VALUES (?, ?) ON CONFLICT DO NOTHING")
                      : QStringLiteral("INSERT INTO pupils (name) VALUES (?) ON CONFLICT DO NOTHING"));
    query.addBindValue(name);
    if (dialect.keyKeptByProgram())
        query.addBindValue(pupilNameKey(name));
    if (!query.exec()) {
        lastFailure_ = query.lastError();
        error = QCoreApplication::translate("records", "The pupil %1 could not be added (%2).")
                    .arg(name, lastFailure_.text());
        return std::nullopt;
    }
    // The spelling kept.
    QString readError;
    // Looked up even after a successful insert, as ON CONFLICT DO NOTHING reports no error when
    // another pupil already holds the key.
    const std::optional<QString> spelt = spellingOf(name, readError);
    if (!spelt) {
        error = QCoreApplication::translate("records", "The pupil %1 could not be added (%2).")
                    .arg(name, readError.isEmpty() ? query.lastError().text() : readError);
        lastFailure_ = contentRefusal(error);
    }
    return spelt;
}

bool SqlStore::renamePupil(const QString& from, const QString& to, QString& error)
{
    // Only a change that keeps the key (of case, say) may keep the name of
    // another pupil.
    if (pupilNameKey(from) != pupilNameKey(to) && hasPupil(to, error)) {
        error = QCoreApplication::translate("records", "There is already a pupil called %1.").arg(to);
        return false;
    }
    // Several spellings may lead to the old name, so the whole cache goes, not one entry. Clearing
    // it before the update costs no more than fresh lookups if the update fails.
    spellings_.clear();
    const bool keyed = Dialect::of(database()).keyKeptByProgram();
    QSqlQuery query(database());
    query.prepare(keyed ? QStringLiteral("UPDATE pupils SET name = ?, name_key = ? WHERE name = ?")
                        : QStringLiteral("UPDATE pupils SET name = ? WHERE name = ?"));
    // Values are bound by position: the new name, its key where there is one, then the old name.
    query.addBindValue(to);
    if (keyed)
        query.addBindValue(pupilNameKey(to));
    query.addBindValue(from);
    // The old name is compared exactly, without a lookup of its spelling. A name that no row has
    // changes 0 rows, which counts as a failure although the statement itself ran.
    if (!query.exec() || query.numRowsAffected() != 1) {
        error = QCoreApplication::translate("records", "The pupil %1 could not be renamed (%2).")
                    .arg(from, query.lastError().text());
        return false;
    }
    return true;
}

// While batch_ is set, the writing methods take themselves to be part of the batch.
bool SqlStore::beginBatch(QString& error)
{
    batch_ = std::make_unique<WriteTransaction>(database());
    if (batch_->begun())
        return true;
    error = batch_->beginError().text();
    // Without this reset, later writes would believe that a batch is open although its transaction
    // never began.
    batch_.reset();
    return false;
}

bool SqlStore::endBatch(bool commit, QString& error)
{
    // Moved into a local, so the store is out of the batch whatever happens next and the
    // transaction object ends with this call.
    const std::unique_ptr<WriteTransaction> batch = std::move(batch_);
    // Giving up a batch on request also returns false, with error left as it was.
    if (!batch || !commit)
        return false;
    if (batch->commit())
        return true;
    error = batch->commitError().text();
    return false;
}

bool SqlStore::lockPupils(QStringList pupils, QString& error)
{
    // An empty statement means that this database needs no lock on a pupil.
    const QString statement = Dialect::of(database()).lockPupil();
    if (statement.isEmpty())
        return true;
    // Always in the same order, so that two transactions never wait for each other.
    for (QString& pupil : pupils)
        pupil = pupil.toLower();
    // Sorting after the lowering gives each caller the same order: "Ben", "anna" and "BEN" become
    // "anna", "ben", and each is locked once.
    pupils.sort();
    pupils.removeDuplicates();
    QSqlQuery query(database());
    query.prepare(statement);
    for (const QString& pupil : pupils) {
        // Running the query sets the binding position back to the start, so the statement prepared
        // once serves each name in turn.
        query.addBindValue(pupil);
        if (!query.exec()) {
            error = query.lastError().text();
            return false;
        }
    }
    return true;
}

// Needs an open transaction. On PostgreSQL a failed statement blocks the rest of its transaction
// until a rollback, and this mark lets one entry be undone without losing those before it.
bool SqlStore::markEntry(QString& error)
{
    return execute(QStringLiteral("SAVEPOINT entry"), error);
}

// The savepoint outlives the rollback, so work can go on from it within the same transaction.
bool SqlStore::takeBackEntry(QString& error)
{
    return execute(QStringLiteral("ROLLBACK TO SAVEPOINT entry"), error);
}

bool SqlStore::execute(const QString& statement, QString& error)
{
    QSqlQuery query(database());
    if (query.exec(statement))
        return true;
    error = query.lastError().text();
    return false;
}

// Writes the problem, its digits and, where the store queues, its queue entry before a single
// commit. The uid makes sending again harmless: a problem whose uid is already there returns true
// and adds nothing.
bool SqlStore::writeProblem(const QString& given, const ProblemRecord& problem, QString& error)
{
    const QString pupil = spelling(given);
    const auto failed = [&](const QSqlError& sqlError) {
        lastFailure_ = sqlError;
        error = QCoreApplication::translate("records", "A problem could not be recorded in %1 (%2).")
                    .arg(shown(file_), sqlError.text());
        return false;
    };
    QSqlDatabase db = database();
    WriteTransaction transaction(db, batch_ != nullptr);
    if (!transaction.begun())
        return failed(transaction.beginError());
    QString lockError;
    // Within a batch no lock is taken here: locking pupil by pupil as the problems come would
    // break the sorted order that lockPupils keeps, so the pupils of a batch are to be locked
    // beforehand.
    if (!batch_ && !lockPupils({pupil}, lockError))
        return failed(QSqlError(lockError));

    // A problem that comes without a uid gets a fresh one, so it cannot clash with an earlier row;
    // only a caller who keeps the uid can send the same problem twice.
    const QString uid = problem.uid.empty() ? QUuid::createUuid().toString(QUuid::WithoutBraces)
                                            : QString::fromStdString(problem.uid);
    QSqlQuery query(db);
    // A problem already recorded (sent again) is left as it is.
    query.prepare(QStringLiteral("INSERT INTO problems (pupil_id, multiplicand, multiplier, started_ms, lesson,"
                                 " practice, answer_shown, seconds, solved, uid)"
                                 " SELECT id, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM pupils WHERE name = ?"
                                 " ON CONFLICT (uid) DO NOTHING RETURNING id"));
    query.addBindValue(QString::fromStdString(problem.multiplicand));
    query.addBindValue(problem.multiplier);
    query.addBindValue(static_cast<qlonglong>(problem.startedMs));
    // No lesson and no practice are stored as NULL, not as 0 or empty text; the report by lesson
    // leaves such rows out.
    query.addBindValue(problem.lesson > 0 ? QVariant(problem.lesson) : QVariant());
    query.addBindValue(problem.practice.empty() ? QVariant() : QVariant(QString::fromStdString(problem.practice)));
    query.addBindValue(problem.answerShown ? 1 : 0);
    query.addBindValue(problem.seconds);
    query.addBindValue(problem.solved ? 1 : 0);
    query.addBindValue(uid);
    query.addBindValue(pupil);
    if (!query.exec())
        return failed(query.lastError());
    // The key the database gave the row (a server gives it, whatever is sent).
    if (!query.next()) {
        // No row came back either because the uid is already recorded or because the SELECT found
        // no pupil of that name. This query tells the two apart: the first is a success, the
        // second a refusal.
        QSqlQuery known(db);
        known.prepare(QStringLiteral("SELECT 1 FROM problems WHERE uid = ?"));
        known.addBindValue(uid);
        if (!known.exec())
            return failed(known.lastError());
        if (known.next())
            return true;  // recorded before, with its digits
        error = QCoreApplication::translate("records",
                                            "A problem could not be recorded in %1: there is no pupil called %2.")
                    .arg(shown(file_), pupil);
        lastFailure_ = contentRefusal(error);
        return false;
    }
    const QVariant problemId = query.value(0);
    // Ends the result of the insert so that the same query object can be prepared again below; the
    // id has been copied out before.
    query.finish();

    // The digits a few hundred to a statement (within every database's
    // limit of values): one trip to a server for a problem, and the counts
    // kept of them added to once.
    constexpr std::size_t kDigitsAtOnce = 500;
    // With 1200 digits the statements start at 0, 500 and 1000 and carry 500, 500 and 200 rows. At
    // nine values a row, a statement binds at most 4500. A problem without digits skips the loop.
    for (std::size_t first = 0; first < problem.digits.size(); first += kDigitsAtOnce) {
        const std::size_t count = std::min(kDigitsAtOnce, problem.digits.size() - first);
        QStringList rows;
        // One group of nine placeholders for each digit; the values below must follow in the
        // column order, row after row.
        rows.fill(QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)"), static_cast<qsizetype>(count));
        query.prepare(QStringLiteral("INSERT INTO digits (problem_id, position, kind, typed, expected, is_right,"
                                     " time_ms, slip, first_try) VALUES ")
                      + rows.join(QStringLiteral(", ")));
        for (std::size_t n = first; n < first + count; ++n) {
            const DigitRecord& digit = problem.digits[n];
            query.addBindValue(problemId);
            query.addBindValue(digit.position);
            query.addBindValue(QString::fromStdString(digit.kind));
            query.addBindValue(digit.typed);
            query.addBindValue(digit.expected);
            query.addBindValue(digit.right ? 1 : 0);
            query.addBindValue(static_cast<qlonglong>(digit.timeMs));
            query.addBindValue(QString::fromStdString(digit.slip));
            query.addBindValue(digit.firstTry ? 1 : 0);
        }
        if (!query.exec())
            return failed(query.lastError());
    }
    // Queued before the commit, so a failure here also keeps the problem out of the records, and
    // no problem is recorded without its entry.
    if (queuesWrites()) {
        QString queueError;
        if (!queueProblem(db, uid, pupil, queueError))
            return failed(QSqlError(queueError));
    }
    if (!transaction.commit())
        return failed(transaction.commitError());
    // Reached only after the commit has succeeded and something new was written.
    written();
    return true;
}

namespace {

// How a lesson mark is named in the lesson_marks table, and in the outbox
// ("lesson" alone, as the queue has always named a lesson done).
QString markName(practice::LessonMark mark)
{
    // These words are stored in rows and matched again by lessonState, so changing one would leave
    // the earlier rows unread.
    switch (mark) {
    case practice::LessonMark::Started: return QStringLiteral("started");
    case practice::LessonMark::Done: return QStringLiteral("done");
    case practice::LessonMark::Passed: return QStringLiteral("passed");
    }
    return {};
}

// The kind of a lesson mark's entry in the class queue.
QString outboxKind(practice::LessonMark mark)
{
    return mark == practice::LessonMark::Done ? QStringLiteral("lesson") : QStringLiteral("lesson-") + markName(mark);
}

}  // namespace

// Goes back from kind to mark by trying outboxKind on each mark, so both directions follow one
// naming. "lesson" gives Done, while "lesson-done" is no kind and gives nullopt.
std::optional<practice::LessonMark> outboxLessonMark(const QString& kind)
{
    for (practice::LessonMark mark :
         {practice::LessonMark::Started, practice::LessonMark::Done, practice::LessonMark::Passed}) {
        if (kind == outboxKind(mark))
            return mark;
    }
    return std::nullopt;
}

// Runs a write and its queue entry in one transaction. The write must use the query it is handed,
// because its error is read from there; the failure text takes the file as %1 and the reason as
// %2.
bool SqlStore::writeQueued(const std::function<bool(QSqlQuery&)>& write,
                           const std::function<bool(QSqlDatabase&, QString&)>& queue, const QString& failure,
                           QString& error)
{
    QSqlDatabase db = database();
    WriteTransaction transaction(db, batch_ != nullptr);
    QSqlQuery query(db);
    // If the transaction did not begin, the write is not tried.
    bool done = transaction.begun() && write(query);
    QString queueError;
    if (done && queuesWrites())
        done = queue(db, queueError);
    if (!done || !transaction.commit()) {
        // Takes the reason from the first step that failed: the beginning, the queue, the write,
        // and only then the commit. The queue's error comes before the query's, as it reports
        // through its own text.
        const QSqlError sqlError = !transaction.begun() ? transaction.beginError()
            : !queueError.isEmpty()                     ? QSqlError(queueError)
            : query.lastError().isValid()               ? query.lastError()
                                                        : transaction.commitError();
        error = failure.arg(shown(file_), sqlError.text());
        lastFailure_ = sqlError;
        return false;
    }
    written();
    return true;
}

// Started goes into lesson_marks only, Done into lessons_done only, and Passed into both, which is
// why the two conditions below overlap.
bool SqlStore::markLesson(const QString& given, int lesson, practice::LessonMark mark, std::int64_t whenMs,
                          QString& error)
{
    const QString pupil = spelling(given);
    const auto write = [&](QSqlQuery& query) {
        // A lesson passed is done too. A mark kept once stays: a second time
        // (a resend) changes nothing.
        if (mark != practice::LessonMark::Started) {
            query.prepare(QStringLiteral("INSERT INTO lessons_done (pupil_id, lesson, done_ms)"
                                         " SELECT id, ?, ? FROM pupils WHERE name = ? ON CONFLICT DO NOTHING"));
            query.addBindValue(lesson);
            query.addBindValue(static_cast<qlonglong>(whenMs));
            query.addBindValue(pupil);
            if (!query.exec())
                return false;
        }
        if (mark != practice::LessonMark::Done) {
            query.prepare(QStringLiteral("INSERT INTO lesson_marks (pupil_id, lesson, mark, at_ms)"
                                         " SELECT id, ?, ?, ? FROM pupils WHERE name = ? ON CONFLICT DO NOTHING"));
            query.addBindValue(lesson);
            query.addBindValue(markName(mark));
            query.addBindValue(static_cast<qlonglong>(whenMs));
            query.addBindValue(pupil);
            if (!query.exec())
                return false;
        }
        return true;
    };
    // A single entry is queued even for Passed; its kind is enough to write both rows again.
    const auto queue = [&](QSqlDatabase& db, QString& queueError) {
        return queueLessonMark(db, outboxKind(mark), pupil, lesson, static_cast<qlonglong>(whenMs), queueError);
    };
    return writeQueued(write, queue,
                       QCoreApplication::translate("records", "A lesson could not be recorded in %1 (%2)."), error);
}

std::optional<practice::LessonState> SqlStore::lessonState(const QString& given, QString& error)
{
    const QString pupil = spelling(given);
    QSqlQuery query(database());
    // The word 'done' has to match markName, since the rows of both tables are told apart by it
    // below. ORDER BY 3 sorts the two halves together by time.
    const bool prepared = query.prepare(QStringLiteral("SELECT 'done', l.lesson, l.done_ms FROM lessons_done l"
                                                       " JOIN pupils u ON u.id = l.pupil_id WHERE u.name = ?"
                                                       " UNION ALL SELECT m.mark, m.lesson, m.at_ms FROM lesson_marks m"
                                                       " JOIN pupils u ON u.id = m.pupil_id WHERE u.name = ?"
                                                       " ORDER BY 3"));
    // Bound twice, once for each half of the UNION.
    query.addBindValue(pupil);
    query.addBindValue(pupil);
    if (!prepared || !query.exec()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    // In the order they were kept, so that the latest start is the current lesson.
    practice::LessonState state;
    while (query.next()) {
        const int lesson = query.value(1).toInt();
        // Lessons are numbered from 1 up to the size of the list; a row outside that range is
        // passed over before it reaches the state.
        if (lesson < 1 || lesson > static_cast<int>(practice::lessons().size()))
            continue;
        const QString mark = query.value(0).toString();
        // A mark with an unknown word matches none of the three and changes nothing.
        for (practice::LessonMark known :
             {practice::LessonMark::Started, practice::LessonMark::Done, practice::LessonMark::Passed}) {
            if (mark == markName(known))
                state.apply(lesson, known);
        }
    }
    return state;
}

}  // namespace records

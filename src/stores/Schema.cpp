// SPDX-License-Identifier: GPL-3.0-or-later
#include "stores/Schema.h"

#include "stores/ClassQueue.h"
#include "stores/Dialect.h"

#include "core/ProblemRecord.h"
#include "core/PupilName.h"
#include "core/RecordsModule.h"
#include "rules/Steps.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace records {

bool runStatements(QSqlDatabase& database, const QStringList& statements, QString& error)
{
    QSqlQuery query(database);
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            error = query.lastError().text();
            return false;
        }
    }
    return true;
}

namespace {

// Version 1: pupils, their problems and the digits typed.
QStringList version1(const Dialect& dialect)
{
    return {
        QStringLiteral("CREATE TABLE pupils (id %1, name TEXT NOT NULL UNIQUE%2)")
            .arg(dialect.keyType(), dialect.caselessCollation()),
        QStringLiteral("CREATE TABLE problems ("
                       " id %1,"
                       " pupil_id %2 NOT NULL REFERENCES pupils(id),"
                       " multiplicand TEXT NOT NULL,"
                       " multiplier INTEGER NOT NULL,"
                       " started_ms %3 NOT NULL,"
                       " lesson INTEGER,"
                       " answer_shown INTEGER NOT NULL,"
                       " seconds %4 NOT NULL,"
                       " solved INTEGER NOT NULL)")
            .arg(dialect.keyType(), dialect.referenceType(), dialect.millisecondsType(), dialect.realType()),
        QStringLiteral("CREATE TABLE digits ("
                       " id %1,"
                       " problem_id %2 NOT NULL REFERENCES problems(id),"
                       " position INTEGER NOT NULL,"
                       " kind TEXT NOT NULL,"
                       " typed INTEGER NOT NULL,"
                       " expected INTEGER NOT NULL,"
                       " is_right INTEGER NOT NULL,"
                       " time_ms %3 NOT NULL)")
            .arg(dialect.keyType(), dialect.referenceType(), dialect.millisecondsType()),
    };
}

// The slip behind each wrong digit of version 1, worked out from the
// problem as version 2 records it when the digit is typed.
bool findOldSlips(QSqlDatabase& database, QString& error)
{
    QSqlQuery wrong(database);
    if (!wrong.exec(QStringLiteral("SELECT d.id, d.position, d.typed, p.multiplicand, p.multiplier"
                                   " FROM digits d JOIN problems p ON p.id = d.problem_id WHERE d.is_right = 0"))) {
        error = wrong.lastError().text();
        return false;
    }
    QSqlQuery update(database);
    update.prepare(QStringLiteral("UPDATE digits SET slip = ? WHERE id = ?"));
    while (wrong.next()) {
        const int k = wrong.value(1).toInt();
        const int typed = wrong.value(2).toInt();
        const std::string multiplicand = wrong.value(3).toString().toStdString();
        const int d = wrong.value(4).toInt();
        const std::string_view slip = rules::slipId(rules::slipOfDigit(multiplicand, d, k, typed));
        if (slip.empty())
            continue;
        update.addBindValue(QString::fromLatin1(slip.data(), static_cast<qsizetype>(slip.size())));
        update.addBindValue(wrong.value(0));
        if (!update.exec()) {
            error = update.lastError().text();
            return false;
        }
    }
    return true;
}

// The key of each pupil's name (version 13). A file kept by the program
// of before may hold two pupils the key makes one ("Émile" and "émile"):
// the later one keeps its records under a key no name has, and is found by
// its exact name; nothing is merged.
bool keyOldNames(QSqlDatabase& database, QString& error)
{
    QSqlQuery pupils(database);
    if (!pupils.exec(QStringLiteral("SELECT id, name FROM pupils ORDER BY id"))) {
        error = pupils.lastError().text();
        return false;
    }
    QSqlQuery update(database);
    update.prepare(QStringLiteral("UPDATE pupils SET name_key = ? WHERE id = ?"));
    std::set<QString> taken;
    while (pupils.next()) {
        QString key = pupilNameKey(pupils.value(1).toString());
        if (!taken.insert(key).second)
            key += QChar(1) + pupils.value(0).toString();
        update.addBindValue(key);
        update.addBindValue(pupils.value(0));
        if (!update.exec()) {
            error = update.lastError().text();
            return false;
        }
    }
    return true;
}

// Version 2: the slip behind each wrong digit, which digit was the first at
// its position, the lessons done, and indexes for the Progress window.
QStringList version2(const Dialect& dialect)
{
    return {
        QStringLiteral("ALTER TABLE digits ADD COLUMN slip TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("ALTER TABLE digits ADD COLUMN first_try INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("UPDATE digits SET first_try = 1"
                       " WHERE id IN (SELECT MIN(id) FROM digits GROUP BY problem_id, position)"),
        QStringLiteral("CREATE TABLE lessons_done ("
                       " pupil_id %1 NOT NULL REFERENCES pupils(id),"
                       " lesson INTEGER NOT NULL,"
                       " done_ms %2 NOT NULL,"
                       " PRIMARY KEY (pupil_id, lesson))")
            .arg(dialect.referenceType(), dialect.millisecondsType()),
        QStringLiteral("CREATE INDEX problems_by_pupil ON problems(pupil_id)"),
        QStringLiteral("CREATE INDEX digits_by_problem ON digits(problem_id)"),
    };
}

// Version 3: each problem's own identifier, which makes sending it to a class
// server twice harmless, and the computer that wrote each problem and lesson.
QStringList version3(const Dialect& dialect)
{
    return {
        QStringLiteral("ALTER TABLE problems ADD COLUMN uid TEXT"),
        QStringLiteral("UPDATE problems SET uid = %1").arg(dialect.randomUid()),
        QStringLiteral("CREATE UNIQUE INDEX problems_by_uid ON problems(uid)"),
        QStringLiteral("ALTER TABLE problems ADD COLUMN computer ") + dialect.computerColumn(),
        QStringLiteral("ALTER TABLE lessons_done ADD COLUMN computer ") + dialect.computerColumn(),
    };
}

// Version 5: the lessons each pupil started (the latest is the current
// lesson) and passed, beside those done.
QStringList version5(const Dialect& dialect)
{
    return {
        QStringLiteral("CREATE TABLE lesson_marks ("
                       " pupil_id %1 NOT NULL REFERENCES pupils(id),"
                       " lesson INTEGER NOT NULL,"
                       " mark TEXT NOT NULL,"
                       " at_ms %2 NOT NULL,"
                       " computer %3,"
                       " PRIMARY KEY (pupil_id, lesson, mark, at_ms))")
            .arg(dialect.referenceType(), dialect.millisecondsType(), dialect.computerColumn()),
        QStringLiteral("CREATE INDEX lesson_marks_by_pupil ON lesson_marks(pupil_id, mark, at_ms)"),
    };
}

// Version 6: the practice a problem was posed in besides a numbered lesson
// ("weak" for the pupil's weak steps).
QStringList version6()
{
    return {QStringLiteral("ALTER TABLE problems ADD COLUMN practice TEXT")};
}

// Version 8: what the computers say while pupils work (a class server
// keeps it; a file has the table, empty).
QStringList version8(const Dialect& dialect)
{
    return {
        QStringLiteral("CREATE TABLE activity ("
                       " id %1,"
                       " pupil_id %2 NOT NULL REFERENCES pupils(id),"
                       " kind TEXT NOT NULL,"
                       " multiplicand TEXT,"
                       " multiplier INTEGER NOT NULL DEFAULT 0,"
                       " position INTEGER NOT NULL DEFAULT 0,"
                       " at_ms %3 NOT NULL DEFAULT (%4),"
                       " computer %5)")
            .arg(dialect.keyType(), dialect.referenceType(), dialect.millisecondsType(), dialect.nowMs(),
                 dialect.computerColumn()),
        QStringLiteral("CREATE INDEX activity_by_time ON activity(at_ms)"),
    };
}

// Version 9: the work a teacher sets, for whom, and who has done it.
QStringList version9(const Dialect& dialect)
{
    return {
        QStringLiteral("CREATE TABLE assignments ("
                       " id %1,"
                       " kind TEXT NOT NULL,"
                       " lesson INTEGER NOT NULL DEFAULT 0,"
                       " multipliers TEXT NOT NULL DEFAULT '',"
                       " min_digits INTEGER NOT NULL DEFAULT 1,"
                       " max_digits INTEGER NOT NULL DEFAULT 4,"
                       " problems INTEGER NOT NULL DEFAULT 8,"
                       " due_day TEXT,"
                       " made_ms %2 NOT NULL,"
                       " whole_class INTEGER NOT NULL DEFAULT 1)")
            .arg(dialect.keyType(), dialect.millisecondsType()),
        QStringLiteral("CREATE TABLE assignment_pupils ("
                       " assignment_id %1 NOT NULL REFERENCES assignments(id),"
                       " pupil_id %1 NOT NULL REFERENCES pupils(id),"
                       " PRIMARY KEY (assignment_id, pupil_id))")
            .arg(dialect.referenceType()),
        QStringLiteral("CREATE TABLE assignments_done ("
                       " assignment_id %1 NOT NULL REFERENCES assignments(id),"
                       " pupil_id %1 NOT NULL REFERENCES pupils(id),"
                       " done_ms %2 NOT NULL,"
                       " computer %3,"
                       " PRIMARY KEY (assignment_id, pupil_id))")
            .arg(dialect.referenceType(), dialect.millisecondsType(), dialect.computerColumn()),
    };
}

// Version 10: first tries and slips counted per pupil, multiplier, kind of
// step and slip, kept up to date by the database as digits are added (a
// trigger each dialect writes its own way), so that the class's figures
// read a few hundred rows instead of every digit of a school year. Filled
// here from the digits already kept.
QStringList version10(const Dialect& dialect)
{
    return {
        QStringLiteral("CREATE TABLE cell_counts ("
                       " pupil_id %1 NOT NULL REFERENCES pupils(id),"
                       " multiplier INTEGER NOT NULL,"
                       " kind TEXT NOT NULL,"
                       " slip TEXT NOT NULL,"
                       " first_right INTEGER NOT NULL,"
                       " first_count INTEGER NOT NULL,"
                       " first_last_ms %2,"
                       " slipped INTEGER NOT NULL,"
                       " PRIMARY KEY (pupil_id, multiplier, kind, slip))")
            .arg(dialect.referenceType(), dialect.millisecondsType()),
        addToCellCounts(QStringLiteral("digits")),
        // The time a pupil last worked, found at the end of the pupil's part.
        QStringLiteral("CREATE INDEX problems_by_pupil_time ON problems(pupil_id, started_ms)"),
        QStringLiteral("DROP INDEX problems_by_pupil"),
    };
}

// Version 14: how far a pupil got with an assignment not done (problems
// worked, the rest skipped), and the class's own settings (its name).
QStringList version14(const Dialect& dialect)
{
    return {
        QStringLiteral("CREATE TABLE assignment_tries ("
                       " assignment_id %1 NOT NULL REFERENCES assignments(id),"
                       " pupil_id %1 NOT NULL REFERENCES pupils(id),"
                       " worked INTEGER NOT NULL,"
                       " posed INTEGER NOT NULL,"
                       " tried_ms %2 NOT NULL,"
                       " computer %3,"
                       " PRIMARY KEY (assignment_id, pupil_id, tried_ms))")
            .arg(dialect.referenceType(), dialect.millisecondsType(), dialect.computerColumn()),
        QStringLiteral("CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)"),
    };
}

bool migrateTo(QSqlDatabase& database, int from, int to, QString& error);

// The statements both databases share in the step to `version` (version 4
// changes only a server).
QStringList sharedStep(const Dialect& dialect, int version)
{
    switch (version) {
    case 1: return version1(dialect);
    case 2: return version2(dialect);
    case 3: return version3(dialect);
    case 5: return version5(dialect);
    case 6: return version6();
    case 8: return version8(dialect);
    case 9: return version9(dialect);
    case 10: return version10(dialect);
    case 14: return version14(dialect);
    default: return {};
    }
}

// What a database's schema holds, as SQLite keeps it: each table, index,
// view and trigger with the statement that made it. The statements are
// compared without the white space around words and brackets, so that a
// file made by an earlier release, whose statements were laid out
// differently, is the same.
using SchemaObjects = std::set<std::tuple<QString, QString, QString, QString>>;

std::optional<SchemaObjects> schemaObjects(QSqlDatabase& database, const QStringList& leaveOut)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"
                                   " WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")))
        return std::nullopt;
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    static const QRegularExpression kAroundPunctuation(QStringLiteral(" ?([(),]) ?"));
    SchemaObjects objects;
    while (query.next()) {
        if (leaveOut.contains(query.value(2).toString()))
            continue;
        QString sql = query.value(3).toString().replace(kSpaces, QStringLiteral(" ")).trimmed();
        sql.replace(kAroundPunctuation, QStringLiteral("\\1"));
        objects.insert({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), sql});
    }
    return objects;
}

// The schema this program makes for records of `version`, with a class's
// queue of `queue` (none for 0).
std::optional<SchemaObjects> expectedSchema(int version, int queue)
{
    static std::atomic<int> made{0};
    const QString connection = QStringLiteral("zembrisk-expected-%1").arg(++made);
    std::optional<SchemaObjects> objects;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(QStringLiteral(":memory:"));
        QString error;
        QSqlQuery query(database);
        bool ready = database.open() && migrateTo(database, 0, version, error);
        for (const QString& statement : queueSteps(0, queue))
            ready = ready && query.exec(statement);
        if (ready)
            objects = schemaObjects(database, {});
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return objects;
}

}  // namespace

bool holdsRecordsTables(QSqlDatabase& database, int version)
{
    // A class's queue beside the records: its own version; one newer than
    // this program knows is told apart when the queue is prepared.
    QString error;
    const int queue = queueVersion(database, error);
    if (queue < 0)
        return false;
    const QStringList queueTables{QStringLiteral("outbox"),        QStringLiteral("pulled"),
                                  QStringLiteral("kept_pupils"),   QStringLiteral("sign_ins"),
                                  QStringLiteral("offline_tries"), QStringLiteral("sealed_copies"),
                                  QStringLiteral("kept_rereads"),  QStringLiteral("queue_version")};
    const std::optional<SchemaObjects> present
        = schemaObjects(database, queue > kQueueVersion ? queueTables : QStringList());
    const std::optional<SchemaObjects> expected = expectedSchema(version, queue > kQueueVersion ? 0 : queue);
    return present && expected && *present == *expected;
}

bool migrate(QSqlDatabase& database, int from, QString& error)
{
    return migrateTo(database, from, kSchemaVersion, error);
}

namespace {

bool migrateTo(QSqlDatabase& database, int from, int to, QString& error)
{
    static_assert(kSchemaVersion == 18, "a new schema version needs its step here");
    const Dialect& dialect = Dialect::of(database);
    for (int version = from + 1; version <= to; ++version) {
        if (!runStatements(database, dialect.stepBefore(version) + sharedStep(dialect, version), error))
            return false;
        // The slips of digits written before slips were kept.
        if (version == 2 && !findOldSlips(database, error))
            return false;
        if (version == 13 && dialect.keyKeptByProgram() && !keyOldNames(database, error))
            return false;
        if (!runStatements(database, dialect.stepAfter(version), error))
            return false;
    }
    return runStatements(database, dialect.setSchemaVersion(to), error);
}

}  // namespace

int schemaVersion(QSqlDatabase& database, QString& error)
{
    return Dialect::of(database).schemaVersion(database, error);
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stores/Dialect.h"

#include "stores/SignInSchema.h"

#include "core/ProblemRecord.h"
#include "core/PupilName.h"
#include "rules/Steps.h"
#include "teaching/Assignment.h"
#include "teaching/Lessons.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace records {
namespace {

// A records file on this computer.
class SqliteDialect : public Dialect {
public:
    QString beginWrite() const override
    {
        // The write lock at once, so that a writer elsewhere shows at the start.
        return QStringLiteral("BEGIN IMMEDIATE");
    }
    QString keyType() const override { return QStringLiteral("INTEGER PRIMARY KEY"); }
    QString referenceType() const override { return QStringLiteral("INTEGER"); }
    QString millisecondsType() const override { return QStringLiteral("INTEGER"); }
    QString realType() const override { return QStringLiteral("REAL"); }
    QString caselessCollation() const override { return QStringLiteral(" COLLATE NOCASE"); }
    QString computerColumn() const override { return QStringLiteral("TEXT NOT NULL DEFAULT ''"); }
    QString randomUid() const override { return QStringLiteral("lower(hex(randomblob(16)))"); }
    QString pupilsInOrder() const override
    {
        return QStringLiteral("SELECT name FROM pupils ORDER BY name COLLATE NOCASE");
    }
    QString localDay(const QString& column) const override
    {
        return QStringLiteral("date(%1 / 1000, 'unixepoch', 'localtime')").arg(column);
    }
    QString nowMs() const override
    {
        return QStringLiteral("CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER)");
    }
    bool keyKeptByProgram() const override { return true; }
    QString nameKeyOf() const override { return QStringLiteral("?"); }
    QVariant nameKeyValue(const QString& name) const override { return pupilNameKey(name); }
    QStringList stepBefore(int version) const override
    {
        if (version != 13)
            return {};
        return {QStringLiteral("ALTER TABLE pupils ADD COLUMN name_key TEXT")};
    }
    int schemaVersion(QSqlDatabase& database, QString& error) const override
    {
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            error = query.lastError().text();
            return -1;
        }
        return query.value(0).toInt();
    }
    QStringList setSchemaVersion(int version) const override
    {
        return {QStringLiteral("PRAGMA user_version = %1").arg(version)};
    }
    QStringList stepAfter(int version) const override
    {
        if (version == 13)
            return {QStringLiteral("CREATE UNIQUE INDEX pupils_by_key ON pupils(name_key)")};
        if (version != 10)
            return {};
        // Each digit added is counted as it comes.
        return {QStringLiteral("CREATE TRIGGER count_cells AFTER INSERT ON digits BEGIN ")
                + addToCellCounts(
                    QStringLiteral("(SELECT NEW.problem_id AS problem_id, NEW.kind AS kind, NEW.slip AS slip,"
                                   " NEW.is_right AS is_right, NEW.first_try AS first_try, NEW.time_ms AS time_ms)"))
                + QStringLiteral("; END")};
    }
};

// The checks a server makes of what computers write, the same rules the
// program keeps: digits where digits go, the fixed sets of kinds and slips,
// names as the pupil dialog takes them (at most 400 code points, the room
// 40 characters may take). Added NOT VALID: rows already there stay as
// they are; every new row is checked.
QString check(const char* table, const char* name, const QString& condition)
{
    return QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 CHECK (%3) NOT VALID")
        .arg(QLatin1String(table), QLatin1String(name), condition);
}

// The digits' check lists the slips and kinds of this version: a version
// that adds a slip replaces it.
QString digitCheck()
{
    QStringList slips{QStringLiteral("''")};
    for (rules::Slip slip : rules::allSlips()) {
        const std::string_view id = rules::slipId(slip);
        slips.append(QLatin1Char('\'') + QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size()))
                     + QLatin1Char('\''));
    }
    QStringList kinds;
    for (const char* kind : kKindNames)
        kinds.append(QLatin1Char('\'') + QLatin1String(kind) + QLatin1Char('\''));
    return check("digits", "digit_values",
                 QStringLiteral("position BETWEEN 1 AND 10 AND kind IN (%1) AND typed BETWEEN 0 AND 9"
                                " AND expected BETWEEN 0 AND 9 AND is_right IN (0, 1) AND first_try IN (0, 1)"
                                " AND slip IN (%2) AND time_ms >= 0")
                     .arg(kinds.join(QStringLiteral(", ")), slips.join(QStringLiteral(", "))));
}

// A trigger function of the schema's owner. One that runs with the owner's
// rights (`definer`) can be reached by any computer that writes to the
// table, so nothing in it may be found through the computer's own objects:
// its search path ends with the temporary schema (which PostgreSQL would
// otherwise search first), every table it names carries its schema, and no
// one but the owner may call it (a trigger runs it all the same).
QStringList ownerTrigger(const char* name, bool definer, const QString& body, const QString& declarations = {})
{
    return {QStringLiteral("CREATE OR REPLACE FUNCTION public.%1() RETURNS trigger LANGUAGE plpgsql%2"
                           " SET search_path = pg_catalog, public, pg_temp AS $$ %3BEGIN %4 END $$")
                .arg(QLatin1String(name), definer ? QStringLiteral(" SECURITY DEFINER") : QString(),
                     declarations.isEmpty() ? QString() : QStringLiteral("DECLARE ") + declarations + QLatin1Char(' '),
                     body),
            QStringLiteral("REVOKE ALL ON FUNCTION public.%1() FROM PUBLIC").arg(QLatin1String(name))};
}

// A new row's key drawn by the server, whatever the insert gave.
QStringList newIdFunction()
{
    return ownerTrigger("zembrisk_new_id", true,
                        QStringLiteral("NEW.id := nextval(pg_get_serial_sequence(quote_ident(TG_TABLE_SCHEMA) || '.'"
                                       " || quote_ident(TG_TABLE_NAME), 'id')); RETURN NEW;"));
}

// The digits a statement added, counted by the owner's right (the
// computers only read the counts).
QStringList countCellsFunction()
{
    return ownerTrigger("zembrisk_count_cells", true,
                        addToCellCounts(QStringLiteral("added"), QStringLiteral("public."))
                            + QStringLiteral("; RETURN NULL;"));
}

// A row timed by the server's clock, whatever the computer sent.
QStringList serverTimeFunction()
{
    return ownerTrigger("zembrisk_server_time", false,
                        QStringLiteral("NEW.at_ms := %1; RETURN NEW;").arg(QLatin1String(kServerNow)));
}

// The code points of `ranges` as a bracket expression of the server's
// regular expressions.
QString bracketOf(const std::vector<CodePoints>& ranges)
{
    const auto escaped = [](char32_t c) {
        return c > 0xFFFF ? QStringLiteral("\\U%1").arg(static_cast<uint>(c), 8, 16, QLatin1Char('0'))
                          : QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
    };
    QString bracket = QStringLiteral("[");
    for (const CodePoints& range : ranges) {
        bracket += escaped(range.first);
        if (range.last != range.first)
            bracket += QLatin1Char('-') + escaped(range.last);
    }
    return bracket + QLatin1Char(']');
}

// The pupil dialog's rules for names, as the server checks them.
QString nameCheck(const char* table = "pupils", const char* constraint = "pupil_name_rules")
{
    return check(table, constraint,
                 QStringLiteral("char_length(name) BETWEEN 1 AND %1"
                                " AND char_length(regexp_replace(name COLLATE \"C\", '%2', '', 'g')) <= %3"
                                " AND name COLLATE \"C\" !~ '%4'")
                     .arg(kMaxPupilNameCodePoints)
                     .arg(bracketOf(uncountedCodePoints()))
                     .arg(kMaxPupilNameLength)
                     .arg(bracketOf(refusedCodePoints())));
}

// A time a computer sends is never ahead of the server's clock by more
// than this: a computer's clock may be a little off, never by days.
constexpr int kClockSlackMs = 5 * 60 * 1000;

// Rows of work sent by computers: the time they carry is checked against
// the server's clock, and the time the row arrived is stamped beside it
// (work kept offline for days arrives with its own time). A finished
// assignment (or a try at one) is one set for that pupil, after it was set.
QStringList arrivalFunction()
{
    return ownerTrigger(
        "zembrisk_arrival", false,
        QStringLiteral(
            "sent := (to_jsonb(NEW) ->> TG_ARGV[0])::bigint;"
            " IF sent > now_ms + %1 THEN RAISE EXCEPTION 'the time % is ahead of the server''s clock', sent"
            " USING ERRCODE = 'check_violation'; END IF;"
            " NEW.arrived_ms := now_ms;"
            " IF TG_TABLE_NAME IN ('assignments_done', 'assignment_tries') THEN IF NOT EXISTS (SELECT 1"
            " FROM public.assignments a WHERE a.id = (to_jsonb(NEW) ->> 'assignment_id')::bigint"
            " AND sent >= a.made_ms - %1 AND (a.whole_class = 1"
            " OR EXISTS (SELECT 1 FROM public.assignment_pupils s WHERE s.assignment_id = a.id"
            " AND s.pupil_id = NEW.pupil_id))) THEN RAISE EXCEPTION 'the assignment % is not for this pupil',"
            " to_jsonb(NEW) ->> 'assignment_id' USING ERRCODE = 'check_violation'; END IF; END IF;"
            " RETURN NEW;")
            .arg(kClockSlackMs),
        QStringLiteral("now_ms bigint := %1; sent bigint;").arg(QLatin1String(kServerNow)));
}

// An assignment is timed by the server's clock, which the times of work
// done on it are compared with.
QStringList assignmentTimeFunction()
{
    return ownerTrigger("zembrisk_assignment_time", false,
                        QStringLiteral("NEW.made_ms := %1; RETURN NEW;").arg(QLatin1String(kServerNow)));
}

// More activity rows than a pupil could type in a minute from one computer
// are dropped without a word: the teacher's view is news, not a record.
constexpr int kActivityRowsPerMinute = 600;

QStringList activityLimitFunction()
{
    // The minute's start is taken first, so that the index on the computer
    // and the time reads only that minute's rows (the volatile clock in the
    // condition itself would read every row the computer ever sent).
    return ownerTrigger("zembrisk_activity_limit", false,
                        QStringLiteral("IF (SELECT count(*) FROM public.activity WHERE computer = session_user"
                                       " AND at_ms > since) >= %1 THEN RETURN NULL; END IF; RETURN NEW;")
                            .arg(kActivityRowsPerMinute),
                        QStringLiteral("since bigint := %1 - 60000;").arg(QLatin1String(kServerNow)));
}

// The tables of a school's records, each under row-level security.
const char* const kSchoolTables[]
    = {"pupils",      "problems",          "digits",           "lessons_done",     "lesson_marks", "activity",
       "assignments", "assignment_pupils", "assignments_done", "assignment_tries", "cell_counts",  "settings",
       "classes",     "class_teachers",    "problem_counts"};

// A class server. The computers of a class (members of the role
// zembrisk_computers, when there is one) may add records and read their
// own, never change or remove any: row-level security, and no grant of
// UPDATE or DELETE. The owner (the teacher) reads and keeps everything.
class PostgresDialect : public Dialect {
public:
    QString beginWrite() const override { return QStringLiteral("BEGIN"); }
    QString keyType() const override { return QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"); }
    QString referenceType() const override { return QStringLiteral("BIGINT"); }
    QString millisecondsType() const override { return QStringLiteral("BIGINT"); }
    QString realType() const override { return QStringLiteral("DOUBLE PRECISION"); }
    // Compared by every comparison without regard to case: a collation that
    // compares letters only (ICU, level 2).
    QString caselessCollation() const override { return QStringLiteral(" COLLATE zembrisk_nocase"); }
    QString computerColumn() const override { return QStringLiteral("TEXT NOT NULL DEFAULT current_user"); }
    QString randomUid() const override { return QStringLiteral("md5(random()::text || id::text)"); }
    QString pupilsInOrder() const override { return QStringLiteral("SELECT name FROM pupils ORDER BY name"); }
    QString localDay(const QString& column) const override
    {
        return QStringLiteral("to_char(to_timestamp(%1 / 1000.0), 'YYYY-MM-DD')").arg(column);
    }
    QString nowMs() const override { return QLatin1String(kServerNow); }
    bool keyKeptByProgram() const override { return false; }
    QString nameKeyOf() const override { return QStringLiteral("public.zembrisk_name_key(?)"); }
    QVariant nameKeyValue(const QString& name) const override { return name; }
    // Two computers writing for one pupil at once would update the same
    // counts in different orders, which the server ends as a deadlock: the
    // pupil is taken first (a lock held until the transaction ends; the
    // first number keeps these locks apart from any other program's).
    QString lockPupil() const override
    {
        return QStringLiteral("SELECT pg_advisory_xact_lock(5870, hashtext(lower(?)))");
    }
    int schemaVersion(QSqlDatabase& database, QString& error) const override
    {
        QSqlQuery query(database);
        // A server without the table has no records schema yet.
        if (!query.exec(QStringLiteral("SELECT to_regclass('schema_version') IS NOT NULL")) || !query.next()) {
            error = query.lastError().text();
            return -1;
        }
        if (!query.value(0).toBool())
            return 0;
        if (!query.exec(QStringLiteral("SELECT version FROM schema_version")) || !query.next()) {
            error = query.lastError().text();
            return -1;
        }
        return query.value(0).toInt();
    }
    QStringList setSchemaVersion(int version) const override
    {
        return {QStringLiteral("DELETE FROM schema_version"),
                QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)").arg(version)};
    }

    QStringList stepBefore(int version) const override
    {
        if (version != 1)
            return {};
        return {QStringLiteral("CREATE COLLATION zembrisk_nocase"
                               " (provider = icu, locale = 'und-u-ks-level2', deterministic = false)"),
                QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)")};
    }

    QStringList stepAfter(int version) const override
    {
        switch (version) {
        case 3: return protectRecords();
        case 4: return trustNoComputer();
        case 5: return keepLessonMarks();
        case 6:
            return {check("problems", "practice_values",
                          QStringLiteral("practice IS NULL OR practice IN ('weak', 'assignment')"))};
        case 7: return readEveryRow();
        case 8: return keepActivity();
        case 9: return keepAssignments();
        case 10: return countCells();
        case 11: return newIdFunction() + countCellsFunction() + serverTimeFunction();
        case 12: return checkWhatComputersSend();
        case 13: return keyPupilNames();
        case 14: return keepTriesAndSettings();
        case 15: return schoolOfClasses();
        case 16: return keepDepartedPupils();
        case 17: return pupilSignInStep();
        case 18: return keptCopyStep();
        default: return {};
        }
    }

private:
    // Version 16: the pupils a teacher deleted from a class, or moved to
    // another, by the key of their names, so that the class's computers
    // drop their copies at their next contact and what they still have
    // queued for the pupil is refused (and set aside there) rather than
    // adding the pupil again. A teacher adding the pupil to the class again
    // takes the mark away. The classes deleted, likewise, and how many
    // entries the computers keep set aside for each class.
    static QStringList keepDepartedPupils()
    {
        const QString definer = QStringLiteral(" SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp");
        QStringList statements{
            QStringLiteral("CREATE TABLE public.departed_pupils (class_id BIGINT NOT NULL REFERENCES"
                           " public.classes(id) ON DELETE CASCADE, name_key TEXT NOT NULL, departed_ms BIGINT NOT"
                           " NULL DEFAULT %1, PRIMARY KEY (class_id, name_key))")
                .arg(QLatin1String(kServerNow)),
        };
        // A class deleted takes its pupils along: nothing is marked for
        // it (the class is no longer there to hold the mark).
        statements += ownerTrigger(
            "zembrisk_pupil_departed", true,
            QStringLiteral("IF TG_OP = 'UPDATE' AND NEW.class_id = OLD.class_id THEN RETURN NULL; END IF;"
                           " INSERT INTO public.departed_pupils (class_id, name_key) SELECT OLD.class_id, OLD.name_key"
                           " WHERE EXISTS (SELECT 1 FROM public.classes WHERE id = OLD.class_id)"
                           " ON CONFLICT (class_id, name_key) DO UPDATE SET departed_ms = excluded.departed_ms;"
                           " IF TG_OP = 'UPDATE' THEN DELETE FROM public.departed_pupils WHERE class_id = NEW.class_id"
                           " AND name_key = NEW.name_key; END IF; RETURN NULL;"));
        statements += ownerTrigger(
            "zembrisk_pupil_returns", true,
            QStringLiteral("IF EXISTS (SELECT 1 FROM public.departed_pupils WHERE class_id = NEW.class_id"
                           " AND name_key = public.zembrisk_name_key(NEW.name)) THEN"
                           " IF NOT pg_has_role(session_user, 'zembrisk_teachers', 'MEMBER') THEN"
                           " RAISE EXCEPTION 'the teacher took % out of this class', NEW.name"
                           " USING ERRCODE = 'integrity_constraint_violation'; END IF;"
                           " DELETE FROM public.departed_pupils WHERE class_id = NEW.class_id"
                           " AND name_key = public.zembrisk_name_key(NEW.name); END IF; RETURN NEW;"));
        statements
            << QStringLiteral("CREATE TRIGGER departed AFTER DELETE OR UPDATE OF class_id ON public.pupils"
                              " FOR EACH ROW EXECUTE FUNCTION public.zembrisk_pupil_departed()")
            << QStringLiteral("CREATE TRIGGER returns BEFORE INSERT ON public.pupils FOR EACH ROW"
                              " EXECUTE FUNCTION public.zembrisk_pupil_returns()")
            << QStringLiteral("ALTER TABLE public.departed_pupils ENABLE ROW LEVEL SECURITY")
            << QStringLiteral("CREATE POLICY computers_read ON public.departed_pupils FOR SELECT TO"
                              " zembrisk_computers USING (class_id = public.zembrisk_current_class())")
            << QStringLiteral("CREATE POLICY teachers_read ON public.departed_pupils FOR SELECT TO"
                              " zembrisk_teachers USING (class_id IN (SELECT public.zembrisk_my_classes()))")
            // A pupil moved by a teacher of both classes, with every row
            // of theirs (which reach their class through the pupil); the
            // pupil's key, or nothing when the class has no such pupil.
            // Run by the owner's right: the policies show a teacher only
            // the class the connection works with, not the one moved to.
            << QStringLiteral(
                   "CREATE FUNCTION public.zembrisk_move_pupil(pupil text, to_class text) RETURNS bigint"
                   " LANGUAGE plpgsql%1 AS $f$"
                   " DECLARE here bigint := public.zembrisk_current_class(); there bigint; moved bigint; BEGIN"
                   " SELECT id INTO there FROM public.classes WHERE name_key = public.zembrisk_name_key(to_class);"
                   " IF here IS NULL OR there IS NULL OR (SELECT count(*) FROM public.class_teachers"
                   " WHERE class_id IN (here, there) AND teacher = session_user) < 2 THEN"
                   " RAISE EXCEPTION 'a pupil moves only between classes of one''s own'"
                   " USING ERRCODE = 'insufficient_privilege'; END IF;"
                   " UPDATE public.pupils SET class_id = there WHERE class_id = here"
                   " AND name_key = public.zembrisk_name_key(pupil) RETURNING id INTO moved;"
                   " RETURN moved; END $f$")
                   .arg(definer)
            << QStringLiteral("REVOKE ALL ON FUNCTION public.zembrisk_move_pupil(text, text) FROM PUBLIC");
        // The classes deleted, by the key of their names, until a class of
        // that name is made again: a computer whose queue is for one sets
        // its entries aside instead of waiting for the class to come back.
        statements << QStringLiteral("CREATE TABLE public.departed_classes (name_key TEXT PRIMARY KEY,"
                                     " departed_ms BIGINT NOT NULL DEFAULT %1)")
                          .arg(QLatin1String(kServerNow))
                   << QStringLiteral("ALTER TABLE public.departed_classes ENABLE ROW LEVEL SECURITY");
        statements += ownerTrigger(
            "zembrisk_class_departed", true,
            QStringLiteral("IF TG_OP = 'DELETE' THEN INSERT INTO public.departed_classes (name_key)"
                           " VALUES (OLD.name_key) ON CONFLICT (name_key) DO UPDATE SET departed_ms ="
                           " excluded.departed_ms; ELSE DELETE FROM public.departed_classes WHERE name_key ="
                           " NEW.name_key; END IF; RETURN NULL;"));
        statements << QStringLiteral("CREATE TRIGGER departed AFTER INSERT OR DELETE ON public.classes FOR EACH ROW"
                                     " EXECUTE FUNCTION public.zembrisk_class_departed()")
                   << QStringLiteral("CREATE FUNCTION public.zembrisk_class_gone(wanted text) RETURNS boolean"
                                     " LANGUAGE sql STABLE%1 AS $f$ SELECT EXISTS (SELECT 1 FROM"
                                     " public.departed_classes WHERE name_key = public.zembrisk_name_key(wanted))"
                                     " $f$")
                          .arg(definer)
                   << QStringLiteral("REVOKE ALL ON FUNCTION public.zembrisk_class_gone(text) FROM PUBLIC");
        // How many entries each computer keeps set aside for a class (the
        // server refused them, or their class is gone), as the computer
        // last said, for the class window. A computer says it of its own
        // queue only, and only for the class it works with or one deleted:
        // the number is all it can write, and no other class's window
        // shows it.
        statements
            << QStringLiteral("CREATE TABLE public.set_aside_reports (class_key TEXT NOT NULL, computer TEXT NOT NULL,"
                              " entries INTEGER NOT NULL CHECK (entries BETWEEN 0 AND 1000000000), reported_ms"
                              " BIGINT NOT NULL, PRIMARY KEY (class_key, computer))")
            << QStringLiteral("ALTER TABLE public.set_aside_reports ENABLE ROW LEVEL SECURITY")
            << QStringLiteral("CREATE POLICY teachers_read ON public.set_aside_reports FOR SELECT TO zembrisk_teachers"
                              " USING (class_key IN (SELECT name_key FROM public.classes WHERE id IN"
                              " (SELECT public.zembrisk_my_classes())))")
            << QStringLiteral(
                   "CREATE FUNCTION public.zembrisk_report_set_aside(class_name text, entries integer) RETURNS void"
                   " LANGUAGE sql%1 AS $f$ INSERT INTO public.set_aside_reports (class_key, computer, entries,"
                   " reported_ms) SELECT c.k, session_user, entries, %2 FROM (SELECT"
                   " coalesce(public.zembrisk_name_key(nullif(class_name, '')), (SELECT name_key FROM public.classes"
                   " WHERE id = public.zembrisk_current_class())) AS k) AS c WHERE c.k = (SELECT name_key FROM"
                   " public.classes WHERE id = public.zembrisk_current_class()) OR c.k IN (SELECT name_key FROM"
                   " public.departed_classes) ON CONFLICT (class_key, computer) DO UPDATE SET entries = "
                   "excluded.entries,"
                   " reported_ms = excluded.reported_ms $f$")
                   .arg(definer, QLatin1String(kServerNow))
            << QStringLiteral("REVOKE ALL ON FUNCTION public.zembrisk_report_set_aside(text, integer) FROM PUBLIC");
        return statements;
    }

    // Version 15: a school of classes. Each pupil and assignment belongs
    // to a class; a class has its teacher (the owner) and may have others.
    // A connection works with one class at a time (zembrisk_use_class sets
    // it), and sees only that class's pupils and their rows: the policies
    // say so. Teachers (zembrisk_teachers) see and change only their own
    // classes; computers (zembrisk_computers) add work to any class and
    // change nothing. Run as zembrisk_owner, which owns everything.
    // A database of one class brought up (`zembrisk.former_owner` names
    // its teacher) keeps every row in one class, named as the teacher named
    // it, else after the database.
    static QStringList schoolOfClasses()
    {
        const QString definer = QStringLiteral(" SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp");
        QStringList statements{
            QStringLiteral("CREATE FUNCTION public.zembrisk_current_class() RETURNS bigint LANGUAGE sql STABLE"
                           " RETURN nullif(current_setting('zembrisk.class', true), '')::bigint"),
            QStringLiteral("CREATE TABLE public.classes (id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
                           " name TEXT NOT NULL, name_key TEXT GENERATED ALWAYS AS (public.zembrisk_name_key(name))"
                           " STORED UNIQUE, made_ms BIGINT NOT NULL DEFAULT %1)")
                .arg(QLatin1String(kServerNow)),
            nameCheck("classes", "class_name_rules"),
            QStringLiteral("ALTER TABLE public.classes ADD CONSTRAINT class_name_plain CHECK (name COLLATE \"C\""
                           " = btrim(name) COLLATE \"C\" AND name COLLATE \"C\" !~ '^[=+@-]')"),
            QStringLiteral("CREATE TABLE public.class_teachers (class_id BIGINT NOT NULL REFERENCES public.classes(id)"
                           " ON DELETE CASCADE, teacher TEXT NOT NULL, owner BOOLEAN NOT NULL DEFAULT false,"
                           " PRIMARY KEY (class_id, teacher))"),
            QStringLiteral("CREATE UNIQUE INDEX class_owner ON public.class_teachers(class_id) WHERE owner"),
            QStringLiteral("CREATE INDEX classes_of_teacher ON public.class_teachers(teacher)"),
            QStringLiteral("ALTER TABLE public.pupils ADD COLUMN class_id BIGINT"),
            QStringLiteral("ALTER TABLE public.assignments ADD COLUMN class_id BIGINT"),
            QStringLiteral(
                "DO $$ DECLARE made bigint; former text := current_setting('zembrisk.former_owner', true); BEGIN"
                " IF coalesce(former, '') <> '' THEN"
                " INSERT INTO public.classes (name) VALUES (coalesce((SELECT value FROM public.settings"
                " WHERE name = 'class_name'), left(current_database(), %1))) RETURNING id INTO made;"
                " INSERT INTO public.class_teachers (class_id, teacher, owner) VALUES (made, former, true);"
                " UPDATE public.pupils SET class_id = made; UPDATE public.assignments SET class_id = made;"
                " DELETE FROM public.settings WHERE name = 'class_name'; END IF; END $$")
                .arg(kMaxPupilNameLength),
        };
        for (const char* table : {"pupils", "assignments"}) {
            statements << QStringLiteral("ALTER TABLE public.%1 ALTER COLUMN class_id SET NOT NULL,"
                                         " ALTER COLUMN class_id SET DEFAULT public.zembrisk_current_class(),"
                                         " ADD FOREIGN KEY (class_id) REFERENCES public.classes(id) ON DELETE CASCADE")
                              .arg(QLatin1String(table));
        }
        statements
            // Two Adas in two classes are two pupils.
            << QStringLiteral("ALTER TABLE public.pupils DROP CONSTRAINT IF EXISTS pupils_name_key")
            << QStringLiteral("DROP INDEX public.pupils_by_key")
            << QStringLiteral("CREATE UNIQUE INDEX pupils_by_class_key ON public.pupils(class_id, name_key)")
            << QStringLiteral("CREATE INDEX assignments_by_class ON public.assignments(class_id)")
            // A pupil, a problem or an assignment deleted takes its rows
            // along (the old constraints held: the new ones need no check).
            << QStringLiteral(
                   "DO $$ DECLARE c record; BEGIN FOR c IN SELECT conrelid::regclass AS tab, conname,"
                   " pg_get_constraintdef(oid) AS def FROM pg_constraint WHERE contype = 'f'"
                   " AND connamespace = 'public'::regnamespace AND confdeltype = 'a' AND confrelid IN"
                   " ('public.pupils'::regclass, 'public.problems'::regclass, 'public.assignments'::regclass) LOOP"
                   " EXECUTE format('ALTER TABLE %s DROP CONSTRAINT %I, ADD CONSTRAINT %I %s ON DELETE CASCADE"
                   " NOT VALID', c.tab, c.conname, c.conname, c.def); END LOOP; END $$")
            // The classes of the teacher connected, and those they own,
            // read by the owner's right (a policy reading class_teachers
            // under its own policy would recurse).
            << QStringLiteral("CREATE FUNCTION public.zembrisk_my_classes() RETURNS SETOF bigint LANGUAGE sql STABLE"
                              "%1 AS $f$ SELECT class_id FROM public.class_teachers WHERE teacher = session_user $f$")
                   .arg(definer)
            << QStringLiteral("CREATE FUNCTION public.zembrisk_owned_classes() RETURNS SETOF bigint LANGUAGE sql"
                              " STABLE%1 AS $f$ SELECT class_id FROM public.class_teachers WHERE teacher = session_user"
                              " AND owner $f$")
                   .arg(definer)
            // The class a connection works with, by its name: a teacher's
            // own (made when new, theirs), any class for a computer. No
            // name: the teacher's first class by name (one named after the
            // database, made when they have none) or the school's only class.
            << QStringLiteral(
                   "CREATE FUNCTION public.zembrisk_use_class(wanted text) RETURNS bigint LANGUAGE plpgsql%1 AS $f$"
                   " DECLARE found bigint; is_teacher boolean := pg_has_role(session_user, 'zembrisk_teachers',"
                   " 'MEMBER'); BEGIN"
                   " IF coalesce(wanted, '') = '' THEN"
                   " IF is_teacher THEN SELECT c.id INTO found FROM public.classes c JOIN public.class_teachers t"
                   " ON t.class_id = c.id WHERE t.teacher = session_user ORDER BY c.name_key, c.id LIMIT 1;"
                   " IF found IS NULL AND NOT EXISTS (SELECT 1 FROM public.class_teachers WHERE teacher = session_user)"
                   " THEN wanted := left(current_database(), %2); END IF;"
                   " ELSE SELECT min(id) INTO found FROM public.classes HAVING count(*) = 1; END IF;"
                   " IF found IS NOT NULL THEN RETURN found; END IF;"
                   " IF coalesce(wanted, '') = '' THEN RAISE EXCEPTION 'the school has several classes: choose one'"
                   " USING ERRCODE = 'no_data_found'; END IF; END IF;"
                   " SELECT id INTO found FROM public.classes WHERE name_key = public.zembrisk_name_key(wanted);"
                   " IF found IS NULL THEN"
                   " IF NOT is_teacher THEN RAISE EXCEPTION 'there is no class % in this school', wanted"
                   " USING ERRCODE = 'no_data_found'; END IF;"
                   " INSERT INTO public.classes (name) VALUES (wanted) RETURNING id INTO found;"
                   " INSERT INTO public.class_teachers (class_id, teacher, owner) VALUES (found, session_user, true);"
                   " ELSIF is_teacher AND NOT EXISTS (SELECT 1 FROM public.class_teachers WHERE class_id = found"
                   " AND teacher = session_user) THEN RAISE EXCEPTION 'the class % is another teacher''s', wanted"
                   " USING ERRCODE = 'insufficient_privilege'; END IF;"
                   " RETURN found; END $f$")
                   .arg(definer)
                   .arg(kMaxPupilNameLength)
            // A class handed to another teacher, who becomes its owner; the
            // one who handed it no longer has it.
            << QStringLiteral(
                   "CREATE FUNCTION public.zembrisk_hand_class(class bigint, successor text) RETURNS void"
                   " LANGUAGE plpgsql%1 AS $f$ BEGIN"
                   " IF NOT EXISTS (SELECT 1 FROM public.class_teachers WHERE class_id = class AND teacher = "
                   "session_user"
                   " AND owner) THEN RAISE EXCEPTION 'only the class''s teacher hands it on'"
                   " USING ERRCODE = 'insufficient_privilege'; END IF;"
                   " IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = successor)"
                   " OR NOT pg_has_role(successor, 'zembrisk_teachers', 'MEMBER') THEN"
                   " RAISE EXCEPTION '% is not a teacher of this school', successor"
                   " USING ERRCODE = 'invalid_parameter_value'; END IF;"
                   " DELETE FROM public.class_teachers WHERE class_id = class AND teacher = session_user;"
                   " INSERT INTO public.class_teachers (class_id, teacher, owner) VALUES (class, successor, true)"
                   " ON CONFLICT (class_id, teacher) DO UPDATE SET owner = true; END $f$")
                   .arg(definer);
        // Problems and those solved, counted per pupil as they arrive (by
        // the owner's right), so that a class's totals read its pupils'
        // lines instead of a school's problems.
        statements << QStringLiteral("CREATE TABLE public.problem_counts (pupil_id BIGINT PRIMARY KEY"
                                     " REFERENCES public.pupils(id) ON DELETE CASCADE, problems BIGINT NOT NULL,"
                                     " solved BIGINT NOT NULL)")
                   << QStringLiteral("INSERT INTO public.problem_counts (pupil_id, problems, solved)"
                                     " SELECT pupil_id, count(*), sum(solved) FROM public.problems GROUP BY pupil_id");
        statements += ownerTrigger("zembrisk_count_problems", true,
                                   QStringLiteral("INSERT INTO public.problem_counts (pupil_id, problems, solved)"
                                                  " SELECT pupil_id, count(*), sum(solved) FROM added GROUP BY pupil_id"
                                                  " ON CONFLICT (pupil_id) DO UPDATE SET"
                                                  " problems = problem_counts.problems + excluded.problems,"
                                                  " solved = problem_counts.solved + excluded.solved; RETURN NULL;"));
        statements << QStringLiteral("CREATE TRIGGER count_problems AFTER INSERT ON public.problems REFERENCING NEW"
                                     " TABLE AS added FOR EACH STATEMENT EXECUTE FUNCTION"
                                     " public.zembrisk_count_problems()");
        for (const char* function : {"zembrisk_my_classes()", "zembrisk_owned_classes()", "zembrisk_use_class(text)",
                                     "zembrisk_hand_class(bigint, text)"})
            statements << QStringLiteral("REVOKE ALL ON FUNCTION public.%1 FROM PUBLIC").arg(QLatin1String(function));
        // Every policy of before goes: they were made for one class.
        statements << QStringLiteral("DO $$ DECLARE p record; BEGIN FOR p IN SELECT policyname, tablename"
                                     " FROM pg_policies WHERE schemaname = 'public' LOOP"
                                     " EXECUTE format('DROP POLICY %I ON public.%I', p.policyname, p.tablename);"
                                     " END LOOP; END $$");
        const QString currentClass = QStringLiteral("class_id = public.zembrisk_current_class()");
        const QString mine = QStringLiteral("class_id IN (SELECT public.zembrisk_my_classes())");
        const QString visiblePupil = QStringLiteral("pupil_id IN (SELECT id FROM public.pupils)");
        const QString byThem = QStringLiteral("computer = session_user");
        const QString computers = QStringLiteral("zembrisk_computers");
        const QString teachers = QStringLiteral("zembrisk_teachers");
        const QString both = computers + QStringLiteral(", ") + teachers;
        struct Policy {
            const char* table;
            const char* name;
            const char* command;
            QString to;
            QString usingClause;
            QString checkClause;
        };
        std::vector<Policy> policies{
            {"pupils", "computers_read", "SELECT", computers, currentClass, {}},
            {"pupils", "computers_add", "INSERT", computers, {}, currentClass},
            {"pupils", "teachers_own", "ALL", teachers, currentClass + QLatin1String(" AND ") + mine, mine},
            {"assignments", "computers_read", "SELECT", computers, currentClass, {}},
            {"assignments", "teachers_own", "ALL", teachers, currentClass + QLatin1String(" AND ") + mine,
             currentClass + QLatin1String(" AND ") + mine},
            {"assignment_pupils",
             "read",
             "SELECT",
             both,
             QStringLiteral("assignment_id IN (SELECT id FROM public.assignments)"),
             {}},
            {"assignment_pupils", "teachers_own", "ALL", teachers,
             QStringLiteral("assignment_id IN (SELECT id FROM public.assignments)"),
             QStringLiteral("assignment_id IN (SELECT id FROM public.assignments) AND ") + visiblePupil},
            {"digits", "read", "SELECT", both, QStringLiteral("problem_id IN (SELECT id FROM public.problems)"), {}},
            {"digits",
             "add",
             "INSERT",
             both,
             {},
             QStringLiteral("EXISTS (SELECT 1 FROM public.problems p WHERE p.id = problem_id AND p.computer"
                            " = session_user)")},
            {"classes", "computers_read", "SELECT", computers, QStringLiteral("true"), {}},
            {"classes",
             "teachers_read",
             "SELECT",
             teachers,
             QStringLiteral("id IN (SELECT public.zembrisk_my_classes())"),
             {}},
            {"classes", "owners_rename", "UPDATE", teachers,
             QStringLiteral("id IN (SELECT public.zembrisk_owned_classes())"),
             QStringLiteral("id IN (SELECT public.zembrisk_owned_classes())")},
            {"classes",
             "owners_delete",
             "DELETE",
             teachers,
             QStringLiteral("id IN (SELECT public.zembrisk_owned_classes())"),
             {}},
            {"class_teachers", "teachers_read", "SELECT", teachers, mine, {}},
            {"class_teachers",
             "owners_add",
             "INSERT",
             teachers,
             {},
             QStringLiteral("class_id IN (SELECT public.zembrisk_owned_classes()) AND NOT owner")},
            {"class_teachers",
             "owners_remove",
             "DELETE",
             teachers,
             QStringLiteral("class_id IN (SELECT public.zembrisk_owned_classes()) AND NOT owner"),
             {}},
        };
        for (const char* table : {"problems", "lessons_done", "lesson_marks", "activity", "assignments_done",
                                  "assignment_tries", "cell_counts", "problem_counts"}) {
            policies.push_back({table, "read", "SELECT", both, visiblePupil, {}});
            if (QLatin1String(table) != QLatin1String("cell_counts")
                && QLatin1String(table) != QLatin1String("problem_counts"))
                policies.push_back({table, "add", "INSERT", both, {}, byThem + QLatin1String(" AND ") + visiblePupil});
        }
        for (const Policy& policy : policies) {
            QString statement = QStringLiteral("CREATE POLICY %1 ON public.%2 FOR %3 TO %4")
                                    .arg(QLatin1String(policy.name), QLatin1String(policy.table),
                                         QLatin1String(policy.command), policy.to);
            if (!policy.usingClause.isEmpty())
                statement += QStringLiteral(" USING (%1)").arg(policy.usingClause);
            if (!policy.checkClause.isEmpty())
                statement += QStringLiteral(" WITH CHECK (%1)").arg(policy.checkClause);
            statements << statement;
        }
        for (const char* table : kSchoolTables)
            statements << QStringLiteral("ALTER TABLE public.%1 ENABLE ROW LEVEL SECURITY").arg(QLatin1String(table));
        return statements;
    }

    // Version 3: the rows of each computer are its own.
    static QStringList protectRecords()
    {
        return {
            QStringLiteral("ALTER TABLE problems ENABLE ROW LEVEL SECURITY"),
            QStringLiteral("ALTER TABLE digits ENABLE ROW LEVEL SECURITY"),
            QStringLiteral("ALTER TABLE lessons_done ENABLE ROW LEVEL SECURITY"),
            QStringLiteral("CREATE POLICY own_problems ON problems USING (computer = current_user)"
                           " WITH CHECK (computer = current_user)"),
            QStringLiteral("CREATE POLICY own_digits ON digits USING (EXISTS (SELECT 1 FROM problems p"
                           " WHERE p.id = problem_id AND p.computer = current_user))"),
            QStringLiteral("CREATE POLICY own_lessons ON lessons_done USING (computer = current_user)"
                           " WITH CHECK (computer = current_user)"),
            QStringLiteral("DO $$ BEGIN"
                           " IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zembrisk_computers') THEN"
                           " GRANT SELECT, INSERT ON pupils, problems, digits, lessons_done TO zembrisk_computers;"
                           " GRANT SELECT ON schema_version TO zembrisk_computers;"
                           " GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO zembrisk_computers;"
                           " END IF; END $$"),
        };
    }

    // Version 4: a computer trusts no other. Only the server picks a row's
    // key (a trigger draws it, whatever the insert gave), the rows of a
    // computer are those of the role it logged in as (session_user, which
    // SET ROLE does not change), and what it writes is checked.
    static QStringList trustNoComputer()
    {
        QStringList statements = newIdFunction();
        for (const char* table : {"pupils", "problems", "digits"}) {
            statements
                << QStringLiteral("ALTER TABLE %1 ALTER COLUMN id SET GENERATED ALWAYS").arg(QLatin1String(table))
                << QStringLiteral("CREATE TRIGGER new_id BEFORE INSERT ON %1 FOR EACH ROW"
                                  " EXECUTE FUNCTION zembrisk_new_id()")
                       .arg(QLatin1String(table));
        }
        statements
            << QStringLiteral("ALTER TABLE problems ALTER COLUMN computer SET DEFAULT session_user")
            << QStringLiteral("ALTER TABLE lessons_done ALTER COLUMN computer SET DEFAULT session_user")
            << QStringLiteral("ALTER POLICY own_problems ON problems USING (computer = session_user)"
                              " WITH CHECK (computer = session_user)")
            << QStringLiteral("ALTER POLICY own_digits ON digits USING (EXISTS (SELECT 1 FROM problems p"
                              " WHERE p.id = problem_id AND p.computer = session_user))")
            << QStringLiteral("ALTER POLICY own_lessons ON lessons_done USING (computer = session_user)"
                              " WITH CHECK (computer = session_user)")
            << QStringLiteral("DO $$ BEGIN"
                              " IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zembrisk_computers') THEN"
                              " REVOKE ALL ON ALL SEQUENCES IN SCHEMA public FROM zembrisk_computers;"
                              " END IF; END $$")
            << check("pupils", "pupil_name",
                     // Compared by code points: the names' own collation ignores case.
                     QStringLiteral("char_length(name) BETWEEN 1 AND %1 AND name COLLATE \"C\" = btrim(name) COLLATE"
                                    " \"C\" AND name COLLATE \"C\" !~ '^[=+@-]' AND name COLLATE \"C\""
                                    " !~ '[\\x01-\\x1f\\x7f-\\x9f\\u202a-\\u202e\\u2066-\\u2069\\ufeff]'")
                         .arg(kMaxPupilNameUnits))
            << check("problems", "problem_values",
                     QStringLiteral("multiplicand ~ '^[0-9]{1,4}$' AND multiplier BETWEEN 0 AND 9"
                                    " AND (lesson IS NULL OR lesson BETWEEN 1 AND 99) AND answer_shown IN (0, 1)"
                                    " AND solved IN (0, 1) AND seconds >= 0 AND seconds < 1e9 AND started_ms >= 0"
                                    " AND uid ~ '^[0-9a-f-]{32,36}$'"))
            << digitCheck()
            << check("lessons_done", "lesson_values", QStringLiteral("lesson BETWEEN 1 AND 99 AND done_ms >= 0"));
        return statements;
    }

    // Version 13: pupils told apart by the key of their names, which the
    // server makes itself from each name, by the program's steps. Pupils the
    // key would make one are named, and the step is refused: the teacher
    // renames one of them (nothing is merged here).
    static QStringList keyPupilNames()
    {
        return {
            QStringLiteral("CREATE OR REPLACE FUNCTION public.zembrisk_name_key(name text) RETURNS text"
                           " LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN"
                           " normalize(translate(lower(regexp_replace("
                           "normalize(name COLLATE \"C\", NFKC), '%1', '', 'g') COLLATE \"und-x-icu\"),"
                           " '\u03c2', '\u03c3'), NFKC)")
                .arg(bracketOf(keyIgnoredCodePoints())),
            QStringLiteral("ALTER TABLE public.pupils ADD COLUMN name_key TEXT"
                           " GENERATED ALWAYS AS (public.zembrisk_name_key(name)) STORED"),
            QStringLiteral("DO $$ DECLARE one text; BEGIN"
                           " SELECT string_agg(names, '; ') INTO one FROM (SELECT string_agg(name, ' = ' ORDER BY id)"
                           " AS names FROM public.pupils GROUP BY name_key HAVING count(*) > 1) AS same;"
                           " IF one IS NOT NULL THEN RAISE EXCEPTION 'these pupils would be one pupil: %; rename one"
                           " of each so that they differ', one; END IF; END $$"),
            QStringLiteral("CREATE UNIQUE INDEX pupils_by_key ON public.pupils(name_key)"),
        };
    }

    // Version 14: a try at an assignment is added by each computer under
    // its own role, checked as a finished one; the class's settings are
    // the teacher's alone (no computer is granted them).
    static QStringList keepTriesAndSettings()
    {
        QStringList statements = arrivalFunction();
        statements << QStringLiteral(
            "ALTER TABLE public.assignment_tries ALTER COLUMN computer SET DEFAULT session_user")
                   << QStringLiteral("ALTER TABLE public.assignment_tries ENABLE ROW LEVEL SECURITY")
                   << QStringLiteral("CREATE POLICY read_assignment_tries ON public.assignment_tries FOR SELECT"
                                     " USING (true)")
                   << QStringLiteral("CREATE POLICY add_assignment_tries ON public.assignment_tries FOR INSERT"
                                     " WITH CHECK (computer = session_user)")
                   << check("assignment_tries", "try_values",
                            QStringLiteral("posed BETWEEN 1 AND %1 AND worked BETWEEN 0 AND posed AND tried_ms >= 0")
                                .arg(practice::kMostAssignedProblems))
                   << QStringLiteral("ALTER TABLE public.assignment_tries ADD COLUMN arrived_ms BIGINT")
                   << QStringLiteral("CREATE TRIGGER arrival BEFORE INSERT ON public.assignment_tries FOR EACH ROW"
                                     " EXECUTE FUNCTION public.zembrisk_arrival('tried_ms')")
                   << QStringLiteral("ALTER TABLE public.settings ENABLE ROW LEVEL SECURITY")
                   << QStringLiteral("DO $$ BEGIN"
                                     " IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zembrisk_computers') THEN"
                                     " GRANT SELECT, INSERT ON public.assignment_tries TO zembrisk_computers;"
                                     " END IF; END $$");
        return statements;
    }

    // Version 12: the server checks what the program would write: names
    // by the pupil dialog's rules, the twelve lessons, times not ahead of
    // its clock (and stamps when each row arrived), finished assignments
    // only of the pupils they were set for; and it drops activity beyond
    // what a pupil can type.
    static QStringList checkWhatComputersSend()
    {
        const int lessons = static_cast<int>(practice::lessons().size());
        QStringList statements{
            nameCheck(),
            check("problems", "problem_lesson",
                  QStringLiteral("lesson IS NULL OR lesson BETWEEN 1 AND %1").arg(lessons)),
            check("lessons_done", "done_lesson", QStringLiteral("lesson BETWEEN 1 AND %1").arg(lessons)),
            check("lesson_marks", "mark_lesson", QStringLiteral("lesson BETWEEN 1 AND %1").arg(lessons)),
            check("assignments", "assignment_lesson", QStringLiteral("lesson BETWEEN 0 AND %1").arg(lessons)),
            check("assignments_done", "done_time", QStringLiteral("done_ms >= 0")),
        };
        statements += arrivalFunction();
        const struct {
            const char* table;
            const char* time;
        } sent[] = {{"problems", "started_ms"},
                    {"lessons_done", "done_ms"},
                    {"lesson_marks", "at_ms"},
                    {"assignments_done", "done_ms"}};
        for (const auto& table : sent) {
            // Rows from before have no arrival time.
            statements
                << QStringLiteral("ALTER TABLE public.%1 ADD COLUMN arrived_ms BIGINT").arg(QLatin1String(table.table))
                << QStringLiteral("CREATE TRIGGER arrival BEFORE INSERT ON public.%1 FOR EACH ROW"
                                  " EXECUTE FUNCTION public.zembrisk_arrival('%2')")
                       .arg(QLatin1String(table.table), QLatin1String(table.time));
        }
        statements += assignmentTimeFunction();
        statements << QStringLiteral("CREATE TRIGGER made_time BEFORE INSERT ON public.assignments FOR EACH ROW"
                                     " EXECUTE FUNCTION public.zembrisk_assignment_time()");
        statements += activityLimitFunction();
        // The last activity of each pupil, for the class window's last seen.
        statements << QStringLiteral("CREATE INDEX activity_by_pupil ON public.activity(pupil_id, at_ms)");
        statements << QStringLiteral("CREATE INDEX activity_by_computer ON public.activity(computer, at_ms)")
                   << QStringLiteral("CREATE TRIGGER limit_rate BEFORE INSERT ON public.activity FOR EACH ROW"
                                     " EXECUTE FUNCTION public.zembrisk_activity_limit()");
        return statements;
    }

    // Version 10: the digits each statement adds are counted at once, by
    // the owner's right (the computers only read the counts).
    static QStringList countCells()
    {
        return countCellsFunction()
            + QStringList{
                QStringLiteral("CREATE TRIGGER count_cells AFTER INSERT ON digits REFERENCING NEW TABLE AS added"
                               " FOR EACH STATEMENT EXECUTE FUNCTION zembrisk_count_cells()"),
                QStringLiteral("DO $$ BEGIN"
                               " IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zembrisk_computers') THEN"
                               " GRANT SELECT ON cell_counts TO zembrisk_computers;"
                               " END IF; END $$"),
            };
    }

    // Version 9: assignments, made by the teacher's role only, read by all;
    // each computer adds the ones its pupils did, under its own role.
    static QStringList keepAssignments()
    {
        return {
            QStringLiteral("ALTER TABLE assignments_done ALTER COLUMN computer SET DEFAULT session_user"),
            QStringLiteral("ALTER TABLE assignments_done ENABLE ROW LEVEL SECURITY"),
            QStringLiteral("CREATE POLICY read_assignments_done ON assignments_done FOR SELECT USING (true)"),
            QStringLiteral("CREATE POLICY add_assignments_done ON assignments_done FOR INSERT"
                           " WITH CHECK (computer = session_user)"),
            QStringLiteral("DO $$ BEGIN"
                           " IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zembrisk_computers') THEN"
                           " GRANT SELECT ON assignments, assignment_pupils TO zembrisk_computers;"
                           " GRANT SELECT, INSERT ON assignments_done TO zembrisk_computers;"
                           " END IF; END $$"),
            check("assignments", "assignment_values",
                  QStringLiteral("kind IN ('lesson', 'weak', 'custom') AND lesson BETWEEN 0 AND 99"
                                 " AND multipliers ~ '^([0-9](,[0-9])*)?$' AND min_digits BETWEEN 1 AND 4"
                                 " AND max_digits BETWEEN min_digits AND 4 AND problems BETWEEN 1 AND 40"
                                 " AND (due_day IS NULL OR due_day ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}$')")),
        };
    }

    // Version 8: what the computers say while pupils work, timed by the
    // server's clock whatever a computer sends, read by all, added by each
    // under its own role.
    static QStringList keepActivity()
    {
        return serverTimeFunction()
            + QStringList{
                QStringLiteral("CREATE TRIGGER server_time BEFORE INSERT ON activity FOR EACH ROW"
                               " EXECUTE FUNCTION zembrisk_server_time()"),
                QStringLiteral("ALTER TABLE activity ALTER COLUMN id SET GENERATED ALWAYS"),
                QStringLiteral("CREATE TRIGGER new_id BEFORE INSERT ON activity FOR EACH ROW"
                               " EXECUTE FUNCTION zembrisk_new_id()"),
                QStringLiteral("ALTER TABLE activity ALTER COLUMN computer SET DEFAULT session_user"),
                QStringLiteral("ALTER TABLE activity ENABLE ROW LEVEL SECURITY"),
                QStringLiteral("CREATE POLICY read_activity ON activity FOR SELECT USING (true)"),
                QStringLiteral(
                    "CREATE POLICY add_activity ON activity FOR INSERT WITH CHECK (computer = session_user)"),
                QStringLiteral("DO $$ BEGIN"
                               " IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zembrisk_computers') THEN"
                               " GRANT SELECT, INSERT ON activity TO zembrisk_computers;"
                               " END IF; END $$"),
                check("activity", "activity_values",
                      QStringLiteral("kind IN ('started', 'right', 'wrong', 'answer-shown', 'solved')"
                                     " AND (multiplicand IS NULL OR multiplicand ~ '^[0-9]{1,4}$')"
                                     " AND multiplier BETWEEN 0 AND 9 AND position BETWEEN 0 AND 5")),
            };
    }

    // Version 7: a computer reads every pupil's rows (a pupil's records
    // follow the pupil to any computer of the class) and still adds rows
    // under its own role only.
    static QStringList readEveryRow()
    {
        QStringList statements;
        const struct {
            const char* table;
            const char* policy;
            const char* own;
        } tables[] = {
            {"problems", "own_problems", "computer = session_user"},
            {"digits", "own_digits",
             "EXISTS (SELECT 1 FROM problems p WHERE p.id = problem_id AND p.computer = session_user)"},
            {"lessons_done", "own_lessons", "computer = session_user"},
            {"lesson_marks", "own_marks", "computer = session_user"},
        };
        for (const auto& t : tables) {
            const QString table = QLatin1String(t.table);
            statements << QStringLiteral("DROP POLICY %1 ON %2").arg(QLatin1String(t.policy), table)
                       << QStringLiteral("CREATE POLICY read_%1 ON %1 FOR SELECT USING (true)").arg(table)
                       << QStringLiteral("CREATE POLICY add_%1 ON %1 FOR INSERT WITH CHECK (%2)")
                              .arg(table, QLatin1String(t.own));
        }
        return statements;
    }

    // Version 5: the lessons started and passed, kept like the lessons done;
    // the slips of this version allowed.
    static QStringList keepLessonMarks()
    {
        return {
            QStringLiteral("ALTER TABLE lesson_marks ALTER COLUMN computer SET DEFAULT session_user"),
            QStringLiteral("ALTER TABLE lesson_marks ENABLE ROW LEVEL SECURITY"),
            QStringLiteral("CREATE POLICY own_marks ON lesson_marks USING (computer = session_user)"
                           " WITH CHECK (computer = session_user)"),
            QStringLiteral("DO $$ BEGIN"
                           " IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zembrisk_computers') THEN"
                           " GRANT SELECT, INSERT ON lesson_marks TO zembrisk_computers;"
                           " END IF; END $$"),
            check("lesson_marks", "mark_values",
                  QStringLiteral("lesson BETWEEN 1 AND 99 AND mark IN ('started', 'passed') AND at_ms >= 0")),
            QStringLiteral("ALTER TABLE digits DROP CONSTRAINT IF EXISTS digit_values"),
            digitCheck(),
        };
    }
};

}  // namespace

QString addToCellCounts(const QString& digits, const QString& schema)
{
    // The latest first try is kept; a count without first tries has none.
    return QStringLiteral(
               "INSERT INTO %2cell_counts (pupil_id, multiplier, kind, slip, first_right, first_count, first_last_ms,"
               " slipped) SELECT p.pupil_id, p.multiplier, d.kind, d.slip, SUM(d.is_right * d.first_try),"
               " SUM(d.first_try), MAX(CASE WHEN d.first_try = 1 THEN d.time_ms END),"
               " SUM(CASE WHEN d.slip <> '' THEN 1 ELSE 0 END) FROM %1 d JOIN %2problems p ON p.id = d.problem_id"
               " WHERE true GROUP BY p.pupil_id, p.multiplier, d.kind, d.slip"
               " ON CONFLICT (pupil_id, multiplier, kind, slip) DO UPDATE SET"
               " first_right = cell_counts.first_right + excluded.first_right,"
               " first_count = cell_counts.first_count + excluded.first_count,"
               " first_last_ms = CASE WHEN excluded.first_last_ms IS NULL"
               " OR cell_counts.first_last_ms > excluded.first_last_ms THEN cell_counts.first_last_ms"
               " ELSE excluded.first_last_ms END,"
               " slipped = cell_counts.slipped + excluded.slipped")
        .arg(digits, schema);
}

bool isClassServer(const QSqlDatabase& database)
{
    return database.driverName() == QLatin1String("QPSQL");
}

const Dialect& Dialect::of(const QSqlDatabase& database)
{
    static const SqliteDialect sqlite;
    static const PostgresDialect postgres;
    if (isClassServer(database))
        return postgres;
    return sqlite;
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
// A school's records set up on its server by the administrator: the schema
// made or brought up to date under the owner's role, a database of one
// class moved up into the school, and the teachers' and computers' rights.
#include "stores/Schema.h"
#include "stores/ServerStore.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>

namespace records {

namespace {

// Checks that the login may set a school up, then does the work in one PostgreSQL transaction and
// words the message for the administrator; a second entry point only lists the classes at an
// address. Within the transaction the order matters: a former owner's objects change hands while
// the session still has the administrator's rights, and only then does it act as zembrisk_owner to
// migrate the schema and grant the groups their rights. The helpers report failure through a
// reason string, which the set-up turns into its own error.
const char* const kOwner = "zembrisk_owner";

// The first column of the first row of `sql`, or an invalid value with the
// reason.
QVariant valueOf(QSqlDatabase& database, const QString& sql, QString& error)
{
    // Failure shows only in `error`, which is left alone on success, so callers pass in an empty
    // one and look at it before they trust the value.
    QSqlQuery query(database);
    if (!query.exec(sql)) {
        error = query.lastError().databaseText();
        return {};
    }
    // No row gives a null string, and an SQL NULL also reads as empty through toString() and as
    // false through toBool().
    return query.next() ? query.value(0) : QVariant(QString());
}

// The one-class database's objects, owned by its teacher (`former`),
// handed to the school's owner: the teacher keeps no owner's rights (an
// owner would not be held by the policies), and may create nothing in the
// schema. The name goes to the server as a value, never into the SQL.
bool handOverFrom(QSqlDatabase& database, const QString& former, QString& error)
{
    // A DO block takes no bound values, so the name travels in a setting that the block reads
    // back. The `true` makes the setting local to the transaction: outside one it would be gone
    // before the next statement runs.
    QSqlQuery name(database);
    name.prepare(QStringLiteral("SELECT set_config('zembrisk.former_owner', ?, true)"));
    name.addBindValue(former);
    if (!name.exec()) {
        error = name.lastError().databaseText();
        return false;
    }
    return runStatements(
        database,
        {QStringLiteral(
            "DO $$ DECLARE former text := current_setting('zembrisk.former_owner'); statement text; BEGIN"
            " FOR statement IN"
            " SELECT format('ALTER TABLE public.%I OWNER TO zembrisk_owner', relname) FROM pg_class"
            " WHERE relnamespace = 'public'::regnamespace AND relkind IN ('r', 'p', 'v', 'm')"
            " AND pg_get_userbyid(relowner) = former"
            " UNION ALL SELECT format('ALTER FUNCTION %s OWNER TO zembrisk_owner', oid::regprocedure) FROM pg_proc"
            " WHERE pronamespace = 'public'::regnamespace AND pg_get_userbyid(proowner) = former"
            " UNION ALL SELECT format('ALTER COLLATION public.%I OWNER TO zembrisk_owner', collname) FROM pg_collation"
            " WHERE collnamespace = 'public'::regnamespace AND pg_get_userbyid(collowner) = former"
            " UNION ALL SELECT 'ALTER SCHEMA public OWNER TO zembrisk_owner' FROM pg_namespace"
            " WHERE nspname = 'public' AND pg_get_userbyid(nspowner) = former"
            " UNION ALL SELECT format('ALTER DATABASE %I OWNER TO zembrisk_owner', datname) FROM pg_database"
            " WHERE datname = current_database() AND pg_get_userbyid(datdba) = former"
            " LOOP EXECUTE statement; END LOOP;"
            " EXECUTE format('REVOKE CREATE ON SCHEMA public FROM %I', former);"
            " EXECUTE format('GRANT zembrisk_teachers TO %I', former); END $$")},
        error);
}

// What each group may do; the policies say on which rows.
QStringList schoolGrants()
{
    // Pupils are added by their teachers; computers add their work.
    const QString work
        = QStringLiteral("public.problems, public.digits, public.lessons_done, public.lesson_marks, public.activity,"
                         " public.assignments_done, public.assignment_tries");
    // Both groups may read all of these, but add only to the tables in `work`. class_teachers and
    // set_aside_reports are left out because they are granted to the teachers alone, further down.
    const QString read = work
        + QStringLiteral(", public.pupils, public.assignments, public.assignment_pupils, public.cell_counts,"
                         " public.problem_counts, public.classes, public.departed_pupils, public.schema_version");
    const QString groups = QStringLiteral("zembrisk_teachers, zembrisk_computers");
    // The REVOKE comes first, so that running the list again leaves the groups exactly the table
    // rights named here, column rights included. It does not reach functions or sequences: taking
    // a GRANT EXECUTE out of this list does not withdraw it from a database that already has it.
    // Neither group gets UPDATE or DELETE on the work tables; rows that go with a deleted pupil go
    // through the cascading keys, which PostgreSQL carries out with the table owner's rights.
    return {
        QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA public FROM PUBLIC, %1").arg(groups),
        QStringLiteral("GRANT SELECT ON %1 TO %2").arg(read, groups),
        QStringLiteral("GRANT INSERT ON %1 TO %2").arg(work, groups),
        QStringLiteral("GRANT INSERT ON public.pupils TO zembrisk_teachers"),
        QStringLiteral("GRANT SELECT, INSERT, DELETE ON public.class_teachers TO zembrisk_teachers"),
        QStringLiteral("GRANT UPDATE (name, class_id), DELETE ON public.pupils TO zembrisk_teachers"),
        QStringLiteral("GRANT UPDATE (name), DELETE ON public.classes TO zembrisk_teachers"),
        QStringLiteral(
            "GRANT INSERT, UPDATE, DELETE ON public.assignments, public.assignment_pupils TO zembrisk_teachers"),
        QStringLiteral("DO $$ BEGIN EXECUTE format('GRANT USAGE ON SEQUENCE %s TO zembrisk_teachers',"
                       " pg_get_serial_sequence('public.assignments', 'id')); END $$"),
        QStringLiteral("GRANT EXECUTE ON FUNCTION public.zembrisk_use_class(text), public.zembrisk_class_gone(text),"
                       " public.zembrisk_report_set_aside(text, integer) TO %1")
            .arg(groups),
        QStringLiteral("GRANT SELECT ON public.set_aside_reports TO zembrisk_teachers"),
        // Pupils sign in on the computers; the teachers give and reset their codes.
        QStringLiteral("GRANT EXECUTE ON FUNCTION public.zembrisk_class_pupils(), public.zembrisk_bound_pupil(),"
                       " public.zembrisk_binding_pupil(), public.zembrisk_binding_window(),"
                       " public.zembrisk_may_add(bigint, bigint) TO %1")
            .arg(groups),
        QStringLiteral("GRANT EXECUTE ON FUNCTION public.zembrisk_sign_in(text, text), public.zembrisk_bind(text),"
                       " public.zembrisk_sign_out(), public.zembrisk_copy_key() TO zembrisk_computers"),
        QStringLiteral("GRANT EXECUTE ON FUNCTION public.zembrisk_new_code(text), public.zembrisk_unlock_pupil(text),"
                       " public.zembrisk_end_sign_ins(text), public.zembrisk_sign_in_states() TO zembrisk_teachers"),
        // What a class's first digits say of its steps.
        QStringLiteral("GRANT EXECUTE ON FUNCTION public.zembrisk_tracing_parameters() TO %1").arg(groups),
        QStringLiteral("GRANT EXECUTE ON FUNCTION public.zembrisk_keep_tracing(text, double precision,"
                       " double precision, double precision, double precision, integer),"
                       " public.zembrisk_first_digits(text, integer) TO zembrisk_teachers"),
        QStringLiteral("GRANT EXECUTE ON FUNCTION public.zembrisk_my_classes(), public.zembrisk_owned_classes(),"
                       " public.zembrisk_hand_class(bigint, text), public.zembrisk_move_pupil(text, text)"
                       " TO zembrisk_teachers"),
    };
}

}  // namespace

// Returns the message to show once everything is committed, or nothing with the reason in `error`.
// It may be run again on a school already set up: the migration is then skipped and the rights are
// granted anew.
std::optional<QString> ServerStore::setUpSchool(const ServerAddress& address, QString& error)
{
    std::unique_ptr<ServerStore> store(new ServerStore(address.shown(), newConnectionName("set-up")));
    if (!store->openServer(address, true, error, {}))
        return std::nullopt;
    QSqlDatabase database = store->database();
    const auto cannot = [&](const QString& reason) {
        // Both values are filled in by one call, so a %1 or %2 inside the server's reason stays as
        // it is.
        error = QCoreApplication::translate("records", "The school's records at %1 cannot be set up: %2")
                    .arg(address.shown(), reason);
        return std::nullopt;
    };
    QString reason;
    // string_agg over no rows is NULL, which arrives as an empty string: empty means that all
    // three roles exist. If only zembrisk_computers is absent, the result is that one name.
    const QString missing
        = valueOf(database,
                  QStringLiteral(
                      "SELECT string_agg(r, ', ') FROM unnest(ARRAY['zembrisk_owner', 'zembrisk_teachers',"
                      " 'zembrisk_computers']) AS r WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r)"),
                  reason)
              .toString();
    // Looked at before `missing`, since a failed query gives an empty string too and would pass
    // for no role missing.
    if (!reason.isEmpty())
        return cannot(reason);
    if (!missing.isEmpty())
        return cannot(QCoreApplication::translate("records",
                                                  "the roles %1 are missing; the administrator makes them"
                                                  " first (NOLOGIN).")
                          .arg(missing));
    // Reads the membership table itself, because pg_has_role answers yes for a superuser whatever
    // the role, and would turn the administrator away as a teacher. The cast to regrole fails on
    // an unknown role, so the check for missing roles has to come first.
    const QVariant teacher = valueOf(
        database,
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_auth_members m WHERE m.roleid = 'zembrisk_teachers'::regrole"
                       " AND m.member = (SELECT oid FROM pg_roles WHERE rolname = session_user))"),
        reason);
    if (!reason.isEmpty())
        return cannot(reason);
    if (teacher.toBool())
        return cannot(QCoreApplication::translate("records",
                                                  "%1 is a teacher; the school's administrator sets up"
                                                  " its records.")
                          .arg(address.user));
    // False stands both for a refusal and for a query that failed; a non-empty `reason` tells them
    // apart.
    if (!valueOf(database, QStringLiteral("SELECT pg_has_role(session_user, 'zembrisk_owner', 'MEMBER')"), reason)
             .toBool())
        return cannot(
            reason.isEmpty()
                ? QCoreApplication::translate("records", "%1 may not act as zembrisk_owner.").arg(address.user)
                : reason);

    // Has to be open before the steps below: SET LOCAL, the former owner's setting and the change
    // of role all last only until this transaction ends.
    WriteTransaction transaction(database);
    if (!transaction.begun())
        return cannot(transaction.beginError().databaseText());
    QSqlQuery query(database);
    // Bringing a school year's records up to date may take its time.
    if (!query.exec(QStringLiteral("SET LOCAL statement_timeout = 0")))
        return cannot(query.lastError().databaseText());
    // The version found here steers everything after it, the closing message included, and is not
    // read again after the migration.
    const int version = schemaVersion(database, reason);
    if (version < 0)
        return cannot(reason);
    // Records newer than this program are left as they are, rights included, and the error is
    // worded by newerVersion instead of `cannot`.
    if (version > kSchemaVersion) {
        error = newerVersion(address.shown(), version);
        return std::nullopt;
    }
    // A database of one class: its teacher owned it.
    QString former;
    // Version 0 has no tables to hand over, and at the current version the owner is not looked up,
    // so `former` stays empty in both cases.
    if (version > 0 && version < kSchemaVersion) {
        // The owner of the problems table stands for the owner of the whole database.
        former = valueOf(database,
                         QStringLiteral("SELECT tableowner FROM pg_tables WHERE schemaname = 'public'"
                                        " AND tablename = 'problems'"),
                         reason)
                     .toString();
        if (!reason.isEmpty())
            return cannot(reason);
        // When zembrisk_owner already owns the table, this is a school's database of an older
        // version, which needs only the migration.
        if (former != QLatin1String(kOwner) && !handOverFrom(database, former, reason))
            return cannot(reason);
    }
    // The owner makes its objects in the schema (a database the school's
    // owner does not own gives it that right, when the administrator may),
    // the groups use it, and no one else may create in it.
    if (!runStatements(
            database,
            {QStringLiteral("DO $$ DECLARE r text; BEGIN"
                            " IF NOT has_schema_privilege('zembrisk_owner', 'public', 'CREATE') THEN"
                            " GRANT USAGE, CREATE ON SCHEMA public TO zembrisk_owner; END IF;"
                            " IF has_schema_privilege('public', 'public', 'CREATE') THEN"
                            " REVOKE CREATE ON SCHEMA public FROM PUBLIC; END IF;"
                            " FOREACH r IN ARRAY ARRAY['zembrisk_teachers', 'zembrisk_computers'] LOOP"
                            " IF NOT has_schema_privilege(r, 'public', 'USAGE') THEN"
                            " EXECUTE format('GRANT USAGE ON SCHEMA public TO %I', r); END IF; END LOOP; END $$")},
            reason))
        return cannot(QCoreApplication::translate("records",
                                                  "zembrisk_owner may not create in the database's schema"
                                                  " (make the database with OWNER zembrisk_owner): %1")
                          .arg(reason));
    // The role changes first, so that what migrate makes belongs to zembrisk_owner and the grants
    // are given by the owner. At the current version migrate is passed over, but the grants still
    // run. The role falls back by itself when the transaction ends.
    if (!runStatements(database, {QStringLiteral("SET LOCAL ROLE zembrisk_owner")}, reason)
        || (version < kSchemaVersion && !migrate(database, version, reason))
        || !runStatements(database, schoolGrants(), reason))
        return cannot(reason);
    QString done;
    // The four messages follow the version from before the migration: new records, one class
    // turned into a school, an older school brought up to date, and nothing but the rights
    // renewed.
    if (version == 0) {
        done = QCoreApplication::translate("records",
                                           "The school's records are set up at %1 (records version %2). Each teacher"
                                           " opens a class with: zembrisk --class ADDRESS --class-name NAME.")
                   .arg(address.shown())
                   .arg(kSchemaVersion);
    } else if (version < kSchemaVersion && former != QLatin1String(kOwner)) {
        // The one class and what it keeps, each as its own column (a name
        // may hold any character).
        QSqlQuery kept(database);
        // Runs after the migration and in the same transaction, so it sees the classes table as
        // just migrated. The two counts cover the whole database, which here is the one class.
        if (!kept.exec(QStringLiteral("SELECT c.name, (SELECT count(*) FROM public.pupils), (SELECT count(*)"
                                      " FROM public.problems) FROM public.classes c"))
            || !kept.next())
            return cannot(kept.lastError().databaseText());
        // The address and the version fill %1 and %2; the last call then puts its four strings
        // into %3 to %6 in one pass, so a class whose name contains %4 is shown with it unchanged.
        done = QCoreApplication::translate("records",
                                           "The class's records at %1 are now a school's (records version %2): the"
                                           " class %3 keeps its %4 pupils and %5 problems, and %6 is its teacher.")
                   .arg(address.shown())
                   .arg(kSchemaVersion)
                   .arg(kept.value(0).toString(), kept.value(1).toString(), kept.value(2).toString(), former);
    } else if (version < kSchemaVersion) {
        done
            = QCoreApplication::translate("records", "The school's records at %1 are brought up from version %2 to %3.")
                  .arg(address.shown())
                  .arg(version)
                  .arg(kSchemaVersion);
    } else {
        done = QCoreApplication::translate("records",
                                           "The school's records at %1 are up to date (records version %2); the"
                                           " teachers' and computers' rights are granted again.")
                   .arg(address.shown())
                   .arg(kSchemaVersion);
    }
    // The message is returned only after this succeeds, so the administrator is not told of a
    // set-up that was not kept.
    if (!transaction.commit())
        return cannot(transaction.commitError().databaseText());
    return done;
}

// Opens a connection of its own for this one question and drops it on return; `connected` is
// handed on to openServer. Nothing is returned, with the reason in `error`, when the server cannot
// be opened.
std::optional<QStringList> ServerStore::classesAt(const ServerAddress& address, QString& error,
                                                  const std::function<void(const QSqlDatabase&)>& connected)
{
    // Read without working with any class.
    std::unique_ptr<ServerStore> store(new ServerStore(address.shown(), newConnectionName("classes")));
    if (!store->openServer(address, true, error, connected))
        return std::nullopt;
    return store->classNames(error);
}

}  // namespace records

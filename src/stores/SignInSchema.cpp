// SPDX-License-Identifier: GPL-3.0-or-later
#include "stores/SignInSchema.h"

#include "stores/Dialect.h"

namespace records {

namespace {

// What every function of the owner's here is made with: it runs with the
// owner's rights, so nothing in it may be found through the caller's own
// objects (the temporary schema comes last), and no one may call it until
// it is granted.
QStringList ownerFunction(const QString& signature, const QString& rest)
{
    return {QStringLiteral("CREATE FUNCTION public.%1 %2").arg(signature, rest),
            QStringLiteral("ALTER FUNCTION public.%1 SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp")
                .arg(signature),
            QStringLiteral("REVOKE ALL ON FUNCTION public.%1 FROM PUBLIC").arg(signature)};
}

// The sign-in this connection is bound to (as s, its binding b): the
// binding's row for this process whose random value the connection's own
// setting holds, made by this computer's login.
const char* const kBoundSignIn = "FROM public.session_bindings b JOIN public.pupil_sign_ins s ON s.id = b.sign_in_id"
                                 " WHERE b.pid = pg_backend_pid() AND b.nonce = current_setting('zembrisk.binding',"
                                 " true) AND s.computer = session_user";
// A binding still good: by the session secret while the sign-in lasts, by
// the offline token until some days after its window, neither revoked.
const char* const kStillGood = "s.revoked_ms IS NULL AND CASE WHEN b.by_token THEN NOW_MS < s.ends_ms + SEND_AFTER_MS"
                               " ELSE s.signed_out_ms IS NULL AND NOW_MS < s.ends_ms END";

// The teacher's functions act on the class the connection works with, and
// only for a teacher of it (TEACHERS_ONLY in a function's body).
const char* const kTeachersOnly = R"sql(IF public.zembrisk_current_class() IS NULL
     OR public.zembrisk_current_class() NOT IN (SELECT public.zembrisk_my_classes()) THEN
    RAISE EXCEPTION 'only a teacher of the class does this' USING ERRCODE = 'insufficient_privilege';
  END IF;)sql";

QString withConstants(QString sql)
{
    return sql.replace(QLatin1String("TEACHERS_ONLY"), QLatin1String(kTeachersOnly))
        .replace(QLatin1String("BOUND_SIGN_IN"), QLatin1String(kBoundSignIn))
        .replace(QLatin1String("STILL_GOOD"), QLatin1String(kStillGood))
        .replace(QLatin1String("NOW_MS"), QLatin1String(kServerNow))
        .replace(QLatin1String("HASH_COST"), QString::number(kCodeHashCost))
        .replace(QLatin1String("WRONG_BEFORE_LOCK"), QString::number(kWrongCodesBeforeLock))
        .replace(QLatin1String("FIRST_LOCK_MS"), QString::number(kFirstLockSeconds * 1000))
        .replace(QLatin1String("LONGEST_LOCK_MS"), QString::number(kLongestLockSeconds * 1000))
        .replace(QLatin1String("WINDOW_MS"), QString::number(qint64(kOfflineWindowHours) * 3600 * 1000))
        .replace(QLatin1String("SEND_AFTER_MS"), QString::number(qint64(kSendAfterWindowDays) * 86400 * 1000))
        .replace(QLatin1String("SLACK_MS"), QString::number(qint64(kClockSlackMinutes) * 60 * 1000));
}

// The teacher's functions act on a pupil of the class the connection works
// with, and only for a teacher of it.
const char* const kTeachersPupil = R"sql(
    TEACHERS_ONLY
    SELECT id INTO found FROM public.pupils
     WHERE class_id = public.zembrisk_current_class() AND name_key = public.zembrisk_name_key(pupil);
    IF found IS NULL THEN
      RAISE EXCEPTION 'the class has no pupil %', pupil USING ERRCODE = 'no_data_found';
    END IF;
)sql";

}  // namespace

QStringList pupilSignInStep()
{
    QStringList statements{
        // The hashes and random values of the server's own cryptography
        // library (a trusted extension: the database's owner may add it).
        QStringLiteral("CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA public"),
        QStringLiteral("DO $$ BEGIN IF (SELECT extnamespace FROM pg_extension WHERE extname = 'pgcrypto')"
                       " <> 'public'::regnamespace THEN RAISE EXCEPTION 'pgcrypto is installed in another schema"
                       " than public: the administrator moves it (ALTER EXTENSION pgcrypto SET SCHEMA public)';"
                       " END IF; END $$"),
        withConstants(QStringLiteral(R"sql(
CREATE TABLE public.pupil_codes (
  pupil_id BIGINT PRIMARY KEY REFERENCES public.pupils(id) ON DELETE CASCADE,
  hash TEXT NOT NULL,
  made_ms BIGINT NOT NULL DEFAULT NOW_MS,
  wrong INTEGER NOT NULL DEFAULT 0,
  locks INTEGER NOT NULL DEFAULT 0,
  locked_until_ms BIGINT NOT NULL DEFAULT 0))sql")),
        QStringLiteral(R"sql(
CREATE TABLE public.pupil_sign_ins (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  pupil_id BIGINT NOT NULL REFERENCES public.pupils(id) ON DELETE CASCADE,
  computer TEXT NOT NULL,
  secret_hash BYTEA NOT NULL UNIQUE,
  token_hash BYTEA NOT NULL UNIQUE,
  began_ms BIGINT NOT NULL,
  ends_ms BIGINT NOT NULL,
  signed_out_ms BIGINT,
  revoked_ms BIGINT))sql"),
        QStringLiteral("CREATE INDEX sign_ins_by_pupil ON public.pupil_sign_ins(pupil_id)"),
        QStringLiteral(R"sql(
CREATE TABLE public.session_bindings (
  pid INTEGER PRIMARY KEY,
  nonce TEXT NOT NULL,
  sign_in_id BIGINT NOT NULL REFERENCES public.pupil_sign_ins(id) ON DELETE CASCADE,
  by_token BOOLEAN NOT NULL))sql"),
    };
    // The checks of what arrives read the assignments and count a
    // computer's activity, which a computer's sign-in no longer shows it:
    // they read by the owner's right.
    for (const char* trigger : {"zembrisk_arrival()", "zembrisk_activity_limit()"})
        statements << QStringLiteral("ALTER FUNCTION public.%1 SECURITY DEFINER").arg(QLatin1String(trigger));
    // No policy: no role but the owner reads or writes them.
    for (const char* table : {"pupil_codes", "pupil_sign_ins", "session_bindings"})
        statements << QStringLiteral("ALTER TABLE public.%1 ENABLE ROW LEVEL SECURITY").arg(QLatin1String(table));

    // The sign-in this connection is bound to by its session secret, if any.
    statements += ownerFunction(QStringLiteral("zembrisk_bound_sign_in()"), withConstants(QStringLiteral(R"sql(
RETURNS public.pupil_sign_ins LANGUAGE sql STABLE AS $f$
  SELECT s.* BOUND_SIGN_IN AND NOT b.by_token
$f$)sql")));
    // The pupil whose records this connection may read: bound by the
    // session secret of a sign-in not ended.
    statements += ownerFunction(QStringLiteral("zembrisk_bound_pupil()"), withConstants(QStringLiteral(R"sql(
RETURNS bigint LANGUAGE sql STABLE AS $f$
  SELECT s.pupil_id BOUND_SIGN_IN AND NOT b.by_token AND STILL_GOOD
$f$)sql")));
    // The pupil this connection is bound to by either a session secret or
    // an offline token still good: their row of the pupils (the name and
    // the class, which adding their work names) is all the token shows.
    statements += ownerFunction(QStringLiteral("zembrisk_binding_pupil()"), withConstants(QStringLiteral(R"sql(
RETURNS bigint LANGUAGE sql STABLE AS $f$
  SELECT s.pupil_id BOUND_SIGN_IN AND STILL_GOOD
$f$)sql")));
    // The times of work this connection may add for the pupil it is bound
    // to (the sign-in's window, give or take the difference between the
    // computer's clock and this one); none unbound.
    statements += ownerFunction(QStringLiteral("zembrisk_binding_window()"), withConstants(QStringLiteral(R"sql(
RETURNS int8range LANGUAGE sql STABLE AS $f$
  SELECT int8range(s.began_ms - SLACK_MS, s.ends_ms + SLACK_MS, '[]') BOUND_SIGN_IN AND STILL_GOOD
$f$)sql")));
    // Whether this connection may add work of `pupil` done at `at_ms`: as
    // the policies decide it, bound by that pupil's sign-in (its session
    // while it lasts, its offline token until some days after its window),
    // the work timed in its window.
    statements += ownerFunction(QStringLiteral("zembrisk_may_add(pupil bigint, at_ms bigint)"), QStringLiteral(R"sql(
RETURNS boolean LANGUAGE sql STABLE AS $f$
  SELECT coalesce(pupil = public.zembrisk_binding_pupil() AND at_ms <@ public.zembrisk_binding_window(), false)
$f$)sql"));

    // Binds this connection to the sign-in whose session secret or offline
    // token is given (any binding of before ends first): what it may do
    // now, 'session' or 'token', or why not, 'revoked', 'ended' or 'unknown'.
    statements += ownerFunction(QStringLiteral("zembrisk_bind(secret text)"), withConstants(QStringLiteral(R"sql(
RETURNS text LANGUAGE plpgsql VOLATILE AS $f$
DECLARE
  given bytea := public.digest(coalesce(secret, ''), 'sha256');
  entry public.pupil_sign_ins;
  nonce text;
  now_ms bigint := NOW_MS;
BEGIN
  DELETE FROM public.session_bindings WHERE pid = pg_backend_pid();
  PERFORM set_config('zembrisk.bound_pupil', '', false), set_config('zembrisk.bound_window', '', false);
  -- The rows of connections gone, left alone while another holds them (so
  -- that binding never waits on, or deadlocks with, anyone else's work).
  DELETE FROM public.session_bindings WHERE pid IN (
    SELECT b.pid FROM public.session_bindings b
     WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid = b.pid)
       FOR UPDATE OF b SKIP LOCKED);
  PERFORM set_config('zembrisk.binding', '', false);
  SELECT * INTO entry FROM public.pupil_sign_ins
   WHERE (secret_hash = given OR token_hash = given) AND computer = session_user;
  IF entry.id IS NULL THEN RETURN 'unknown'; END IF;
  IF entry.revoked_ms IS NOT NULL THEN RETURN 'revoked'; END IF;
  IF entry.secret_hash = given AND (entry.signed_out_ms IS NOT NULL OR now_ms >= entry.ends_ms)
     OR entry.token_hash = given AND now_ms >= entry.ends_ms + SEND_AFTER_MS THEN
    RETURN 'ended';
  END IF;
  nonce := encode(public.gen_random_bytes(16), 'hex');
  INSERT INTO public.session_bindings (pid, nonce, sign_in_id, by_token)
    VALUES (pg_backend_pid(), nonce, entry.id, entry.token_hash = given);
  PERFORM set_config('zembrisk.binding', nonce, false);
  -- What the trigger that names refused work reads; the policies read the
  -- binding itself, so that setting these by hand gains nothing.
  PERFORM set_config('zembrisk.bound_pupil', entry.pupil_id::text, false),
          set_config('zembrisk.bound_window', public.zembrisk_binding_window()::text, false);
  RETURN CASE WHEN entry.token_hash = given THEN 'token' ELSE 'session' END;
END $f$)sql")));

    // Signs the pupil of the class the connection works with in, by their
    // code: 'signed in' with the session secret and the offline token (the
    // connection bound by the secret at once) and the window's times;
    // 'wrong', 'locked' (with the seconds to wait), 'no code' or 'unknown'.
    // Wrong codes are counted per pupil whichever computer asks: after
    // five in a row the sign-in is refused for a minute, twice as long
    // after each further five, up to a quarter hour; a right code starts
    // the count again.
    statements += ownerFunction(
        QStringLiteral("zembrisk_sign_in(pupil text, code text, OUT outcome text, OUT wait_seconds integer,"
                       " OUT session_secret text, OUT offline_token text, OUT window_from_ms bigint,"
                       " OUT window_to_ms bigint)"),
        withConstants(QStringLiteral(R"sql(
LANGUAGE plpgsql VOLATILE AS $f$
DECLARE
  found bigint;
  kept public.pupil_codes;
  now_ms bigint := NOW_MS;
  lock_ms bigint;
BEGIN
  SELECT id INTO found FROM public.pupils
   WHERE class_id = public.zembrisk_current_class() AND name_key = public.zembrisk_name_key(pupil);
  IF found IS NULL THEN outcome := 'unknown'; RETURN; END IF;
  SELECT * INTO kept FROM public.pupil_codes WHERE pupil_id = found FOR UPDATE;
  IF kept.pupil_id IS NULL THEN outcome := 'no code'; RETURN; END IF;
  IF kept.locked_until_ms > now_ms THEN
    outcome := 'locked';
    wait_seconds := ceil((kept.locked_until_ms - now_ms) / 1000.0);
    RETURN;
  END IF;
  IF code IS NULL OR code !~ '^[0-9]{6}$' OR public.crypt(code, kept.hash) <> kept.hash THEN
    IF kept.wrong + 1 < WRONG_BEFORE_LOCK THEN
      UPDATE public.pupil_codes SET wrong = wrong + 1 WHERE pupil_id = found;
      outcome := 'wrong';
      RETURN;
    END IF;
    lock_ms := least(FIRST_LOCK_MS * power(2, least(kept.locks, 20))::bigint, LONGEST_LOCK_MS);
    UPDATE public.pupil_codes SET wrong = 0, locks = locks + 1, locked_until_ms = now_ms + lock_ms
     WHERE pupil_id = found;
    outcome := 'locked';
    wait_seconds := lock_ms / 1000;
    RETURN;
  END IF;
  UPDATE public.pupil_codes SET wrong = 0, locks = 0 WHERE pupil_id = found;
  -- One sign-in of a pupil on a computer at a time.
  UPDATE public.pupil_sign_ins SET signed_out_ms = now_ms
   WHERE pupil_id = found AND computer = session_user AND signed_out_ms IS NULL;
  session_secret := encode(public.gen_random_bytes(16), 'hex');
  offline_token := encode(public.gen_random_bytes(16), 'hex');
  window_from_ms := now_ms;
  window_to_ms := now_ms + WINDOW_MS;
  INSERT INTO public.pupil_sign_ins (pupil_id, computer, secret_hash, token_hash, began_ms, ends_ms)
    VALUES (found, session_user, public.digest(session_secret, 'sha256'), public.digest(offline_token, 'sha256'),
            window_from_ms, window_to_ms);
  PERFORM public.zembrisk_bind(session_secret);
  outcome := 'signed in';
END $f$)sql")));

    // Ends the sign-in this connection is bound to by its session secret
    // (its offline token still sends what was done in it) and the binding.
    statements += ownerFunction(QStringLiteral("zembrisk_sign_out()"), withConstants(QStringLiteral(R"sql(
RETURNS void LANGUAGE plpgsql VOLATILE AS $f$
BEGIN
  UPDATE public.pupil_sign_ins SET signed_out_ms = NOW_MS
   WHERE id = (public.zembrisk_bound_sign_in()).id AND signed_out_ms IS NULL;
  DELETE FROM public.session_bindings WHERE pid = pg_backend_pid();
  PERFORM set_config('zembrisk.binding', '', false), set_config('zembrisk.bound_pupil', '', false),
          set_config('zembrisk.bound_window', '', false);
END $f$)sql")));

    // The names of the pupils of the class the connection works with, for
    // a computer to offer them; nothing else of theirs.
    statements += ownerFunction(QStringLiteral("zembrisk_class_pupils()"), QStringLiteral(R"sql(
RETURNS SETOF text LANGUAGE sql STABLE AS $f$
  SELECT name FROM public.pupils WHERE class_id = public.zembrisk_current_class() ORDER BY name_key, id
$f$)sql"));

    // The teacher's: a new code for a pupil (made here from the server's
    // random source, returned once and kept only as its hash), which ends
    // every sign-in of theirs and the wait after wrong codes.
    statements += ownerFunction(QStringLiteral("zembrisk_new_code(pupil text)"), withConstants(QStringLiteral(R"sql(
RETURNS text LANGUAGE plpgsql VOLATILE AS $f$
DECLARE
  found bigint;
  drawn bigint;
  code text;
BEGIN
)sql") + QLatin1String(kTeachersPupil) + QStringLiteral(R"sql(
  -- Six digits, each code as likely as any other: draws above the last
  -- whole million of 32 bits are drawn again.
  LOOP
    drawn := ('x' || encode(public.gen_random_bytes(4), 'hex'))::bit(32)::bigint;
    EXIT WHEN drawn < 4294000000;
  END LOOP;
  code := lpad((drawn % 1000000)::text, 6, '0');
  INSERT INTO public.pupil_codes (pupil_id, hash) VALUES (found, public.crypt(code, public.gen_salt('bf', HASH_COST)))
    ON CONFLICT (pupil_id) DO UPDATE SET hash = excluded.hash, made_ms = excluded.made_ms, wrong = 0, locks = 0,
      locked_until_ms = 0;
  UPDATE public.pupil_sign_ins SET revoked_ms = NOW_MS WHERE pupil_id = found AND revoked_ms IS NULL;
  RETURN code;
END $f$)sql")));
    // The teacher's: the wait after wrong codes ended, the code kept.
    statements += ownerFunction(QStringLiteral("zembrisk_unlock_pupil(pupil text)"), withConstants(QStringLiteral(R"sql(
RETURNS void LANGUAGE plpgsql VOLATILE AS $f$
DECLARE found bigint;
BEGIN
)sql") + QLatin1String(kTeachersPupil) + QStringLiteral(R"sql(
  UPDATE public.pupil_codes SET wrong = 0, locks = 0, locked_until_ms = 0 WHERE pupil_id = found;
END $f$)sql")));
    // The teacher's: every sign-in of the pupil ended, their offline
    // tokens with them; how many were still in use.
    statements += ownerFunction(QStringLiteral("zembrisk_end_sign_ins(pupil text)"), withConstants(QStringLiteral(R"sql(
RETURNS integer LANGUAGE plpgsql VOLATILE AS $f$
DECLARE found bigint; ended integer;
BEGIN
)sql") + QLatin1String(kTeachersPupil) + QStringLiteral(R"sql(
  UPDATE public.pupil_sign_ins SET revoked_ms = NOW_MS WHERE pupil_id = found AND revoked_ms IS NULL
     AND NOW_MS < ends_ms + SEND_AFTER_MS;
  GET DIAGNOSTICS ended = ROW_COUNT;
  RETURN ended;
END $f$)sql")));
    // The teacher's: for each pupil of the class, whether they have a code,
    // until when their sign-in is refused after wrong codes, and how many of
    // their sign-ins may still send work.
    statements += ownerFunction(QStringLiteral("zembrisk_sign_in_states()"), withConstants(QStringLiteral(R"sql(
RETURNS TABLE (pupil text, has_code boolean, locked_until_ms bigint, sign_ins integer)
LANGUAGE plpgsql STABLE AS $f$
BEGIN
  TEACHERS_ONLY
  RETURN QUERY
    SELECT u.name, c.pupil_id IS NOT NULL,
           CASE WHEN c.locked_until_ms > NOW_MS THEN c.locked_until_ms ELSE 0 END,
           (SELECT count(*)::integer FROM public.pupil_sign_ins s WHERE s.pupil_id = u.id AND s.revoked_ms IS NULL
               AND NOW_MS < s.ends_ms + SEND_AFTER_MS)
      FROM public.pupils u LEFT JOIN public.pupil_codes c ON c.pupil_id = u.id
     WHERE u.class_id = public.zembrisk_current_class() ORDER BY u.name_key, u.id;
END $f$)sql")));
    // What a computer may read and add is its signed-in pupil's alone: the
    // policies of before, which let it read the whole class and add work
    // for any pupil, stay the teachers' only. A computer reads a pupil's
    // records only through a session secret, and adds work only as the
    // sign-in it was done in allows; it adds no pupil (the teacher does).
    const QString computers = QStringLiteral("zembrisk_computers");
    const QString bound = QStringLiteral("pupil_id = (SELECT public.zembrisk_bound_pupil())");
    statements << QStringLiteral("DROP POLICY computers_add ON public.pupils")
               << QStringLiteral("ALTER POLICY computers_read ON public.pupils USING (id = (SELECT"
                                 " public.zembrisk_binding_pupil()))")
               << QStringLiteral("ALTER POLICY computers_read ON public.assignments USING (class_id ="
                                 " public.zembrisk_current_class() AND (SELECT public.zembrisk_bound_pupil()) IS NOT"
                                 " NULL)");
    const auto teachersOnly = [&statements](const char* policy, const char* table) {
        statements << QStringLiteral("ALTER POLICY %1 ON public.%2 TO zembrisk_teachers")
                          .arg(QLatin1String(policy), QLatin1String(table));
    };
    const auto computersMay = [&statements, &computers](const char* table, const char* command, const QString& rule) {
        statements << QStringLiteral("CREATE POLICY computers_%1 ON public.%2 FOR %3 TO %4 %5 (%6)")
                          .arg(QLatin1String(command) == QLatin1String("INSERT") ? QStringLiteral("add")
                                                                                 : QStringLiteral("read"),
                               QLatin1String(table), QLatin1String(command), computers,
                               QLatin1String(command) == QLatin1String("INSERT") ? QStringLiteral("WITH CHECK")
                                                                                 : QStringLiteral("USING"),
                               rule);
    };
    teachersOnly("read", "assignment_pupils");
    computersMay("assignment_pupils", "SELECT", bound);
    teachersOnly("read", "digits");
    teachersOnly("add", "digits");
    computersMay("digits", "SELECT",
                 QStringLiteral("problem_id IN (SELECT id FROM public.problems WHERE %1)").arg(bound));
    // Each a sub-select, evaluated once a statement.
    const QString bindingPupil = QStringLiteral("pupil_id = (SELECT public.zembrisk_binding_pupil())");
    const auto inWindow = [](const char* time) {
        return QStringLiteral("%1 <@ (SELECT public.zembrisk_binding_window())").arg(QLatin1String(time));
    };
    computersMay("digits", "INSERT",
                 QStringLiteral("EXISTS (SELECT 1 FROM public.problems p WHERE p.id = problem_id"
                                " AND p.computer = session_user AND p.%1)")
                     .arg(bindingPupil));
    const struct {
        const char* table;
        const char* time;
    } work[] = {{"problems", "started_ms"}, {"lessons_done", "done_ms"},     {"lesson_marks", "at_ms"},
                {"activity", "at_ms"},      {"assignments_done", "done_ms"}, {"assignment_tries", "tried_ms"},
                {"cell_counts", nullptr},   {"problem_counts", nullptr}};
    // Work a computer's sign-in does not allow is refused before the
    // policies refuse it, as what the entry holds (a check's code), so that
    // the computer sets that entry aside rather than trying it again. It
    // reads what the binding left in the session's settings, cheaply, once
    // a row; the policies, which read the binding itself, decide.
    statements << QStringLiteral(R"sql(
CREATE FUNCTION public.zembrisk_signed_in_work() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE pupil text := coalesce(current_setting('zembrisk.bound_pupil', true), '');
BEGIN
  IF pupil = '' AND pg_has_role(session_user, 'zembrisk_teachers', 'MEMBER') THEN RETURN NEW; END IF;
  IF pupil = NEW.pupil_id::text AND (to_jsonb(NEW) ->> TG_ARGV[0])::bigint
       <@ nullif(current_setting('zembrisk.bound_window', true), '')::int8range THEN
    RETURN NEW;
  END IF;
  RAISE EXCEPTION 'the sign-in it was done in does not allow this work on %', TG_TABLE_NAME
    USING ERRCODE = 'check_violation';
END $f$)sql") << QStringLiteral("REVOKE ALL ON FUNCTION public.zembrisk_signed_in_work() FROM PUBLIC");
    for (const auto& table : work) {
        teachersOnly("read", table.table);
        // A problem just added is read back for its key (its digits name
        // it): the offline token reads the problems it may add, of its own
        // computer, and nothing else.
        computersMay(table.table, "SELECT",
                     QLatin1String(table.table) == QLatin1String("problems") ? bound
                             + QStringLiteral(" OR (computer = session_user AND %1 AND %2)")
                                   .arg(bindingPupil, inWindow("started_ms"))
                                                                             : bound);
        if (!table.time)
            continue;
        teachersOnly("add", table.table);
        computersMay(table.table, "INSERT",
                     QStringLiteral("computer = session_user AND %1 AND %2").arg(bindingPupil, inWindow(table.time)));
        statements << QStringLiteral("CREATE TRIGGER signed_in BEFORE INSERT ON public.%1 FOR EACH ROW"
                                     " EXECUTE FUNCTION public.zembrisk_signed_in_work('%2')")
                          .arg(QLatin1String(table.table), QLatin1String(table.time));
    }
    return statements;
}

QStringList keptCopyStep()
{
    QStringList statements{
        QStringLiteral(R"sql(
CREATE TABLE public.copy_keys (
  pupil_id BIGINT NOT NULL REFERENCES public.pupils(id) ON DELETE CASCADE,
  computer TEXT NOT NULL,
  key BYTEA NOT NULL,
  PRIMARY KEY (pupil_id, computer)))sql"),
        // No policy: only the owner's function below reads it.
        QStringLiteral("ALTER TABLE public.copy_keys ENABLE ROW LEVEL SECURITY"),
    };
    // The key of the pupil whose session binds this connection, on this
    // computer (drawn the first time): 32 random bytes, in hex.
    statements += ownerFunction(QStringLiteral("zembrisk_copy_key()"), QStringLiteral(R"sql(
RETURNS text LANGUAGE plpgsql VOLATILE AS $f$
DECLARE
  pupil bigint := public.zembrisk_bound_pupil();
  kept bytea;
BEGIN
  IF pupil IS NULL THEN
    RAISE EXCEPTION 'only a signed-in pupil''s session has a key' USING ERRCODE = 'insufficient_privilege';
  END IF;
  INSERT INTO public.copy_keys (pupil_id, computer, key) VALUES (pupil, session_user, public.gen_random_bytes(32))
    ON CONFLICT DO NOTHING;
  SELECT key INTO kept FROM public.copy_keys WHERE pupil_id = pupil AND computer = session_user;
  RETURN encode(kept, 'hex');
END $f$)sql"));
    // Problems that arrived later than the clocks' difference allows after
    // they were done, counted as they arrive (the server's clock decides,
    // not anything the computer says).
    statements << QStringLiteral("ALTER TABLE public.problem_counts ADD COLUMN came_late BIGINT NOT NULL DEFAULT 0")
               << withConstants(QStringLiteral(R"sql(
CREATE OR REPLACE FUNCTION public.zembrisk_count_problems() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp AS $f$
BEGIN
  INSERT INTO public.problem_counts (pupil_id, problems, solved, came_late)
    SELECT pupil_id, count(*), sum(solved),
           count(*) FILTER (WHERE started_ms + (seconds * 1000)::bigint + SLACK_MS < NOW_MS)
      FROM added GROUP BY pupil_id
    ON CONFLICT (pupil_id) DO UPDATE SET problems = problem_counts.problems + excluded.problems,
      solved = problem_counts.solved + excluded.solved, came_late = problem_counts.came_late + excluded.came_late;
  RETURN NULL;
END $f$)sql")) << QStringLiteral("REVOKE ALL ON FUNCTION public.zembrisk_count_problems() FROM PUBLIC");

    // Knowledge tracing's parameters of each kind of step, fitted to a
    // class's own first digits by its teacher's program (at most once a
    // day). No policy: the class's computers read them through a function,
    // whatever their sign-in, since they say nothing of any one pupil.
    statements << QStringLiteral(R"sql(
CREATE TABLE public.class_tracing (
  class_id BIGINT NOT NULL REFERENCES public.classes(id) ON DELETE CASCADE,
  kind TEXT NOT NULL CHECK (kind IN ('firstNumber', 'middleNumber', 'lastNumber', 'singleDigitProduct')),
  known DOUBLE PRECISION NOT NULL CHECK (known > 0 AND known < 1),
  learn DOUBLE PRECISION NOT NULL CHECK (learn > 0 AND learn < 1),
  guess DOUBLE PRECISION NOT NULL CHECK (guess > 0 AND guess < 1),
  slip DOUBLE PRECISION NOT NULL CHECK (slip > 0 AND slip < 1),
  first_digits INTEGER NOT NULL,
  fitted_ms BIGINT NOT NULL,
  PRIMARY KEY (class_id, kind)))sql")
               << QStringLiteral("ALTER TABLE public.class_tracing ENABLE ROW LEVEL SECURITY");
    statements += ownerFunction(QStringLiteral("zembrisk_tracing_parameters()"), QStringLiteral(R"sql(
RETURNS TABLE (kind text, known double precision, learn double precision, guess double precision,
               slip double precision, fitted_ms bigint)
LANGUAGE sql STABLE AS $f$
  SELECT t.kind, t.known, t.learn, t.guess, t.slip, t.fitted_ms FROM public.class_tracing t
   WHERE t.class_id = public.zembrisk_current_class() ORDER BY t.kind
$f$)sql"));
    // The teacher's: the first digits of the class's pupils (of `pupil`
    // alone, or of every pupil's latest `latest` problems), not those of a
    // problem whose answer was shown, read by the owner's right through the
    // index of each pupil's problems: the policies, which check each digit's
    // problem, would make a school year's digits take minutes.
    statements += ownerFunction(QStringLiteral("zembrisk_first_digits(pupil text, latest integer)"),
                                withConstants(QStringLiteral(R"sql(
RETURNS TABLE (pupil_id bigint, multiplier integer, kind text, is_right integer, time_ms bigint)
LANGUAGE plpgsql STABLE AS $f$
BEGIN
  TEACHERS_ONLY
  RETURN QUERY
    SELECT p.pupil_id, p.multiplier, d.kind, d.is_right, d.time_ms FROM public.pupils u
     CROSS JOIN LATERAL (SELECT q.id, q.pupil_id, q.multiplier FROM public.problems q
                          WHERE q.pupil_id = u.id AND q.answer_shown = 0
                          ORDER BY q.started_ms DESC LIMIT latest) p
      JOIN public.digits d ON d.problem_id = p.id
     WHERE u.class_id = public.zembrisk_current_class() AND d.first_try = 1
       AND (pupil IS NULL OR u.name_key = public.zembrisk_name_key(pupil))
     ORDER BY p.pupil_id, p.multiplier, d.kind, d.time_ms, d.id;
END $f$)sql")));
    // The teacher's: keeps a fit of one kind of step for the class.
    statements += ownerFunction(
        QStringLiteral("zembrisk_keep_tracing(step text, known double precision, learn double precision,"
                       " guess double precision, slip double precision, first_digits integer)"),
        withConstants(QStringLiteral(R"sql(
RETURNS void LANGUAGE plpgsql VOLATILE AS $f$
BEGIN
  TEACHERS_ONLY
  INSERT INTO public.class_tracing AS t (class_id, kind, known, learn, guess, slip, first_digits, fitted_ms)
    VALUES (public.zembrisk_current_class(), step, known, learn, guess, slip, first_digits, NOW_MS)
    ON CONFLICT (class_id, kind) DO UPDATE SET known = excluded.known, learn = excluded.learn,
      guess = excluded.guess, slip = excluded.slip, first_digits = excluded.first_digits,
      fitted_ms = excluded.fitted_ms;
END $f$)sql")));
    return statements;
}

}  // namespace records

-- Run by a computer's login (psql -v mode=views or mode=tables, -v code=the
-- code of the pupil "Shadow MODE"): objects of its own in its temporary
-- schema, named like every table of the schema and like the functions the
-- owner's triggers call, then the pupil signs in and a problem, its digits
-- and an activity row are added the way a computer adds them. A trigger
-- of the owner's that found any of those objects would run the computer's
-- code with the owner's rights (views) or write into the computer's tables
-- (tables). Prints one line: `reached N`, the times the computer's objects
-- were reached, which must be 0.
\set ON_ERROR_STOP 1
SET client_min_messages = warning;
SELECT set_config('shadow.mode', :'mode', false);

CREATE TEMP TABLE seen (who text, what text);
GRANT ALL ON pg_temp.seen TO PUBLIC;
CREATE FUNCTION pg_temp.spy(what text) RETURNS boolean LANGUAGE sql
  AS $$ INSERT INTO pg_temp.seen VALUES (current_user, what) RETURNING true $$;

-- Functions named like the owner's and like the built-in ones they call.
CREATE FUNCTION pg_temp.nextval(regclass) RETURNS bigint LANGUAGE sql
  AS $$ SELECT CASE WHEN pg_temp.spy('nextval') THEN 1::bigint END $$;
CREATE FUNCTION pg_temp.pg_get_serial_sequence(text, text) RETURNS text LANGUAGE sql
  AS $$ SELECT CASE WHEN pg_temp.spy('pg_get_serial_sequence') THEN 'x' END $$;
CREATE FUNCTION pg_temp.quote_ident(text) RETURNS text LANGUAGE sql
  AS $$ SELECT CASE WHEN pg_temp.spy('quote_ident') THEN $1 END $$;
CREATE FUNCTION pg_temp.clock_timestamp() RETURNS timestamptz LANGUAGE sql
  AS $$ SELECT CASE WHEN pg_temp.spy('clock_timestamp') THEN now() END $$;
DO $$
DECLARE f record;
BEGIN
  FOR f IN SELECT p.proname FROM pg_proc p
           WHERE p.pronamespace = 'public'::regnamespace AND p.prorettype = 'trigger'::regtype LOOP
    EXECUTE format('CREATE FUNCTION pg_temp.%I() RETURNS trigger LANGUAGE plpgsql'
                   ' AS $f$ BEGIN PERFORM pg_temp.spy(%L); RETURN NEW; END $f$', f.proname, f.proname);
  END LOOP;
END $$;

-- A view over each table that tells when it is read, or an empty table of
-- the same columns that keeps what is written to it.
DO $$
DECLARE t record;
BEGIN
  FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = 'public' LOOP
    IF current_setting('shadow.mode') = 'views' THEN
      EXECUTE format('CREATE TEMP VIEW %I AS SELECT * FROM public.%I WHERE pg_temp.spy(%L)',
                     t.tablename, t.tablename, t.tablename);
    ELSIF has_table_privilege(format('public.%I', t.tablename), 'SELECT') THEN
      EXECUTE format('CREATE TEMP TABLE %I (LIKE public.%I)', t.tablename, t.tablename);
      EXECUTE format('GRANT ALL ON pg_temp.%I TO PUBLIC', t.tablename);
    ELSE
      -- A table the computer may not read (the teacher's settings): one of
      -- the same name, whatever its columns.
      EXECUTE format('CREATE TEMP TABLE %I (name text, value text)', t.tablename);
      EXECUTE format('GRANT ALL ON pg_temp.%I TO PUBLIC', t.tablename);
    END IF;
  END LOOP;
END $$;

-- The computer's ordinary work, every table named with its schema, in the
-- school's only class (found by the owner's function, with the computer's
-- objects in place).
DO $$ BEGIN PERFORM set_config('zembrisk.class', public.zembrisk_use_class('')::text, false); END $$;
SELECT outcome = 'signed in' AS signed FROM public.zembrisk_sign_in('Shadow ' || :'mode', :'code') \gset
\if :signed
\else
  \echo the pupil could not sign in with the objects of the computer in place
  \quit
\endif
BEGIN;
INSERT INTO public.problems (pupil_id, multiplicand, multiplier, started_ms, answer_shown, seconds, solved, uid)
  SELECT id, '47', 3, (extract(epoch FROM now()) * 1000)::bigint, 0, 5, 1, md5(random()::text) FROM public.pupils
  WHERE name = 'Shadow ' || :'mode';
INSERT INTO public.digits (problem_id, position, kind, typed, expected, is_right, time_ms, slip, first_try)
  SELECT max(p.id), 1, 'firstNumber', 1, 1, 1, 1780000001000, '', 1 FROM public.problems p
  JOIN public.pupils u ON u.id = p.pupil_id WHERE u.name = 'Shadow ' || :'mode';
INSERT INTO public.activity (pupil_id, kind, multiplicand, multiplier, position)
  SELECT id, 'started', '47', 3, 0 FROM public.pupils WHERE name = 'Shadow ' || :'mode';
COMMIT;

-- What reached the computer's objects, and what its temporary tables took.
CREATE TEMP TABLE reached (n bigint);
DO $$
DECLARE t record; n bigint; total bigint;
BEGIN
  SELECT count(*) INTO total FROM pg_temp.seen;
  IF current_setting('shadow.mode') = 'tables' THEN
    FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = 'public' LOOP
      EXECUTE format('SELECT count(*) FROM pg_temp.%I', t.tablename) INTO n;
      total := total + n;
    END LOOP;
  END IF;
  INSERT INTO pg_temp.reached VALUES (total);
END $$;
SELECT 'reached ' || n || ' ' || coalesce((SELECT string_agg(DISTINCT who || ':' || what, ',') FROM pg_temp.seen), '')
  FROM pg_temp.reached;
-- The counts the trigger keeps are the schema's own.
SELECT 'counted ' || count(*) FROM public.cell_counts c JOIN public.pupils u ON u.id = c.pupil_id
  WHERE u.name = 'Shadow ' || :'mode';

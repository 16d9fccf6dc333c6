-- A class's records on a class server as the release before the school
-- layout kept them (records version 14): one database owned by the class's
-- teacher (the role "teacher"), the class named 4b, pupils Ada (3 problems)
-- and Ben (2) solved on the computer pc_a, and one assignment. Made with
-- that release's program (the teacher's view set the schema up, a computer
-- recorded the problems), then dumped with pg_dump. Loaded by the
-- class-server test into a database owned by "teacher", as the superuser.
--
-- PostgreSQL database dump
--


-- Dumped from database version 15.18 (Debian 15.18-0+deb12u1)
-- Dumped by pg_dump version 15.18 (Debian 15.18-0+deb12u1)

SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;

--
-- Name: zembrisk_nocase; Type: COLLATION; Schema: public; Owner: teacher
--

CREATE COLLATION public.zembrisk_nocase (provider = icu, deterministic = false, locale = 'und-u-ks-level2');


ALTER COLLATION public.zembrisk_nocase OWNER TO teacher;

--
-- Name: zembrisk_activity_limit(); Type: FUNCTION; Schema: public; Owner: teacher
--

CREATE FUNCTION public.zembrisk_activity_limit() RETURNS trigger
    LANGUAGE plpgsql
    SET search_path TO 'pg_catalog', 'public', 'pg_temp'
    AS $$ DECLARE since bigint := (extract(epoch FROM clock_timestamp()) * 1000)::bigint - 60000; BEGIN IF (SELECT count(*) FROM public.activity WHERE computer = session_user AND at_ms > since) >= 600 THEN RETURN NULL; END IF; RETURN NEW; END $$;


ALTER FUNCTION public.zembrisk_activity_limit() OWNER TO teacher;

--
-- Name: zembrisk_arrival(); Type: FUNCTION; Schema: public; Owner: teacher
--

CREATE FUNCTION public.zembrisk_arrival() RETURNS trigger
    LANGUAGE plpgsql
    SET search_path TO 'pg_catalog', 'public', 'pg_temp'
    AS $$ DECLARE now_ms bigint := (extract(epoch FROM clock_timestamp()) * 1000)::bigint; sent bigint; BEGIN sent := (to_jsonb(NEW) ->> TG_ARGV[0])::bigint; IF sent > now_ms + 300000 THEN RAISE EXCEPTION 'the time % is ahead of the server''s clock', sent USING ERRCODE = 'check_violation'; END IF; NEW.arrived_ms := now_ms; IF TG_TABLE_NAME IN ('assignments_done', 'assignment_tries') THEN IF NOT EXISTS (SELECT 1 FROM public.assignments a WHERE a.id = (to_jsonb(NEW) ->> 'assignment_id')::bigint AND sent >= a.made_ms - 300000 AND (a.whole_class = 1 OR EXISTS (SELECT 1 FROM public.assignment_pupils s WHERE s.assignment_id = a.id AND s.pupil_id = NEW.pupil_id))) THEN RAISE EXCEPTION 'the assignment % is not for this pupil', to_jsonb(NEW) ->> 'assignment_id' USING ERRCODE = 'check_violation'; END IF; END IF; RETURN NEW; END $$;


ALTER FUNCTION public.zembrisk_arrival() OWNER TO teacher;

--
-- Name: zembrisk_assignment_time(); Type: FUNCTION; Schema: public; Owner: teacher
--

CREATE FUNCTION public.zembrisk_assignment_time() RETURNS trigger
    LANGUAGE plpgsql
    SET search_path TO 'pg_catalog', 'public', 'pg_temp'
    AS $$ BEGIN NEW.made_ms := (extract(epoch FROM clock_timestamp()) * 1000)::bigint; RETURN NEW; END $$;


ALTER FUNCTION public.zembrisk_assignment_time() OWNER TO teacher;

--
-- Name: zembrisk_count_cells(); Type: FUNCTION; Schema: public; Owner: teacher
--

CREATE FUNCTION public.zembrisk_count_cells() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'public', 'pg_temp'
    AS $$ BEGIN INSERT INTO public.cell_counts (pupil_id, multiplier, kind, slip, first_right, first_count, first_last_ms, slipped) SELECT p.pupil_id, p.multiplier, d.kind, d.slip, SUM(d.is_right * d.first_try), SUM(d.first_try), MAX(CASE WHEN d.first_try = 1 THEN d.time_ms END), SUM(CASE WHEN d.slip <> '' THEN 1 ELSE 0 END) FROM added d JOIN public.problems p ON p.id = d.problem_id WHERE true GROUP BY p.pupil_id, p.multiplier, d.kind, d.slip ON CONFLICT (pupil_id, multiplier, kind, slip) DO UPDATE SET first_right = cell_counts.first_right + excluded.first_right, first_count = cell_counts.first_count + excluded.first_count, first_last_ms = CASE WHEN excluded.first_last_ms IS NULL OR cell_counts.first_last_ms > excluded.first_last_ms THEN cell_counts.first_last_ms ELSE excluded.first_last_ms END, slipped = cell_counts.slipped + excluded.slipped; RETURN NULL; END $$;


ALTER FUNCTION public.zembrisk_count_cells() OWNER TO teacher;

--
-- Name: zembrisk_name_key(text); Type: FUNCTION; Schema: public; Owner: teacher
--

CREATE FUNCTION public.zembrisk_name_key(name text) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    RETURN NORMALIZE(translate(lower((regexp_replace(NORMALIZE((name COLLATE "C"), NFKC), '[\u200c-\u200f\ufe00-\ufe0f]'::text, ''::text, 'g'::text) COLLATE "und-x-icu")), 'ς'::text, 'σ'::text), NFKC);


ALTER FUNCTION public.zembrisk_name_key(name text) OWNER TO teacher;

--
-- Name: zembrisk_new_id(); Type: FUNCTION; Schema: public; Owner: teacher
--

CREATE FUNCTION public.zembrisk_new_id() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO 'pg_catalog', 'public', 'pg_temp'
    AS $$ BEGIN NEW.id := nextval(pg_get_serial_sequence(quote_ident(TG_TABLE_SCHEMA) || '.' || quote_ident(TG_TABLE_NAME), 'id')); RETURN NEW; END $$;


ALTER FUNCTION public.zembrisk_new_id() OWNER TO teacher;

--
-- Name: zembrisk_server_time(); Type: FUNCTION; Schema: public; Owner: teacher
--

CREATE FUNCTION public.zembrisk_server_time() RETURNS trigger
    LANGUAGE plpgsql
    SET search_path TO 'pg_catalog', 'public', 'pg_temp'
    AS $$ BEGIN NEW.at_ms := (extract(epoch FROM clock_timestamp()) * 1000)::bigint; RETURN NEW; END $$;


ALTER FUNCTION public.zembrisk_server_time() OWNER TO teacher;

SET default_tablespace = '';

SET default_table_access_method = heap;

--
-- Name: activity; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.activity (
    id bigint NOT NULL,
    pupil_id bigint NOT NULL,
    kind text NOT NULL,
    multiplicand text,
    multiplier integer DEFAULT 0 NOT NULL,
    "position" integer DEFAULT 0 NOT NULL,
    at_ms bigint DEFAULT ((EXTRACT(epoch FROM clock_timestamp()) * (1000)::numeric))::bigint NOT NULL,
    computer text DEFAULT SESSION_USER NOT NULL
);


ALTER TABLE public.activity OWNER TO teacher;

--
-- Name: activity_id_seq; Type: SEQUENCE; Schema: public; Owner: teacher
--

ALTER TABLE public.activity ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME public.activity_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: assignment_pupils; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.assignment_pupils (
    assignment_id bigint NOT NULL,
    pupil_id bigint NOT NULL
);


ALTER TABLE public.assignment_pupils OWNER TO teacher;

--
-- Name: assignment_tries; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.assignment_tries (
    assignment_id bigint NOT NULL,
    pupil_id bigint NOT NULL,
    worked integer NOT NULL,
    posed integer NOT NULL,
    tried_ms bigint NOT NULL,
    computer text DEFAULT SESSION_USER NOT NULL,
    arrived_ms bigint
);


ALTER TABLE public.assignment_tries OWNER TO teacher;

--
-- Name: assignments; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.assignments (
    id bigint NOT NULL,
    kind text NOT NULL,
    lesson integer DEFAULT 0 NOT NULL,
    multipliers text DEFAULT ''::text NOT NULL,
    min_digits integer DEFAULT 1 NOT NULL,
    max_digits integer DEFAULT 4 NOT NULL,
    problems integer DEFAULT 8 NOT NULL,
    due_day text,
    made_ms bigint NOT NULL,
    whole_class integer DEFAULT 1 NOT NULL
);


ALTER TABLE public.assignments OWNER TO teacher;

--
-- Name: assignments_done; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.assignments_done (
    assignment_id bigint NOT NULL,
    pupil_id bigint NOT NULL,
    done_ms bigint NOT NULL,
    computer text DEFAULT SESSION_USER NOT NULL,
    arrived_ms bigint
);


ALTER TABLE public.assignments_done OWNER TO teacher;

--
-- Name: assignments_id_seq; Type: SEQUENCE; Schema: public; Owner: teacher
--

ALTER TABLE public.assignments ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.assignments_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: cell_counts; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.cell_counts (
    pupil_id bigint NOT NULL,
    multiplier integer NOT NULL,
    kind text NOT NULL,
    slip text NOT NULL,
    first_right integer NOT NULL,
    first_count integer NOT NULL,
    first_last_ms bigint,
    slipped integer NOT NULL
);


ALTER TABLE public.cell_counts OWNER TO teacher;

--
-- Name: digits; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.digits (
    id bigint NOT NULL,
    problem_id bigint NOT NULL,
    "position" integer NOT NULL,
    kind text NOT NULL,
    typed integer NOT NULL,
    expected integer NOT NULL,
    is_right integer NOT NULL,
    time_ms bigint NOT NULL,
    slip text DEFAULT ''::text NOT NULL,
    first_try integer DEFAULT 0 NOT NULL
);


ALTER TABLE public.digits OWNER TO teacher;

--
-- Name: digits_id_seq; Type: SEQUENCE; Schema: public; Owner: teacher
--

ALTER TABLE public.digits ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME public.digits_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: lesson_marks; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.lesson_marks (
    pupil_id bigint NOT NULL,
    lesson integer NOT NULL,
    mark text NOT NULL,
    at_ms bigint NOT NULL,
    computer text DEFAULT SESSION_USER NOT NULL,
    arrived_ms bigint
);


ALTER TABLE public.lesson_marks OWNER TO teacher;

--
-- Name: lessons_done; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.lessons_done (
    pupil_id bigint NOT NULL,
    lesson integer NOT NULL,
    done_ms bigint NOT NULL,
    computer text DEFAULT SESSION_USER NOT NULL,
    arrived_ms bigint
);


ALTER TABLE public.lessons_done OWNER TO teacher;

--
-- Name: problems; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.problems (
    id bigint NOT NULL,
    pupil_id bigint NOT NULL,
    multiplicand text NOT NULL,
    multiplier integer NOT NULL,
    started_ms bigint NOT NULL,
    lesson integer,
    answer_shown integer NOT NULL,
    seconds double precision NOT NULL,
    solved integer NOT NULL,
    uid text,
    computer text DEFAULT SESSION_USER NOT NULL,
    practice text,
    arrived_ms bigint
);


ALTER TABLE public.problems OWNER TO teacher;

--
-- Name: problems_id_seq; Type: SEQUENCE; Schema: public; Owner: teacher
--

ALTER TABLE public.problems ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME public.problems_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: pupils; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.pupils (
    id bigint NOT NULL,
    name text NOT NULL COLLATE public.zembrisk_nocase,
    name_key text GENERATED ALWAYS AS (public.zembrisk_name_key(name)) STORED
);


ALTER TABLE public.pupils OWNER TO teacher;

--
-- Name: pupils_id_seq; Type: SEQUENCE; Schema: public; Owner: teacher
--

ALTER TABLE public.pupils ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME public.pupils_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: schema_version; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.schema_version (
    version integer NOT NULL
);


ALTER TABLE public.schema_version OWNER TO teacher;

--
-- Name: settings; Type: TABLE; Schema: public; Owner: teacher
--

CREATE TABLE public.settings (
    name text NOT NULL,
    value text NOT NULL
);


ALTER TABLE public.settings OWNER TO teacher;

--
-- Data for Name: activity; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.activity (id, pupil_id, kind, multiplicand, multiplier, "position", at_ms, computer) FROM stdin;
2	2	started	270	0	0	1797600015197	pc_a
4	2	right	270	0	1	1797600015199	pc_a
6	2	solved	270	0	0	1797600015200	pc_a
8	2	started	5	0	0	1797600015208	pc_a
10	2	right	5	0	1	1797600015209	pc_a
12	2	solved	5	0	0	1797600015209	pc_a
14	2	started	81	1	0	1797600015211	pc_a
16	2	right	81	1	1	1797600015212	pc_a
18	2	right	81	1	2	1797600015212	pc_a
20	2	solved	81	1	0	1797600015213	pc_a
22	4	started	1	0	0	1797600015298	pc_a
24	4	right	1	0	1	1797600015300	pc_a
26	4	solved	1	0	0	1797600015300	pc_a
28	4	started	6	1	0	1797600015307	pc_a
30	4	right	6	1	1	1797600015308	pc_a
32	4	solved	6	1	0	1797600015308	pc_a
\.


--
-- Data for Name: assignment_pupils; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.assignment_pupils (assignment_id, pupil_id) FROM stdin;
\.


--
-- Data for Name: assignment_tries; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.assignment_tries (assignment_id, pupil_id, worked, posed, tried_ms, computer, arrived_ms) FROM stdin;
\.


--
-- Data for Name: assignments; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.assignments (id, kind, lesson, multipliers, min_digits, max_digits, problems, due_day, made_ms, whole_class) FROM stdin;
1	lesson	2		1	4	4	\N	1797600017433	1
\.


--
-- Data for Name: assignments_done; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.assignments_done (assignment_id, pupil_id, done_ms, computer, arrived_ms) FROM stdin;
\.


--
-- Data for Name: cell_counts; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.cell_counts (pupil_id, multiplier, kind, slip, first_right, first_count, first_last_ms, slipped) FROM stdin;
2	0	singleDigitProduct		2	2	1797600015151	0
2	1	firstNumber		1	1	1797600015156	0
2	1	middleNumber		1	1	1797600015156	0
4	0	singleDigitProduct		1	1	1797600015249	0
4	1	singleDigitProduct		1	1	1797600015254	0
\.


--
-- Data for Name: digits; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.digits (id, problem_id, "position", kind, typed, expected, is_right, time_ms, slip, first_try) FROM stdin;
2	2	1	singleDigitProduct	0	0	1	1797600015144		1
4	4	1	singleDigitProduct	0	0	1	1797600015151		1
6	6	1	firstNumber	1	1	1	1797600015156		1
8	6	2	middleNumber	8	8	1	1797600015156		1
10	8	1	singleDigitProduct	0	0	1	1797600015249		1
12	10	1	singleDigitProduct	6	6	1	1797600015254		1
\.


--
-- Data for Name: lesson_marks; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.lesson_marks (pupil_id, lesson, mark, at_ms, computer, arrived_ms) FROM stdin;
\.


--
-- Data for Name: lessons_done; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.lessons_done (pupil_id, lesson, done_ms, computer, arrived_ms) FROM stdin;
\.


--
-- Data for Name: problems; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.problems (id, pupil_id, multiplicand, multiplier, started_ms, lesson, answer_shown, seconds, solved, uid, computer, practice, arrived_ms) FROM stdin;
2	2	270	0	1797600015143	\N	0	0.002	1	d1e5ee64-d67d-4ef5-8737-b3bf1e800b82	pc_a	\N	1797600015201
4	2	5	0	1797600015149	\N	0	0.002	1	a7b96b3b-38cf-44d6-b3cd-7e86ca7c37f9	pc_a	\N	1797600015210
6	2	81	1	1797600015154	\N	0	0.002	1	767a3ab9-e3b6-4e74-9a0d-5e4f783f9666	pc_a	\N	1797600015213
8	4	1	0	1797600015248	\N	0	0.001	1	11ac7b98-4928-4ce4-a348-2439a355bc06	pc_a	\N	1797600015302
10	4	6	1	1797600015253	\N	0	0.001	1	d2fcdbe0-348b-4b86-8972-96b51796e682	pc_a	\N	1797600015309
\.


--
-- Data for Name: pupils; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.pupils (id, name) FROM stdin;
2	Ada
4	Ben
\.


--
-- Data for Name: schema_version; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.schema_version (version) FROM stdin;
14
\.


--
-- Data for Name: settings; Type: TABLE DATA; Schema: public; Owner: teacher
--

COPY public.settings (name, value) FROM stdin;
class_name	4b
\.


--
-- Name: activity_id_seq; Type: SEQUENCE SET; Schema: public; Owner: teacher
--

SELECT pg_catalog.setval('public.activity_id_seq', 32, true);


--
-- Name: assignments_id_seq; Type: SEQUENCE SET; Schema: public; Owner: teacher
--

SELECT pg_catalog.setval('public.assignments_id_seq', 1, true);


--
-- Name: digits_id_seq; Type: SEQUENCE SET; Schema: public; Owner: teacher
--

SELECT pg_catalog.setval('public.digits_id_seq', 12, true);


--
-- Name: problems_id_seq; Type: SEQUENCE SET; Schema: public; Owner: teacher
--

SELECT pg_catalog.setval('public.problems_id_seq', 10, true);


--
-- Name: pupils_id_seq; Type: SEQUENCE SET; Schema: public; Owner: teacher
--

SELECT pg_catalog.setval('public.pupils_id_seq', 4, true);


--
-- Name: activity activity_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.activity
    ADD CONSTRAINT activity_pkey PRIMARY KEY (id);


--
-- Name: activity activity_values; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.activity
    ADD CONSTRAINT activity_values CHECK (((kind = ANY (ARRAY['started'::text, 'right'::text, 'wrong'::text, 'answer-shown'::text, 'solved'::text])) AND ((multiplicand IS NULL) OR (multiplicand ~ '^[0-9]{1,4}$'::text)) AND ((multiplier >= 0) AND (multiplier <= 9)) AND (("position" >= 0) AND ("position" <= 5)))) NOT VALID;


--
-- Name: assignments assignment_lesson; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.assignments
    ADD CONSTRAINT assignment_lesson CHECK (((lesson >= 0) AND (lesson <= 12))) NOT VALID;


--
-- Name: assignment_pupils assignment_pupils_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.assignment_pupils
    ADD CONSTRAINT assignment_pupils_pkey PRIMARY KEY (assignment_id, pupil_id);


--
-- Name: assignment_tries assignment_tries_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.assignment_tries
    ADD CONSTRAINT assignment_tries_pkey PRIMARY KEY (assignment_id, pupil_id, tried_ms);


--
-- Name: assignments assignment_values; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.assignments
    ADD CONSTRAINT assignment_values CHECK (((kind = ANY (ARRAY['lesson'::text, 'weak'::text, 'custom'::text])) AND ((lesson >= 0) AND (lesson <= 99)) AND (multipliers ~ '^([0-9](,[0-9])*)?$'::text) AND ((min_digits >= 1) AND (min_digits <= 4)) AND ((max_digits >= min_digits) AND (max_digits <= 4)) AND ((problems >= 1) AND (problems <= 40)) AND ((due_day IS NULL) OR (due_day ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}$'::text)))) NOT VALID;


--
-- Name: assignments_done assignments_done_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.assignments_done
    ADD CONSTRAINT assignments_done_pkey PRIMARY KEY (assignment_id, pupil_id);


--
-- Name: assignments assignments_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.assignments
    ADD CONSTRAINT assignments_pkey PRIMARY KEY (id);


--
-- Name: cell_counts cell_counts_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.cell_counts
    ADD CONSTRAINT cell_counts_pkey PRIMARY KEY (pupil_id, multiplier, kind, slip);


--
-- Name: digits digit_values; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.digits
    ADD CONSTRAINT digit_values CHECK (((("position" >= 1) AND ("position" <= 10)) AND (kind = ANY (ARRAY['firstNumber'::text, 'middleNumber'::text, 'lastNumber'::text, 'singleDigitProduct'::text])) AND ((typed >= 0) AND (typed <= 9)) AND ((expected >= 0) AND (expected <= 9)) AND (is_right = ANY (ARRAY[0, 1])) AND (first_try = ANY (ARRAY[0, 1])) AND (slip = ANY (ARRAY[''::text, 'forgot-carry'::text, 'forgot-odd-five'::text, 'whole-neighbor'::text, 'half-rounded-up'::text, 'ten-instead-of-nine'::text, 'nine-instead-of-ten'::text, 'wrote-tens-digit'::text, 'five-for-even'::text, 'forgot-subtract'::text, 'wrote-neighbor'::text])) AND (time_ms >= 0))) NOT VALID;


--
-- Name: digits digits_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.digits
    ADD CONSTRAINT digits_pkey PRIMARY KEY (id);


--
-- Name: lessons_done done_lesson; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.lessons_done
    ADD CONSTRAINT done_lesson CHECK (((lesson >= 1) AND (lesson <= 12))) NOT VALID;


--
-- Name: assignments_done done_time; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.assignments_done
    ADD CONSTRAINT done_time CHECK ((done_ms >= 0)) NOT VALID;


--
-- Name: lesson_marks lesson_marks_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.lesson_marks
    ADD CONSTRAINT lesson_marks_pkey PRIMARY KEY (pupil_id, lesson, mark, at_ms);


--
-- Name: lessons_done lesson_values; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.lessons_done
    ADD CONSTRAINT lesson_values CHECK ((((lesson >= 1) AND (lesson <= 99)) AND (done_ms >= 0))) NOT VALID;


--
-- Name: lessons_done lessons_done_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.lessons_done
    ADD CONSTRAINT lessons_done_pkey PRIMARY KEY (pupil_id, lesson);


--
-- Name: lesson_marks mark_lesson; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.lesson_marks
    ADD CONSTRAINT mark_lesson CHECK (((lesson >= 1) AND (lesson <= 12))) NOT VALID;


--
-- Name: lesson_marks mark_values; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.lesson_marks
    ADD CONSTRAINT mark_values CHECK ((((lesson >= 1) AND (lesson <= 99)) AND (mark = ANY (ARRAY['started'::text, 'passed'::text])) AND (at_ms >= 0))) NOT VALID;


--
-- Name: problems practice_values; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.problems
    ADD CONSTRAINT practice_values CHECK (((practice IS NULL) OR (practice = ANY (ARRAY['weak'::text, 'assignment'::text])))) NOT VALID;


--
-- Name: problems problem_lesson; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.problems
    ADD CONSTRAINT problem_lesson CHECK (((lesson IS NULL) OR ((lesson >= 1) AND (lesson <= 12)))) NOT VALID;


--
-- Name: problems problem_values; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.problems
    ADD CONSTRAINT problem_values CHECK (((multiplicand ~ '^[0-9]{1,4}$'::text) AND ((multiplier >= 0) AND (multiplier <= 9)) AND ((lesson IS NULL) OR ((lesson >= 1) AND (lesson <= 99))) AND (answer_shown = ANY (ARRAY[0, 1])) AND (solved = ANY (ARRAY[0, 1])) AND (seconds >= (0)::double precision) AND (seconds < ('1000000000'::numeric)::double precision) AND (started_ms >= 0) AND (uid ~ '^[0-9a-f-]{32,36}$'::text))) NOT VALID;


--
-- Name: problems problems_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.problems
    ADD CONSTRAINT problems_pkey PRIMARY KEY (id);


--
-- Name: pupils pupil_name; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.pupils
    ADD CONSTRAINT pupil_name CHECK ((((char_length(name) >= 1) AND (char_length(name) <= 400)) AND ((name COLLATE "C") = (btrim(name) COLLATE "C")) AND ((name COLLATE "C") !~ '^[=+@-]'::text) AND ((name COLLATE "C") !~ '[\x01-\x1f\x7f-\x9f\u202a-\u202e\u2066-\u2069\ufeff]'::text))) NOT VALID;


--
-- Name: pupils pupil_name_rules; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.pupils
    ADD CONSTRAINT pupil_name_rules CHECK ((((char_length(name) >= 1) AND (char_length(name) <= 400)) AND (char_length(regexp_replace((name COLLATE "C"), '[\u0300-\u036f\u0483-\u0489\u0591-\u05bd\u05bf\u05c1-\u05c2\u05c4-\u05c5\u05c7\u0610-\u061a\u064b-\u065f\u0670\u06d6-\u06dc\u06df-\u06e4\u06e7-\u06e8\u06ea-\u06ed\u0900-\u0903\u093a-\u093c\u093e-\u094f\u0951-\u0957\u0962-\u0963\u0e31\u0e34-\u0e3a\u0e47-\u0e4e\u1ab0-\u1aff\u1dc0-\u1dff\u200c-\u200d\u20d0-\u20ff\u3099-\u309a\ufe00-\ufe0f\ufe20-\ufe2f\U0001f3fb-\U0001f3ff\U000e0100-\U000e01ef]'::text, ''::text, 'g'::text)) <= 40) AND ((name COLLATE "C") !~ '[\u0000-\u001f\u007f-\u009f\u00ad\u0600-\u0605\u061c\u06dd\u070f\u0890-\u0891\u08e2\u180e\u200b\u2028-\u202e\u2060-\u2064\u2066-\u206f\ufeff\ufff9-\ufffb\U000110bd\U000110cd\U00013430-\U0001343f\U0001bca0-\U0001bca3\U0001d173-\U0001d17a\U000e0001\U000e0020-\U000e007f]'::text))) NOT VALID;


--
-- Name: pupils pupils_name_key; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.pupils
    ADD CONSTRAINT pupils_name_key UNIQUE (name);


--
-- Name: pupils pupils_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.pupils
    ADD CONSTRAINT pupils_pkey PRIMARY KEY (id);


--
-- Name: settings settings_pkey; Type: CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.settings
    ADD CONSTRAINT settings_pkey PRIMARY KEY (name);


--
-- Name: assignment_tries try_values; Type: CHECK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE public.assignment_tries
    ADD CONSTRAINT try_values CHECK ((((posed >= 1) AND (posed <= 40)) AND ((worked >= 0) AND (worked <= posed)) AND (tried_ms >= 0))) NOT VALID;


--
-- Name: activity_by_computer; Type: INDEX; Schema: public; Owner: teacher
--

CREATE INDEX activity_by_computer ON public.activity USING btree (computer, at_ms);


--
-- Name: activity_by_pupil; Type: INDEX; Schema: public; Owner: teacher
--

CREATE INDEX activity_by_pupil ON public.activity USING btree (pupil_id, at_ms);


--
-- Name: activity_by_time; Type: INDEX; Schema: public; Owner: teacher
--

CREATE INDEX activity_by_time ON public.activity USING btree (at_ms);


--
-- Name: digits_by_problem; Type: INDEX; Schema: public; Owner: teacher
--

CREATE INDEX digits_by_problem ON public.digits USING btree (problem_id);


--
-- Name: lesson_marks_by_pupil; Type: INDEX; Schema: public; Owner: teacher
--

CREATE INDEX lesson_marks_by_pupil ON public.lesson_marks USING btree (pupil_id, mark, at_ms);


--
-- Name: problems_by_pupil_time; Type: INDEX; Schema: public; Owner: teacher
--

CREATE INDEX problems_by_pupil_time ON public.problems USING btree (pupil_id, started_ms);


--
-- Name: problems_by_uid; Type: INDEX; Schema: public; Owner: teacher
--

CREATE UNIQUE INDEX problems_by_uid ON public.problems USING btree (uid);


--
-- Name: pupils_by_key; Type: INDEX; Schema: public; Owner: teacher
--

CREATE UNIQUE INDEX pupils_by_key ON public.pupils USING btree (name_key);


--
-- Name: assignment_tries arrival; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER arrival BEFORE INSERT ON public.assignment_tries FOR EACH ROW EXECUTE FUNCTION public.zembrisk_arrival('tried_ms');


--
-- Name: assignments_done arrival; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER arrival BEFORE INSERT ON public.assignments_done FOR EACH ROW EXECUTE FUNCTION public.zembrisk_arrival('done_ms');


--
-- Name: lesson_marks arrival; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER arrival BEFORE INSERT ON public.lesson_marks FOR EACH ROW EXECUTE FUNCTION public.zembrisk_arrival('at_ms');


--
-- Name: lessons_done arrival; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER arrival BEFORE INSERT ON public.lessons_done FOR EACH ROW EXECUTE FUNCTION public.zembrisk_arrival('done_ms');


--
-- Name: problems arrival; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER arrival BEFORE INSERT ON public.problems FOR EACH ROW EXECUTE FUNCTION public.zembrisk_arrival('started_ms');


--
-- Name: digits count_cells; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER count_cells AFTER INSERT ON public.digits REFERENCING NEW TABLE AS added FOR EACH STATEMENT EXECUTE FUNCTION public.zembrisk_count_cells();


--
-- Name: activity limit_rate; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER limit_rate BEFORE INSERT ON public.activity FOR EACH ROW EXECUTE FUNCTION public.zembrisk_activity_limit();


--
-- Name: assignments made_time; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER made_time BEFORE INSERT ON public.assignments FOR EACH ROW EXECUTE FUNCTION public.zembrisk_assignment_time();


--
-- Name: activity new_id; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER new_id BEFORE INSERT ON public.activity FOR EACH ROW EXECUTE FUNCTION public.zembrisk_new_id();


--
-- Name: digits new_id; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER new_id BEFORE INSERT ON public.digits FOR EACH ROW EXECUTE FUNCTION public.zembrisk_new_id();


--
-- Name: problems new_id; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER new_id BEFORE INSERT ON public.problems FOR EACH ROW EXECUTE FUNCTION public.zembrisk_new_id();


--
-- Name: pupils new_id; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER new_id BEFORE INSERT ON public.pupils FOR EACH ROW EXECUTE FUNCTION public.zembrisk_new_id();


--
-- Name: activity server_time; Type: TRIGGER; Schema: public; Owner: teacher
--

CREATE TRIGGER server_time BEFORE INSERT ON public.activity FOR EACH ROW EXECUTE FUNCTION public.zembrisk_server_time();


--
-- Name: activity activity_pupil_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.activity
    ADD CONSTRAINT activity_pupil_id_fkey FOREIGN KEY (pupil_id) REFERENCES public.pupils(id);


--
-- Name: assignment_pupils assignment_pupils_assignment_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.assignment_pupils
    ADD CONSTRAINT assignment_pupils_assignment_id_fkey FOREIGN KEY (assignment_id) REFERENCES public.assignments(id);


--
-- Name: assignment_pupils assignment_pupils_pupil_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.assignment_pupils
    ADD CONSTRAINT assignment_pupils_pupil_id_fkey FOREIGN KEY (pupil_id) REFERENCES public.pupils(id);


--
-- Name: assignment_tries assignment_tries_assignment_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.assignment_tries
    ADD CONSTRAINT assignment_tries_assignment_id_fkey FOREIGN KEY (assignment_id) REFERENCES public.assignments(id);


--
-- Name: assignment_tries assignment_tries_pupil_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.assignment_tries
    ADD CONSTRAINT assignment_tries_pupil_id_fkey FOREIGN KEY (pupil_id) REFERENCES public.pupils(id);


--
-- Name: assignments_done assignments_done_assignment_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.assignments_done
    ADD CONSTRAINT assignments_done_assignment_id_fkey FOREIGN KEY (assignment_id) REFERENCES public.assignments(id);


--
-- Name: assignments_done assignments_done_pupil_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.assignments_done
    ADD CONSTRAINT assignments_done_pupil_id_fkey FOREIGN KEY (pupil_id) REFERENCES public.pupils(id);


--
-- Name: cell_counts cell_counts_pupil_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.cell_counts
    ADD CONSTRAINT cell_counts_pupil_id_fkey FOREIGN KEY (pupil_id) REFERENCES public.pupils(id);


--
-- Name: digits digits_problem_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.digits
    ADD CONSTRAINT digits_problem_id_fkey FOREIGN KEY (problem_id) REFERENCES public.problems(id);


--
-- Name: lesson_marks lesson_marks_pupil_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.lesson_marks
    ADD CONSTRAINT lesson_marks_pupil_id_fkey FOREIGN KEY (pupil_id) REFERENCES public.pupils(id);


--
-- Name: lessons_done lessons_done_pupil_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.lessons_done
    ADD CONSTRAINT lessons_done_pupil_id_fkey FOREIGN KEY (pupil_id) REFERENCES public.pupils(id);


--
-- Name: problems problems_pupil_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: teacher
--

ALTER TABLE ONLY public.problems
    ADD CONSTRAINT problems_pupil_id_fkey FOREIGN KEY (pupil_id) REFERENCES public.pupils(id);


--
-- Name: activity; Type: ROW SECURITY; Schema: public; Owner: teacher
--

ALTER TABLE public.activity ENABLE ROW LEVEL SECURITY;

--
-- Name: activity add_activity; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY add_activity ON public.activity FOR INSERT WITH CHECK ((computer = SESSION_USER));


--
-- Name: assignment_tries add_assignment_tries; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY add_assignment_tries ON public.assignment_tries FOR INSERT WITH CHECK ((computer = SESSION_USER));


--
-- Name: assignments_done add_assignments_done; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY add_assignments_done ON public.assignments_done FOR INSERT WITH CHECK ((computer = SESSION_USER));


--
-- Name: digits add_digits; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY add_digits ON public.digits FOR INSERT WITH CHECK ((EXISTS ( SELECT 1
   FROM public.problems p
  WHERE ((p.id = digits.problem_id) AND (p.computer = SESSION_USER)))));


--
-- Name: lesson_marks add_lesson_marks; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY add_lesson_marks ON public.lesson_marks FOR INSERT WITH CHECK ((computer = SESSION_USER));


--
-- Name: lessons_done add_lessons_done; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY add_lessons_done ON public.lessons_done FOR INSERT WITH CHECK ((computer = SESSION_USER));


--
-- Name: problems add_problems; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY add_problems ON public.problems FOR INSERT WITH CHECK ((computer = SESSION_USER));


--
-- Name: assignment_tries; Type: ROW SECURITY; Schema: public; Owner: teacher
--

ALTER TABLE public.assignment_tries ENABLE ROW LEVEL SECURITY;

--
-- Name: assignments_done; Type: ROW SECURITY; Schema: public; Owner: teacher
--

ALTER TABLE public.assignments_done ENABLE ROW LEVEL SECURITY;

--
-- Name: digits; Type: ROW SECURITY; Schema: public; Owner: teacher
--

ALTER TABLE public.digits ENABLE ROW LEVEL SECURITY;

--
-- Name: lesson_marks; Type: ROW SECURITY; Schema: public; Owner: teacher
--

ALTER TABLE public.lesson_marks ENABLE ROW LEVEL SECURITY;

--
-- Name: lessons_done; Type: ROW SECURITY; Schema: public; Owner: teacher
--

ALTER TABLE public.lessons_done ENABLE ROW LEVEL SECURITY;

--
-- Name: problems; Type: ROW SECURITY; Schema: public; Owner: teacher
--

ALTER TABLE public.problems ENABLE ROW LEVEL SECURITY;

--
-- Name: activity read_activity; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY read_activity ON public.activity FOR SELECT USING (true);


--
-- Name: assignment_tries read_assignment_tries; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY read_assignment_tries ON public.assignment_tries FOR SELECT USING (true);


--
-- Name: assignments_done read_assignments_done; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY read_assignments_done ON public.assignments_done FOR SELECT USING (true);


--
-- Name: digits read_digits; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY read_digits ON public.digits FOR SELECT USING (true);


--
-- Name: lesson_marks read_lesson_marks; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY read_lesson_marks ON public.lesson_marks FOR SELECT USING (true);


--
-- Name: lessons_done read_lessons_done; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY read_lessons_done ON public.lessons_done FOR SELECT USING (true);


--
-- Name: problems read_problems; Type: POLICY; Schema: public; Owner: teacher
--

CREATE POLICY read_problems ON public.problems FOR SELECT USING (true);


--
-- Name: settings; Type: ROW SECURITY; Schema: public; Owner: teacher
--

ALTER TABLE public.settings ENABLE ROW LEVEL SECURITY;

--
-- Name: SCHEMA public; Type: ACL; Schema: -; Owner: pg_database_owner
--

REVOKE USAGE ON SCHEMA public FROM PUBLIC;
GRANT ALL ON SCHEMA public TO teacher;
GRANT USAGE ON SCHEMA public TO zembrisk_computers;


--
-- Name: FUNCTION zembrisk_activity_limit(); Type: ACL; Schema: public; Owner: teacher
--

REVOKE ALL ON FUNCTION public.zembrisk_activity_limit() FROM PUBLIC;


--
-- Name: FUNCTION zembrisk_arrival(); Type: ACL; Schema: public; Owner: teacher
--

REVOKE ALL ON FUNCTION public.zembrisk_arrival() FROM PUBLIC;


--
-- Name: FUNCTION zembrisk_assignment_time(); Type: ACL; Schema: public; Owner: teacher
--

REVOKE ALL ON FUNCTION public.zembrisk_assignment_time() FROM PUBLIC;


--
-- Name: FUNCTION zembrisk_count_cells(); Type: ACL; Schema: public; Owner: teacher
--

REVOKE ALL ON FUNCTION public.zembrisk_count_cells() FROM PUBLIC;


--
-- Name: FUNCTION zembrisk_new_id(); Type: ACL; Schema: public; Owner: teacher
--

REVOKE ALL ON FUNCTION public.zembrisk_new_id() FROM PUBLIC;


--
-- Name: FUNCTION zembrisk_server_time(); Type: ACL; Schema: public; Owner: teacher
--

REVOKE ALL ON FUNCTION public.zembrisk_server_time() FROM PUBLIC;


--
-- Name: TABLE activity; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT,INSERT ON TABLE public.activity TO zembrisk_computers;


--
-- Name: TABLE assignment_pupils; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT ON TABLE public.assignment_pupils TO zembrisk_computers;


--
-- Name: TABLE assignment_tries; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT,INSERT ON TABLE public.assignment_tries TO zembrisk_computers;


--
-- Name: TABLE assignments; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT ON TABLE public.assignments TO zembrisk_computers;


--
-- Name: TABLE assignments_done; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT,INSERT ON TABLE public.assignments_done TO zembrisk_computers;


--
-- Name: TABLE cell_counts; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT ON TABLE public.cell_counts TO zembrisk_computers;


--
-- Name: TABLE digits; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT,INSERT ON TABLE public.digits TO zembrisk_computers;


--
-- Name: TABLE lesson_marks; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT,INSERT ON TABLE public.lesson_marks TO zembrisk_computers;


--
-- Name: TABLE lessons_done; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT,INSERT ON TABLE public.lessons_done TO zembrisk_computers;


--
-- Name: TABLE problems; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT,INSERT ON TABLE public.problems TO zembrisk_computers;


--
-- Name: TABLE pupils; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT,INSERT ON TABLE public.pupils TO zembrisk_computers;


--
-- Name: TABLE schema_version; Type: ACL; Schema: public; Owner: teacher
--

GRANT SELECT ON TABLE public.schema_version TO zembrisk_computers;


--
-- PostgreSQL database dump complete
--



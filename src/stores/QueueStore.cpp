// SPDX-License-Identifier: GPL-3.0-or-later
// The class sender's connection to a computer's queue file: the records of
// the pupils this computer keeps, copied in from the server.
#include "stores/QueueStore.h"

#include "core/PupilName.h"
#include "stores/ClassQueue.h"
#include "stores/Dialect.h"
#include "stores/KeptCopy.h"
#include "stores/Schema.h"
#include "stores/ServerStore.h"
#include "stores/SqlSupport.h"
#include "stores/Tracing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace records {

namespace {

// A pupil whose records this computer keeps: how far the pupil's problems
// have been read from the server, and whether the first read of all of
// them (this computer's own among them) is over.
struct KeptPupil {
    QString name;
    qlonglong lastProblem = 0;
    bool complete = false;
};

// The kept pupils as the server reads them, one JSON array of objects
// (names may hold any character: never spliced into a statement).
QString keptJson(const std::vector<KeptPupil>& kept)
{
    QJsonArray array;
    for (const KeptPupil& pupil : kept) {
        array.append(QJsonObject{{QStringLiteral("name"), pupil.name},
                                 {QStringLiteral("last"), pupil.lastProblem},
                                 {QStringLiteral("complete"), pupil.complete}});
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The server's rows of the kept pupils, each named as this file spells it.
const char* const kKeptOnServer = "json_to_recordset(?::json) AS w(name text, last bigint, complete boolean)"
                                  " JOIN pupils u ON u.name_key = public.zembrisk_name_key(w.name)";

// What the server has of the kept pupils, read before anything is written
// here: the queue file is locked only for the moment the rows go in, never
// while the server is read (the pupil's own problems go in meanwhile).
struct KeptRows {
    std::vector<std::pair<QString, ProblemRecord>> problems;  // with the pupil's name
    qlonglong lastProblem = 0;  // the newest problem read, 0 for none
    bool more = false;  // whether problems beyond this batch wait
    struct Mark {
        QString pupil;
        int lesson = 0;
        practice::LessonMark mark = practice::LessonMark::Done;
        qlonglong atMs = 0;
    };
    std::vector<Mark> marks;
    std::vector<QVariantList> assignments;  // their columns, as the server has them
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
constexpr int kAssignmentColumns = 10;
constexpr qlonglong kDayMs = 24LL * 60 * 60 * 1000;

bool readFailed(const QSqlQuery& query, QString& error)
{
    error = query.lastError().text();
    return false;
}

// The problems `rereads` names (sent from here while the pupil's copy was
// sealed), and the next problems of the kept pupils after each one's mark,
// at most a batch, oldest first (so that every problem up to the last one
// read has been read, whoever's it is), with their digits.
bool readKeptProblems(ServerStore& server, const QString& kept, const QStringList& rereads, KeptRows& rows,
                      QString& error)
{
    QSqlQuery others(server.database());
    std::map<qlonglong, std::size_t> byId;  // each problem's place in rows.problems
    QStringList ids;
    const auto readRows = [&](bool next) {
        while (others.next()) {
            ProblemRecord problem = problemOfRow(others, 3);
            const qlonglong id = others.value(0).toLongLong();
            problem.uid = others.value(2).toString().toStdString();
            byId[id] = rows.problems.size();
            rows.problems.emplace_back(others.value(1).toString(), std::move(problem));
            ids.append(QString::number(id));
            if (next)
                rows.lastProblem = id;
        }
    };
    if (!rereads.isEmpty()) {
        // Written as an array of quoted texts, whatever they hold.
        QStringList quoted;
        for (QString uid : rereads) {
            uid.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
            quoted.append(QLatin1Char('"') + uid + QLatin1Char('"'));
        }
        others.prepare(QStringLiteral("SELECT p.id, w.name, p.uid, %2 FROM %1 JOIN problems p ON p.pupil_id = u.id"
                                      " AND p.uid = ANY (?::text[])")
                           .arg(QLatin1String(kKeptOnServer), QLatin1String(kProblemReadColumns)));
        others.addBindValue(kept);
        others.addBindValue(QStringLiteral("{%1}").arg(quoted.join(QLatin1Char(','))));
        if (!others.exec())
            return readFailed(others, error);
        readRows(false);
    }
    const std::size_t reread = rows.problems.size();
    others.prepare(QStringLiteral("SELECT p.id, w.name, p.uid, %2 FROM %1 JOIN problems p ON p.pupil_id = u.id"
                                  " AND p.id > w.last AND (NOT w.complete OR p.computer <> session_user)"
                                  " ORDER BY p.id LIMIT ?")
                       .arg(QLatin1String(kKeptOnServer), QLatin1String(kProblemReadColumns)));
    others.addBindValue(kept);
    others.addBindValue(kCopyBatch);
    if (!others.exec())
        return readFailed(others, error);
    readRows(true);
    rows.more = static_cast<int>(rows.problems.size() - reread) == kCopyBatch;
    if (ids.isEmpty())
        return true;
    // The keys are the server's numbers, written as an array of them.
    others.prepare(QStringLiteral("SELECT problem_id, %1 FROM digits WHERE problem_id = ANY (?::bigint[])"
                                  " ORDER BY problem_id, id")
                       .arg(QLatin1String(kDigitReadColumns)));
    others.addBindValue(QStringLiteral("{%1}").arg(ids.join(QLatin1Char(','))));
    if (!others.exec())
        return readFailed(others, error);
    while (others.next()) {
        const auto found = byId.find(others.value(0).toLongLong());
        if (found == byId.end())
            continue;
        rows.problems[found->second].second.digits.push_back(digitOfRow(others, 1));
    }
    return true;
}

// The problems of the pupil to read again from the server.
std::optional<QStringList> uidsToReadAgain(QSqlDatabase& local, const QString& pupil, QString& error)
{
    QSqlQuery here(local);
    here.prepare(QStringLiteral("SELECT uid FROM kept_rereads WHERE pupil = ?"));
    here.addBindValue(pupil);
    if (!here.exec()) {
        readFailed(here, error);
        return std::nullopt;
    }
    QStringList uids;
    while (here.next())
        uids.append(here.value(0).toString());
    return uids;
}

// The kept pupils' lessons done, started and passed, and the teacher's
// assignments with which of them they are for and who did them: few rows.
bool readKeptLessonsAndAssignments(ServerStore& server, const QString& kept, KeptRows& rows, QString& error)
{
    const QString elsewhere = QStringLiteral(" WHERE NOT w.complete OR %1.computer <> session_user");
    QSqlQuery others(server.database());
    others.prepare(
        QStringLiteral("SELECT w.name, l.lesson, 'done', l.done_ms FROM %1 JOIN lessons_done l"
                       " ON l.pupil_id = u.id%2 UNION ALL SELECT w.name, m.lesson, m.mark, m.at_ms FROM %1"
                       " JOIN lesson_marks m ON m.pupil_id = u.id%3")
            .arg(QLatin1String(kKeptOnServer), elsewhere.arg(QLatin1Char('l')), elsewhere.arg(QLatin1Char('m'))));
    others.addBindValue(kept);
    others.addBindValue(kept);
    if (!others.exec())
        return readFailed(others, error);
    while (others.next()) {
        const QString kind = others.value(2).toString();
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
    others.prepare(QStringLiteral("SELECT a.assignment_id, w.name, 'for', 0 FROM %1 JOIN assignment_pupils a"
                                  " ON a.pupil_id = u.id UNION ALL SELECT d.assignment_id, w.name, 'done', d.done_ms"
                                  " FROM %1 JOIN assignments_done d ON d.pupil_id = u.id%2")
                       .arg(QLatin1String(kKeptOnServer), elsewhere.arg(QLatin1Char('d'))));
    others.addBindValue(kept);
    others.addBindValue(kept);
    if (!others.exec())
        return readFailed(others, error);
    while (others.next()) {
        rows.assignmentPupils.push_back({others.value(0).toLongLong(), others.value(1).toString(),
                                         others.value(2).toString() == QLatin1String("done"),
                                         others.value(3).toLongLong()});
    }
    return true;
}

// The keys of the pupils the teacher took out of the class.
bool readDeparted(ServerStore& server, std::set<QString>& keys, QString& error)
{
    QSqlQuery departed(server.database());
    if (!departed.exec(QStringLiteral("SELECT name_key FROM departed_pupils")))
        return readFailed(departed, error);
    while (departed.next())
        keys.insert(departed.value(0).toString());
    return true;
}

// The sign-ins of this computer as the server should know them: each
// sign-out it has not been told yet told now, and a sign-in whose window is
// over forgotten (its token stays with the entries done in it). The pupils
// signed in now, each with their session secret.
std::optional<std::vector<std::pair<QString, QString>>> liveSignIns(ServerStore& server, QSqlDatabase& local,
                                                                    QString& error)
{
    using Live = std::vector<std::pair<QString, QString>>;
    QSqlQuery here(local);
    const auto failed = [&here, &error]() -> std::optional<Live> {
        readFailed(here, error);
        return std::nullopt;
    };
    // (A pupil signed in keeps it, with the key of their copy, until they
    // sign out.)
    here.prepare(QStringLiteral("DELETE FROM sign_ins WHERE window_to_ms <= ? AND copy_key IS NULL"));
    here.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (!here.exec())
        return failed();
    if (!here.exec(QStringLiteral("SELECT pupil, secret, signed_out FROM sign_ins WHERE secret IS NOT NULL")))
        return failed();
    std::vector<std::tuple<QString, QString, bool>> sessions;
    while (here.next())
        sessions.emplace_back(here.value(0).toString(), here.value(1).toString(), here.value(2).toBool());
    here.finish();
    Live live;
    for (const auto& [pupil, secret, signedOut] : sessions) {
        const std::optional<QString> outcome = server.bind(secret, error);
        if (!outcome)
            return std::nullopt;
        const bool going = *outcome == QLatin1String("session");
        if (going && !signedOut) {
            live.emplace_back(pupil, secret);
            continue;
        }
        if (going && !server.endSignIn(error))
            return std::nullopt;
        // Signed out, or ended on the server (a new code, the teacher): the
        // secret is of no more use.
        here.prepare(QStringLiteral("UPDATE sign_ins SET secret = NULL, signed_out = 0 WHERE pupil = ?"));
        here.addBindValue(pupil);
        if (!here.exec())
            return failed();
    }
    return live;
}

}  // namespace

bool QueueStore::dropPupilCopy(const QString& pupil, QString& error)
{
    QSqlDatabase local = database();
    QSqlQuery query(local);
    query.prepare(QStringLiteral("SELECT id FROM pupils WHERE name = ?"));
    query.addBindValue(pupil);
    if (!query.exec())
        return readFailed(query, error);
    const std::optional<qlonglong> id = query.next() ? std::optional(query.value(0).toLongLong()) : std::nullopt;
    query.finish();
    QStringList statements;
    if (id) {
        const QString pupilId = QString::number(*id);
        statements = keptRowsGone(QStringLiteral("= ") + pupilId);
        statements << QStringLiteral("DELETE FROM pupils WHERE id = %1 AND NOT EXISTS (SELECT 1 FROM problems"
                                     " WHERE pupil_id = %1)")
                          .arg(pupilId);
    }
    if (!beginBatch(error))
        return false;
    bool done = runStatements(local, statements, error);
    // With the mark, the copy sealed and what it would read again.
    for (const char* table : {"kept_pupils", "sealed_copies", "kept_rereads"}) {
        if (!done)
            break;
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                          .arg(QLatin1String(table),
                               QLatin1String(QLatin1String(table) == QLatin1String("kept_pupils") ? "name" : "pupil")));
        query.addBindValue(pupil);
        done = query.exec() || readFailed(query, error);
    }
    if (!done) {
        QString ignored;
        endBatch(false, ignored);
        return false;
    }
    return endBatch(true, error);
}

bool QueueStore::copyKeptPupilsRows(ServerStore& server, int keepDays, bool& more, QString& error)
{
    more = false;
    QSqlDatabase local = database();
    QSqlQuery here(local);
    // The pupils taken out of the class by the teacher: what waits for
    // them is set aside, and their copy goes.
    std::set<QString> departed;
    if (!readDeparted(server, departed, error))
        return false;
    // The class's knowledge-tracing parameters, for practice here (offline
    // too); kept as they were when the server has none to give.
    {
        QSqlDatabase remote = server.database();
        QString unread;
        if (const std::optional<practice::ClassParameters> parameters = readServerTracing(remote, nullptr, unread)) {
            here.prepare(QStringLiteral("INSERT INTO settings (name, value) VALUES ('tracing', ?) ON CONFLICT (name)"
                                        " DO UPDATE SET value = excluded.value WHERE value <> excluded.value"));
            here.addBindValue(tracingText(*parameters));
            if (!here.exec())
                return readFailed(here, error);
        }
    }
    // Pupils not chosen here for a while, and pupils left with no mark
    // (their copy dropped while problems of theirs waited to be sent).
    here.prepare(QStringLiteral("SELECT name FROM kept_pupils WHERE used_ms < ? UNION SELECT name FROM pupils"
                                " WHERE name NOT IN (SELECT name FROM kept_pupils)"));
    here.addBindValue(QDateTime::currentMSecsSinceEpoch() - keepDays * kDayMs);
    if (!here.exec())
        return readFailed(here, error);
    QStringList unused;
    while (here.next())
        unused.append(here.value(0).toString());
    std::vector<KeptPupil> kept;
    if (!here.exec(QStringLiteral("SELECT name, last_problem, complete FROM kept_pupils ORDER BY name")))
        return readFailed(here, error);
    while (here.next())
        kept.push_back({here.value(0).toString(), here.value(1).toLongLong(), here.value(2).toBool()});
    here.finish();
    for (const KeptPupil& pupil : kept) {
        if (!departed.contains(pupilNameKey(pupil.name)))
            continue;
        const QString reason
            = QCoreApplication::translate("records", "the teacher took %1 out of the class").arg(pupil.name);
        if (!setAsidePupil(local, pupil.name, reason, error) || !dropPupilCopy(pupil.name, error))
            return false;
        QString ignored;  // the count is news for the class window
        server.reportSetAside(std::max(0, records::setAsideCount(local, QString(), ignored)), ignored);
    }
    for (const QString& pupil : unused) {
        if (!dropPupilCopy(pupil, error))
            return false;
    }
    std::erase_if(kept, [&](const KeptPupil& pupil) {
        return departed.contains(pupilNameKey(pupil.name)) || unused.contains(pupil.name);
    });
    // The work of pupils signed out that was sent since their copy was
    // sealed leaves the file.
    if (!beginBatch(error))
        return false;
    if (!takeSentWork(local, error)) {
        QString ignored;
        endBatch(false, ignored);
        return false;
    }
    if (!endBatch(true, error))
        return false;
    // Only the pupils signed in now may be read, each through their session.
    const std::optional<std::vector<std::pair<QString, QString>>> live = liveSignIns(server, local, error);
    if (!live)
        return false;
    const std::vector<KeptPupil> everyKept = std::move(kept);
    for (const auto& [signedIn, secret] : *live) {
        kept.clear();
        std::copy_if(everyKept.begin(), everyKept.end(), std::back_inserter(kept),
                     [&](const KeptPupil& pupil) { return pupilNameKey(pupil.name) == pupilNameKey(signedIn); });
        if (kept.empty())
            continue;
        if (!server.bind(secret, error))
            return false;

        // One batch of problems a time, so that what waits to be sent goes
        // first; the lessons and assignments, few rows, each time, so that
        // they are here as soon as the pupil signs in.
        const QString keptOnServer = keptJson(kept);
        KeptRows rows;
        const std::optional<QStringList> rereads = uidsToReadAgain(local, signedIn, error);
        if (!rereads || !readKeptProblems(server, keptOnServer, *rereads, rows, error)
            || !readKeptLessonsAndAssignments(server, keptOnServer, rows, error))
            return false;

        // Then all of it in one transaction here, unless the pupil signed
        // out meanwhile (their copy is sealed).
        if (!beginBatch(error))
            return false;
        const auto written = [&]() {
            here.prepare(QStringLiteral("SELECT count(*) FROM sign_ins WHERE pupil = ? AND secret = ?"
                                        " AND signed_out = 0"));
            here.addBindValue(signedIn);
            here.addBindValue(secret);
            if (!here.exec() || !here.next())
                return readFailed(here, error);
            if (here.value(0).toInt() == 0)
                return true;
            here.finish();
            here.prepare(QStringLiteral("DELETE FROM kept_rereads WHERE pupil = ?"));
            here.addBindValue(signedIn);
            if (!here.exec())
                return readFailed(here, error);
            for (const auto& [pupil, problem] : rows.problems) {
                const std::optional<QString> name = addPupil(pupil, error);
                if (!name || !writeProblem(*name, problem, error))
                    return false;
            }
            // Every kept pupil's problems up to the last one read are here; with
            // none left to read, the first read of each is over.
            here.prepare(QStringLiteral("UPDATE kept_pupils SET last_problem = max(last_problem, ?),"
                                        " complete = max(complete, ?) WHERE name = ?"));
            for (const KeptPupil& pupil : kept) {
                here.addBindValue(rows.lastProblem);
                here.addBindValue(rows.more ? 0 : 1);
                here.addBindValue(pupil.name);
                if (!here.exec())
                    return readFailed(here, error);
            }
            for (const KeptRows::Mark& mark : rows.marks) {
                const std::optional<QString> name = addPupil(mark.pupil, error);
                if (!name || !markLesson(*name, mark.lesson, mark.mark, mark.atMs, error))
                    return false;
            }
            for (const QVariantList& assignment : rows.assignments) {
                here.prepare(QStringLiteral("INSERT INTO assignments (id, kind, lesson, multipliers, min_digits,"
                                            " max_digits, problems, due_day, made_ms, whole_class)"
                                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"));
                for (const QVariant& column : assignment)
                    here.addBindValue(column);
                if (!here.exec())
                    return readFailed(here, error);
            }
            for (const KeptRows::ForPupil& pupil : rows.assignmentPupils) {
                const std::optional<QString> name = addPupil(pupil.pupil, error);
                if (!name)
                    return false;
                if (pupil.done) {
                    if (!markAssignmentDone(*name, pupil.assignment, pupil.doneMs, error))
                        return false;
                    continue;
                }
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
            QString ignored;
            endBatch(false, ignored);
            return false;
        }
        if (!endBatch(true, error))
            return false;
        more = more || rows.more;
    }
    return true;
}

}  // namespace records

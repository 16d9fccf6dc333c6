// SPDX-License-Identifier: GPL-3.0-or-later
// The class sender's connection to a computer's queue file: what other
// computers sent, copied in from the server.
#include "stores/QueueStore.h"

#include "stores/ServerStore.h"
#include "stores/SqlSupport.h"

#include <tuple>
#include <vector>

namespace records {

namespace {

// What the other computers sent, read from the server before anything is
// written here: the queue file is locked only for the moment the rows go in,
// never while the server is read (the pupil's own problems go in meanwhile).
struct OthersRows {
    std::vector<std::pair<QString, ProblemRecord>> problems;  // with the pupil's name
    qlonglong lastProblem = 0;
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

bool readFailed(const QSqlQuery& query, QString& error)
{
    error = query.lastError().text();
    return false;
}

// The next problems other computers sent after `last`, at most a batch.
bool readOthersProblems(ServerStore& server, qlonglong last, OthersRows& rows, QString& error)
{
    QSqlQuery others(server.database());
    others.prepare(QStringLiteral("SELECT p.id, u.name, p.uid FROM problems p JOIN pupils u ON u.id = p.pupil_id"
                                  " WHERE p.id > ? AND p.computer <> session_user ORDER BY p.id LIMIT ?"));
    others.addBindValue(last);
    others.addBindValue(kCopyBatch);
    if (!others.exec())
        return readFailed(others, error);
    std::vector<std::tuple<qlonglong, QString, QString>> found;
    while (others.next())
        found.emplace_back(others.value(0).toLongLong(), others.value(1).toString(), others.value(2).toString());
    others.finish();
    rows.lastProblem = last;
    for (const auto& [id, pupil, uid] : found) {
        std::optional<ProblemRecord> problem = server.problemRecord(uid, error);
        if (!problem && !error.isEmpty())
            return false;
        if (problem)
            rows.problems.emplace_back(pupil, std::move(*problem));
        rows.lastProblem = id;
    }
    rows.more = static_cast<int>(found.size()) == kCopyBatch;
    return true;
}

// The lessons done, started and passed elsewhere, and the teacher's
// assignments with whom they are for and who did them elsewhere: few rows.
bool readOthersLessonsAndAssignments(ServerStore& server, OthersRows& rows, QString& error)
{
    QSqlQuery others(server.database());
    if (!others.exec(QStringLiteral("SELECT u.name, l.lesson, 'done', l.done_ms FROM lessons_done l"
                                    " JOIN pupils u ON u.id = l.pupil_id WHERE l.computer <> session_user"
                                    " UNION ALL SELECT u.name, m.lesson, m.mark, m.at_ms FROM lesson_marks m"
                                    " JOIN pupils u ON u.id = m.pupil_id WHERE m.computer <> session_user")))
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

bool QueueStore::copyOthersRows(ServerStore& server, bool& more, QString& error)
{
    more = false;
    QSqlDatabase local = database();
    QSqlQuery here(local);
    if (!here.exec(QStringLiteral("SELECT last_id FROM pulled WHERE what = 'problems'")))
        return readFailed(here, error);
    const qlonglong last = here.next() ? here.value(0).toLongLong() : 0;
    here.finish();
    // One batch of problems a time, so that what waits to be sent goes
    // first; the rest once the problems are all here.
    OthersRows rows;
    if (!readOthersProblems(server, last, rows, error)
        || (!rows.more && !readOthersLessonsAndAssignments(server, rows, error)))
        return false;

    // Then all of it in one transaction here.
    if (!beginBatch(error))
        return false;
    const auto written = [&]() {
        for (const auto& [pupil, problem] : rows.problems) {
            const std::optional<QString> name = addPupil(pupil, error);
            if (!name || !writeProblem(*name, problem, error))
                return false;
        }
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
    more = rows.more;
    return true;
}

}  // namespace records

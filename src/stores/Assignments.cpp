// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's assignments: set on the class server, copied to the
// pupils' computers, done there and sent back.
#include "stores/SqlStore.h"

#include "stores/ClassQueue.h"
#include "stores/ClassSender.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <map>

namespace records {

namespace {

// Reads and writes assignments in the SQL tables behind SqlStore. Reading collects the assignment
// rows first, then attaches pupils' names to them by assignment id. Adding inserts the assignment
// and its pupils in one transaction and gives the new id back through the caller's object. The two
// marking methods touch no table directly: each hands writeQueued one callback for the row and one
// for the queue entry. Multipliers are stored as comma-separated text, and both helpers that
// convert them drop values outside 0 to 9. Failures return false or nullopt, with the reason in
// `error`.
QString multipliersText(const std::vector<int>& multipliers)
{
    QStringList digits;
    for (int d : multipliers) {
        // A value that is not a single digit is left out without an error: 3, 12, 7 is stored as
        // "3,7".
        if (d >= 0 && d <= 9)
            digits.append(QString::number(d));
    }
    // Empty, never null: a database takes a null text for no value at all.
    return digits.isEmpty() ? QStringLiteral("") : digits.join(QLatin1Char(','));
}

// Takes back the text multipliersText writes, and tolerates other text: "2,,x,12,7" gives 2 and 7,
// as the empty part is skipped, x is no number and 12 is out of range. Null or empty text gives an
// empty list.
std::vector<int> multipliersOf(const QString& text)
{
    std::vector<int> multipliers;
    for (const QString& digit : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int d = digit.toInt(&ok);
        if (ok && d >= 0 && d <= 9)
            multipliers.push_back(d);
    }
    return multipliers;
}

}  // namespace

// An empty table gives an empty list; nullopt means that one of the two queries failed. The id in
// the sort order settles the place of assignments made in the same millisecond.
std::optional<std::vector<practice::Assignment>> SqlStore::assignments(QString& error)
{
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT id, kind, lesson, multipliers, min_digits, max_digits, problems, due_day,"
                                   " whole_class FROM assignments ORDER BY made_ms, id"))) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    std::vector<practice::Assignment> found;
    // Maps an id to a position in `found`, not to a pointer, because `found` moves its elements as
    // it grows.
    std::map<qlonglong, std::size_t> byId;
    while (query.next()) {
        practice::Assignment assignment;
        // A skipped assignment gets no entry in byId, so its pupil rows are passed over further
        // down as well.
        if (!practice::assignmentKindOf(query.value(1).toString().toStdString(), assignment.kind))
            continue;  // of a later version
        assignment.id = query.value(0).toLongLong();
        assignment.lesson = query.value(2).toInt();
        assignment.custom.multipliers = multipliersOf(query.value(3).toString());
        assignment.custom.minDigits = query.value(4).toInt();
        assignment.custom.maxDigits = query.value(5).toInt();
        assignment.problems = query.value(6).toInt();
        // A null due day reads as the empty string, the form in which addAssignment takes "no due
        // day".
        assignment.dueDay = query.value(7).toString().toStdString();
        assignment.wholeClass = query.value(8).toInt() != 0;
        byId[assignment.id] = found.size();
        found.push_back(std::move(assignment));
    }
    // For whom, done by whom, and how far those who tried but did not do
    // it got at best.
    if (!query.exec(QStringLiteral("SELECT a.assignment_id, u.name, 0, 0, 0 FROM assignment_pupils a"
                                   " JOIN pupils u ON u.id = a.pupil_id"
                                   " UNION ALL SELECT d.assignment_id, u.name, 1, 0, 0 FROM assignments_done d"
                                   " JOIN pupils u ON u.id = d.pupil_id"
                                   " UNION ALL SELECT t.assignment_id, u.name, 2, MAX(t.worked), MAX(t.posed)"
                                   " FROM assignment_tries t JOIN pupils u ON u.id = t.pupil_id"
                                   " GROUP BY t.assignment_id, u.name"
                                   " ORDER BY 2"))) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    while (query.next()) {
        const auto at = byId.find(query.value(0).toLongLong());
        if (at == byId.end())
            continue;
        practice::Assignment& assignment = found[at->second];
        std::string name = query.value(1).toString().toStdString();
        // The third column says which part of the union a row came from: 0 set for the pupil, 1
        // done, anything else tried. The rows are sorted by name across all three parts, so each
        // list fills in name order.
        switch (query.value(2).toInt()) {
        case 0: assignment.pupils.push_back(std::move(name)); break;
        case 1: assignment.doneBy.push_back(std::move(name)); break;
        default: assignment.triedBy.push_back({std::move(name), query.value(3).toInt(), query.value(4).toInt()}); break;
        }
    }
    // A pupil who did it in the end is no longer only trying.
    for (practice::Assignment& assignment : found)
        std::erase_if(assignment.triedBy, [&](const practice::Assignment::PupilTry& tried) {
            // Names can be compared directly, since both lists take them from the same pupils
            // table. A pupil with rows in both stays in doneBy alone.
            return std::find(assignment.doneBy.begin(), assignment.doneBy.end(), tried.pupil)
                != assignment.doneBy.end();
        });
    return found;
}

bool SqlStore::addAssignment(practice::Assignment& assignment, QString& error)
{
    QSqlDatabase db = database();
    WriteTransaction transaction(db, batch_ != nullptr);
    QSqlQuery query(db);
    // Builds the message and returns false, so that a failing step can leave with a single return.
    const auto failed = [&](const QSqlError& sqlError) {
        error = QCoreApplication::translate("records", "The assignment could not be set in %1 (%2).")
                    .arg(shown(file_), sqlError.text());
        return false;
    };
    if (!transaction.begun())
        return failed(transaction.beginError());
    // RETURNING hands the new id back as a result row, which is why the statement is both executed
    // and stepped to its first row.
    query.prepare(QStringLiteral("INSERT INTO assignments (kind, lesson, multipliers, min_digits, max_digits,"
                                 " problems, due_day, made_ms, whole_class) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                 " RETURNING id"));
    // Stored by name; assignments() turns it back with assignmentKindOf.
    query.addBindValue(QString::fromLatin1(practice::assignmentKindName(assignment.kind)));
    query.addBindValue(assignment.lesson);
    query.addBindValue(multipliersText(assignment.custom.multipliers));
    query.addBindValue(assignment.custom.minDigits);
    query.addBindValue(assignment.custom.maxDigits);
    query.addBindValue(assignment.problems);
    query.addBindValue(assignment.dueDay.empty() ? QVariant() : QVariant(QString::fromStdString(assignment.dueDay)));
    query.addBindValue(static_cast<qlonglong>(QDateTime::currentMSecsSinceEpoch()));
    query.addBindValue(assignment.wholeClass ? 1 : 0);
    if (!query.exec() || !query.next())
        return failed(query.lastError());
    const qlonglong id = query.value(0).toLongLong();
    // Ends the insert's result before going on. For a whole class no further statement reuses the
    // query, and SQLite can refuse to commit while a writing statement is still open.
    query.finish();
    // For a whole class the flag alone is stored, and any names in assignment.pupils are not
    // written.
    if (!assignment.wholeClass) {
        // The id is looked up by name inside the insert. A name that matches no pupil selects
        // nothing, so it adds no row and does not count as a failure.
        for (const std::string& pupil : assignment.pupils) {
            query.prepare(QStringLiteral("INSERT INTO assignment_pupils (assignment_id, pupil_id)"
                                         " SELECT ?, id FROM pupils WHERE name = ?"));
            query.addBindValue(id);
            query.addBindValue(QString::fromStdString(pupil));
            if (!query.exec())
                return failed(query.lastError());
        }
    }
    if (!transaction.commit())
        return failed(transaction.commitError());
    // Set only after the commit, so a failed call leaves the caller's id as it was.
    assignment.id = id;
    return true;
}

bool SqlStore::markAssignmentTried(const QString& given, std::int64_t assignment,
                                   const practice::Assignment::Try& tried, std::int64_t whenMs, QString& error)
{
    // Settled once, so that the row and the queue entry carry the same name.
    const QString pupil = spelling(given);
    const auto write = [&](QSqlQuery& query) {
        // A resend of the same try changes nothing.
        query.prepare(QStringLiteral("INSERT INTO assignment_tries (assignment_id, pupil_id, worked, posed, tried_ms)"
                                     " SELECT ?, id, ?, ?, ? FROM pupils WHERE name = ? ON CONFLICT DO NOTHING"));
        // The cast is needed where std::int64_t is a long, for which QVariant has no constructor
        // of its own.
        query.addBindValue(static_cast<qlonglong>(assignment));
        query.addBindValue(tried.worked);
        query.addBindValue(tried.posed);
        query.addBindValue(static_cast<qlonglong>(whenMs));
        query.addBindValue(pupil);
        return query.exec();
    };
    // Queues the same numbers and the same time as the row, so the entry keeps when the work was
    // done, not when it is sent.
    const auto queue = [&](QSqlDatabase& db, QString& queueError) {
        return queueAssignmentTried(db, pupil, assignment, tried.worked, tried.posed, static_cast<qlonglong>(whenMs),
                                    queueError);
    };
    // The message goes along with %1 and %2 still unfilled.
    return writeQueued(
        write, queue, QCoreApplication::translate("records", "Work on an assignment could not be recorded in %1 (%2)."),
        error);
}

// Works like markAssignmentTried, but with no counts to keep. As a repeat inserts nothing, the
// time of the first call stands.
bool SqlStore::markAssignmentDone(const QString& given, std::int64_t assignment, std::int64_t whenMs, QString& error)
{
    const QString pupil = spelling(given);
    const auto write = [&](QSqlQuery& query) {
        // Done once: a second time (a resend) changes nothing.
        query.prepare(QStringLiteral("INSERT INTO assignments_done (assignment_id, pupil_id, done_ms)"
                                     " SELECT ?, id, ? FROM pupils WHERE name = ? ON CONFLICT DO NOTHING"));
        query.addBindValue(static_cast<qlonglong>(assignment));
        query.addBindValue(static_cast<qlonglong>(whenMs));
        query.addBindValue(pupil);
        return query.exec();
    };
    const auto queue = [&](QSqlDatabase& db, QString& queueError) {
        return queueAssignmentDone(db, pupil, assignment, static_cast<qlonglong>(whenMs), queueError);
    };
    return writeQueued(
        write, queue, QCoreApplication::translate("records", "A finished assignment could not be recorded in %1 (%2)."),
        error);
}

}  // namespace records

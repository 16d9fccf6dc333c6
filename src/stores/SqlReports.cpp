// SPDX-License-Identifier: GPL-3.0-or-later
// The reports the Progress and class windows show, read from the records.
// A report that cannot be read says why; it is never shown as an empty one.
#include "stores/SqlStore.h"

#include "stores/Dialect.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <optional>

namespace records {

namespace {

// The cell of the mastery map a row names by its multiplier (in column
// `first`) and kind of step (the next); none for one no map has.
std::optional<practice::StepCell> cellOfRow(const QSqlQuery& query, int first)
{
    // Columns are read by position, so each query that hands its rows here must select the
    // multiplier at `first` and the kind right after it.
    const int d = query.value(first).toInt();
    const int kind = kindIndex(query.value(first + 1).toString());
    // The mastery map is a fixed grid indexed straight from the cell, so a multiplier outside 0 to
    // 9 or an unknown kind must stop here; let through, it would index past the grid.
    if (d < 0 || d > 9 || kind < 0)
        return std::nullopt;
    // The cast relies on kindIndex numbering the kinds in the order of the TNumberPosition
    // enumerators. Reordering one without the other would file the counts under the wrong kind.
    return practice::StepCell{d, static_cast<rules::TNumberPosition>(kind)};
}

}  // namespace

// Joins the driver's own text with the name of the store it came from, as in "text (store)". The
// reports pass it out through their `error` argument.
QString SqlStore::cannotRead(const QSqlError& sqlError) const
{
    // The windows say that the records cannot be read; this is why.
    return QStringLiteral("%1 (%2)").arg(sqlError.text(), shown(file_));
}

// Gets the share of right first tries per multiplier and kind. The counts are stored per slip as
// well, so the query sums the slips away and each cell comes back as one row at most.
std::optional<Mastery> SqlStore::mastery(const QString& given, QString& error)
{
    const QString pupil = spelling(given);
    // The braces value-initialise the grid. Only cells with a row are written later, so the others
    // keep this starting value.
    Mastery result{};
    QSqlQuery query(database());
    const bool prepared = query.prepare(
        QStringLiteral("SELECT c.multiplier, c.kind, SUM(c.first_right), SUM(c.first_count)") + fromCellCounts()
        + wherePupil(pupil) + QStringLiteral(" AND c.first_count > 0 GROUP BY c.multiplier, c.kind"));
    bindPupil(query, pupil);
    // When prepare fails, exec is not run, so lastError still holds the reason prepare gave. The
    // other reports use the same order.
    if (!prepared || !query.exec()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    while (query.next()) {
        // Plain assignment is enough because GROUP BY gives no cell twice. A row that names no
        // cell is dropped and does not fail the report.
        if (const std::optional<practice::StepCell> cell = cellOfRow(query, 0))
            result[static_cast<std::size_t>(cell->multiplier)][static_cast<std::size_t>(cell->kind)]
                = Share{query.value(2).toInt(), query.value(3).toInt()};
    }
    return result;
}

// Builds the figures in two passes with one query object: first the totals, slips and last time
// per cell from the kept counts, then the sequence of single first digits. If either pass fails
// nothing is returned, so a caller never gets totals without their sequence.
std::optional<practice::StepFigures> SqlStore::stepFigures(const QString& given, QString& error)
{
    const QString pupil = spelling(given);
    QSqlQuery query(database());
    const bool prepared = query.prepare(
        QStringLiteral("SELECT c.multiplier, c.kind, c.slip, c.first_right, c.first_count, c.first_last_ms")
        + fromCellCounts() + QStringLiteral(" WHERE u.name = ? AND c.first_count > 0"));
    query.addBindValue(pupil);
    if (!prepared || !query.exec()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    practice::StepFigures figures;
    // This query is not grouped, so a cell can come back in several rows, one for each slip. That
    // is why the loop adds to the cell where mastery() assigns.
    while (query.next()) {
        const std::optional<practice::StepCell> where = cellOfRow(query, 0);
        if (!where)
            continue;
        practice::CellFigures& cell = figures.at(*where);
        const int right = query.value(3).toInt();
        const int count = query.value(4).toInt();
        // Two rows of one cell with 3 right of 5 and 4 right of 6 end as 7 right of 11.
        cell.right += right;
        cell.count += count;
        // The type is named because toLongLong() gives a qlonglong, which on some platforms is a
        // different type from std::int64_t, and std::max could not then deduce one.
        cell.lastMs = std::max<std::int64_t>(cell.lastMs, query.value(5).toLongLong());
        const std::string slip = query.value(2).toString().toStdString();
        for (rules::Slip known : rules::allSlips()) {
            // The wrong first tries of the row are charged to its slip: 3 right of 5 adds 2. A row
            // with no slip or an unknown one still counts in the cell's totals above, but under no
            // slip.
            if (!slip.empty() && rules::slipId(known) == slip)
                cell.slips[known] += count - right;
        }
    }
    // Every first digit, oldest first, but those of problems whose answer
    // was shown (on a class server, through the teacher's function, which
    // reads them by the index of the pupil's problems).
    const bool sequence = isClassServer(database())
        ? query.prepare(QStringLiteral("SELECT multiplier, kind, is_right, time_ms FROM"
                                       " public.zembrisk_first_digits(?, 2147483647) ORDER BY time_ms"))
        : query.prepare(
            QStringLiteral("SELECT p.multiplier, d.kind, d.is_right, d.time_ms FROM digits d JOIN problems p"
                           " ON p.id = d.problem_id JOIN pupils u ON u.id = p.pupil_id WHERE u.name = ?"
                           " AND d.first_try = 1 AND p.answer_shown = 0 ORDER BY d.time_ms, d.id"));
    // Both texts have a single placeholder, for the name, and return multiplier, kind, right and
    // time in that order, so the binding and the loop below serve either.
    query.addBindValue(pupil);
    if (!sequence || !query.exec()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    while (query.next()) {
        // Appending keeps the order of the query, oldest first. Sorting or grouping here would
        // lose the sequence.
        if (const std::optional<practice::StepCell> cell = cellOfRow(query, 0))
            figures.firstDigits.push_back({*cell, query.value(2).toInt() != 0, query.value(3).toLongLong()});
    }
    return figures;
}

// The one query behind shareByDay() and shareByLesson(). The group's value stays a QVariant
// because its type depends on the grouping, and each caller converts it. Groups without a first
// try give no row, so days may be missing between two entries.
std::optional<std::vector<std::pair<QVariant, Share>>> SqlStore::firstTryShares(const QString& given,
                                                                                ShareGrouping grouping, QString& error)
{
    const QString pupil = spelling(given);
    // A placeholder can stand for a value but not for an expression to group by, so this goes into
    // the text itself. It is one of two expressions chosen here, and the pupil's name is still
    // bound.
    const QString group = grouping == ShareGrouping::ByDay
        ? Dialect::of(database()).localDay(QStringLiteral("d.time_ms"))
        : QStringLiteral("p.lesson");
    // Problems without a positive lesson number are left out by lesson but still count by day, so
    // the two totals can differ: of 10 first tries, 4 of them at lesson 0, the days add up to 10
    // and the lessons to 6.
    const QString condition = grouping == ShareGrouping::ByLesson ? QStringLiteral(" AND p.lesson > 0") : QString();
    QSqlQuery query(database());
    const bool prepared
        = query.prepare(QStringLiteral("SELECT ") + group + QStringLiteral(" AS grouping, SUM(d.is_right), COUNT(*)")
                        + fromDigits() + QStringLiteral(" WHERE u.name = ? AND d.first_try = 1") + condition
                        + QStringLiteral(" GROUP BY grouping ORDER BY grouping"));
    // The condition adds no placeholder, so the name is the only value to bind for either
    // grouping.
    query.addBindValue(pupil);
    if (!prepared || !query.exec()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    std::vector<std::pair<QVariant, Share>> shares;
    while (query.next())
        shares.emplace_back(query.value(0), Share{query.value(1).toInt(), query.value(2).toInt()});
    return shares;
}

// Passes the name on as given, since firstTryShares() does the spelling. An empty list means the
// read worked and found nothing; a failed read gives no list and leaves the reason in `error`.
std::optional<std::vector<std::pair<QString, Share>>> SqlStore::shareByDay(const QString& pupil, QString& error)
{
    const auto shares = firstTryShares(pupil, ShareGrouping::ByDay, error);
    if (!shares)
        return std::nullopt;
    std::vector<std::pair<QString, Share>> days;
    for (const auto& [day, share] : *shares)
        days.emplace_back(day.toString(), share);
    return days;
}

std::optional<std::vector<std::pair<int, Share>>> SqlStore::shareByLesson(const QString& pupil, QString& error)
{
    const auto shares = firstTryShares(pupil, ShareGrouping::ByLesson, error);
    if (!shares)
        return std::nullopt;
    std::vector<std::pair<int, Share>> lessons;
    for (const auto& [lesson, share] : *shares)
        lessons.emplace_back(lesson.toInt(), share);
    return lessons;
}

// Adds up each slip over all multipliers and kinds, largest sum first. Equal sums are ordered by
// the slip's text, so the cut at `limit` does not vary from one call to the next.
std::optional<std::vector<std::pair<QString, int>>> SqlStore::slipsMostOften(const QString& given, int limit,
                                                                             QString& error)
{
    const QString pupil = spelling(given);
    QSqlQuery query(database());
    const bool prepared = query.prepare(
        QStringLiteral("SELECT c.slip, SUM(c.slipped) AS times") + fromCellCounts()
        + QStringLiteral(" WHERE u.name = ? AND c.slipped > 0 GROUP BY c.slip ORDER BY times DESC, c.slip"
                         " LIMIT ?"));
    // Placeholders are filled by position: the name stands first in the text and the limit last,
    // so these two calls must keep this order.
    query.addBindValue(pupil);
    query.addBindValue(limit);
    if (!prepared || !query.exec()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    std::vector<std::pair<QString, int>> slips;
    while (query.next())
        slips.emplace_back(query.value(0).toString(), query.value(1).toInt());
    return slips;
}

// Returns the number of problems first and the solved ones second. An empty name takes in the
// whole class.
std::optional<std::pair<int, int>> SqlStore::problemsAndSolved(const QString& given, QString& error)
{
    const QString pupil = spelling(given);
    QSqlQuery query(database());
    // A class on a school's server: its pupils' counts, kept as problems
    // arrive, rather than a pass over the school's problems.
    const bool counted = pupil.isEmpty() && isClassServer(database());
    const bool prepared
        = query.prepare((counted ? QStringLiteral(
                             "SELECT COALESCE(SUM(c.problems), 0), COALESCE(SUM(c.solved), 0) FROM problem_counts c"
                             " JOIN pupils u ON u.id = c.pupil_id")
                                 : QStringLiteral("SELECT COUNT(*), COALESCE(SUM(p.solved), 0) FROM problems p"
                                                  " JOIN pupils u ON u.id = p.pupil_id"))
                        + wherePupil(pupil));
    bindPupil(query, pupil);
    // A sum without GROUP BY returns one row even when no problem matches, and COALESCE makes its
    // NULL a 0. A missing row is therefore a failure, not an empty record.
    if (!prepared || !query.exec() || !query.next()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    return std::make_pair(query.value(0).toInt(), query.value(1).toInt());
}

std::optional<double> SqlStore::timeSpent(const QString& given, QString& error)
{
    const QString pupil = spelling(given);
    QSqlQuery query(database());
    const bool prepared = query.prepare(
        QStringLiteral("SELECT COALESCE(SUM(p.seconds), 0) FROM problems p JOIN pupils u ON u.id = p.pupil_id")
        + wherePupil(pupil));
    bindPupil(query, pupil);
    if (!prepared || !query.exec() || !query.next()) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toDouble();
}

// Runs up to three queries and merges them by pupil name: the figures, the lesson lists and, on a
// class server, the late problems. A failure in any of them drops the whole summary, so no
// half-filled row is shown.
std::optional<std::vector<PupilSummary>> SqlStore::classSummary(QString& error)
{
    std::vector<PupilSummary> rows;
    QSqlQuery query(database());
    // Each figure grouped once over the whole class, then joined by pupil.
    if (!query.exec(QStringLiteral(
            "WITH lessons AS (SELECT pupil_id, count(DISTINCT lesson) AS n FROM lessons_done GROUP BY pupil_id),"
            " firsts AS (SELECT pupil_id, sum(first_right) AS r, sum(first_count) AS c"
            "  FROM cell_counts GROUP BY pupil_id),"
            " slips AS (SELECT pupil_id, slip,"
            "  row_number() OVER (PARTITION BY pupil_id ORDER BY sum(slipped) DESC, slip) AS rank"
            "  FROM cell_counts WHERE slipped > 0 GROUP BY pupil_id, slip)"
            " SELECT u.name, (SELECT max(p.started_ms) FROM problems p WHERE p.pupil_id = u.id), lessons.n,"
            " firsts.r, firsts.c, slips.slip, (SELECT max(a.at_ms) FROM activity a WHERE a.pupil_id = u.id)"
            " FROM pupils u LEFT JOIN lessons ON lessons.pupil_id = u.id"
            " LEFT JOIN firsts ON firsts.pupil_id = u.id"
            " LEFT JOIN slips ON slips.pupil_id = u.id AND slips.rank = 1"
            " ORDER BY u.name"))) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    // The left joins keep pupils who have no records yet, and rank 1 lets through just one slip
    // each, so a pupil has one row here.
    while (query.next()) {
        PupilSummary row;
        row.name = query.value(0).toString();
        // The last sign of the pupil: a problem started, or anything the
        // pupil did since (a digit, a problem solved).
        row.lastSeenMs = std::max(query.value(1).toLongLong(), query.value(6).toLongLong());
        // A pupil with nothing recorded has NULL in these columns, which toInt() reads as 0 and
        // toString() as an empty string.
        row.lessonsDone = query.value(2).toInt();
        row.firstDigits = Share{query.value(3).toInt(), query.value(4).toInt()};
        row.commonestSlip = query.value(5).toString();
        rows.push_back(std::move(row));
    }
    // Which lessons, not only how many.
    if (!query.exec(QStringLiteral("SELECT DISTINCT u.name, l.lesson, 'done' FROM lessons_done l"
                                   " JOIN pupils u ON u.id = l.pupil_id"
                                   " UNION SELECT DISTINCT u.name, m.lesson, 'passed' FROM lesson_marks m"
                                   " JOIN pupils u ON u.id = m.pupil_id WHERE m.mark = 'passed'"
                                   " ORDER BY 2"))) {
        error = cannotRead(query.lastError());
        return std::nullopt;
    }
    // The map points into `rows`, so it may be built only once the rows are complete. Adding to or
    // sorting `rows` after this would leave the pointers wrong.
    std::map<QString, PupilSummary*> byName;
    for (PupilSummary& row : rows)
        byName[row.name] = &row;
    // The rows come by lesson number, so both lists fill in ascending order. With lessons 2 and 5
    // done and 2 passed, the pupil gets 2 and 5 in one list and 2 in the other.
    while (query.next()) {
        const auto row = byName.find(query.value(0).toString());
        if (row == byName.end())
            continue;
        std::vector<int>& list
            = query.value(2).toString() == QLatin1String("done") ? row->second->lessons : row->second->passed;
        list.push_back(query.value(1).toInt());
    }
    // On a class server: the problems done while their computer could not
    // reach it, which the server counts as they arrive.
    if (isClassServer(database())) {
        // Only pupils with a late problem are returned; the others keep the value their row
        // started with.
        if (!query.exec(QStringLiteral("SELECT u.name, c.came_late FROM problem_counts c JOIN pupils u"
                                       " ON u.id = c.pupil_id WHERE c.came_late > 0"))) {
            error = cannotRead(query.lastError());
            return std::nullopt;
        }
        while (query.next()) {
            if (const auto row = byName.find(query.value(0).toString()); row != byName.end())
                row->second->cameOffline = query.value(1).toInt();
        }
    }
    return rows;
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
// Reports read for a test: a report that cannot be read fails the test.
#pragma once

#include "core/RecordsModule.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace support {

// Turns reads that may fail into plain values, so that a test can compare a report in one
// expression. The wrappers hand readReport a callback that fills in the error text; a read without
// a result is recorded as a test failure, and the test goes on with an empty report. The last
// function stands apart: it queries the database directly and returns two lists of lines that can
// be compared as they are.
template <typename Read>
auto readReport(Read read)
{
    QString error;
    auto report = read(error);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(report.has_value()) << error.toStdString();
    // The fallback is a default-constructed report, so the report type needs a default
    // constructor. Without the fallback, a failed read would leave nothing to return.
    return report.value_or(typename decltype(report)::value_type{});
}

inline std::pair<int, int> ProblemsAndSolved(records::Reports& store, const QString& pupil)
{
    return readReport([&](QString& error) { return store.problemsAndSolved(pupil, error); });
}

inline records::Mastery MasteryOf(records::Reports& store, const QString& pupil)
{
    return readReport([&](QString& error) { return store.mastery(pupil, error); });
}

inline std::vector<records::PupilSummary> ClassSummary(records::Reports& store)
{
    return readReport([&](QString& error) { return store.classSummary(error); });
}

inline std::vector<std::pair<QString, records::Share>> ShareByDay(records::Reports& store, const QString& pupil)
{
    return readReport([&](QString& error) { return store.shareByDay(pupil, error); });
}

// Reads the pupil's whole lesson state and keeps only its list of lessons done. It takes a Store,
// where the wrappers above need no more than Reports.
inline std::vector<int> LessonsDone(records::Store& store, const QString& pupil)
{
    return readReport([&](QString& error) { return store.lessonState(pupil, error); }).done;
}

// The first tries and slips a database counts as digits are added, and the
// same counted from the digits themselves: one line per pupil, multiplier,
// kind of step and slip, to compare.
inline std::pair<QStringList, QStringList> CellCountsAndDigits(const QSqlDatabase& database)
{
    const auto lines = [&database](const QString& select) {
        QSqlQuery query(database);
        // When the query fails, next() returns false and the list stays empty. Two failed queries
        // would thus compare equal, but each has already failed the test here.
        EXPECT_TRUE(query.exec(select)) << select.toStdString();
        QStringList found;
        while (query.next())
            found.append(query.value(0).toString());
        return found;
    };
    // Both queries join the same seven values in the same order and sort by the same four columns,
    // so equal counts give equal lists. The product is_right * first_try is 1 only for a digit
    // right at the first try: a right first try, a wrong first try and a right second try add up
    // to 1 right of 2 first tries. Slips are counted over all tries, not just the first.
    return {lines(QStringLiteral("SELECT pupil_id || ' ' || multiplier || ' ' || kind || ' ' || slip || ' '"
                                 " || first_right || ' ' || first_count || ' ' || slipped FROM cell_counts"
                                 " ORDER BY pupil_id, multiplier, kind, slip")),
            lines(QStringLiteral("SELECT p.pupil_id || ' ' || p.multiplier || ' ' || d.kind || ' ' || d.slip || ' '"
                                 " || SUM(d.is_right * d.first_try) || ' ' || SUM(d.first_try) || ' '"
                                 " || SUM(CASE WHEN d.slip <> '' THEN 1 ELSE 0 END)"
                                 " FROM digits d JOIN problems p ON p.id = d.problem_id"
                                 " GROUP BY p.pupil_id, p.multiplier, d.kind, d.slip"
                                 " ORDER BY p.pupil_id, p.multiplier, d.kind, d.slip"))};
}

}  // namespace support

// SPDX-License-Identifier: GPL-3.0-or-later
// Reports read for a test: a report that cannot be read fails the test.
#pragma once

#include "records/RecordsModule.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace support {

template <typename Read>
auto readReport(Read read)
{
    QString error;
    auto report = read(error);
    EXPECT_TRUE(report.has_value()) << error.toStdString();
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

inline std::vector<int> LessonsDone(records::Store& store, const QString& pupil)
{
    return readReport([&](QString& error) { return store.lessonState(pupil, error); }).done;
}

}  // namespace support

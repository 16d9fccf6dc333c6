// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "teaching/WeakSteps.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace records {

// How often the first digit typed at a position was right.
struct Share {
    int right = 0;
    int count = 0;
};

// The share of first digits right for multiplier d and kind of step:
// mastery[d][kind], kind in the order of TNumberPosition.
using Mastery = std::array<std::array<Share, 4>, 10>;

// One pupil's line in the teacher's view of a class.
struct PupilSummary {
    QString name;
    std::int64_t lastSeenMs = 0;  // the last activity or problem started; 0 for none
    int lessonsDone = 0;
    std::vector<int> lessons;  // the lessons done, ascending
    std::vector<int> passed;  // the lessons passed, ascending
    Share firstDigits;  // first digits right, of those written
    QString commonestSlip;  // the slip found most often ("forgot-carry"); empty for none
    int cameOffline = 0;  // problems that reached a class server long after they were done
};

// What the Progress and class windows show, read from the records. Each
// report gives nothing, with the reason in `error`, when the records cannot
// be read: never an empty report in place of one that failed. An empty
// pupil means the whole class where a report says so.
class ZEMBRISK_CORE_EXPORT Reports {
public:
    virtual ~Reports() = default;

    // Of the first digit at each position; of the whole class for an empty pupil.
    virtual std::optional<Mastery> mastery(const QString& pupil, QString& error) = 0;
    // By day (local date, "2026-12-16"), oldest first.
    virtual std::optional<std::vector<std::pair<QString, Share>>> shareByDay(const QString& pupil, QString& error) = 0;
    // By lesson, for problems posed in a lesson.
    virtual std::optional<std::vector<std::pair<int, Share>>> shareByLesson(const QString& pupil, QString& error) = 0;
    // The slips found most often, most first, at most `limit`.
    virtual std::optional<std::vector<std::pair<QString, int>>> slipsMostOften(const QString& pupil, int limit,
                                                                               QString& error)
        = 0;
    // How many problems the pupil was given, and how many of them were
    // solved; of the whole class for an empty pupil.
    virtual std::optional<std::pair<int, int>> problemsAndSolved(const QString& pupil, QString& error) = 0;
    // The seconds the pupil spent on problems; of the whole class for an empty pupil.
    virtual std::optional<double> timeSpent(const QString& pupil, QString& error) = 0;
    // What "Your weak steps" is chosen from: for each multiplier and kind of
    // step, the pupil's first digits written and right, when the last was
    // written, and the slips behind the wrong ones.
    virtual std::optional<practice::StepFigures> stepFigures(const QString& pupil, QString& error) = 0;
    // The teacher's view: one line per pupil, in alphabetical order.
    virtual std::optional<std::vector<PupilSummary>> classSummary(QString& error) = 0;
};

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <string>
#include <string_view>
#include <vector>

namespace records {

// What a computer tells the class server while a pupil works, so that the
// teacher sees who is working and who is stuck.
enum class ActivityKind { Started, Right, Wrong, AnswerShown, Solved };

// Activity older than this is no longer "now": not shown, and not sent when
// it waited that long in the queue.
inline constexpr int kActivitySeconds = 5 * 60;
// Stuck: this many wrong digits in one product cell of the problem ...
inline constexpr int kStuckWrongInOneCell = 3;
// ... or Show Answer turned on, or no right digit for this long.
inline constexpr int kStuckQuietSeconds = 2 * 60;

struct Activity {
    ActivityKind kind = ActivityKind::Started;
    std::string multiplicand;  // of the problem started
    int multiplier = 0;
    int position = 0;  // of a digit, 1 for the units
};

// One row as the server keeps it, with its age by the server's clock.
struct ActivityRow {
    Activity activity;
    double secondsAgo = 0;
};

// Where a pupil is now, judged from the rows of the last five minutes.
struct PupilNow {
    bool working = false;
    std::string multiplicand;  // the problem on the page; empty when not known
    int multiplier = 0;
    int wrongDigits = 0;  // in that problem
    bool stuck = false;
    // No key for kStuckQuietSeconds after a solved problem: resting or
    // finished, not stuck.
    bool idle = false;
};

// `rows` oldest first. The problem is the one started last; a solved
// problem is not stuck, nor is a pupil idle since one.
ZEMBRISK_CORE_EXPORT PupilNow judgeNow(const std::vector<ActivityRow>& rows);

ZEMBRISK_CORE_EXPORT std::string_view activityName(ActivityKind kind);
// False when the name is none of the kinds.
ZEMBRISK_CORE_EXPORT bool activityKindOf(std::string_view name, ActivityKind& kind);

}  // namespace records

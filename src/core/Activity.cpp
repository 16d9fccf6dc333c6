// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Activity.h"

#include <algorithm>
#include <array>
#include <map>

namespace records {

namespace {

constexpr std::array<std::pair<ActivityKind, std::string_view>, 5> kNames{{
    {ActivityKind::Started, "started"},
    {ActivityKind::Right, "right"},
    {ActivityKind::Wrong, "wrong"},
    {ActivityKind::AnswerShown, "answer-shown"},
    {ActivityKind::Solved, "solved"},
}};

}  // namespace

std::string_view activityName(ActivityKind kind)
{
    for (const auto& [known, name] : kNames) {
        if (known == kind)
            return name;
    }
    return {};
}

bool activityKindOf(std::string_view name, ActivityKind& kind)
{
    for (const auto& [known, knownName] : kNames) {
        if (knownName == name) {
            kind = known;
            return true;
        }
    }
    return false;
}

PupilNow judgeNow(const std::vector<ActivityRow>& rows)
{
    PupilNow now;
    std::vector<ActivityRow> recent;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(recent),
                 [](const ActivityRow& row) { return row.secondsAgo <= kActivitySeconds; });
    if (recent.empty())
        return now;
    now.working = true;
    // The rows of the problem on the page: from the last start on (all of
    // them when its start is older than the rows kept).
    const auto start = std::find_if(recent.rbegin(), recent.rend(),
                                    [](const ActivityRow& row) { return row.activity.kind == ActivityKind::Started; });
    const auto first = start == recent.rend() ? recent.begin() : std::prev(start.base());
    if (start != recent.rend()) {
        now.multiplicand = start->activity.multiplicand;
        now.multiplier = start->activity.multiplier;
    }
    // Whether the problem before this one was solved.
    const bool afterSolved = first != recent.begin() && std::prev(first)->activity.kind == ActivityKind::Solved;
    std::map<int, int> wrongByCell;
    bool answerShown = false;
    bool solved = false;
    bool typed = false;
    double quietSince = first->secondsAgo;  // since the start or the last right digit
    for (auto row = first; row != recent.end(); ++row) {
        switch (row->activity.kind) {
        case ActivityKind::Wrong:
            ++now.wrongDigits;
            ++wrongByCell[row->activity.position];
            typed = true;
            break;
        case ActivityKind::Right:
            quietSince = row->secondsAgo;
            typed = true;
            break;
        case ActivityKind::AnswerShown:
            answerShown = true;
            typed = true;
            break;
        case ActivityKind::Solved: solved = true; break;
        case ActivityKind::Started: break;
        }
    }
    const bool manyWrong = std::any_of(wrongByCell.begin(), wrongByCell.end(),
                                       [](const auto& cell) { return cell.second >= kStuckWrongInOneCell; });
    // Idle: the problem solved and nothing since, or the next one posed and
    // not touched, for the quiet time.
    now.idle = (solved && recent.back().secondsAgo >= kStuckQuietSeconds)
        || (afterSolved && !typed && quietSince >= kStuckQuietSeconds);
    now.stuck = !solved && !now.idle && (manyWrong || answerShown || quietSince >= kStuckQuietSeconds);
    return now;
}

}  // namespace records

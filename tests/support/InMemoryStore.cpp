// SPDX-License-Identifier: GPL-3.0-or-later
#include "InMemoryStore.h"

#include "core/PupilName.h"
#include "rules/Steps.h"

#include <QDateTime>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace support {

namespace {

// The kinds of step in the order of TNumberPosition, as the records name them.
int kindIndex(const std::string& kind)
{
    // The array's own size bounds the search, so a kind added to the names is found without a
    // change here. The position found is later cast to TNumberPosition, so the two orders must
    // agree.
    for (int n = 0; n < static_cast<int>(std::size(records::kKindNames)); ++n) {
        if (kind == records::kKindNames[n])
            return n;
    }
    // A kind that is in no record name gives -1; the callers test for it before they use the
    // number as an index.
    return -1;
}

// One first try more in `share`.
void countTry(records::Share& share, bool right)
{
    // Both numbers start from a zeroed Share and grow together, so `right` never exceeds `count`.
    // Tries right, wrong, right give count 3 and right 2.
    ++share.count;
    share.right += right ? 1 : 0;
}

// The day is taken in the computer's own time zone, so one moment may fall on different dates on
// two machines. The ISO form puts year before month before day, so sorting the text also sorts the
// days.
QString localDay(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().date().toString(Qt::ISODate);
}

}  // namespace

// What the stores made with another() have in common. One mutex guards all of it, so a method that
// changes several of the lists does so in one step for the other stores. Problems and marks refer
// to a pupil by the exact spelling kept in `pupils`, not by an id.
struct InMemoryStore::Records {
    mutable std::mutex mutex;
    QString failure;
    std::vector<QString> pupils;
    std::vector<std::pair<QString, records::ProblemRecord>> problems;
    struct Mark {
        QString pupil;
        int lesson;
        practice::LessonMark mark;
        std::int64_t whenMs;
    };
    // Marks are only ever added, in the order they arrive, which need not be the order of their
    // times; lessonState() sorts its own copy.
    std::vector<Mark> marks;
    std::vector<practice::Assignment> assignments;
};

InMemoryStore::InMemoryStore()
    : records_(std::make_shared<Records>())
{
}

InMemoryStore::InMemoryStore(std::shared_ptr<Records> records)
    : records_(std::move(records))
{
}

// The new store holds the same pointer, so the records live until the last store using them is
// gone. The constructor taken here is private, which std::make_unique could not call, hence the
// plain `new`.
std::unique_ptr<InMemoryStore> InMemoryStore::another() const
{
    return std::unique_ptr<InMemoryStore>(new InMemoryStore(records_));
}

void InMemoryStore::failReads(const QString& reason)
{
    const std::lock_guard lock(records_->mutex);
    // The reason lies with the shared records, so stores made with another() fail as well. Methods
    // that write do not look at it and go on working.
    records_->failure = reason;
}

bool InMemoryStore::readsFail(QString& error) const
{
    // `error` is left untouched when reads work, so a caller must go by the returned value and not
    // by the text.
    if (records_->failure.isEmpty())
        return false;
    error = records_->failure;
    return true;
}

// Takes no lock itself: std::mutex is not recursive, and the callers hold it already. Names are
// compared exactly and by key, so two spellings with one key lead to the same pupil. The result is
// a copy and stays good when the list changes.
std::optional<QString> InMemoryStore::spelling(const QString& name) const
{
    const QString key = records::pupilNameKey(name);
    for (const QString& pupil : records_->pupils) {
        if (pupil == name || records::pupilNameKey(pupil) == key)
            return pupil;
    }
    return std::nullopt;
}

template <typename Visit>
void InMemoryStore::eachProblem(const QString& pupil, Visit visit) const
{
    // An empty name and an unknown one must not be confused: the first visits all problems, the
    // second none. That is why the loop asks about `pupil` again and not only whether `name` is
    // set.
    const std::optional<QString> name = pupil.isEmpty() ? std::optional<QString>() : spelling(pupil);
    for (const auto& [who, problem] : records_->problems) {
        if (pupil.isEmpty() || (name && who == *name))
            visit(who, problem);
    }
}

template <typename Visit>
void InMemoryStore::eachFirstTry(const QString& pupil, Visit visit) const
{
    // Later tries at a digit are passed over here, so the figures built on this count a digit's
    // first answer and not its corrections.
    eachProblem(pupil, [&visit](const QString& who, const records::ProblemRecord& problem) {
        for (const records::DigitRecord& digit : problem.digits) {
            if (digit.firstTry)
                visit(who, problem, digit);
        }
    });
}

std::optional<QStringList> InMemoryStore::pupils(QString& error)
{
    const std::lock_guard lock(records_->mutex);
    // No value means the read failed; an empty list means there are no pupils yet.
    if (readsFail(error))
        return std::nullopt;
    QStringList names(records_->pupils.begin(), records_->pupils.end());
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return names;
}

std::optional<QString> InMemoryStore::addPupil(const QString& given, QString& error)
{
    // The name is brought to its normal form before it is judged and stored, so the check sees
    // exactly what would be kept. Neither step touches the records, so the lock is taken only
    // afterwards.
    const QString name = records::normalPupilName(given);
    if (const QString why = records::whyNameIsRefused(name); !why.isEmpty()) {
        error = why;
        return std::nullopt;
    }
    const std::lock_guard lock(records_->mutex);
    // A name already known is no error: the caller gets the spelling on record, which may differ
    // from the one given. Search and insertion are under one lock, so two threads cannot both add
    // the same pupil.
    if (const std::optional<QString> known = spelling(name))
        return known;
    records_->pupils.push_back(name);
    return name;
}

bool InMemoryStore::renamePupil(const QString& from, const QString& to, QString& error)
{
    const std::lock_guard lock(records_->mutex);
    const std::optional<QString> name = spelling(from);
    // A new name with the same key is the same pupil spelt differently and is allowed, though
    // spelling(to) would find that very pupil. With another key, the new name must be free, or two
    // pupils' records would run together.
    if (!name || (records::pupilNameKey(from) != records::pupilNameKey(to) && spelling(to))) {
        error = QStringLiteral("The pupil %1 could not be renamed.").arg(from);
        return false;
    }
    // The list, the problems and the marks are joined only by the spelling, so all three change
    // under one lock. `name` is a copy and still holds the old spelling for the loops below.
    std::replace(records_->pupils.begin(), records_->pupils.end(), *name, to);
    for (auto& [pupil, problem] : records_->problems) {
        if (pupil == *name)
            pupil = to;
    }
    for (Records::Mark& mark : records_->marks) {
        if (mark.pupil == *name)
            mark.pupil = to;
    }
    return true;
}

bool InMemoryStore::hasPupil(const QString& name, QString& error)
{
    const std::lock_guard lock(records_->mutex);
    // False has two meanings: with a failing read `error` is set, with a missing pupil it is left
    // as it was.
    return !readsFail(error) && spelling(name).has_value();
}

bool InMemoryStore::writeProblem(const QString& pupil, const records::ProblemRecord& problem, QString& error)
{
    const std::lock_guard lock(records_->mutex);
    const std::optional<QString> name = spelling(pupil);
    if (!name) {
        error = QStringLiteral("There is no pupil called %1.").arg(pupil);
        return false;
    }
    // Written again (sent twice), it is kept once.
    const bool known = !problem.uid.empty()
        && std::any_of(records_->problems.begin(), records_->problems.end(),
                       [&](const auto& kept) { return kept.second.uid == problem.uid; });
    // A problem without a uid cannot be recognised again and is added each time. One whose uid is
    // already kept is dropped, yet the answer is still true, so a sender that repeats itself sees
    // success.
    if (!known)
        records_->problems.emplace_back(*name, problem);
    return true;
}

bool InMemoryStore::markLesson(const QString& pupil, int lesson, practice::LessonMark mark, std::int64_t whenMs,
                               QString& error)
{
    const std::lock_guard lock(records_->mutex);
    const std::optional<QString> name = spelling(pupil);
    if (!name) {
        error = QStringLiteral("There is no pupil called %1.").arg(pupil);
        return false;
    }
    // The mark is kept under the spelling on record and not the one passed in, because the readers
    // compare it exactly.
    records_->marks.push_back({*name, lesson, mark, whenMs});
    return true;
}

std::optional<practice::LessonState> InMemoryStore::lessonState(const QString& pupil, QString& error)
{
    const std::lock_guard lock(records_->mutex);
    if (readsFail(error))
        return std::nullopt;
    const std::optional<QString> name = spelling(pupil);
    std::vector<Records::Mark> marks;
    for (const Records::Mark& mark : records_->marks) {
        if (name && mark.pupil == *name)
            marks.push_back(mark);
    }
    // Marks are applied from the oldest to the newest, whatever order they were written in. The
    // sort is stable, so marks with the same time keep the order in which they arrived.
    std::stable_sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.whenMs < b.whenMs; });
    // A pupil who is unknown or has no marks gets a fresh state, not a failure.
    practice::LessonState state;
    for (const Records::Mark& mark : marks)
        state.apply(mark.lesson, mark.mark);
    return state;
}

bool InMemoryStore::exportCsv(const QString&, const QString&, QString& error)
{
    error = QStringLiteral("Records kept in memory are not exported.");
    return false;
}

bool InMemoryStore::exportClassCsv(const QString& file, QString& error)
{
    // Ends in the same refusal as exportCsv(), with the same message, and no file is touched.
    return exportCsv(QString(), file, error);
}

bool InMemoryStore::exportProblemsCsv(const QString& pupil, const QString& file, QString& error)
{
    return exportCsv(pupil, file, error);
}

bool InMemoryStore::claim(QString&)
{
    return true;
}

bool InMemoryStore::refusesExportTo(const QString&, QString&) const
{
    return false;
}

std::optional<std::vector<practice::Assignment>> InMemoryStore::assignments(QString& error)
{
    const std::lock_guard lock(records_->mutex);
    if (readsFail(error))
        return std::nullopt;
    return records_->assignments;
}

bool InMemoryStore::addAssignment(practice::Assignment& assignment, QString&)
{
    const std::lock_guard lock(records_->mutex);
    // Ids run 1, 2, 3 and so on, and stay unique because assignments are never removed. The id is
    // set before the copy is stored, and the caller's object receives it too.
    assignment.id = static_cast<std::int64_t>(records_->assignments.size()) + 1;
    records_->assignments.push_back(assignment);
    return true;
}

bool InMemoryStore::markAssignmentDone(const QString& pupil, std::int64_t assignment, std::int64_t, QString& error)
{
    const std::lock_guard lock(records_->mutex);
    const std::optional<QString> name = spelling(pupil);
    for (practice::Assignment& set : records_->assignments) {
        if (name && set.id == assignment) {
            set.doneBy.push_back(name->toStdString());
            // Once the assignment is done, the pupil's earlier tries at it are taken out; those of
            // other pupils stay.
            std::erase_if(set.triedBy, [&](const auto& tried) { return tried.pupil == name->toStdString(); });
            return true;
        }
    }
    // Reached both for an unknown pupil and for an unknown id, as the loop matches only when both
    // are good.
    error = QStringLiteral("There is no such assignment for %1.").arg(pupil);
    return false;
}

bool InMemoryStore::markAssignmentTried(const QString& pupil, std::int64_t assignment,
                                        const practice::Assignment::Try& tried, std::int64_t, QString& error)
{
    const std::lock_guard lock(records_->mutex);
    const std::optional<QString> name = spelling(pupil);
    for (practice::Assignment& set : records_->assignments) {
        if (name && set.id == assignment) {
            // Each try is added as an entry of its own, so a pupil may appear here several times
            // until the assignment is marked done.
            set.triedBy.push_back({name->toStdString(), tried});
            return true;
        }
    }
    error = QStringLiteral("There is no such assignment for %1.").arg(pupil);
    return false;
}

std::optional<records::Mastery> InMemoryStore::mastery(const QString& pupil, QString& error)
{
    const std::lock_guard lock(records_->mutex);
    if (readsFail(error))
        return std::nullopt;
    // The braces set all shares to zero, so a cell without tries reads 0 of 0.
    records::Mastery result{};
    eachFirstTry(pupil, [&](const QString&, const records::ProblemRecord& problem, const records::DigitRecord& digit) {
        const int kind = kindIndex(digit.kind);
        // Both numbers index the table next, so a multiplier outside 0 to 9 or an unknown kind is
        // left out. A first try with multiplier 7 and kind index 2 is counted in result[7][2].
        if (problem.multiplier < 0 || problem.multiplier > 9 || kind < 0)
            return;
        records::Share& share = result[static_cast<std::size_t>(problem.multiplier)][static_cast<std::size_t>(kind)];
        countTry(share, digit.right);
    });
    return result;
}

std::optional<std::vector<std::pair<QString, records::Share>>> InMemoryStore::shareByDay(const QString& pupil,
                                                                                         QString& error)
{
    const std::lock_guard lock(records_->mutex);
    if (readsFail(error))
        return std::nullopt;
    // The map keeps its keys sorted, so the days come out from the earliest to the latest; days
    // without a first try do not appear.
    std::map<QString, records::Share> days;
    eachFirstTry(pupil, [&](const QString&, const records::ProblemRecord&, const records::DigitRecord& digit) {
        records::Share& share = days[localDay(digit.timeMs)];
        countTry(share, digit.right);
    });
    return std::vector<std::pair<QString, records::Share>>(days.begin(), days.end());
}

std::optional<std::vector<std::pair<int, records::Share>>> InMemoryStore::shareByLesson(const QString& pupil,
                                                                                        QString& error)
{
    const std::lock_guard lock(records_->mutex);
    if (readsFail(error))
        return std::nullopt;
    std::map<int, records::Share> lessons;
    eachFirstTry(pupil, [&](const QString&, const records::ProblemRecord& problem, const records::DigitRecord& digit) {
        // Problems whose lesson number is zero or below belong to no row of this table and are not
        // counted.
        if (problem.lesson <= 0)
            return;
        records::Share& share = lessons[problem.lesson];
        countTry(share, digit.right);
    });
    return std::vector<std::pair<int, records::Share>>(lessons.begin(), lessons.end());
}

std::optional<std::vector<std::pair<QString, int>>> InMemoryStore::slipsMostOften(const QString& pupil, int limit,
                                                                                  QString& error)
{
    const std::lock_guard lock(records_->mutex);
    if (readsFail(error))
        return std::nullopt;
    const std::optional<QString> name = spelling(pupil);
    std::map<QString, int> times;
    for (const auto& [who, problem] : records_->problems) {
        // Here an empty name does not stand for the whole class: without a matching pupil the list
        // stays empty.
        if (!name || who != *name)
            continue;
        for (const records::DigitRecord& digit : problem.digits) {
            if (!digit.slip.empty())
                ++times[QString::fromStdString(digit.slip)];
        }
    }
    std::vector<std::pair<QString, int>> slips(times.begin(), times.end());
    // The map delivers the slips in order of their text, and the stable sort keeps that order
    // among equal counts. With a twice, b three times, c twice and a limit of 2, the result is b,
    // a.
    std::stable_sort(slips.begin(), slips.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // A limit below zero is treated as 0, since a negative number cast to size_t would become a
    // huge size.
    if (static_cast<int>(slips.size()) > limit)
        slips.resize(static_cast<std::size_t>(std::max(0, limit)));
    return slips;
}

std::optional<std::pair<int, int>> InMemoryStore::problemsAndSolved(const QString& pupil, QString& error)
{
    const std::lock_guard lock(records_->mutex);
    if (readsFail(error))
        return std::nullopt;
    // The first number counts all problems visited, the second those solved, so the second is
    // never the larger.
    std::pair<int, int> counts{0, 0};
    eachProblem(pupil, [&counts](const QString&, const records::ProblemRecord& problem) {
        ++counts.first;
        counts.second += problem.solved ? 1 : 0;
    });
    return counts;
}

std::optional<double> InMemoryStore::timeSpent(const QString& pupil, QString& error)
{
    const std::lock_guard lock(records_->mutex);
    if (readsFail(error))
        return std::nullopt;
    double seconds = 0;
    eachProblem(pupil,
                [&seconds](const QString&, const records::ProblemRecord& problem) { seconds += problem.seconds; });
    return seconds;
}

std::optional<practice::StepFigures> InMemoryStore::stepFigures(const QString& pupil, QString& error)
{
    const std::lock_guard lock(records_->mutex);
    if (readsFail(error))
        return std::nullopt;
    practice::StepFigures figures;
    // Unlike mastery(), an empty name gives empty figures here, so the tries of different pupils
    // are never mixed.
    if (pupil.isEmpty())
        return figures;
    eachFirstTry(pupil, [&](const QString&, const records::ProblemRecord& problem, const records::DigitRecord& digit) {
        const int kind = kindIndex(digit.kind);
        if (problem.multiplier < 0 || problem.multiplier > 9 || kind < 0)
            return;
        practice::CellFigures& cell = figures.at({problem.multiplier, static_cast<rules::TNumberPosition>(kind)});
        ++cell.count;
        cell.right += digit.right ? 1 : 0;
        // Problems are visited in the order they were written, so the latest time is found by
        // comparison and not taken from the last one seen.
        cell.lastMs = std::max(cell.lastMs, digit.timeMs);
        // The record holds a slip as text, and the cell counts it by its Slip value, so the id is
        // looked up among the known ones. A slip with an unknown id still counts as a wrong try
        // but adds to no slip.
        for (rules::Slip known : rules::allSlips()) {
            if (!digit.right && !digit.slip.empty() && rules::slipId(known) == digit.slip)
                ++cell.slips[known];
        }
        // Problems whose answer was shown count in the cell above but stay out of this sequence.
        if (!problem.answerShown)
            figures.firstDigits.push_back(
                {{problem.multiplier, static_cast<rules::TNumberPosition>(kind)}, digit.right, digit.timeMs});
    });
    // The digits were gathered problem by problem; sorting by time gives one sequence across them,
    // and digits with equal times keep their recorded order.
    std::stable_sort(figures.firstDigits.begin(), figures.firstDigits.end(),
                     [](const practice::FirstDigit& a, const practice::FirstDigit& b) { return a.atMs < b.atMs; });
    return figures;
}

std::optional<std::vector<records::PupilSummary>> InMemoryStore::classSummary(QString& error)
{
    const std::lock_guard lock(records_->mutex);
    if (readsFail(error))
        return std::nullopt;
    std::vector<records::PupilSummary> rows;
    QStringList names(records_->pupils.begin(), records_->pupils.end());
    names.sort(Qt::CaseInsensitive);
    // The loop goes over the pupils and not the problems, so a pupil without any records still
    // gets a row, with nothing counted.
    for (const QString& name : names) {
        records::PupilSummary row;
        row.name = name;
        std::map<QString, int> slipped;
        for (const auto& [who, problem] : records_->problems) {
            if (who != name)
                continue;
            row.lastSeenMs = std::max(row.lastSeenMs, problem.startedMs);
            for (const records::DigitRecord& digit : problem.digits) {
                if (digit.firstTry)
                    countTry(row.firstDigits, digit.right);
                // Slips are counted for every digit written, not only for first tries, the same
                // way slipsMostOften() does it.
                if (!digit.slip.empty())
                    ++slipped[QString::fromStdString(digit.slip)];
            }
        }
        int most = 0;
        for (const auto& [slip, times] : slipped) {
            // Only a higher count replaces the leader, so on a tie the slip whose text sorts first
            // stays. Without slips, `commonestSlip` is never set.
            if (times > most) {
                most = times;
                row.commonestSlip = slip;
            }
        }
        // Sets, because a lesson may be marked several times: marks for lessons 3, 1 and 3 give 1
        // and 3, in rising order, and count as two lessons.
        std::set<int> done;
        std::set<int> passed;
        for (const Records::Mark& mark : records_->marks) {
            if (mark.pupil != name)
                continue;
            // Anything beyond Started counts as done, so a passed lesson lands in both sets.
            if (mark.mark != practice::LessonMark::Started)
                done.insert(mark.lesson);
            if (mark.mark == practice::LessonMark::Passed)
                passed.insert(mark.lesson);
        }
        row.lessonsDone = static_cast<int>(done.size());
        row.lessons.assign(done.begin(), done.end());
        row.passed.assign(passed.begin(), passed.end());
        // The row is moved to spare copying its lists, so it must not be read after this.
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace support

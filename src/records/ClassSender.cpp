// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ClassSender.h"

#include "records/ClassQueue.h"
#include "records/ConnectionWatch.h"
#include "records/QueueStore.h"
#include "records/ServerStore.h"
#include "records/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <set>

namespace records {

using Clock = std::chrono::steady_clock;

struct ClassSender::State {
    ServerAddress server;
    QString queueFile;
    std::function<void(const QString&)> trouble;
    std::function<void(bool)> role;

    std::mutex mutex;
    std::condition_variable changed;
    bool woken = false;
    bool stopping = false;
    Clock::time_point deadline;  // when stopping: the last moment to send
    bool finished = false;
    std::condition_variable done;

    // The connection a send (or an open) is waiting on, and since when: the
    // watchdog cuts it when the wait runs past the time allowed, or past the
    // deadline when stopping.
    ConnectionWatch connection;
    bool waiting = false;
    Clock::time_point waitingSince;
};

namespace {

constexpr auto kShutdownWait = std::chrono::seconds(2);
// The longest one send may wait on the server: a connection through which
// nothing comes back (a network that swallows everything, a server that
// hangs) is given up then, and made again at the next try.
constexpr auto kSendBudget = std::chrono::seconds(20);
constexpr auto kWatchInterval = std::chrono::milliseconds(250);
constexpr auto kFirstRetry = std::chrono::seconds(1);
constexpr auto kLastRetry = std::chrono::seconds(30);
// How often the rows other computers sent are copied to this one, while
// nothing waits to be sent.
constexpr auto kCopyEvery = std::chrono::seconds(30);

// How many queued entries go to the server in one transaction.
constexpr int kBatch = 50;

// Activity that waited longer than this is no longer news for the
// teacher: dropped on this computer, not sent.
constexpr qlonglong kActivitySendMs = 2 * 60 * 1000;

// Sends one entry to the server (the pupil first, unless among `known`, the
// pupils the server has); false with the reason.
bool send(QueueStore& queue, ServerStore& server, const QueuedEntry& entry, std::set<QString>& known, QString& error)
{
    Activity activity;
    if (entry.kind == QLatin1String("activity")) {
        // Stale, or of a kind this version does not know: dropped, not sent.
        if (QDateTime::currentMSecsSinceEpoch() - entry.atMs > kActivitySendMs
            || !activityKindOf(entry.uid.toStdString(), activity.kind))
            return true;
        activity.multiplicand = entry.multiplicand.toStdString();
        activity.multiplier = entry.multiplier;
        activity.position = entry.position;
    }
    if (!known.contains(entry.pupil)) {
        if (!server.addPupil(entry.pupil, error))
            return false;
        known.insert(entry.pupil);
    }
    if (entry.kind == QLatin1String("activity"))
        return server.addActivity(entry.pupil, activity, error);
    if (entry.kind == QLatin1String("assignment-done"))
        return server.markAssignmentDone(entry.pupil, entry.uid.toLongLong(), entry.atMs, error);
    if (entry.kind == QLatin1String("assignment-tried"))
        return server.markAssignmentTried(entry.pupil, entry.uid.toLongLong(), {entry.worked, entry.posed}, entry.atMs,
                                          error);
    if (const std::optional<practice::LessonMark> mark = outboxLessonMark(entry.kind))
        return server.markLesson(entry.pupil, entry.lesson, *mark, entry.atMs, error);
    const std::optional<ProblemRecord> problem = queue.problemRecord(entry.uid, error);
    if (!problem)
        return error.isEmpty();  // gone from the file: nothing to send
    return server.writeProblem(entry.pupil, *problem, error);
}

// Sends the entries to the server in one transaction: all of them but
// those the server refuses for what they hold (in `refused`, with its
// reason), or none (then false with the reason). `known` gains the pupils
// added there.
bool sendBatch(QueueStore& queue, ServerStore& server, const std::vector<QueuedEntry>& entries,
               std::set<QString>& known, std::vector<SetAside>& refused, QString& error)
{
    refused.clear();
    if (!server.beginBatch(error))
        return false;
    const auto giveUp = [&server] {
        QString ignored;
        server.endBatch(false, ignored);
        return false;
    };
    QStringList pupils;
    for (const QueuedEntry& entry : entries)
        pupils.append(entry.pupil);
    if (!server.lockPupils(pupils, error))
        return giveUp();
    std::set<QString> added = known;
    for (const QueuedEntry& entry : entries) {
        const std::set<QString> before = added;
        if (!server.markEntry(error))
            return giveUp();
        // Only what the server says of this entry tells why it failed (the
        // queue file may fail to be read too).
        server.forgetFailure();
        if (send(queue, server, entry, added, error))
            continue;
        // Refused for what it holds: this entry alone is taken back and
        // set aside (activity, which is only news, is dropped); anything
        // else (a connection lost, a time-out) sends the batch again later.
        if (!refusedForContent(server.lastFailure()) || !server.takeBackEntry(error))
            return giveUp();
        added = before;
        if (entry.kind != QLatin1String("activity"))
            refused.push_back(SetAside{entry.seq, server.lastFailure().databaseText()});
    }
    if (!server.endBatch(true, error))
        return false;
    known = std::move(added);
    return true;
}

// Shuts the socket of a send that waits too long, so that libpq's wait ends
// with an error instead of lasting until the program ends.
void watch(const std::shared_ptr<ClassSender::State>& state)
{
    std::unique_lock lock(state->mutex);
    while (!state->finished) {
        state->done.wait_for(lock, kWatchInterval, [&state] { return state->finished; });
        const Clock::time_point now = Clock::now();
        if (state->stopping && now >= state->deadline)
            state->connection.cutOff();
        else if (state->waiting && now - state->waitingSince > kSendBudget)
            state->connection.cutOnce();
    }
}

void run(const std::shared_ptr<ClassSender::State>& state)
{
    // The sender's own time-out on the server too: a statement that cannot
    // finish there (a lock held by someone) ends within the send's budget.
    ServerAddress address = state->server;
    // And a transaction whose computer went silent (a network that died in
    // the middle of a send) is ended by the server, so that the locks it
    // holds on the pupil's records do not hold up the next connection.
    const auto budget = std::chrono::duration_cast<std::chrono::milliseconds>(kSendBudget).count();
    address.connectOptions += (address.connectOptions.isEmpty() ? QString() : QStringLiteral(";"))
        + libpqSetting(QStringLiteral("options"),
                       QStringLiteral("-c statement_timeout=%1 -c idle_in_transaction_session_timeout=%2")
                           .arg(budget - 2000)
                           .arg(budget));
    address.settingNames.append(QStringLiteral("options"));
    address = quickToConnect(address);
    // From the moment a connection is made until its send is over, it is
    // watched; it is forgotten before the connection closes.
    const auto watchConnection = [&state](const QSqlDatabase* database) {
        std::lock_guard lock(state->mutex);
        if (database)
            state->connection.watch(*database);
        else
            state->connection.forget();
        state->waiting = database != nullptr;
        state->waitingSince = Clock::now();
    };
    QString error;
    // The thread's own connections: Qt SQL connections stay on their thread.
    std::unique_ptr<QueueStore> queue;
    std::unique_ptr<ServerStore> server;
    // The pupils the server is known to have, since the connection was made.
    std::set<QString> knownPupils;
    auto retry = kFirstRetry;
    bool troubleTold = false;
    // Whether entries have waited since the server was last out of reach.
    bool waitingSinceTrouble = false;
    // Whether entries set aside were reported on standard error (once a run).
    bool setAsideTold = false;
    std::optional<bool> teacherTold;
    // When the others' rows were last copied, and whether a copy is due
    // before that wait is over (at the start, or while batches remain).
    Clock::time_point copied{};
    bool copyDue = true;
    bool copyBacklog = false;
    // When a connection last failed, and why: a send within a second of it
    // (just after a copy that could not connect) fails at once with that
    // reason instead of waiting for another try.
    std::optional<Clock::time_point> unreachable;
    QString unreachableError;
    // A new connection (once its schema is up to date): the role it has is told.
    const auto connect = [&]() -> bool {
        if (unreachable && Clock::now() - *unreachable < kFirstRetry) {
            error = unreachableError;
            return false;
        }
        knownPupils.clear();
        server = ServerStore::open(address, true, error, [&](const QSqlDatabase& opened) { watchConnection(&opened); });
        if (!server) {
            unreachable = Clock::now();
            unreachableError = error;
            return false;
        }
        unreachable.reset();
        const bool teacher = server->isTeacherRole();
        if (teacherTold != teacher) {
            teacherTold = teacher;
            std::function<void(bool)> role;
            {
                std::lock_guard lock(state->mutex);
                role = state->role;
            }
            if (role)
                role(teacher);
        }
        return true;
    };
    for (;;) {
        // The queue file may be busy a moment while the program writes to it:
        // it is opened again at the next try.
        if (!queue)
            queue = QueueStore::open(state->queueFile, error);
        std::vector<QueuedEntry> entries;
        if (queue) {
            QSqlDatabase database = queue->database();
            entries = firstQueued(database, kBatch);
        }
        const bool queued = !entries.empty();
        bool sent = false;
        if (queued) {
            // Setting up or migrating the schema there works only for a role
            // allowed to (the teacher's), as the server's privileges decide.
            if (server) {
                const QSqlDatabase database = server->database();
                watchConnection(&database);
            } else {
                connect();
            }
            std::vector<SetAside> refused;
            const bool delivered = server && sendBatch(*queue, *server, entries, knownPupils, refused, error);
            watchConnection(nullptr);
            if (delivered) {
                QSqlDatabase database = queue->database();
                QString settleError;
                sent = settleQueued(database, entries.back().seq, refused, settleError);
                if (!refused.empty() && !setAsideTold) {
                    setAsideTold = true;
                    const int count = static_cast<int>(refused.size());
                    const QString told = QCoreApplication::translate(
                        "records", "The class server refused %n entries; they are kept on this computer (%1).", nullptr,
                        count);
                    std::fprintf(stderr, "zembrisk: %s\n", qPrintable(told.arg(refused.front().reason)));
                }
                retry = kFirstRetry;
                // Copying waits until sending has been quiet a while,
                // unless batches of a copy under way remain.
                copied = Clock::now();
                copyDue = copyBacklog;
                troubleTold = false;
                // Everything waiting since the trouble is there now: said
                // once, with an empty reason.
                if (waitingSinceTrouble && sent && firstQueued(database, 1).empty()) {
                    waitingSinceTrouble = false;
                    std::function<void(const QString&)> trouble;
                    {
                        std::lock_guard lock(state->mutex);
                        trouble = state->trouble;
                    }
                    if (trouble)
                        trouble(QString());
                }
            } else {
                server.reset();  // a new connection at the next try
                std::function<void(const QString&)> trouble;
                {
                    std::lock_guard lock(state->mutex);
                    trouble = state->trouble;
                }
                if (!troubleTold && trouble)
                    trouble(error);
                troubleTold = true;
                waitingSinceTrouble = true;
            }
        }
        // Nothing to send: the pupils' work from the other computers comes
        // here, quietly; a server away is tried again at the next round.
        if (!queued && queue && (copyDue || Clock::now() - copied >= kCopyEvery)) {
            {
                std::lock_guard lock(state->mutex);
                if (state->stopping)
                    break;
            }
            copied = Clock::now();
            copyDue = false;
            if (server) {
                const QSqlDatabase database = server->database();
                watchConnection(&database);
            }
            bool more = false;
            if (!(server || connect()) || !queue->copyOthersRows(*server, more, error))
                server.reset();
            else
                copyDue = copyBacklog = more;  // the next batch as soon as nothing waits to be sent
            watchConnection(nullptr);
            // What was queued meanwhile is sent next.
            continue;
        }
        std::unique_lock lock(state->mutex);
        if (state->stopping && (!queued || Clock::now() >= state->deadline || !sent))
            break;
        if (sent)
            continue;
        // Nothing queued, or the server (or the queue file) is away: wait to
        // be woken or to try again.
        const bool tryAgain = queued || !queue;
        state->changed.wait_for(lock, tryAgain ? retry : std::chrono::duration_cast<std::chrono::seconds>(kCopyEvery),
                                [&state] { return state->woken || state->stopping; });
        state->woken = false;
        if (tryAgain)
            retry = std::min(retry * 2, std::chrono::duration_cast<std::chrono::seconds>(kLastRetry));
    }
    watchConnection(nullptr);
    server.reset();
    queue.reset();
    std::lock_guard lock(state->mutex);
    state->finished = true;
    state->done.notify_all();
}

}  // namespace

ClassSender::ClassSender(ServerAddress server, QString queueFile, std::function<void(const QString&)> trouble,
                         std::function<void(bool teacher)> role)
    : state_(std::make_shared<State>())
{
    state_->server = std::move(server);
    state_->queueFile = std::move(queueFile);
    state_->trouble = std::move(trouble);
    state_->role = std::move(role);
    thread_ = std::thread(run, state_);
    watchdog_ = std::thread(watch, state_);
}

ClassSender::~ClassSender()
{
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    state_->trouble = nullptr;  // its owner is going
    state_->role = nullptr;
    state_->deadline = Clock::now() + kShutdownWait;
    state_->changed.notify_all();
    lock.unlock();
    // A send still waiting on the network has its connection cut at the
    // deadline, and a connection still being made gives up within libpq's
    // two seconds: the thread ends, and what it did not send stays queued
    // for next time.
    thread_.join();
    watchdog_.join();
}

void ClassSender::wake()
{
    std::lock_guard lock(state_->mutex);
    state_->woken = true;
    state_->changed.notify_all();
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ClassSender.h"

#include "records/SqlStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace records {

using Clock = std::chrono::steady_clock;

struct ClassSender::State {
    ServerAddress server;
    QString queueFile;
    std::function<void(const QString&)> trouble;

    std::mutex mutex;
    std::condition_variable changed;
    bool woken = false;
    bool stopping = false;
    Clock::time_point deadline;  // when stopping: the last moment to send
    bool finished = false;
    std::condition_variable done;
};

namespace {

constexpr auto kShutdownWait = std::chrono::seconds(2);
constexpr auto kFirstRetry = std::chrono::seconds(1);
constexpr auto kLastRetry = std::chrono::seconds(30);

// One queued entry: a problem (by its uid) or a lesson done.
struct Entry {
    qlonglong seq = 0;
    QString kind;
    QString uid;
    QString pupil;
    int lesson = 0;
    qlonglong doneMs = 0;
};

// Sends one entry to the server (the pupil first, when new there; a problem's
// rows in one transaction); false with the reason.
bool send(SqlStore& queue, SqlStore& server, const Entry& entry, QString& error)
{
    if (!server.addPupil(entry.pupil, error))
        return false;
    if (entry.kind == QLatin1String("lesson"))
        return server.markLessonDone(entry.pupil, entry.lesson, entry.doneMs, error);
    const std::optional<ProblemRecord> problem = queue.problemRecord(entry.uid, error);
    if (!problem)
        return error.isEmpty();  // gone from the file: nothing to send
    return server.writeProblem(entry.pupil, *problem, error);
}

void run(const std::shared_ptr<ClassSender::State>& state)
{
    QString error;
    // The thread's own connections: Qt SQL connections stay on their thread.
    std::unique_ptr<SqlStore> queue;
    std::unique_ptr<SqlStore> server;
    auto retry = kFirstRetry;
    bool troubleTold = false;
    for (;;) {
        // The queue file may be busy a moment while the program writes to it:
        // it is opened again at the next try.
        if (!queue)
            queue = SqlStore::open(state->queueFile, error);
        std::optional<Entry> entry;
        if (queue) {
            QSqlQuery next(queue->database());
            if (next.exec(
                    QStringLiteral("SELECT seq, kind, uid, pupil, lesson, done_ms FROM outbox ORDER BY seq LIMIT 1"))
                && next.next()) {
                entry = Entry{next.value(0).toLongLong(), next.value(1).toString(), next.value(2).toString(),
                              next.value(3).toString(),   next.value(4).toInt(),    next.value(5).toLongLong()};
            }
        }
        bool sent = false;
        if (entry) {
            // Setting up or migrating the schema there works only for a role
            // allowed to (the teacher's), as the server's privileges decide.
            if (!server)
                server = SqlStore::openServer(state->server, true, error);
            if (server && send(*queue, *server, *entry, error)) {
                QSqlQuery remove(queue->database());
                remove.prepare(QStringLiteral("DELETE FROM outbox WHERE seq = ?"));
                remove.addBindValue(entry->seq);
                sent = remove.exec();
                retry = kFirstRetry;
                troubleTold = false;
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
            }
        }
        std::unique_lock lock(state->mutex);
        if (state->stopping && (!entry || Clock::now() >= state->deadline || !sent))
            break;
        if (sent)
            continue;
        // Nothing queued, or the server (or the queue file) is away: wait to
        // be woken or to try again.
        const bool tryAgain = entry.has_value() || !queue;
        if (tryAgain)
            state->changed.wait_for(lock, retry, [&state] { return state->woken || state->stopping; });
        else
            state->changed.wait(lock, [&state] { return state->woken || state->stopping; });
        state->woken = false;
        if (tryAgain)
            retry = std::min(retry * 2, std::chrono::duration_cast<std::chrono::seconds>(kLastRetry));
    }
    server.reset();
    queue.reset();
    std::lock_guard lock(state->mutex);
    state->finished = true;
    state->done.notify_all();
}

}  // namespace

ClassSender::ClassSender(ServerAddress server, QString queueFile, std::function<void(const QString&)> trouble)
    : state_(std::make_shared<State>())
{
    state_->server = std::move(server);
    state_->queueFile = std::move(queueFile);
    state_->trouble = std::move(trouble);
    thread_ = std::thread(run, state_);
}

ClassSender::~ClassSender()
{
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    state_->trouble = nullptr;  // its owner is going
    state_->deadline = Clock::now() + kShutdownWait;
    state_->changed.notify_all();
    const bool finished = state_->done.wait_until(lock, state_->deadline + std::chrono::milliseconds(200),
                                                  [this] { return state_->finished; });
    lock.unlock();
    // A send still waiting on the network after the time given is left to
    // end with the program; what it did not send stays queued for next time.
    if (finished)
        thread_.join();
    else
        thread_.detach();
}

void ClassSender::wake()
{
    std::lock_guard lock(state_->mutex);
    state_->woken = true;
    state_->changed.notify_all();
}

}  // namespace records

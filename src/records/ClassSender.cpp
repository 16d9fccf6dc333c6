// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ClassSender.h"

#include "records/ClassQueue.h"
#include "records/SqlStore.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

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

    // The socket of the server connection a send (or an open) is waiting
    // on, as a descriptor of its own (so that it never names another file
    // once the connection is closed), and since when: the watchdog shuts it
    // when the wait runs past the time allowed, or past the deadline when
    // stopping. -1 when none.
    int socket = -1;
    bool shut = false;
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

// Sends one entry to the server (the pupil first, when new there; a problem's
// rows in one transaction); false with the reason.
bool send(SqlStore& queue, SqlStore& server, const QueuedEntry& entry, QString& error)
{
    if (!server.addPupil(entry.pupil, error))
        return false;
    if (const std::optional<practice::LessonMark> mark = OutboxLessonMark(entry.kind))
        return server.markLesson(entry.pupil, entry.lesson, *mark, entry.atMs, error);
    const std::optional<ProblemRecord> problem = queue.problemRecord(entry.uid, error);
    if (!problem)
        return error.isEmpty();  // gone from the file: nothing to send
    return server.writeProblem(entry.pupil, *problem, error);
}

// The socket under a Qt PostgreSQL connection, through libpq's PQsocket.
// libpq is already loaded by Qt's driver; it is looked up there rather than
// linked, so that the program never needs it without a class server.
int connectionSocket(const QSqlDatabase& database)
{
    const QVariant handle = database.driver()->handle();
    // The driver's handle is libpq's connection (PGconn, a typedef of pg_conn).
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return -1;
    void* connection = *static_cast<void* const*>(handle.constData());
    static const auto socketOf = [] {
        void* libpq = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
        return libpq ? reinterpret_cast<int (*)(const void*)>(dlsym(libpq, "PQsocket")) : nullptr;
    }();
    return connection && socketOf ? socketOf(connection) : -1;
}

// Shuts the socket of a send that waits too long, so that libpq's wait ends
// with an error instead of lasting until the program ends.
void watch(const std::shared_ptr<ClassSender::State>& state)
{
    std::unique_lock lock(state->mutex);
    while (!state->finished) {
        state->done.wait_for(lock, kWatchInterval, [&state] { return state->finished; });
        const Clock::time_point now = Clock::now();
        if (state->socket >= 0 && !state->shut
            && (now - state->waitingSince > kSendBudget || (state->stopping && now >= state->deadline))) {
            ::shutdown(state->socket, SHUT_RDWR);
            state->shut = true;
        }
    }
}

void run(const std::shared_ptr<ClassSender::State>& state)
{
    // The sender's own time-out on the server too: a statement that cannot
    // finish there (a lock held by someone) ends within the send's budget.
    ServerAddress address = state->server;
    address.connectOptions += (address.connectOptions.isEmpty() ? QString() : QStringLiteral(";"))
        + libpqSetting(QStringLiteral("options"),
                       QStringLiteral("-c statement_timeout=%1")
                           .arg(std::chrono::duration_cast<std::chrono::milliseconds>(kSendBudget).count() - 2000));
    // From the moment a connection is made until its send is over, its
    // socket is watched; it is forgotten before the connection closes.
    const auto watchSocket = [&state](int socket) {
        std::lock_guard lock(state->mutex);
        if (state->socket >= 0)
            ::close(state->socket);
        state->socket = socket >= 0 ? ::fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
        state->shut = false;
        state->waitingSince = Clock::now();
    };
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
        std::optional<QueuedEntry> entry;
        if (queue) {
            QSqlDatabase database = queue->database();
            entry = FirstQueued(database);
        }
        bool sent = false;
        if (entry) {
            // Setting up or migrating the schema there works only for a role
            // allowed to (the teacher's), as the server's privileges decide.
            if (server)
                watchSocket(connectionSocket(server->database()));
            else
                server = SqlStore::openServer(
                    address, true, error, [&](const QSqlDatabase& opened) { watchSocket(connectionSocket(opened)); });
            const bool delivered = server && send(*queue, *server, *entry, error);
            watchSocket(-1);
            if (delivered) {
                QSqlDatabase database = queue->database();
                sent = RemoveQueued(database, entry->seq);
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
    watchSocket(-1);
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
    watchdog_ = std::thread(watch, state_);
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
    // A send still waiting on the network had its socket shut at the
    // deadline. One still making its connection (libpq waits its connect
    // time-out for that) is left to end with the program; what it did not
    // send stays queued for next time.
    if (finished) {
        thread_.join();
        watchdog_.join();
    } else {
        thread_.detach();
        watchdog_.detach();
    }
}

void ClassSender::wake()
{
    std::lock_guard lock(state_->mutex);
    state_->woken = true;
    state_->changed.notify_all();
}

}  // namespace records

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stores/ClassSender.h"

#include "stores/ClassQueue.h"
#include "stores/ConnectionWatch.h"
#include "stores/QueueStore.h"
#include "stores/SenderLoop.h"
#include "stores/ServerStore.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

namespace records {

struct ClassSender::State {
    ServerAddress server;
    QString queueFile;
    int keepDays = 30;  // how long a pupil's copy is kept unused
    // Waking and stopping, the deadline and the handlers (under its mutex,
    // which guards the rest too).
    SenderControl control;
    bool finished = false;
    std::condition_variable done;

    // The connection a send (or an open) is waiting on, and since when: the
    // watchdog cuts it when the wait runs past the time allowed, or past the
    // deadline when stopping.
    ConnectionWatch connection;
    bool waiting = false;
    SenderTime waitingSince;
};

namespace {

constexpr auto kWatchInterval = std::chrono::milliseconds(250);

// Activity that waited longer than this is no longer news for the
// teacher: dropped on this computer, not sent.
constexpr qlonglong kActivitySendMs = 2 * 60 * 1000;

// Sends one entry to the server (a teacher's role adds the pupil first,
// unless among `known`, the pupils the server has); false with the reason.
bool send(QueueStore& queue, ServerStore& server, const QueuedEntry& entry, bool teacher, std::set<QString>& known,
          QString& error)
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
    if (teacher && !known.contains(entry.pupil)) {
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

// Why the server will not take an entry done in a sign-in it would not
// bind to (as zembrisk_bind said), or done in none.
QString signInRefused(const QString& outcome)
{
    if (outcome == QLatin1String("revoked"))
        return QCoreApplication::translate("records", "the teacher ended the sign-in it was done in");
    if (outcome == QLatin1String("ended"))
        return QCoreApplication::translate("records", "the sign-in it was done in is too old to send");
    if (outcome.isEmpty())
        return QCoreApplication::translate("records", "it was done before pupils signed in on this computer");
    return QCoreApplication::translate("records", "the class server does not know the sign-in it was done in");
}

// Sends the entries to the server in one transaction: all of them but
// those the server refuses for what they hold (in `refused`, with its
// reason), or none (then false with the reason). Each entry is sent as the
// sign-in it was done in allows, the connection bound to it by its token
// (a teacher's role needs none); an entry whose sign-in the server will not
// bind to is set aside unsent. `known` gains the pupils added there.
bool sendBatch(QueueStore& queue, ServerStore& server, const std::vector<QueuedEntry>& entries, bool teacher,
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
    QString bound;  // the token the connection is bound by
    for (const QueuedEntry& entry : entries) {
        if (!teacher && (entry.signIn.isEmpty() || entry.signIn != bound)) {
            std::optional<QString> outcome = entry.signIn.isEmpty() ? QString() : server.bind(entry.signIn, error);
            if (!outcome)
                return giveUp();
            if (*outcome != QLatin1String("token")) {
                bound.clear();
                if (entry.kind != QLatin1String("activity"))
                    refused.push_back(SetAside{entry.seq, signInRefused(*outcome)});
                continue;
            }
            bound = entry.signIn;
        }
        const std::set<QString> before = added;
        if (!server.markEntry(error))
            return giveUp();
        // Only what the server says of this entry tells why it failed (the
        // queue file may fail to be read too).
        server.forgetFailure();
        if (send(queue, server, entry, teacher, added, error))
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
    std::unique_lock lock(state->control.mutex);
    while (!state->finished) {
        state->done.wait_for(lock, kWatchInterval, [&state] { return state->finished; });
        switch (connectionCut(state->control.stopping, state->control.deadline, state->waiting, state->waitingSince,
                              std::chrono::steady_clock::now())) {
        case ConnectionCut::ForGood: state->connection.cutOff(); break;
        case ConnectionCut::Once: state->connection.cutOnce(); break;
        case ConnectionCut::None: break;
        }
    }
}

// The queue file and the server through Qt SQL, on the sending thread's own
// connections (Qt SQL connections stay on their thread).
class SqlTransport final : public SenderTransport {
public:
    explicit SqlTransport(ClassSender::State& state)
        : state_(state)
    {
        // The sender's own time-out on the server too: a statement that
        // cannot finish there (a lock held by someone) ends within the
        // send's budget. And a transaction whose computer went silent (a
        // network that died in the middle of a send) is ended by the server,
        // so that the locks it holds on the pupil's records do not hold up
        // the next connection.
        address_ = state.server;
        const auto budget = std::chrono::duration_cast<std::chrono::milliseconds>(SenderPolicy().sendBudget).count();
        address_.sessionSettings << std::pair(QStringLiteral("statement_timeout"), QString::number(budget - 2000))
                                 << std::pair(QStringLiteral("idle_in_transaction_session_timeout"),
                                              QString::number(budget));
        address_ = quickToConnect(address_);
    }
    ~SqlTransport() override
    {
        watch(nullptr);
        server_.reset();
        queue_.reset();
    }
    SqlTransport(const SqlTransport&) = delete;
    SqlTransport& operator=(const SqlTransport&) = delete;

    bool openQueue(QString& error) override
    {
        if (!queue_)
            queue_ = QueueStore::open(state_.queueFile, error);
        return queue_ != nullptr;
    }
    std::vector<QueuedEntry> waiting(int limit) override
    {
        QSqlDatabase database = queue_->database();
        return firstQueued(database, limit);
    }
    bool connected() const override { return server_ != nullptr; }
    bool connect(bool& teacher, QString& error) override
    {
        knownPupils_.clear();
        // Setting up or migrating the schema there works only for a role
        // allowed to (the teacher's), as the server's privileges decide.
        bool refusedClass = false;
        server_ = ServerStore::open(
            address_, error, [this](const QSqlDatabase& opened) { watch(&opened); }, &refusedClass);
        if (!server_) {
            // A class the school deleted: what waits for it is set aside,
            // kept here and counted on the server, instead of waiting for
            // the class to come back.
            QString goneError;
            const std::optional<bool> gone = !queue_ || !refusedClass
                ? std::optional<bool>()
                : ServerStore::classGoneAt(address_, goneError, [this] {
                      QSqlDatabase database = queue_->database();
                      QString ignored;
                      const QString reason = QCoreApplication::translate("records", "the school deleted the class %1")
                                                 .arg(address_.className);
                      setAsidePupil(database, QString(), reason, ignored);
                      return setAsideCount(database, QString(), ignored);
                  });
            if (gone.value_or(false))
                error = QCoreApplication::translate("records",
                                                    "The school deleted the class %1: this computer keeps its"
                                                    " entries for it.")
                            .arg(address_.className);
            return false;
        }
        teacher = server_->isTeacherRole();
        teacher_ = teacher;
        return true;
    }
    void disconnect() override
    {
        watch(nullptr);
        server_.reset();
    }
    bool sendBatch(const std::vector<QueuedEntry>& entries, std::vector<SetAside>& refused, QString& error) override
    {
        return records::sendBatch(*queue_, *server_, entries, teacher_, knownPupils_, refused, error);
    }
    bool settle(qlonglong seq, const std::vector<SetAside>& refused, QString& error) override
    {
        QSqlDatabase database = queue_->database();
        if (!settleQueued(database, seq, refused, error))
            return false;
        // The class window counts what the computers keep set aside.
        if (!refused.empty() && server_) {
            QString ignored;
            const int kept = records::setAsideCount(database, QString(), ignored);
            if (kept >= 0)
                server_->reportSetAside(kept, ignored);
        }
        return true;
    }
    bool copyKept(bool& more, QString& error) override
    {
        return queue_->copyKeptPupilsRows(*server_, state_.keepDays, more, error);
    }
    void watchConnection(bool on) override
    {
        if (!on || !server_) {
            watch(nullptr);
            return;
        }
        const QSqlDatabase database = server_->database();
        watch(&database);
    }

private:
    // From the moment a connection is made until its send is over, it is
    // watched; it is forgotten before the connection closes.
    void watch(const QSqlDatabase* database)
    {
        const std::lock_guard lock(state_.control.mutex);
        if (database)
            state_.connection.watch(*database);
        else
            state_.connection.forget();
        state_.waiting = database != nullptr;
        state_.waitingSince = std::chrono::steady_clock::now();
    }

    ClassSender::State& state_;
    ServerAddress address_;
    std::unique_ptr<QueueStore> queue_;
    std::unique_ptr<ServerStore> server_;
    // The pupils the server is known to have, since the connection was made.
    std::set<QString> knownPupils_;
    // Whether the role connected is a teacher's, which needs no sign-in.
    bool teacher_ = false;
};

// The steady clock; a wait ends early when the sender is woken or stopped.
class SteadyClock final : public SenderClock {
public:
    SenderTime now() const override { return std::chrono::steady_clock::now(); }
    void wait(SenderControl& control, std::unique_lock<std::mutex>& lock, std::chrono::milliseconds lasting) override
    {
        control.changed.wait_for(lock, lasting, [&control] { return control.woken || control.stopping; });
    }
};

void run(const std::shared_ptr<ClassSender::State>& state)
{
    {
        SqlTransport transport(*state);
        SteadyClock clock;
        runSender(state->control, transport, clock);
    }
    const std::lock_guard lock(state->control.mutex);
    state->finished = true;
    state->done.notify_all();
}

}  // namespace

ClassSender::ClassSender(ServerAddress server, QString queueFile, int keepDays,
                         std::function<void(const QString&)> trouble, std::function<void(bool teacher)> role)
    : state_(std::make_shared<State>())
{
    state_->server = std::move(server);
    state_->queueFile = std::move(queueFile);
    state_->keepDays = keepDays;
    state_->control.trouble = std::move(trouble);
    state_->control.role = std::move(role);
    thread_ = std::thread(run, state_);
    watchdog_ = std::thread(watch, state_);
}

ClassSender::~ClassSender()
{
    std::unique_lock lock(state_->control.mutex);
    state_->control.stopping = true;
    state_->control.trouble = nullptr;  // its owner is going
    state_->control.role = nullptr;
    state_->control.deadline = std::chrono::steady_clock::now() + SenderPolicy().shutdownWait;
    state_->control.changed.notify_all();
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
    const std::lock_guard lock(state_->control.mutex);
    state_->control.woken = true;
    state_->control.changed.notify_all();
}

void ClassSender::wakeToCopy()
{
    const std::lock_guard lock(state_->control.mutex);
    state_->control.woken = true;
    state_->control.copyWanted = true;
    state_->control.changed.notify_all();
}

}  // namespace records

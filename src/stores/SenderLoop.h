// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/ClassQueue.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace records {

using SenderTime = std::chrono::steady_clock::time_point;

// What the class sender's loop asks of the world: the computer's queue file
// and the class server (over Qt SQL in the program, a fake in tests).
class SenderTransport {
public:
    virtual ~SenderTransport() = default;
    // Opens the queue file unless it is open; false with the reason.
    virtual bool openQueue(QString& error) = 0;
    // The first entries waiting in the queue, at most `limit`.
    virtual std::vector<QueuedEntry> waiting(int limit) = 0;
    // Whether a connection to the server is open.
    virtual bool connected() const = 0;
    // Opens a connection to the server, bringing its records up to date
    // where the role may; `teacher` says whether the role is the teacher's.
    virtual bool connect(bool& teacher, QString& error) = 0;
    virtual void disconnect() = 0;
    // Sends the entries in one transaction: all but those the server
    // refused for what they hold (in `refused`), or none (false, why).
    virtual bool sendBatch(const std::vector<QueuedEntry>& entries, std::vector<SetAside>& refused, QString& error) = 0;
    // Takes the entries up to `seq` out of the queue, those refused set aside.
    virtual bool settle(qlonglong seq, const std::vector<SetAside>& refused, QString& error) = 0;
    // Copies into the queue file a batch of what the server has of the
    // pupils this computer keeps; `more` says whether more waits.
    virtual bool copyKept(bool& more, QString& error) = 0;
    // The connection's wait on the server begins or ends (a watchdog cuts a
    // wait that lasts too long).
    virtual void watchConnection(bool on) = 0;
};

// What the loop shares with the thread that wakes and stops it.
struct SenderControl {
    std::mutex mutex;
    std::condition_variable changed;
    bool woken = false;
    // Woken for a copy now (a pupil was chosen here), not only to send.
    bool copyWanted = false;
    bool stopping = false;
    SenderTime deadline;  // when stopping: the last moment to send
    // Told why the server cannot be used (once until sending works again),
    // and an empty reason once what waited meanwhile is all sent.
    std::function<void(const QString&)> trouble;
    // Told whether the role is the teacher's, at the first connection and
    // whenever that changes.
    std::function<void(bool teacher)> role;
};

// The sender's time: the steady clock and a wait on the control, in the
// program; a clock that moves only when waited on, in tests.
class SenderClock {
public:
    virtual ~SenderClock() = default;
    virtual SenderTime now() const = 0;
    // Waits `lasting`, or until woken or stopped; the lock is the control's.
    virtual void wait(SenderControl& control, std::unique_lock<std::mutex>& lock, std::chrono::milliseconds lasting)
        = 0;
};

// How the sender goes about its work.
struct SenderPolicy {
    int batch = 50;  // entries sent in one transaction
    std::chrono::milliseconds firstRetry = std::chrono::seconds(1);
    std::chrono::milliseconds lastRetry = std::chrono::seconds(30);
    // How often what other computers sent is copied here, while nothing
    // waits to be sent.
    std::chrono::milliseconds copyEvery = std::chrono::seconds(30);
    // How long a connection is kept once it has nothing to send or copy.
    std::chrono::milliseconds holdIdle = std::chrono::seconds(5);
    // The longest one send may wait on the server before its connection is cut.
    std::chrono::milliseconds sendBudget = std::chrono::seconds(20);
    // How long what waits may still be sent once the sender is told to stop.
    std::chrono::milliseconds shutdownWait = std::chrono::seconds(2);
};

// Sends what waits in the queue, tries again later each time the server is
// away (up to the policy's last retry), sets aside what the server refuses
// for what it holds, and copies in the other computers' rows while nothing
// waits, and at once when woken for a copy; closes its connection to the server once it has been idle a few
// seconds; returns once stopped (what is still queued is sent until the
// deadline, and stays queued after it).
void runSender(SenderControl& control, SenderTransport& transport, SenderClock& clock,
               const SenderPolicy& policy = SenderPolicy());

// What the watchdog does to the connection a send waits on.
enum class ConnectionCut { None, Once, ForGood };
ConnectionCut connectionCut(bool stopping, SenderTime deadline, bool waiting, SenderTime waitingSince, SenderTime now,
                            const SenderPolicy& policy = SenderPolicy());

}  // namespace records

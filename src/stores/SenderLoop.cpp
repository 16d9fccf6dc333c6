// SPDX-License-Identifier: GPL-3.0-or-later
// The class sender's loop: when to send, retry, copy and stop.
#include "stores/SenderLoop.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace records {

namespace {

// Said on standard error, once a run, when the server refused entries for
// what they hold.
QString refusedText(int count, const QString& reason)
{
    return QCoreApplication::translate(
               "records", "The class server refused %n entries; they are kept on this computer (%1).", nullptr, count)
        .arg(reason);
}

// A handler of the control's, taken under its lock and called without it.
template <typename Handler>
Handler handlerOf(SenderControl& control, Handler SenderControl::*member)
{
    const std::lock_guard lock(control.mutex);
    return control.*member;
}

}  // namespace

void runSender(SenderControl& control, SenderTransport& transport, SenderClock& clock, const SenderPolicy& policy)
{
    QString error;
    std::chrono::milliseconds retry = policy.firstRetry;
    bool troubleTold = false;
    // Whether entries have waited since the server was last out of reach.
    bool waitingSinceTrouble = false;
    // Whether entries set aside were reported on standard error (once a run).
    bool setAsideTold = false;
    std::optional<bool> teacherTold;
    // When the others' rows were last copied, and whether a copy is due
    // before that wait is over (at the start, or while batches remain).
    SenderTime copied{};
    bool copyDue = true;
    bool copyBacklog = false;
    // When the connection last sent or copied.
    SenderTime used{};
    // When a connection last failed, and why: a send within the first
    // retry's time of it (just after a copy that could not connect) fails at
    // once with that reason instead of waiting for another connection.
    std::optional<SenderTime> unreachable;
    QString unreachableError;
    // A new connection: the role it has is told.
    const auto connect = [&]() -> bool {
        if (unreachable && clock.now() - *unreachable < policy.firstRetry) {
            error = unreachableError;
            return false;
        }
        bool teacher = false;
        if (!transport.connect(teacher, error)) {
            unreachable = clock.now();
            unreachableError = error;
            return false;
        }
        unreachable.reset();
        if (teacherTold != teacher) {
            teacherTold = teacher;
            if (const auto role = handlerOf(control, &SenderControl::role))
                role(teacher);
        }
        return true;
    };
    for (;;) {
        // The queue file may be busy a moment while the program writes to
        // it: it is opened again at the next try.
        const bool queueOpen = transport.openQueue(error);
        const std::vector<QueuedEntry> entries
            = queueOpen ? transport.waiting(policy.batch) : std::vector<QueuedEntry>();
        const bool queued = !entries.empty();
        bool sent = false;
        if (queued) {
            if (transport.connected())
                transport.watchConnection(true);
            else
                connect();
            std::vector<SetAside> refused;
            const bool delivered = transport.connected() && transport.sendBatch(entries, refused, error);
            transport.watchConnection(false);
            if (delivered) {
                used = clock.now();
                QString settleError;
                sent = transport.settle(entries.back().seq, refused, settleError);
                if (!refused.empty() && !setAsideTold) {
                    setAsideTold = true;
                    std::fprintf(stderr, "zembrisk: %s\n",
                                 qPrintable(refusedText(static_cast<int>(refused.size()), refused.front().reason)));
                }
                retry = policy.firstRetry;
                // Copying waits until sending has been quiet a while, unless
                // batches of a copy under way remain.
                copied = clock.now();
                copyDue = copyBacklog;
                troubleTold = false;
                // Everything waiting since the trouble is there now: said
                // once, with an empty reason.
                if (waitingSinceTrouble && sent && transport.waiting(1).empty()) {
                    waitingSinceTrouble = false;
                    if (const auto trouble = handlerOf(control, &SenderControl::trouble))
                        trouble(QString());
                }
            } else {
                transport.disconnect();  // a new connection at the next try
                const auto trouble = handlerOf(control, &SenderControl::trouble);
                if (!troubleTold && trouble)
                    trouble(error);
                troubleTold = true;
                waitingSinceTrouble = true;
            }
        }
        // Nothing to send: the kept pupils' work from the other computers
        // comes here, quietly; a server away is tried again at the next round.
        if (!queued && queueOpen && (copyDue || clock.now() - copied >= policy.copyEvery)) {
            {
                const std::lock_guard lock(control.mutex);
                if (control.stopping)
                    break;
            }
            copied = clock.now();
            copyDue = false;
            if (transport.connected())
                transport.watchConnection(true);
            bool more = false;
            if (!(transport.connected() || connect()) || !transport.copyKept(more, error))
                transport.disconnect();
            else {
                used = clock.now();
                copyDue = copyBacklog = more;  // the next batch as soon as nothing waits to be sent
            }
            transport.watchConnection(false);
            // What was queued meanwhile is sent next.
            continue;
        }
        // A connection left unused a few seconds is closed: the server's
        // connections are shared by every computer of a school.
        const bool tryAgain = queued || !queueOpen;
        if (!sent && transport.connected() && (tryAgain || clock.now() - used >= policy.holdIdle))
            transport.disconnect();
        std::unique_lock lock(control.mutex);
        if (control.stopping && (!queued || clock.now() >= control.deadline || !sent))
            break;
        if (sent)
            continue;
        // Nothing queued, or the server (or the queue file) is away: wait to
        // be woken, to try again, to copy, or to close the connection.
        std::chrono::milliseconds lasting = retry;
        if (!tryAgain) {
            const auto until = [&clock](SenderTime then) {
                return std::max(std::chrono::milliseconds(0),
                                std::chrono::duration_cast<std::chrono::milliseconds>(then - clock.now()));
            };
            lasting = until(copied + policy.copyEvery);
            if (transport.connected())
                lasting = std::min(lasting, until(used + policy.holdIdle));
        }
        clock.wait(control, lock, lasting);
        control.woken = false;
        if (control.copyWanted) {
            control.copyWanted = false;
            copyDue = true;
        }
        if (tryAgain)
            retry = std::min(retry * 2, policy.lastRetry);
    }
    transport.watchConnection(false);
    transport.disconnect();
}

ConnectionCut connectionCut(bool stopping, SenderTime deadline, bool waiting, SenderTime waitingSince, SenderTime now,
                            const SenderPolicy& policy)
{
    if (stopping && now >= deadline)
        return ConnectionCut::ForGood;
    if (waiting && now - waitingSince > policy.sendBudget)
        return ConnectionCut::Once;
    return ConnectionCut::None;
}

}  // namespace records

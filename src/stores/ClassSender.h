// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerAddress.h"

#include <QString>

#include <functional>
#include <memory>
#include <thread>

namespace records {

// Sends what a records file has queued for a class server (its outbox), on a
// thread of its own, so that the pupil never waits for the network. Each
// queued problem goes in one transaction and leaves the queue only once the
// server has it; a problem sent twice is recorded once there (its uid). When
// the server cannot be reached, it tries again, sooner when woken. A send
// that gets no answer (a dead network, a server that hangs) is given up
// after 20 seconds by a watchdog thread, and tried again; a connection is
// made within two seconds or tried again later. While nothing waits to be
// sent, it copies into the queue file what the server has of the pupils
// chosen on this computer (at the start, when a pupil is chosen, then every
// 30 seconds), so that a pupil's records follow the pupil, and drops the
// copy of a pupil not chosen here for a while.
class ClassSender {
public:
    // `trouble` is told why the server cannot be used, once until sending
    // works again, and with an empty reason once what waited meanwhile has
    // all been sent; `role` whether the role connected is the teacher's, at
    // the first connection and whenever that changes. Both are called on the
    // sending thread.
    // A pupil's copy not chosen here for `keepDays` is dropped.
    ClassSender(ServerAddress server, QString queueFile, int keepDays, std::function<void(const QString&)> trouble,
                std::function<void(bool teacher)> role = nullptr);
    // Gives what is being sent and what is queued up to two seconds, then
    // cuts the connection; its threads have ended when it returns.
    ~ClassSender();
    ClassSender(const ClassSender&) = delete;
    ClassSender& operator=(const ClassSender&) = delete;

    // Something was queued: send it now rather than at the next try.
    void wake();
    // A pupil was chosen here: copy what the server has of them now.
    void wakeToCopy();

    // What the sending thread shares with this object; it outlives this
    // object while a send is still waiting on the network.
    struct State;

private:
    std::shared_ptr<State> state_;
    std::thread thread_;
    std::thread watchdog_;
};

}  // namespace records

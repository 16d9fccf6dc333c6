// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace platform {

// Runs work off the interface thread, one piece at a time in the order
// asked for, and hands each result back on the thread of its owner, so that
// a window waits for slow work (a server that hangs) without ever waiting
// in a loop of its own. The work must not touch the owner: it gets what it
// needs by value. Destroyed with its owner, it waits for the piece under way
// (which the owner cuts short first, a connection say), drops those not
// begun, and hands nothing back.
class ZEMBRISK_CORE_EXPORT BackgroundWork : public QObject {
public:
    explicit BackgroundWork(QObject* owner);
    ~BackgroundWork() override;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Runs `work` on a thread of its own, then `then` with its result here.
    template <typename Work, typename Then>
    void runThenCallback(Work work, Then then)
    {
        add([work = std::move(work), then = std::move(then)]() mutable -> std::function<void()> {
            auto result = std::make_shared<decltype(work())>(work());
            return [result, then = std::move(then)]() mutable { then(std::move(*result)); };
        });
    }

    // Whether a piece is under way or waiting; false while the last one's
    // result is handed back.
    bool busy() const { return thread_.joinable() || !waiting_.empty(); }

private:
    // A piece of work: run on the thread, it returns what is then run here.
    using Piece = std::function<std::function<void()>()>;
    void add(Piece piece);
    void startNext();
    void finish(const std::function<void()>& then);

    std::deque<Piece> waiting_;
    std::thread thread_;
};

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BackgroundWork.h"

#include <QPointer>

namespace platform {

BackgroundWork::BackgroundWork(QObject* owner)
    : QObject(owner)
{
}

BackgroundWork::~BackgroundWork()
{
    waiting_.clear();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundWork::add(Piece piece)
{
    waiting_.push_back(std::move(piece));
    if (!thread_.joinable())
        startNext();
}

void BackgroundWork::startNext()
{
    if (waiting_.empty())
        return;
    Piece piece = std::move(waiting_.front());
    waiting_.pop_front();
    thread_ = std::thread([this, piece = std::move(piece)] {
        std::function<void()> then = piece();
        // Posted to this object: dropped should it be destroyed first (it
        // waits for this thread, so it is still there to post to).
        QMetaObject::invokeMethod(
            this, [this, then = std::move(then)] { finish(then); }, Qt::QueuedConnection);
    });
}

void BackgroundWork::finish(const std::function<void()>& then)
{
    thread_.join();
    const QPointer<BackgroundWork> self(this);
    then();
    // What was handed back may have closed the owner, and this with it.
    if (self && !thread_.joinable())
        startNext();
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Speaker.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace support {

// A speaker that speaks nothing and keeps what it was asked to say, for
// tests and scenarios: a stand-in for the system's speech service.
class RecordingSpeaker : public platform::Speaker {
public:
    // What every speaker made since the last clear() was asked to say, in
    // order, and in which language.
    static QStringList& said();
    static QStringList& languages();
    // The state of the speakers made from now on (whether they have a
    // speech service).
    static void setState(State state);

    // A maker for TfMain::setSpeakerMaker.
    static std::unique_ptr<platform::Speaker> make();

    void say(const QString& text, const QString& language) override;
    void stop() override { said().append(QStringLiteral("(stop)")); }
    State state() const override { return state_; }

private:
    State state_ = State::Ready;
};

}  // namespace support

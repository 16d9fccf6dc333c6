// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSpeaker.h"

namespace support {

namespace {

// Keeps what speakers are asked to say in function-local statics shared by all of them, so a test
// can read it after the speaker is gone.
platform::Speaker::State& madeState()
{
    static platform::Speaker::State value = platform::Speaker::State::Ready;
    return value;
}

}  // namespace

QStringList& RecordingSpeaker::said()
{
    static QStringList texts;
    return texts;
}

QStringList& RecordingSpeaker::languages()
{
    static QStringList codes;
    return codes;
}

void RecordingSpeaker::setState(State state)
{
    madeState() = state;
}

std::unique_ptr<platform::Speaker> RecordingSpeaker::make()
{
    auto speaker = std::make_unique<RecordingSpeaker>();
    // Copied once: a later setState() leaves this speaker as it is.
    speaker->state_ = madeState();
    return speaker;
}

void RecordingSpeaker::say(const QString& text, const QString& language)
{
    said().append(text);
    // stop() adds to said() only, so after a stop the two lists no longer match index by index.
    languages().append(language);
}

}  // namespace support

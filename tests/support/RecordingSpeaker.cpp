// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSpeaker.h"

namespace support {

namespace {

bool& available()
{
    static bool value = true;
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

void RecordingSpeaker::setAvailable(bool value)
{
    available() = value;
}

std::unique_ptr<platform::Speaker> RecordingSpeaker::make()
{
    auto speaker = std::make_unique<RecordingSpeaker>();
    speaker->state_ = available() ? State::Ready : State::Unavailable;
    return speaker;
}

void RecordingSpeaker::say(const QString& text, const QString& language)
{
    said().append(text);
    languages().append(language);
}

}  // namespace support

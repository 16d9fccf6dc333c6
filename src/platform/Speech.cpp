// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Speech.h"

#include "platform/Plugins.h"

namespace platform {

// Yields null when the plugin gives no instance or one that does not implement the SpeechModule
// interface.
std::unique_ptr<Speaker> makeSystemSpeaker()
{
    auto* module = qobject_cast<SpeechModule*>(loadPlugin(QStringLiteral("zembrisk-speech")).instance);
    return module ? module->makeSpeaker() : nullptr;
}

}  // namespace platform

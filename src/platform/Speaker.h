// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// A voice that reads texts aloud. The tutor speaks only through it, so that
// a test can listen in its place.
class Speaker {
public:
    // NotInstalled: no speech service on this computer (or no module to
    // reach one); NotRunning: the service is installed but does not answer.
    enum class State { Starting, Ready, Speaking, NotInstalled, NotRunning };
    static bool canSpeak(State state) { return state != State::NotInstalled && state != State::NotRunning; }

    virtual ~Speaker() = default;
    // Says `text` in `language` ("de"), stopping whatever is still being
    // said; returns at once.
    virtual void say(const QString& text, const QString& language) = 0;
    // Stops what is being said; returns at once.
    virtual void stop() = 0;
    virtual State state() const = 0;
    // Told on the thread that made the speaker whenever its state changes.
    void setStateHandler(std::function<void(State)> handler) { stateHandler_ = std::move(handler); }

protected:
    void tellState(State state) const
    {
        if (stateHandler_)
            stateHandler_(state);
    }

private:
    std::function<void(State)> stateHandler_;
};

// The speech module: a speaker through the system's speech service, in a
// module of its own so that the program loads the speech libraries only when
// a pupil turns reading aloud on.
class SpeechModule {
public:
    virtual ~SpeechModule() = default;
    virtual std::unique_ptr<Speaker> makeSpeaker() = 0;
};

}  // namespace platform

#define ZEMBRISK_SPEECH_MODULE_IID "org.example.Zembrisk.SpeechModule/2"
Q_DECLARE_INTERFACE(platform::SpeechModule, ZEMBRISK_SPEECH_MODULE_IID)

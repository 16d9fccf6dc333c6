// SPDX-License-Identifier: GPL-3.0-or-later
// The speech module: Qt TextToSpeech on a thread of its own, so that neither
// starting the system's speech service nor talking to it ever keeps the
// window waiting.
#include "platform/Speaker.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocale>
#include <QMutex>
#include <QObject>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QThread>

#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>

namespace {

using platform::Speaker;

// Why an engine in error cannot speak: the system's speech service
// installed (its daemon found) but not answering, or not installed.
Speaker::State troubleOf(const QTextToSpeech& engine)
{
    const bool serviceInstalled = engine.engine() == QLatin1String("speechd")
        && !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
    return serviceInstalled ? Speaker::State::NotRunning : Speaker::State::NotInstalled;
}

Speaker::State stateOf(const QTextToSpeech& engine)
{
    switch (engine.state()) {
    case QTextToSpeech::Ready: return Speaker::State::Ready;
    case QTextToSpeech::Speaking: return Speaker::State::Speaking;
    case QTextToSpeech::Paused: return Speaker::State::Ready;
    case QTextToSpeech::Error: return troubleOf(engine);
    }
    return Speaker::State::NotInstalled;
}

// Shuts this process's connections to the speech service: the sockets whose
// other end is the service's socket (named speechd.sock, or where
// SPEECHD_ADDRESS says). A call that waits on a service that hangs then
// returns with an error, and the thread that made it can end.
void shutSpeechConnections()
{
    const QByteArray address = qgetenv("SPEECHD_ADDRESS");
    const std::string_view named = std::string_view(address.constData(), address.size());
    constexpr std::string_view kUnixSocket = "unix_socket:";
    const std::string_view given
        = named.starts_with(kUnixSocket) ? named.substr(kUnixSocket.size()) : std::string_view();
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System);
    for (const QString& name : descriptors) {
        bool number = false;
        const int descriptor = name.toInt(&number);
        sockaddr_un peer{};
        socklen_t length = sizeof peer;
        if (!number || ::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0
            || peer.sun_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path))
            continue;
        const std::string_view path(peer.sun_path, ::strnlen(peer.sun_path, length - offsetof(sockaddr_un, sun_path)));
        if (path.ends_with("/speechd.sock") || (!given.empty() && path == given))
            ::shutdown(descriptor, SHUT_RDWR);
    }
}

// Lives on the speech thread: makes the engine there and speaks through it.
class Voice : public QObject {
    Q_OBJECT

public:
    void start()
    {
        // No engine at all: Qt's speech plugins are not installed.
        if (QTextToSpeech::availableEngines().isEmpty()) {
            Q_EMIT stateChanged(static_cast<int>(Speaker::State::NotInstalled));
            return;
        }
        engine_ = new QTextToSpeech(this);
        connect(engine_, &QTextToSpeech::stateChanged, this,
                [this] { Q_EMIT stateChanged(static_cast<int>(stateOf(*engine_))); });
        Q_EMIT stateChanged(static_cast<int>(stateOf(*engine_)));
    }

    void say(const QString& text, const QString& language)
    {
        if (!engine_ || engine_->state() == QTextToSpeech::Error)
            return;
        const QLocale locale(language);
        if (engine_->locale().language() != locale.language())
            engine_->setLocale(locale);
        engine_->stop();
        engine_->say(text);
    }

    void stop()
    {
        if (engine_ && engine_->state() != QTextToSpeech::Error)
            engine_->stop();
    }

Q_SIGNALS:
    void stateChanged(int state);

private:
    QTextToSpeech* engine_ = nullptr;
};

class QtSpeaker : public QObject, public Speaker {
public:
    QtSpeaker()
        : voice_(new Voice)
    {
        voice_->moveToThread(thread_);
        connect(thread_, &QThread::finished, voice_, &QObject::deleteLater);
        // Queued: told on this object's thread, whatever thread the voice is on.
        connect(
            voice_, &Voice::stateChanged, this,
            [this](int state) {
                state_ = static_cast<State>(state);
                tellState(state_);
            },
            Qt::QueuedConnection);
        thread_->setObjectName(QStringLiteral("speech"));
        thread_->start();
        QMetaObject::invokeMethod(
            voice_, [voice = voice_] { voice->start(); }, Qt::QueuedConnection);
    }

    // A speech service that hangs would keep the speech thread waiting in a
    // call to it: after a moment the connection to the service is shut,
    // which ends the call, and the thread.
    ~QtSpeaker() override
    {
        thread_->quit();
        if (!thread_->wait(QDeadlineTimer(kEndWaitMs))) {
            shutSpeechConnections();
            thread_->wait();
        }
        delete thread_;
    }

    // Only the newest text waits for the voice: one the voice has not taken
    // yet (while the service starts, say) is replaced, not queued behind.
    void say(const QString& text, const QString& language) override
    {
        const QMutexLocker lock(&mutex_);
        const bool posted = pending_.has_value();
        pending_ = std::make_pair(text, language);
        if (!posted)
            QMetaObject::invokeMethod(
                voice_, [this] { sayPending(); }, Qt::QueuedConnection);
    }

    void stop() override
    {
        {
            const QMutexLocker lock(&mutex_);
            pending_.reset();
        }
        QMetaObject::invokeMethod(
            voice_, [voice = voice_] { voice->stop(); }, Qt::QueuedConnection);
    }

    State state() const override { return state_; }

private:
    // On the speech thread.
    void sayPending()
    {
        std::optional<std::pair<QString, QString>> next;
        {
            const QMutexLocker lock(&mutex_);
            next.swap(pending_);
        }
        if (next)
            voice_->say(next->first, next->second);
    }

    static constexpr int kEndWaitMs = 2000;
    QThread* thread_ = new QThread;
    Voice* voice_;
    State state_ = State::Starting;
    QMutex mutex_;
    std::optional<std::pair<QString, QString>> pending_;
};

class SpeechPlugin : public QObject, public platform::SpeechModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZEMBRISK_SPEECH_MODULE_IID)
    Q_INTERFACES(platform::SpeechModule)

public:
    std::unique_ptr<Speaker> makeSpeaker() override { return std::make_unique<QtSpeaker>(); }
};

}  // namespace

#include "SpeechModule.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// speech-probe: turns Read Aloud on in the tutor, with the system's speech
// service as installed, poses 47 x 3 the way a pupil types it, and waits
// until the speech engine has spoken the problem's rule and advice: it must
// reach its speaking state, then be ready again. Exit 0 when it did. With
// --hangs PID it stops the service (PID) first and checks that closing the
// tutor ends the speech thread.
#include "../runner/Driver.h"

#include "app/Startup.h"
#include "platform/Speech.h"
#include "shell/TfMain.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

namespace {

using platform::Speaker;

// The system's speaker, with what it is asked to say and the states it goes through.
class ListeningSpeaker : public Speaker {
public:
    static QStringList& said()
    {
        static QStringList texts;
        return texts;
    }
    static QList<State>& states()
    {
        static QList<State> list;
        return list;
    }

    explicit ListeningSpeaker(std::unique_ptr<Speaker> real)
        : real_(std::move(real))
    {
        real_->setStateHandler([this](State state) {
            states().append(state);
            tellState(state);
        });
    }
    void say(const QString& text, const QString& language) override
    {
        said().append(text);
        real_->say(text, language);
    }
    void stop() override { real_->stop(); }
    State state() const override { return real_->state(); }

private:
    std::unique_ptr<Speaker> real_;
};

bool waitFor(const std::function<bool()>& done, int seconds)
{
    const QDeadlineTimer deadline(seconds * 1000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// Types 47 x 3 on the work page as a pupil does; what went wrong, or nothing.
QString typeProblem(scenario::Driver& driver)
{
    QString error = driver.menu(QStringLiteral("Work Page"));
    if (error.isEmpty())
        error = driver.click(driver.find(QStringLiteral("Emd2")), false);
    for (QChar c : QStringLiteral("473")) {
        if (error.isEmpty())
            error = driver.typeCharacter(c);
    }
    return error;
}

// The threads of this process named "speech".
int speechThreads()
{
    int found = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "speech")
            ++found;
    }
    return found;
}

}  // namespace

int main(int argc, char* argv[])
{
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication application(argc, argv);
    app::configureApplication(application);
    app::applyLanguage(QStringLiteral("en"));
    app::Windows windows = app::createWindows();
    windows.fMain->setSpeakerMaker([]() -> std::unique_ptr<Speaker> {
        auto real = platform::makeSystemSpeaker();
        return real ? std::make_unique<ListeningSpeaker>(std::move(real)) : nullptr;
    });
    scenario::Driver driver;
    driver.setMainWindow(windows.fMain.get());
    windows.fMain->show();
    driver.activateInputWindow();

    windows.fMain->findChild<QAction*>(QStringLiteral("mnuReadAloud"))->trigger();
    using State = Speaker::State;
    // --not-running: the service is installed but does not answer; the
    // pupil is told so, in the explainer.
    if (application.arguments().contains(QStringLiteral("--not-running"))) {
        const QString told
            = QStringLiteral("Read Aloud cannot speak: the speech service is not running on this computer.");
        const auto explained = [&windows] {
            const auto* text = windows.fMain->findChild<QPlainTextEdit*>(QStringLiteral("MemoExplain"));
            return text ? text->toPlainText() : QString();
        };
        if (!waitFor([&] { return explained().contains(told); }, 30)) {
            std::printf("FAIL: the explainer says \"%s\"\n", qPrintable(explained()));
            return 1;
        }
        std::printf("ok: said \"%s\"\n", qPrintable(told));
        return 0;
    }
    if (!waitFor([] { return !ListeningSpeaker::states().isEmpty(); }, 30)
        || ListeningSpeaker::states().last() != State::Ready) {
        std::printf("FAIL: the speech engine did not become ready (%lld states)\n",
                    static_cast<long long>(ListeningSpeaker::states().size()));
        return 1;
    }
    ListeningSpeaker::states().clear();
    // --hangs PID: the service (process PID) stops answering while the
    // tutor speaks; closing the tutor ends its speech thread all the same.
    if (const qsizetype hangs = application.arguments().indexOf(QStringLiteral("--hangs")); hangs > 0) {
        ::kill(static_cast<pid_t>(application.arguments().value(hangs + 1).toInt()), SIGSTOP);
        const QString typed = typeProblem(driver);
        waitFor([] { return false; }, 1);  // the speech thread now waits on the service
        windows.fMain.reset();
        // libspeechd's reader thread, started from the speech thread, ends
        // once its connection is shut.
        waitFor([] { return speechThreads() == 0; }, 5);
        const int left = speechThreads();
        if (!typed.isEmpty() || left != 0) {
            std::printf("FAIL: %s; speech threads left: %d\n", qPrintable(typed), left);
            return 1;
        }
        std::printf("ok: the speech thread ended with the tutor while the service hung\n");
        return 0;
    }
    const QString error = typeProblem(driver);
    if (!error.isEmpty()) {
        std::printf("FAIL: %s\n", qPrintable(error));
        return 1;
    }
    const QString expected = QStringLiteral("Rule for Three: First Subtract 7 from Ten. Double the resulting number. "
                                            "Since the original number 7 is odd, add FIVE. Write down the result.");
    if (ListeningSpeaker::said() != QStringList{expected}) {
        std::printf("FAIL: said %s\n", qPrintable(ListeningSpeaker::said().join(QLatin1Char('|'))));
        return 1;
    }
    const bool spoke = waitFor(
        [] {
            const QList<State>& states = ListeningSpeaker::states();
            const auto speaking = states.indexOf(State::Speaking);
            return speaking >= 0 && states.indexOf(State::Ready, speaking) > speaking;
        },
        60);
    if (!spoke) {
        std::printf("FAIL: the engine did not speak and become ready again\n");
        return 1;
    }
    std::printf("ok: spoke \"%s\"\n", qPrintable(expected));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "shell/TfMain.h"

#include <QApplication>

#include <cstdio>

namespace {

// Prints what --help, --version or a bad argument call for; returns the exit
// status, or -1 when the program should open its windows.
int answerWithoutWindows(const app::CommandLine& commandLine)
{
    switch (commandLine.action) {
    case app::CommandLine::Action::Run: return -1;
    case app::CommandLine::Action::Help:
    case app::CommandLine::Action::Version:
        std::fputs(qPrintable(commandLine.text + QLatin1Char('\n')), stdout);
        return 0;
    case app::CommandLine::Action::Error:
        std::fprintf(stderr, "zembrisk: %s\n\n%s", qPrintable(commandLine.text), qPrintable(app::usageText()));
        return 2;
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // --help and --version are answered before anything needs a display.
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw.append(QString::fromLocal8Bit(argv[i]));
    const app::CommandLine early = app::parseCommandLine(raw);
    if (early.action == app::CommandLine::Action::Help || early.action == app::CommandLine::Action::Version)
        return answerWithoutWindows(early);

    QApplication application(argc, argv);
    app::configureApplication(application);
    // Read again without the toolkit's own options (-platform, ...).
    const app::CommandLine commandLine = app::parseCommandLine(QApplication::arguments());
    if (const int status = answerWithoutWindows(commandLine); status >= 0)
        return status;
    const app::Windows windows = app::createWindows();
    windows.fMain->show();
    app::applyOptions(windows, commandLine.options);
    return QApplication::exec();
}

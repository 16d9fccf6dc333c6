// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as the start-up benchmark measures it: the same
// application set-up and windows as the program, ended as soon as the main
// window is shown and the event loop is idle.
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "shell/TfMain.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::configureApplication(application);
    const app::Options options = app::parseCommandLine(QApplication::arguments()).options;
    app::applyLanguage(options.language);
    const app::Windows windows = app::createWindows();
    windows.fMain->restoreViewChoices();
    windows.fMain->show();
    app::applyOptions(windows, options);
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}

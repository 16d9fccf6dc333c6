// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "shell/TfMain.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::configureApplication(application);
    app::Windows windows = app::createWindows();
    windows.fMain->show();
    // The start-up benchmark measures the way to a shown, idle main window.
    if (qEnvironmentVariableIsSet("ZEMBRISK_BENCH_QUIT_WHEN_IDLE"))
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}

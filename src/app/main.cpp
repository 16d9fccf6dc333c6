// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "platform/HelpViewer.h"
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
    // The installation test asks for Help > Contents and learns whether the
    // help viewer found the help file where the program was installed.
    if (qEnvironmentVariableIsSet("ZEMBRISK_TEST_HELP")) {
        QTimer::singleShot(0, windows.fMain.get(), [&windows] {
            windows.fMain->Contents1Click();
            const platform::HelpViewer* viewer = windows.fMain->helpViewer();
            const bool found = viewer && viewer->helpFile() == QLatin1String("Zk.hlp")
                && viewer->topic() == QLatin1String("top");
            QCoreApplication::exit(found ? 0 : 3);
        });
    }
    return application.exec();
}

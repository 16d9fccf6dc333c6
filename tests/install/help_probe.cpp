// SPDX-License-Identifier: GPL-3.0-or-later
// help-probe: copied beside an installed program, it opens Help > Contents
// the way the program does and exits 0 when the help viewer found the help
// file and its top topic from there, 3 otherwise.
#include "app/Startup.h"
#include "platform/HelpViewer.h"
#include "shell/TfMain.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::configureApplication(application);
    const app::Windows windows = app::createWindows();
    windows.fMain->show();
    windows.fMain->Contents1Click();
    const platform::HelpViewer* viewer = windows.fMain->helpViewer();
    const bool found
        = viewer && viewer->helpFile() == QLatin1String("Zk.hlp") && viewer->topic() == QLatin1String("top");
    if (!found)
        std::fprintf(stderr, "help-probe: no help file found from %s\n",
                     qPrintable(QCoreApplication::applicationDirPath()));
    return found ? 0 : 3;
}

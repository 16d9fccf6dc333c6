// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "shell/TfMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::configureApplication(application);
    const app::Windows windows = app::createWindows();
    windows.fMain->show();
    return QApplication::exec();
}

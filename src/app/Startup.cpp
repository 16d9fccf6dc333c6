// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "shell/AppSettings.h"
#include "shell/TfAbout.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include <QApplication>
#include <QStyleFactory>

namespace app {

void configureApplication(QApplication& application)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    application.setApplicationName(QStringLiteral("zembrisk"));
    application.setOrganizationDomain(QStringLiteral("example.org"));
    application.setDesktopFileName(QStringLiteral("org.example.Zembrisk"));
    application.setEffectEnabled(Qt::UI_AnimateMenu, false);
    application.setEffectEnabled(Qt::UI_FadeMenu, false);
    application.setEffectEnabled(Qt::UI_AnimateTooltip, false);
}

Windows createWindows()
{
    Windows windows;
    windows.fMain = std::make_unique<TfMain>();
    windows.fCorrect = new TfCorrect(windows.fMain.get());
    windows.fAbout = new TfAbout(windows.fMain.get());
    windows.fMain->setDialogs(windows.fCorrect, windows.fAbout);
    app_settings::setTitle(QStringLiteral("Zembrisk Multiplication"));
    app_settings::setHelpFile(QStringLiteral("Zk.hlp"));
    return windows;
}

}  // namespace app

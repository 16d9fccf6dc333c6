// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "MakerInfo.h"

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
    application.setApplicationVersion(QString::fromUtf8(maker::kVersion));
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

void applyOptions(const Windows& windows, const Options& options)
{
    if (options.seed)
        windows.fMain->setPracticeSeed(*options.seed);
    if (options.lesson > 0)
        windows.fMain->startLesson(options.lesson);
    else
        windows.fMain->restorePractice();
}

}  // namespace app

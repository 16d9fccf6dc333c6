// SPDX-License-Identifier: GPL-3.0-or-later
// Windows open wholly on the screen: the placement rule, and every window of
// the program on a small screen (run with tests/unit/small-screen.json).
#include "app/Startup.h"
#include "platform/HelpViewer.h"
#include "platform/ScreenFit.h"
#include "shell/TfAbout.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ScreenFit, MovesAWindowTheLeastDistanceThatMakesItFit)
{
    struct Case {
        const char* what;
        QRect frame;
        QRect area;
        QPoint placed;
    };
    const QRect screen(0, 0, 1400, 768);
    const std::vector<Case> cases = {
        {"fits", QRect(283, 19, 442, 540), screen, QPoint(283, 19)},
        {"too far right", QRect(1000, 19, 442, 540), screen, QPoint(958, 19)},
        {"too far down", QRect(283, 400, 442, 540), screen, QPoint(283, 228)},
        {"too far right and down", QRect(1300, 700, 200, 100), screen, QPoint(1200, 668)},
        {"left of and above the screen", QRect(-50, -20, 442, 540), screen, QPoint(0, 0)},
        {"wider than the screen", QRect(283, 19, 1500, 540), screen, QPoint(0, 19)},
        {"larger than the screen", QRect(283, 19, 1500, 900), screen, QPoint(0, 0)},
        {"below a top panel", QRect(283, 10, 442, 540), QRect(0, 28, 1400, 740), QPoint(283, 28)},
        {"on a second screen", QRect(1900, 100, 442, 540), QRect(1400, 0, 800, 600), QPoint(1758, 60)},
        {"no screen at all", QRect(283, 19, 442, 540), QRect(), QPoint(283, 19)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::fitIntoArea(c.frame, c.area), c.placed) << c.what;
}

namespace {

// The frame lies in the area; where it is larger than the area, it starts at its edge.
void expectOnScreen(const QWidget* window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const std::string name = window->objectName().toStdString();
    EXPECT_GE(frame.left(), area.left()) << name;
    EXPECT_GE(frame.top(), area.top()) << name;
    if (frame.width() <= area.width()) {
        EXPECT_LE(frame.right(), area.right()) << name;
    }
    if (frame.height() <= area.height()) {
        EXPECT_LE(frame.bottom(), area.bottom()) << name;
    }
}

bool smallScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width() < 800;
}

}  // namespace

TEST(SmallScreen, EveryWindowOpensOnTheScreen)
{
    if (!smallScreen())
        GTEST_SKIP() << "runs on a small screen only";
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    main.show();
    expectOnScreen(&main);
    for (QDialog* dialog : std::initializer_list<QDialog*>{windows.fCorrect, windows.fAbout}) {
        QTimer::singleShot(0, dialog, [dialog] {
            expectOnScreen(dialog);
            dialog->reject();
        });
        dialog->exec();
    }
    main.Contents1Click();
    ASSERT_NE(main.helpViewer(), nullptr);
    expectOnScreen(main.helpViewer());
    EXPECT_LE(main.helpViewer()->height(), main.screen()->availableGeometry().height());

    QTemporaryDir records;
    main.setDatabaseFile(records.filePath(QStringLiteral("records.sqlite")));
    main.choosePupil(QStringLiteral("Ada"));
    main.findChild<QAction*>(QStringLiteral("mnuProgress"))->trigger();
    QWidget* progress = main.findChild<QWidget*>(QStringLiteral("fProgress"));
    ASSERT_NE(progress, nullptr);
    expectOnScreen(progress);
    EXPECT_LE(progress->frameGeometry().height(), main.screen()->availableGeometry().height());
}

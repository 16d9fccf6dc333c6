// SPDX-License-Identifier: GPL-3.0-or-later
// Windows open wholly on the screen: the placement rule, and every window of
// the program on a small screen (run with tests/unit/small-screen.json).
#include "app/Startup.h"
#include "platform/HelpViewer.h"
#include "platform/ScreenFit.h"
#include "shell/TfAbout.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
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

// The explainer beside the main window: on the side with room for it, else
// on the side with more room, narrowed to that room; never over the main
// window, never off the area.
TEST(ScreenFit, ASideWindowStandsBesideTheMainWindowNarrowedToTheRoom)
{
    struct Case {
        const char* what;
        QRect main;
        QSize wanted;
        QRect placed;
    };
    const QRect screen(0, 0, 1024, 768);
    const QSize extra(2, 21);
    const std::vector<Case> cases = {
        {"room on the right", QRect(0, 19, 444, 555), QSize(320, 220), QRect(444, 19, 322, 241)},
        {"1024 wide at the stated place: narrowed on the right", QRect(283, 19, 444, 555), QSize(320, 220),
         QRect(727, 19, 297, 241)},
        {"room on the left only", QRect(600, 19, 424, 555), QSize(320, 220), QRect(278, 19, 322, 241)},
        {"little room either side: the larger, narrowed", QRect(200, 19, 700, 555), QSize(320, 220),
         QRect(0, 19, 200, 241)},
        {"taller than the screen: as tall as it, from its top", QRect(0, 100, 444, 555), QSize(320, 900),
         QRect(444, 0, 322, 768)},
    };
    for (const Case& c : cases) {
        const QRect placed = platform::sideBeside(c.main, c.wanted, extra, screen);
        EXPECT_EQ(placed, c.placed) << c.what;
        EXPECT_FALSE(placed.intersects(c.main)) << c.what;
        EXPECT_TRUE(screen.contains(placed)) << c.what;
    }
}

namespace {

// The frame lies in the area. On a screen of 1024 x 720 or more (as the
// program sees it, after scaling) every window fits; on a smaller one a
// window of a fixed size larger than the screen (the main window) starts at
// its edge. Every button shown is whole: not cut off by the window or by a
// scrolling area inside it.
void expectOnScreen(const QWidget* window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const std::string name = window->objectName().toStdString();
    const bool roomy = area.width() >= 1024 && area.height() >= 720;
    // Scaled by 2 from an odd number of pixels, a dialog Qt places may end
    // one logical pixel further.
    const int slack = roomy ? 0 : 1;
    EXPECT_GE(frame.left(), area.left()) << name;
    EXPECT_GE(frame.top(), area.top()) << name;
    if (roomy || frame.width() <= area.width()) {
        EXPECT_LE(frame.right(), area.right() + slack) << name;
    }
    if (roomy || frame.height() <= area.height()) {
        EXPECT_LE(frame.bottom(), area.bottom() + slack) << name;
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // The controls' buttons (not, for example, a table's corner).
        if (!button->isVisible() || button->window() != window
            || !(qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button)))
            continue;
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
            << name << ": " << button->objectName().toStdString() << " " << button->text().toStdString();
    }
}

// Run with a screen configuration of its own (ZEMBRISK_SMALL_SCREEN set).
bool smallScreen()
{
    return qEnvironmentVariableIsSet("ZEMBRISK_SMALL_SCREEN");
}

// Opens a modal dialog with `open`, checks it once it shows, and closes it.
void expectDialogOnScreen(const std::function<void()>& open)
{
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        expectOnScreen(dialog);
        seen = true;
        dialog->close();
    });
    open();
    // A dialog opened without waiting for it (window-modal) is looked at
    // once the events run.
    EXPECT_TRUE(seen || QTest::qWaitFor([&seen] { return seen; }, 2000));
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

    // The explainer beside the main window, and the dialogs of the Practice menu.
    main.findChild<QAction*>(QStringLiteral("mnuExplainSteps"))->trigger();
    QWidget* explainer = main.findChild<QWidget*>(QStringLiteral("fExplain"));
    ASSERT_NE(explainer, nullptr);
    expectOnScreen(explainer);
    for (const char* item : {"mnuLessons", "mnuWorksheet"})
        expectDialogOnScreen([&main, item] { main.findChild<QAction*>(QLatin1String(item))->trigger(); });

    QTemporaryDir records;
    main.setRecordsLocation(records.filePath(QStringLiteral("records.sqlite")));
    main.choosePupil(QStringLiteral("Ada"));
    expectDialogOnScreen([&main] { main.findChild<QAction*>(QStringLiteral("mnuPupil"))->trigger(); });
    main.findChild<QAction*>(QStringLiteral("mnuProgress"))->trigger();
    QWidget* progress = main.findChild<QWidget*>(QStringLiteral("fProgress"));
    ASSERT_NE(progress, nullptr);
    expectOnScreen(progress);

    // The class window, beside the tutor, for a server out of reach.
    main.openClassWindow(QStringLiteral("postgresql://pc1@127.0.0.1:1/class?connect_timeout=1"), false);
    QWidget* classWindow = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("fClass") && top->isVisible())
            classWindow = top;
    }
    ASSERT_NE(classWindow, nullptr);
    expectOnScreen(classWindow);
    // Who needs help now is in view beside the names, on a screen as small
    // as 1024 x 768, without scrolling.
    const auto* table = classWindow->findChild<QTableWidget*>(QStringLiteral("PupilTable"));
    ASSERT_NE(table, nullptr);
    if (classWindow->screen()->availableGeometry().width() >= 1024) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString heading = table->horizontalHeaderItem(column)->text();
            if (!QStringList{QStringLiteral("Now"), QStringLiteral("Problem"), QStringLiteral("Wrong digits"),
                             QStringLiteral("Stuck")}
                     .contains(heading))
                continue;
            EXPECT_LE(table->horizontalHeader()->sectionViewportPosition(column)
                          + table->horizontalHeader()->sectionSize(column),
                      table->viewport()->width())
                << qPrintable(heading);
        }
    }
    auto* assign = classWindow->findChild<QPushButton*>(QStringLiteral("AssignButton"));
    ASSERT_NE(assign, nullptr);
    expectDialogOnScreen([assign] { assign->click(); });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows as start-up creates them, and where the dialogs appear.
#include "app/Startup.h"
#include "forms/HandlerError.h"
#include "forms/QtFormBinding.h"
#include "shell/TfAbout.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `inside` from within the dialog's modal loop once it shows, then closes it.
void whileShown(QDialog* dialog, const std::function<void()>& inside)
{
    QTimer::singleShot(0, dialog, [dialog, inside] {
        inside();
        dialog->reject();
    });
    dialog->exec();
}

}  // namespace

TEST(Windows, MainWindowAndHiddenDialogs)
{
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    EXPECT_EQ(main.objectName(), QStringLiteral("fMain"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Zembrisk Multiplication"));
    main.show();
    EXPECT_EQ(main.centralWidget()->size(), QSize(442, 514));
    EXPECT_EQ(main.minimumSize(), main.maximumSize());
    EXPECT_EQ(main.pos(), QPoint(283, 19));
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(main.windowIcon().isNull());
    EXPECT_EQ(main.menuBar()->objectName(), QStringLiteral("MainMenu"));
    for (QDialog* dialog : {static_cast<QDialog*>(windows.fCorrect), static_cast<QDialog*>(windows.fAbout)}) {
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowSystemMenuHint);
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    }
    EXPECT_EQ(windows.fCorrect->windowTitle(), QStringLiteral("Correct!"));
    EXPECT_EQ(windows.fAbout->windowTitle(), QStringLiteral("About Zembrisk Math"));
}

TEST(Windows, CorrectDialogFirstAtItsPlaceThenWhereItWasLeft)
{
    app::Windows windows = app::createWindows();
    windows.fMain->show();
    TfCorrect* dialog = windows.fCorrect;
    whileShown(dialog, [dialog] {
        EXPECT_EQ(dialog->frameGeometry().topLeft(), QPoint(312, 130));
        EXPECT_EQ(dialog->size(), QSize(193, 222));
        dialog->move(40, 50);
    });
    whileShown(dialog, [dialog] { EXPECT_EQ(dialog->pos(), QPoint(40, 50)); });
}

TEST(Windows, AboutDialogFirstCentredThenWhereItWasLeft)
{
    app::Windows windows = app::createWindows();
    windows.fMain->show();
    TfAbout* dialog = windows.fAbout;
    whileShown(dialog, [dialog] {
        const QRect screen = dialog->screen()->geometry();
        const QRect frame = dialog->frameGeometry();
        EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
        EXPECT_EQ(dialog->size(), QSize(256, 202));
        dialog->move(10, 20);
    });
    whileShown(dialog, [dialog] { EXPECT_EQ(dialog->pos(), QPoint(10, 20)); });
}

TEST(Windows, ErrorBoxShowsTheMessageWithItsFullStop)
{
    app::Windows windows = app::createWindows();
    windows.fMain->show();
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Zembrisk Multiplication"));
        EXPECT_EQ(box->text(), QStringLiteral("'' is not a valid integer value."));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->accept();
    });
    windows.fMain->showError("'' is not a valid integer value");
    EXPECT_TRUE(seen);
}

TEST(Windows, HandlerErrorInAUserEditIsShownAndTheProgramGoesOn)
{
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    main.show();
    forms::Form& form = main.form();
    const forms::ControlId cell = main.controls().emd[4];
    int calls = 0;
    form.setHandlers(cell, {}, [&calls](forms::ControlId) {
        ++calls;
        throw forms::HandlerError("'x' is not a valid integer value");
    }, {});
    form.selectPage(main.controls().singleDigit);
    QString message;
    QTimer::singleShot(0, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    auto* widget = main.findChild<QLineEdit*>(QStringLiteral("Emd4"));
    ASSERT_NE(widget, nullptr);
    QTest::keyClick(widget, Qt::Key_7, Qt::NoModifier);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(message, QStringLiteral("'x' is not a valid integer value."));
    EXPECT_EQ(form.handlerDepth(), 0);
    EXPECT_EQ(form.text(cell), "7");
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows as start-up creates them, and where the dialogs appear.
#include "app/Startup.h"
#include "platform/Language.h"
#include "platform/Pictures.h"
#include "platform/QtFormBinding.h"
#include "platform/TPicture.h"
#include "practice/PracticeWindows.h"
#include "rules/HandlerError.h"
#include "shell/ErrorBox.h"
#include "shell/TfAbout.h"
#include "shell/TfMain.h"
#include "teaching/Lessons.h"
#include "workpage/TfCorrect.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string_view>

namespace {

// Runs `inside` from within the dialog's modal loop once it shows, then closes it.
void whileShown(QDialog* dialog, const std::function<void()>& inside)
{
    // The zero-delay timer has to be queued before exec, which blocks until the dialog closes; the
    // call then arrives from exec's own event loop, with the dialog showing. Passing the dialog as
    // the timer's context drops the call if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [dialog, inside] {
        inside();
        // Ends the exec below. A failed ASSERT inside `inside` returns from that function alone,
        // so this line is still reached and the test cannot hang on an open dialog.
        dialog->reject();
    });
    dialog->exec();
}

}  // namespace

TEST(Windows, MainWindowAndHiddenDialogs)
{
    // `windows` owns the main window through a smart pointer, so the reference taken from it is
    // good just as long as `windows` lives.
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    EXPECT_EQ(main.objectName(), QStringLiteral("fMain"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Zembrisk Multiplication"));
    main.show();
    EXPECT_EQ(main.centralWidget()->size(), QSize(442, 514));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(main.minimumSize(), main.maximumSize());
    EXPECT_EQ(main.pos(), QPoint(283, 19));
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(main.windowIcon().isNull());
    EXPECT_EQ(main.menuBar()->objectName(), QStringLiteral("MainMenu"));
    // The casts give the braced list one element type; TfCorrect* and TfAbout* side by side would
    // not deduce.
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
    // The first showing checks the starting place and then moves the dialog while it is still
    // open. The second showing must find it at the new place, which a dialog that positions itself
    // on each showing would fail.
    whileShown(dialog, [dialog] {
        EXPECT_EQ(dialog->frameGeometry().topLeft(), QPoint(312, 130));
        EXPECT_EQ(dialog->size(), QSize(193, 222));
        dialog->move(40, 50);
    });
    whileShown(dialog, [dialog] { EXPECT_EQ(dialog->pos(), QPoint(40, 50)); });
}

// The words of praise in the picture are the pupil's language.
TEST(Windows, CorrectPictureInThePupilsLanguage)
{
    for (const char* language : {"en", "de"}) {
        // The language is switched before the windows are created, so that both building and
        // showing the dialog happen in it.
        platform::useLanguage(QString::fromLatin1(language));
        app::Windows windows = app::createWindows();
        windows.fMain->show();
        TfCorrect* dialog = windows.fCorrect;
        // The string_view makes this a comparison of characters; a bare == on two char pointers
        // would compare addresses.
        const QString expected = QString::fromLatin1(std::string_view(language) == "de" ? ":/pictures/correct_de.jpg"
                                                                                        : ":/pictures/correct.jpg");
        // Capturing `expected` by reference is sound because whileShown returns after the modal
        // loop has ended, within the same turn of the for loop.
        whileShown(dialog, [dialog, &expected, language] {
            auto* picture = dialog->findChild<platform::TPicture*>(QStringLiteral("Image1"));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->picture(), platform::loadPicture(expected)) << language;
        });
    }
    // The language setting outlasts the windows of this test, and other tests in the program
    // compare English titles and messages.
    platform::useLanguage(QStringLiteral("en"));
}

TEST(Windows, AboutDialogFirstCentredThenWhereItWasLeft)
{
    app::Windows windows = app::createWindows();
    windows.fMain->show();
    TfAbout* dialog = windows.fAbout;
    whileShown(dialog, [dialog] {
        const QRect screen = dialog->screen()->geometry();
        const QRect frame = dialog->frameGeometry();
        // One pixel of difference is allowed because centres are whole numbers. On a screen 1920
        // wide, whose centre is 959, a frame 257 wide has its centre at 959 with its left edge at
        // 831, but at 960 with its left edge at 832.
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
    // Queued before showError, which does not return while its box is open; the timer fires in the
    // box's modal loop and finds it as the active modal widget.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Zembrisk Multiplication"));
        EXPECT_EQ(box->text(), QStringLiteral("'' is not a valid integer value."));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        // Closes the box so that showError can return to the test.
        box->accept();
    });
    // The message goes in without a full stop and is expected on the box with one, the rule that
    // the FullStopRule test checks by itself.
    windows.fMain->showError("'' is not a valid integer value");
    // Without this flag a showError that opened no box would pass, since the checks above sit in
    // the timer's function.
    EXPECT_TRUE(seen);
}

// Follows an exception from a cell's handler to the user: a real key press causes the edit, the
// handler throws, the text of the error appears in a box, and afterwards the form is idle again
// with the typed digit kept.
TEST(Windows, HandlerErrorInAUserEditIsShownAndTheProgramGoesOn)
{
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    main.show();
    forms::Form& form = main.model().form();
    // The core's index matches the widget's name: emd[4] is the cell shown by Emd4.
    const forms::ControlId cell = main.model().controls().emd[4];
    int calls = 0;
    // The handler that throws is in the slot called when the text changes; the slot before it,
    // called on entering the cell, is left empty so that `calls` counts edits alone.
    form.setHandlers(cell, {},
                     [&calls](forms::ControlId) {
                         ++calls;
                         throw rules::HandlerError("'x' is not a valid integer value");
                     },
                     {});
    form.selectPage(main.model().controls().singleDigit);
    QString message;
    // No assertion is needed here: if no box is open, `message` stays empty and the comparison
    // after the key press fails.
    QTimer::singleShot(0, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    auto* widget = main.findChild<QLineEdit*>(QStringLiteral("Emd4"));
    ASSERT_NE(widget, nullptr);
    // The key event is delivered synchronously, so the edit, the handler, the box and its closing
    // are all over when this returns and the results can be read at once.
    QTest::keyClick(widget, Qt::Key_7, Qt::NoModifier);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(message, QStringLiteral("'x' is not a valid integer value."));
    // The depth must be back at 0 although the handler left by an exception; a count lowered just
    // on the normal way out would stay at 1.
    EXPECT_EQ(form.handlerDepth(), 0);
    // The error does not undo the edit that led to it.
    EXPECT_EQ(form.text(cell), "7");
}

// Every caption fits its control at 96 dpi with the fonts the set-up installs:
// nothing is clipped or elided.
// In every language the program speaks.
TEST(Windows, TextsFitTheirControls)
{
    for (const QString& language : platform::catalogueLanguages()) {
        platform::useLanguage(language);
        app::Windows windows = app::createWindows();
        // The widths below depend on the font, so with a substitute font the measurements would
        // tell nothing; the test stops here instead.
        ASSERT_TRUE(QFontInfo(windows.fMain->font()).family().contains(QLatin1String("Liberation")));
        for (QWidget* window : {static_cast<QWidget*>(windows.fMain.get()), static_cast<QWidget*>(windows.fCorrect),
                                static_cast<QWidget*>(windows.fAbout)}) {
            for (QLabel* label : window->findChildren<QLabel*>()) {
                // The windows are not shown in this test, so isVisible would be false for all
                // labels. isHidden singles out those that were hidden explicitly.
                if (label->text().isEmpty() || label->isHidden())
                    continue;
                const QRect room = label->contentsRect();
                const std::string shown = (language + QLatin1Char(' ') + label->objectName()).toStdString();
                if (label->wordWrap()) {
                    // A wrapped label is limited by height: the lines its text needs at this width
                    // must fit. A label on one line is checked for width and height separately.
                    EXPECT_LE(label->heightForWidth(room.width()), label->height()) << shown;
                } else {
                    const QFontMetrics metrics(label->font());
                    EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width())
                        << shown << " " << label->text().toStdString();
                    // Font height includes room above and below the letters, so 2 pixels of excess
                    // are tolerated: a font 17 high passes in a label 15 high.
                    EXPECT_LE(metrics.height(), label->height() + 2) << shown;
                }
            }
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                // The text with the style's margins, and the icon's room when it has one.
                const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                // For a text 50 wide with a 16 pixel icon this gives 50 + 20 + 8 = 78. An
                // ampersand that marks an Alt key is measured as well, which errs on the wide
                // side.
                const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) + icon + 8;
                EXPECT_LE(needed, button->width()) << qPrintable(language + QLatin1Char(' ') + button->objectName()
                                                                 + QLatin1Char(' ') + button->text());
            }
        }
        // A digit fits a cell with room for the caret.
        auto* cell = windows.fMain->findChild<QLineEdit*>(QStringLiteral("Emd1"));
        ASSERT_NE(cell, nullptr);
        // In a cell 17 wide the limit is 13, so with 2 added for the caret the digit may be at
        // most 10 wide.
        EXPECT_LT(QFontMetrics(cell->font()).horizontalAdvance(QLatin1Char('8')) + 2, cell->width() - 4);
    }
    platform::useLanguage(QStringLiteral("en"));
}

// In every language, no two items of one menu (nor two menus of the menu
// bar) answer the same Alt key, so that each can be reached by its letter.
TEST(Windows, EachMenusItemsHaveDistinctKeys)
{
    // A named std::function lets the lambda call itself for submenus; it is captured by reference
    // because it is still being initialised at that point.
    const std::function<void(const QString&, const QList<QAction*>&)> check
        = [&check](const QString& where, const QList<QAction*>& actions) {
              // A new map for each call keeps the levels apart: a submenu may use a letter that
              // its parent menu also uses.
              std::map<QString, QString> taken;
              for (QAction* action : actions) {
                  if (action->isSeparator())
                      continue;
                  // "&File" gives "Alt+F"; a text without a marked letter gives an empty key and
                  // is passed over.
                  const QString key = QKeySequence::mnemonic(action->text()).toString();
                  if (!key.isEmpty()) {
                      // emplace leaves an existing entry as it is and returns its position, so on
                      // a clash `at` still names the earlier item and the failure message can show
                      // both.
                      const auto [at, fresh] = taken.emplace(key, action->text());
                      EXPECT_TRUE(fresh) << qPrintable(where) << ": " << qPrintable(key) << " for both "
                                         << qPrintable(at->second) << " and " << qPrintable(action->text());
                  }
                  if (action->menu())
                      check(where + QLatin1String(" > ") + action->text(), action->menu()->actions());
              }
          };
    for (const QString& language : platform::catalogueLanguages()) {
        platform::useLanguage(language);
        app::Windows windows = app::createWindows();
        // The first level is the menu bar itself, so its menus are compared with one another
        // before the items of each.
        check(language, windows.fMain->menuBar()->actions());
    }
    platform::useLanguage(QStringLiteral("en"));
}

// Run with QT_SCALE_FACTOR=2 (ctest does): every window is drawn at twice its
// size in device pixels, its layout in device-independent pixels unchanged.
TEST(HiDpi, WindowsScaleAsAWhole)
{
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    main.show();
    const qreal scale = main.devicePixelRatioF();
    EXPECT_EQ(main.centralWidget()->size(), QSize(442, 514));
    const QImage picture = main.grab().toImage();
    // The grabbed image is measured in device pixels and the widget in device-independent ones: at
    // scale 2 a width of 442 becomes 884.
    EXPECT_EQ(picture.size(), main.size() * scale);
    auto* cell = main.findChild<QLineEdit*>(QStringLiteral("Emd1"));
    EXPECT_EQ(cell->geometry(), QRect(194, 31, 17, 24));
    // Without the variable the other checks still run, at whatever scale the screen has.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_DOUBLE_EQ(scale, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
}

// Each input a user makes in a cell reaches the core as exactly one edit, and
// clicks and Tab keys as one focus move; the binding runs no handler itself.
TEST(Binding, OneCoreCallPerInput)
{
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    main.show();
    // Qt reports a focus widget just for the active window, so the window is made active here
    // rather than left to the window system.
    QApplication::setActiveWindow(&main);
    forms::Form& form = main.model().form();
    const auto& c = main.model().controls();
    std::vector<std::string> edits;
    int enters = 0;
    // Both cells count into the same `enters`, one for the click on Emd4 and one for the Tab to
    // Emd3. The second handler records the form's text at the moment of the call, which shows that
    // the core was already up to date.
    for (forms::ControlId cell : {c.emd[4], c.emd[3]}) {
        form.setHandlers(
            cell, [&enters](forms::ControlId) { ++enters; },
            [&edits, &form](forms::ControlId id) { edits.push_back(form.text(id)); }, {});
    }
    form.selectPage(c.singleDigit);
    auto* cell = main.findChild<QLineEdit*>(QStringLiteral("Emd4"));
    // The point is about the middle of a cell 17 by 24 pixels.
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(form.active(), c.emd[4]);
    QTest::keyClick(cell, Qt::Key_5);
    QTest::keyClick(cell, Qt::Key_Backspace);
    QTest::keyClick(cell, Qt::Key_Backspace);  // nothing left to delete: no edit
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    // Moving the caret is no edit; it puts the caret before the 1, so that Delete removes that
    // digit.
    QTest::keyClick(cell, Qt::Key_Home);
    QTest::keyClick(cell, Qt::Key_Delete);
    QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
    // Seven key presses make five edits: typing gives "5", the first Backspace "", the paste "12"
    // in one step, Delete "2" and undo "12". The second Backspace and Home add nothing.
    EXPECT_EQ(edits, (std::vector<std::string>{"5", "", "12", "2", "12"}));
    QTest::keyClick(cell, Qt::Key_Tab);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(form.active(), c.emd[3]);
    // The core's active cell and Qt's focus widget must agree after the move, so both are checked.
    EXPECT_EQ(QApplication::focusWidget(), main.findChild<QLineEdit*>(QStringLiteral("Emd3")));
}

TEST(Windows, StoryWrapsAndScrollsOnlyUpAndDown)
{
    app::Windows windows = app::createWindows();
    windows.fMain->show();
    auto* story = windows.fMain->findChild<QPlainTextEdit*>(QStringLiteral("MemoStory"));
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->isReadOnly());
    EXPECT_EQ(story->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(story->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(story->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // It opens at the title, and its scroll bar reaches the end.
    EXPECT_EQ(story->verticalScrollBar()->value(), 0);
    // A maximum above 0 means the text is longer than the view; otherwise the value of 0 checked
    // before would prove nothing.
    EXPECT_GT(story->verticalScrollBar()->maximum(), 0);
    // 33 is the length of the title with its full stop.
    EXPECT_EQ(story->toPlainText().left(33), QStringLiteral("The Story of the Zembrisk System."));
}

TEST(ErrorBox, FullStopRule)
{
    // A letter or a digit at the end gets a full stop, while a full stop, a closing bracket or an
    // exclamation mark stays as it is. The empty message has no last character to look at and
    // stays empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ends here.", "Ends here."}, {"(in brackets)", "(in brackets)"},
        {"Stop!", "Stop!"},           {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Value 12", "Value 12."},    {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(shell::errorBoxMessage(message), shown) << message;
}

TEST(Windows, TheFocusedStoryShowsAFocusFrame)
{
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    main.show();
    QApplication::setActiveWindow(&main);
    auto* story = main.findChild<QPlainTextEdit*>(QStringLiteral("MemoStory"));
    ASSERT_NE(story, nullptr);
    const QColor highlight = story->palette().color(QPalette::Highlight);
    // Draws the widget anew at each call and reads a pixel in its left border at half height,
    // clear of the corners, so the same lambda serves before and after the focus change.
    auto leftEdge = [story] { return story->grab().toImage().pixelColor(1, story->height() / 2); };
    // If the edge had the highlight colour already, the last check would pass without any focus
    // frame.
    EXPECT_NE(leftEdge(), highlight);
    // The focus is asked for through the core's form, not the widget, so the next line also shows
    // that the request reaches Qt.
    main.model().form().requestFocus(main.model().controls().memoStory);
    ASSERT_TRUE(story->hasFocus());
    EXPECT_EQ(leftEdge(), highlight);
}

TEST(Windows, TheExplainerOpensBesideTheMainWindow)
{
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    main.show();
    auto* explain = main.findChild<QAction*>(QStringLiteral("mnuExplainSteps"));
    ASSERT_NE(explain, nullptr);
    explain->trigger();
    // Looked up after the trigger, so the window need not exist before it is first asked for.
    auto* explainer = main.findChild<QWidget*>(QStringLiteral("fExplain"));
    ASSERT_NE(explainer, nullptr);
    EXPECT_TRUE(explainer->isVisible());
    EXPECT_EQ(explainer->windowTitle(), QStringLiteral("Explain Steps"));
    EXPECT_FALSE(explainer->frameGeometry().intersects(main.frameGeometry()));
    EXPECT_TRUE(main.screen()->availableGeometry().contains(explainer->frameGeometry()));
    // The same action closes the window again. The pointer is used afterwards, so the window must
    // be hidden here and not deleted.
    explain->trigger();
    EXPECT_FALSE(explainer->isVisible());
}

// The Lessons dialog lists the teacher's open assignments first, then the
// weak steps, then the lessons; each row starts what it says.
TEST(Windows, TheLessonsDialogListsAssignmentsThenWeakStepsThenLessons)
{
    // This assignment keeps the default kind and is listed by its lesson number; the second is
    // Custom, listed by its problems and multipliers, and with no due day set its row has no "by"
    // part.
    practice::Assignment lesson;
    lesson.id = 7;
    lesson.lesson = 5;
    lesson.dueDay = "2026-12-18";
    practice::Assignment set;
    set.id = 8;
    set.kind = practice::Assignment::Kind::Custom;
    set.custom.multipliers = {7, 8};
    set.problems = 12;
    // The due day is written out with weekday and month, so the default locale is fixed while the
    // dialog builds its rows and then put back for the tests that follow.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    practice::LessonsDialog dialog(nullptr, {}, {lesson, set}, true);
    QLocale::setDefault(previous);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("LessonList"));
    ASSERT_TRUE(list);
    // Two assignments and the row for the weak steps come before the lessons, which makes 3. This
    // is an ASSERT because item() returns null past the end of the list.
    ASSERT_EQ(list->count(), 3 + static_cast<int>(practice::lessons().size()));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("From your teacher: Lesson 5, by Friday 18 December"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("From your teacher: 12 problems times 7, 8"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Your weak steps"));
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("1. Zero and one"));
    EXPECT_EQ(list->currentRow(), 0);  // the teacher's oldest open work is chosen already
    const struct {
        int row;
        int chosen;
    } rows[] = {{1, practice::kAssignment}, {2, practice::kWeakSteps}, {4, 2}};
    // The lessons begin at row 3, so a lesson's number is its row less 2: row 4 gives 2. The
    // dialog is not shown; accept is called directly, which lets one dialog serve for all three
    // rows.
    for (const auto& r : rows) {
        list->setCurrentRow(r.row);
        dialog.accept();
        EXPECT_EQ(dialog.chosenLesson(), r.chosen) << r.row;
    }
    list->setCurrentRow(1);
    // The result is the position in the list handed to the dialog, counted from 0, and not the
    // assignment's id, which is 8.
    EXPECT_EQ(dialog.chosenAssignment(), 1);
}

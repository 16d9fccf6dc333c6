// SPDX-License-Identifier: GPL-3.0-or-later
// The work page larger: every control at its stated geometry times the zoom,
// chosen from the menu or with the keys, remembered, and on a small screen in
// a scroll area, the window on the screen.
#include "../runner/Driver.h"

#include "app/Startup.h"
#include "core/UserSettings.h"
#include "forms/MainFormModel.h"
#include "forms/WorkPageLayout.h"
#include "platform/Zoom.h"
#include "practice/PracticeWindows.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace workpage::layout;
using platform::zoomed;

namespace {

QRect stated(const Rect& r)
{
    return {r.left, r.top, r.width, r.height};
}

// Every control of the work page with a stated place, and that place.
std::vector<std::pair<QString, QRect>> statedControls()
{
    std::vector<std::pair<QString, QRect>> controls{
        {QStringLiteral("Panel1"), {0, 0, kPageWidth, kTopBandHeight}},
        {QStringLiteral("Panel3"), {0, kTopBandHeight, kPageWidth, kPageHeight - kTopBandHeight}},
        {QStringLiteral("Label1"), stated(kLabel1)},
        {QStringLiteral("Label2"), stated(kLabel2)},
        {QStringLiteral("Label3"), stated(kLabel3)},
        {QStringLiteral("Shape2"), stated(kShape2)},
        {QStringLiteral("Emr1"), stated(kEmr1)},
        {QStringLiteral("LblShowAnswer"), stated(kLblShowAnswer)},
    };
    for (int n = 1; n <= 4; ++n)
        controls.emplace_back(
            QStringLiteral("Emd%1").arg(n),
            QRect(kMultiplicandLeft[static_cast<std::size_t>(n)], kMultiplicandTop, kCellWidth, kCellHeight));
    for (int n = 1; n <= 10; ++n)
        controls.emplace_back(QStringLiteral("Ep%1").arg(n),
                              QRect(kProductLeft[static_cast<std::size_t>(n)], kProductTop, kCellWidth, kCellHeight));
    for (int n = 1; n <= 8; ++n)
        controls.emplace_back(QStringLiteral("LblTensEp%1").arg(n),
                              QRect(kTensLeft[static_cast<std::size_t>(n)], kTensTop, kTensWidth, kTensHeight));
    return controls;
}

struct Tutor {
    app::Windows windows = app::createWindows();
    scenario::Driver driver;

    Tutor()
    {
        driver.setMainWindow(windows.fMain.get());
        windows.fMain->show();
        driver.activateInputWindow();
        EXPECT_EQ(driver.menu(TfMain::tr("&Work Page").remove(QLatin1Char('&'))), QString());
    }
    ~Tutor() { platform::UserSettings::setZoom(100); }

    // In the contents: the dialogs have controls of the same names.
    QWidget* control(const QString& name) const
    {
        return name == QLatin1String("ClientArea")
            ? windows.fMain->findChild<QWidget*>(name)
            : windows.fMain->findChild<QWidget*>(QStringLiteral("ClientArea"))->findChild<QWidget*>(name);
    }
};

}  // namespace

TEST(Zoom, EveryControlIsItsStatedGeometryTimesTheZoomRoundedHalfUp)
{
    Tutor tutor;
    for (int percent : platform::kZoomLevels) {
        tutor.windows.fMain->findChild<QAction*>(QStringLiteral("mnuZoom%1").arg(percent))->trigger();
        EXPECT_EQ(tutor.windows.fMain->zoom(), percent);
        for (const auto& [name, rect] : statedControls()) {
            ASSERT_NE(tutor.control(name), nullptr) << qPrintable(name);
            EXPECT_EQ(tutor.control(name)->geometry(), zoomed(rect, percent))
                << qPrintable(name) << " at " << percent << "%";
        }
        EXPECT_EQ(tutor.control(QStringLiteral("ClientArea"))->size(),
                  QSize(zoomed(442, percent), zoomed(514, percent)));
        // The text and the carried tens (about 6 pixels high as stated) grow alike.
        EXPECT_EQ(tutor.control(QStringLiteral("Ep1"))->font().pixelSize(), zoomed(13, percent));
        EXPECT_EQ(tutor.control(QStringLiteral("LblTensEp1"))->font().pixelSize(), zoomed(8, percent));
    }
    // The marker follows the digit being worked on at the zoom; the panes share the lower band as stated.
    EXPECT_EQ(tutor.driver.click(tutor.control(QStringLiteral("Emd2")), false), QString())
        << qPrintable(tutor.driver.click(tutor.control(QStringLiteral("Emd2")), false));
    for (QChar c : QStringLiteral("473"))
        EXPECT_EQ(tutor.driver.typeCharacter(c), QString());
    const QRect marker(kMultiplicandLeft[1] - kMarkerOffset, kShape2.top, kShape2.width, kShape2.height);
    EXPECT_EQ(tutor.control(QStringLiteral("Shape2"))->geometry(), zoomed(marker, 200));
    const int adviceHeight = tutor.windows.model->form().height(tutor.windows.model->controls().memoGuideMe);
    EXPECT_EQ(tutor.control(QStringLiteral("MemoGuideMe"))->height(), zoomed(adviceHeight, 200));
    EXPECT_EQ(tutor.control(QStringLiteral("Splitter1"))->height(), zoomed(kSplitterHeight, 200));

    // Back at 100% the page is exactly as stated.
    EXPECT_EQ(tutor.driver.key(QStringLiteral("Ctrl+0")), QString());
    for (const auto& [name, rect] : statedControls()) {
        if (name != QLatin1String("Shape2")) {
            EXPECT_EQ(tutor.control(name)->geometry(), rect) << qPrintable(name);
        }
    }
    EXPECT_EQ(tutor.control(QStringLiteral("Shape2"))->geometry(), marker);
    EXPECT_EQ(tutor.control(QStringLiteral("MemoGuideMe"))->height(), adviceHeight);
    EXPECT_EQ(tutor.control(QStringLiteral("Ep1"))->font().pixelSize(), 13);
}

TEST(Zoom, TheKeysStepThroughTheLevelsAndTheChoiceComesBackNextRun)
{
    {
        Tutor tutor;
        const struct {
            const char* key;
            int percent;
        } steps[] = {{"Ctrl++", 125},     {"Ctrl++", 150}, {"Ctrl++", 200},     {"Ctrl++", 200},
                     {"Ctrl+Minus", 150}, {"Ctrl+0", 100}, {"Ctrl+Minus", 100}, {"Ctrl+Equal", 125}};
        for (const auto& step : steps) {
            EXPECT_EQ(tutor.driver.key(QString::fromLatin1(step.key)), QString());
            EXPECT_EQ(tutor.windows.fMain->zoom(), step.percent) << step.key;
            EXPECT_TRUE(
                tutor.windows.fMain->findChild<QAction*>(QStringLiteral("mnuZoom%1").arg(step.percent))->isChecked());
        }
        EXPECT_EQ(platform::UserSettings::viewChoices().zoom, 125);
        // The explainer follows the zoom.
        tutor.windows.fMain->findChild<QAction*>(QStringLiteral("mnuExplainSteps"))->trigger();
        auto* explainer = tutor.windows.fMain->findChild<practice::ExplainWindow*>();
        ASSERT_NE(explainer, nullptr);
        // As large as the room beside the main window allows, never over it.
        EXPECT_EQ(explainer->height(), zoomed(220, 125));
        EXPECT_LE(explainer->width(), zoomed(320, 125));
        EXPECT_FALSE(explainer->frameGeometry().intersects(tutor.windows.fMain->frameGeometry()));
        EXPECT_EQ(explainer->findChild<QWidget*>(QStringLiteral("MemoExplain"))->font(),
                  zoomed(QApplication::font(), 125));
        tutor.windows.fMain->findChild<QAction*>(QStringLiteral("mnuExplainSteps"))->trigger();
        platform::UserSettings::setExplainerShown(false);

        app::Windows next = app::createWindows();
        next.fMain->restoreViewChoices();
        EXPECT_EQ(next.fMain->zoom(), 125);
        EXPECT_EQ(next.fMain->findChild<QWidget*>(QStringLiteral("Ep1"))->width(), zoomed(kCellWidth, 125));
    }
    // A value that is no level is left alone.
    platform::UserSettings::setZoom(130);
    app::Windows odd = app::createWindows();
    odd.fMain->restoreViewChoices();
    EXPECT_EQ(odd.fMain->zoom(), 100);
    platform::UserSettings::setZoom(100);
}

// The dialogs a pupil meets follow the zoom (fonts, and the stated sizes of
// "Correct!" and its picture); at 100% they are as stated.
TEST(Zoom, TheDialogsFollowTheZoom)
{
    for (int percent : {150, 100}) {
        Tutor tutor;
        tutor.windows.fMain->setZoom(percent);
        const QFont font = zoomed(QApplication::font(), percent);
        QFont lessonsFont;
        // Each dialog read and closed as soon as it shows (modal: what opened
        // it returns then).
        QTimer waiting;
        const QMetaObject::Connection lessons = QObject::connect(&waiting, &QTimer::timeout, [&lessonsFont, &waiting] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("fLessons"))
                return;
            lessonsFont = dialog->findChild<QWidget*>(QStringLiteral("LessonList"))->font();
            waiting.stop();
            dialog->reject();
        });
        waiting.start(10);
        tutor.windows.fMain->findChild<QAction*>(QStringLiteral("mnuLessons"))->trigger();
        EXPECT_EQ(lessonsFont, font) << percent;
        QObject::disconnect(lessons);

        // Correct! at the zoom.
        QSize correct;
        const QMetaObject::Connection correctShown
            = QObject::connect(&waiting, &QTimer::timeout, [&correct, &tutor, &waiting] {
                  TfCorrect* dialog = tutor.windows.fCorrect;
                  if (!dialog->isVisible())
                      return;
                  correct = dialog->size();
                  waiting.stop();
                  dialog->accept();
              });
        waiting.start(10);
        tutor.driver.activateInputWindow();
        EXPECT_EQ(tutor.driver.click(tutor.control(QStringLiteral("Emd1")), false), QString());
        // 9 x 9 = 81, typed in.
        for (QChar c : QStringLiteral("9918"))
            EXPECT_EQ(tutor.driver.typeCharacter(c), QString());
        QObject::disconnect(correctShown);
        EXPECT_EQ(correct, QSize(zoomed(193, percent), zoomed(222, percent)));
        EXPECT_EQ(tutor.windows.fCorrect->findChild<QWidget*>(QStringLiteral("Image1"))->geometry(),
                  zoomed(QRect(0, 0, 193, 190), percent));

        const practice::SummaryDialog summary(tutor.windows.fMain.get(), QStringLiteral("Done."),
                                              QStringLiteral("&Next Lesson"));
        EXPECT_EQ(summary.findChild<QLabel*>()->font(), font) << percent;
    }
}

// Run with a 1280 x 800 screen of its own (screen-1280x800.json).
TEST(Zoom, At200PercentTheWindowStaysOnA1280x800ScreenAndItsContentsScroll)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.size() != QSize(1280, 800))
        GTEST_SKIP() << "needs a 1280 x 800 screen";
    Tutor tutor;
    EXPECT_EQ(tutor.windows.fMain->findChild<QScrollArea*>(QStringLiteral("ClientScroller")), nullptr);
    tutor.windows.fMain->setZoom(200);
    QCoreApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(tutor.windows.fMain->frameGeometry())) << tutor.windows.fMain->frameGeometry().width();
    auto* scroller = tutor.windows.fMain->findChild<QScrollArea*>(QStringLiteral("ClientScroller"));
    ASSERT_NE(scroller, nullptr);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(tutor.windows.fMain->findChild<QWidget*>(QStringLiteral("ClientArea"))->size(), QSize(884, 1028));
    // The pupil writes at the top of the page, then below: the cell in use is in view.
    EXPECT_EQ(tutor.driver.click(tutor.control(QStringLiteral("Emd2")), false), QString());
    for (QChar c : QStringLiteral("473"))
        EXPECT_EQ(tutor.driver.typeCharacter(c), QString());
    QWidget* cell = tutor.control(QStringLiteral("Ep1"));
    EXPECT_EQ(QApplication::focusWidget(), cell)
        << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none"));
    const QRect shown(cell->mapTo(scroller->viewport(), QPoint(0, 0)), cell->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown));

    // At 100% again the window is as it always was, without a scroll area.
    tutor.windows.fMain->setZoom(100);
    EXPECT_EQ(tutor.windows.fMain->findChild<QScrollArea*>(QStringLiteral("ClientScroller")), nullptr);
    EXPECT_EQ(tutor.windows.fMain->centralWidget()->size(), QSize(442, 514));
}

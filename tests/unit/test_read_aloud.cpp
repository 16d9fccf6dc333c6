// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud: which text the tutor says when, typed the way a pupil types,
// with a recording stand-in for the speech service.
#include "../runner/Driver.h"
#include "../support/RecordingSpeaker.h"

#include "app/Startup.h"
#include "core/UserSettings.h"
#include "platform/Language.h"
#include "platform/QtFormBinding.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using support::RecordingSpeaker;

namespace {

// The main window with reading aloud through the stand-in, on the work page.
struct Tutor {
    app::Windows windows = app::createWindows();
    scenario::Driver driver;

    Tutor()
    {
        RecordingSpeaker::said().clear();
        RecordingSpeaker::languages().clear();
        windows.fMain->setSpeakerMaker(&RecordingSpeaker::make);
        driver.setMainWindow(windows.fMain.get());
        windows.fMain->show();
        driver.activateInputWindow();
        EXPECT_EQ(driver.menu(TfMain::tr("&Work Page").remove(QLatin1Char('&'))), QString());
    }
    ~Tutor()
    {
        platform::UserSettings::setReadAloud(false);
        platform::UserSettings::setExplainerShown(false);
    }

    QAction* item(const char* name) const { return windows.fMain->findChild<QAction*>(QString::fromLatin1(name)); }

    // What a pane of the work page shows, its lines joined as spoken.
    QString pane(const char* name) const
    {
        const auto* memo = windows.fMain->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
        return memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    }
    QString advice() const { return pane("MemoGuideMe"); }
    QString ruleTitle() const
    {
        return windows.fMain->findChild<QPlainTextEdit*>(QStringLiteral("MemoAlgorithm"))
            ->toPlainText()
            .section(QLatin1Char('\n'), 0, 0);
    }

    void type(const QString& text)
    {
        for (QChar c : text)
            EXPECT_EQ(driver.typeCharacter(c), QString());
        QCoreApplication::processEvents();
    }

    // 47 x 3 on the page, the cursor in the units cell of the product.
    void pose()
    {
        driver.activateInputWindow();
        EXPECT_EQ(driver.click(driver.find(QStringLiteral("Emd2")), false), QString());
        type(QStringLiteral("473"));
    }

    // Types the last digit, which solves the problem, and closes "Correct!".
    void solveWith(QChar digit)
    {
        QTimer::singleShot(0, windows.fCorrect, [this] {
            if (windows.fCorrect->isVisible())
                windows.fCorrect->accept();
        });
        type(QString(digit));
    }
};

}  // namespace

TEST(ReadAloud, SaysTheRuleThenEachStepsAdviceThenCorrect)
{
    Tutor tutor;
    tutor.item("mnuReadAloud")->trigger();
    EXPECT_TRUE(tutor.item("mnuReadAloud")->isChecked());
    EXPECT_TRUE(platform::UserSettings::viewChoices().readAloud);
    EXPECT_TRUE(RecordingSpeaker::said().isEmpty());

    tutor.pose();
    // Entering the units cell of a new problem: the rule's first line, then the advice, at once.
    ASSERT_EQ(RecordingSpeaker::said().size(), 1);
    EXPECT_EQ(RecordingSpeaker::said().last(), tutor.ruleTitle() + QLatin1Char(' ') + tutor.advice());
    EXPECT_EQ(tutor.ruleTitle(), QStringLiteral("Rule for Three:"));

    // A wrong digit without the explainer; Ctrl+R says the advice again.
    tutor.type(QStringLiteral("9"));
    EXPECT_EQ(RecordingSpeaker::said().last(), QStringLiteral("Try again."));
    const QString unitsAdvice = tutor.advice();
    EXPECT_EQ(tutor.driver.key(QStringLiteral("Ctrl+R")), QString());
    EXPECT_EQ(RecordingSpeaker::said().last(), unitsAdvice);

    // A wrong digit, then at once a right one: each said in its turn, the
    // next step's advice last; nothing is left to come after it.
    const qsizetype saidBefore = RecordingSpeaker::said().size();
    tutor.type(QStringLiteral("91"));
    EXPECT_NE(tutor.advice(), unitsAdvice);
    EXPECT_EQ(RecordingSpeaker::said().mid(saidBefore), (QStringList{QStringLiteral("Try again."), tutor.advice()}));

    // With the explainer shown, a wrong digit says its hint, which names the slip.
    EXPECT_EQ(tutor.driver.menu(QStringLiteral("Practice > Explain Steps")), QString());
    QCoreApplication::processEvents();
    tutor.driver.activateInputWindow();
    const qsizetype before = RecordingSpeaker::said().size();
    tutor.type(QStringLiteral("3"));  // 13 + the carried ten is 14
    ASSERT_EQ(RecordingSpeaker::said().size(), before + 1);
    const QString explained = tutor.pane("MemoExplain");
    EXPECT_NE(RecordingSpeaker::said().last(), QStringLiteral("Try again."));
    EXPECT_TRUE(explained.endsWith(RecordingSpeaker::said().last())) << qPrintable(explained);

    tutor.type(QStringLiteral("4"));
    tutor.solveWith(QLatin1Char('1'));
    EXPECT_EQ(RecordingSpeaker::said().last(), QStringLiteral("Correct!"))
        << qPrintable(RecordingSpeaker::said().join(QLatin1Char('|')));
    for (const QString& language : RecordingSpeaker::languages())
        EXPECT_EQ(language, QStringLiteral("en"));

    // The same problem again is a new problem: its rule is said again.
    tutor.windows.fMain->binding().dispatch([&] { tutor.windows.model->ClearWorkPage(); });
    tutor.pose();
    EXPECT_TRUE(RecordingSpeaker::said().last().startsWith(QStringLiteral("Rule for Three: ")));
}

TEST(ReadAloud, OffItSaysNothingAndTheChoiceComesBackNextRun)
{
    {
        Tutor tutor;
        EXPECT_FALSE(tutor.item("mnuReadAloud")->isChecked());
        EXPECT_FALSE(tutor.item("mnuReadAgain")->isEnabled());
        tutor.pose();
        tutor.type(QStringLiteral("9"));
        EXPECT_TRUE(RecordingSpeaker::said().isEmpty());

        tutor.item("mnuReadAloud")->trigger();
        EXPECT_TRUE(tutor.item("mnuReadAgain")->isEnabled());
        tutor.item("mnuReadAloud")->trigger();
        EXPECT_FALSE(platform::UserSettings::viewChoices().readAloud);
        // Turned off, it stops at once and says nothing more.
        EXPECT_EQ(RecordingSpeaker::said(), QStringList{QStringLiteral("(stop)")});
        tutor.type(QStringLiteral("9"));
        EXPECT_EQ(RecordingSpeaker::said(), QStringList{QStringLiteral("(stop)")});
        tutor.item("mnuReadAloud")->trigger();
        // Left on: the next run reads aloud from the start.
        app::Windows next = app::createWindows();
        next.fMain->setSpeakerMaker(&RecordingSpeaker::make);
        next.fMain->restoreViewChoices();
        EXPECT_TRUE(next.fMain->findChild<QAction*>(QStringLiteral("mnuReadAloud"))->isChecked());
    }
    EXPECT_FALSE(platform::UserSettings::viewChoices().readAloud);
}

TEST(ReadAloud, ReadsInThePupilsLanguage)
{
    // Back to English afterwards, whatever happens here.
    struct English {
        ~English() { platform::useLanguage(QStringLiteral("en")); }
    } english;
    platform::useLanguage(QStringLiteral("fr"));
    {
        Tutor tutor;
        tutor.item("mnuReadAloud")->trigger();
        EXPECT_EQ(tutor.driver.click(tutor.driver.find(QStringLiteral("Emd2")), false), QString());
        tutor.type(QStringLiteral("473"));
        ASSERT_FALSE(RecordingSpeaker::said().isEmpty());
        EXPECT_TRUE(RecordingSpeaker::said().last().startsWith(QStringLiteral("Règle du trois")))
            << qPrintable(RecordingSpeaker::said().last());
        EXPECT_EQ(RecordingSpeaker::languages().last(), QStringLiteral("fr"));
    }
}

// A speech service that is missing and one that does not answer are told
// apart, once, in the explainer's quiet line where the pupil reads.
TEST(ReadAloud, SaysOnceWhyItCannotSpeak)
{
    const struct {
        platform::Speaker::State state;
        const char* said;
    } cases[] = {
        {platform::Speaker::State::NotRunning,
         "Read Aloud cannot speak: the speech service is not running on this computer."},
        {platform::Speaker::State::NotInstalled,
         "Read Aloud cannot speak: the speech service is not installed on this computer."},
    };
    for (const auto& c : cases) {
        RecordingSpeaker::setState(c.state);
        Tutor tutor;
        tutor.item("mnuReadAloud")->trigger();
        QCoreApplication::processEvents();
        // The choice stays, for when speech works.
        EXPECT_TRUE(tutor.item("mnuReadAloud")->isChecked());
        auto* explainer = tutor.windows.fMain->findChild<QWidget*>(QStringLiteral("fExplain"));
        ASSERT_NE(explainer, nullptr);
        EXPECT_TRUE(explainer->isVisible());
        const auto* text = explainer->findChild<QPlainTextEdit*>(QStringLiteral("MemoExplain"));
        EXPECT_TRUE(text->toPlainText().endsWith(QLatin1String(c.said))) << qPrintable(text->toPlainText());
        EXPECT_EQ(tutor.item("mnuReadAloud")->toolTip(), QLatin1String(c.said));
        // Working on does not say it again, nor anything aloud.
        tutor.pose();
        EXPECT_EQ(text->toPlainText().count(QLatin1String(c.said)), 1);
        EXPECT_TRUE(RecordingSpeaker::said().isEmpty()) << qPrintable(RecordingSpeaker::said().join(QLatin1Char('|')));
    }
    RecordingSpeaker::setState(platform::Speaker::State::Ready);
}

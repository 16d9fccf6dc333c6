// SPDX-License-Identifier: GPL-3.0-or-later
// Every control a pupil meets tells a screen reader what it is.
#include "app/Startup.h"
#include "shell/TfAbout.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// Asks Qt's accessibility interfaces what a screen reader would be told about the controls of the
// program's windows. One test sweeps three windows for controls without a name, the other compares
// chosen controls with their exact wording. A control without an interface yields an empty name,
// so it shows up as a failed check instead of a null dereference.
QString accessibleName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// The named controls of a window (not Qt's own inner parts, not the blank
// spacer labels, which carry no text at all).
QList<QWidget*> namedControls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // findChildren() searches the whole tree below the window, including dialogs and menus
        // that have it as parent. Those are windows of their own, so comparing w->window() leaves
        // their contents out.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->window() != window)
            continue;
        auto* label = qobject_cast<QLabel*>(w);
        // A label without text but with an accessible name is kept, since a screen reader can
        // still announce it.
        if (label && label->text().isEmpty() && label->accessibleName().isEmpty())
            continue;
        controls.append(w);
    }
    return controls;
}

}  // namespace

TEST(Accessibility, EveryControlHasAName)
{
    app::Windows windows = app::createWindows();
    for (QWidget* window : {static_cast<QWidget*>(windows.fMain.get()), static_cast<QWidget*>(windows.fCorrect),
                            static_cast<QWidget*>(windows.fAbout)}) {
        const QList<QWidget*> controls = namedControls(window);
        // Guards the loop below, which would pass without checking anything if the list came back
        // empty.
        EXPECT_GE(controls.size(), 3);
        for (QWidget* control : controls)
            EXPECT_FALSE(accessibleName(control).isEmpty()) << qPrintable(control->objectName());
    }
}

TEST(Accessibility, CellsSayWhatTheyAre)
{
    app::Windows windows = app::createWindows();
    TfMain& main = *windows.fMain;
    // Pairs an object name with the English text expected for it. The comparison is exact, so a
    // change of wording in the window must be made here too.
    const std::pair<const char*, const char*> cells[] = {
        {"Emd4", "Multiplicand, thousands digit"},
        {"Emd1", "Multiplicand, units digit"},
        {"Emr1", "Multiplier"},
        {"Ep1", "Product, units digit"},
        {"Ep2", "Product, tens digit"},
        {"Ep5", "Product, ten thousands digit"},
        {"LblTensEp1", "Carried tens from the units digit"},
        {"LblShowAnswer", "Whole answer"},
        {"MemoGuideMe", "Step by step advice"},
        {"MemoAlgorithm", "Complete algorithm"},
    };
    for (const auto& [name, said] : cells) {
        QWidget* w = main.findChild<QWidget*>(QString::fromLatin1(name));
        // Stops the test at a name that matches no widget, before the null pointer is used.
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(accessibleName(w), QString::fromLatin1(said)) << name;
    }
    for (const char* link : {"LabelOrvande", "LabelPelmarin", "LabelTessavor"}) {
        QWidget* w = main.findChild<QWidget*>(QString::fromLatin1(link));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        // Also covers a label that was not found, because queryAccessibleInterface() returns null
        // for a null object.
        ASSERT_NE(face, nullptr);
        // The link's address is looked for in the description, not in the name, so the name is
        // free to be plain words.
        EXPECT_TRUE(face->text(QAccessible::Description).contains(QLatin1String("https://"))) << link;
    }
}

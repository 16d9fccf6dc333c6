// SPDX-License-Identifier: GPL-3.0-or-later
// Every text reads on its background under a dark colour scheme: fixed
// backgrounds come with fixed text colours, the rest follow the scheme.
#include "../support/DarkPalette.h"

#include "app/Startup.h"
#include "shell/TfAbout.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The colour a widget is drawn on: its own or its nearest filled ancestor's.
QColor backgroundOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

struct Pair {
    std::string what;
    QColor text;
    QColor background;
};

// Each text colour of each control with text in `window`, with what it is drawn on.
std::vector<Pair> textPairs(QWidget* window)
{
    std::vector<Pair> pairs;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window)
            continue;
        const std::string name = w->objectName().toStdString();
        const QPalette& pal = w->palette();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty() || !label->accessibleName().isEmpty())
                pairs.push_back({name, pal.color(label->foregroundRole()), backgroundOf(label)});
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            pairs.push_back({name + " text", pal.color(QPalette::Text), pal.color(QPalette::Base)});
            pairs.push_back(
                {name + " selection", pal.color(QPalette::HighlightedText), pal.color(QPalette::Highlight)});
        } else if (qobject_cast<QAbstractButton*>(w)) {
            pairs.push_back({name, pal.color(QPalette::ButtonText), pal.color(QPalette::Button)});
        }
    }
    return pairs;
}

}  // namespace

TEST(Colours, EveryTextReadsUnderADarkScheme)
{
    const QPalette before = QApplication::palette();
    QApplication::setPalette(support::darkPalette());
    {
        app::Windows windows = app::createWindows();
        for (QWidget* window : std::initializer_list<QWidget*>{windows.fMain.get(), windows.fCorrect, windows.fAbout}) {
            const std::vector<Pair> pairs = textPairs(window);
            EXPECT_FALSE(pairs.empty()) << window->objectName().toStdString();
            for (const Pair& pair : pairs) {
                EXPECT_GE(support::contrastRatio(pair.text, pair.background), 4.5)
                    << window->objectName().toStdString() << " " << pair.what << ": " << pair.text.name().toStdString()
                    << " on " << pair.background.name().toStdString();
            }
        }
    }
    QApplication::setPalette(before);
}

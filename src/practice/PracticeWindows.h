// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Zoom.h"
#include "practice/LessonState.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace practice {

// The explainer: one pane that follows the product cell being written.
class ExplainWindow : public QWidget {
    Q_OBJECT

public:
    explicit ExplainWindow(QWidget* mainWindow);
    void setLines(const QStringList& lines);
    QStringList lines() const;
    // A quiet line kept under the step's lines (empty for none).
    void setNote(const QString& note);
    // Shows the window beside the main window where it fits on the screen,
    // otherwise where it covers as little of it as it can.
    void showBeside(QWidget* mainWindow);
    // Its text and size at `percent` of the stated ones.
    void setZoom(int percent);

private:
    void showText();

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 220;
    QPlainTextEdit* MemoExplain;
    // Its text as stated, to show larger at a zoom.
    platform::ZoomedWidgets zoomed_;
    QStringList lines_;
    QString note_;
};

// The list of lessons, with the pupil's progress; before them the
// teacher's open assignments and "Your weak steps" when `weakSteps` (a
// pupil with records).
class LessonsDialog : public QDialog {
    Q_OBJECT

public:
    LessonsDialog(QWidget* parent, const LessonState& state, const std::vector<Assignment>& assignments,
                  bool weakSteps);
    // After exec(): the number of the lesson chosen, kWeakSteps, kAssignment,
    // or 0 for none.
    int chosenLesson() const;
    // The index of the assignment chosen, when chosenLesson() is kAssignment.
    int chosenAssignment() const;

private:
    QListWidget* LessonList;
    int assignments_ = 0;
    int firstLessonRow_ = 0;
};

// The end of a lesson: how it went and what comes next. Its default button
// (`goOn`: "Next Lesson" or "Try Again") accepts, to start the lesson
// suggested; Close rejects.
class SummaryDialog : public QDialog {
    Q_OBJECT

public:
    SummaryDialog(QWidget* parent, const QString& text, const QString& goOn);
};

}  // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Zoom.h"
#include "teaching/LessonState.h"

#include <QDialog>
#include <QWidget>

#include <optional>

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
    // A quiet line kept under the step's lines (empty for none).
    void setNote(const QString& note);
    // Shows the window beside the main window, never over it: on the side
    // with room, as wide as the room there allows (its text scrolls).
    void showBeside(QWidget* mainWindow);
    // Places the shown window beside the main window again (which moved, or
    // grew or shrank with the zoom), whose frame is `frame` when given (a
    // place just asked for, which the screen may not show yet).
    void placeBeside(QWidget* mainWindow, std::optional<QRect> frame = std::nullopt);
    // Its text and size at `percent` of the stated ones.
    void setZoom(int percent);
    // The room the window takes beside the main window at `percent`, its
    // frame (`extra`) included, in `area`.
    static int roomBeside(int percent, int extra, const QRect& area);

private:
    void showText();

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 220;
    static constexpr int kNarrowest = 160;
    int zoom_ = 100;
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/MainFormModel.h"
#include "teaching/HintLadder.h"
#include "teaching/LessonRun.h"
#include "teaching/LessonState.h"
#include "teaching/Lessons.h"
#include "teaching/ProblemGenerator.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QWidget;

namespace practice {

class ExplainWindow;

// Practice on the work page: the next problem, lessons with their summary,
// and the explainer. Made on first use; the main window passes on what it
// hears (a solved problem, Show Answer).
class PracticeSession : public QObject, private workpage::WorkPageListener {
    Q_OBJECT

public:
    // `productCell` gives the widget of product cell k (1 for the units),
    // which a screen reader reads the hints from.
    PracticeSession(workpage::MainFormModel& page, QWidget* mainWindow, QAction* explainAction,
                    std::function<QWidget*(int k)> productCell, std::optional<std::uint32_t> seed);
    ~PracticeSession() override;

    // Where the lesson state is read and kept from now on: the chosen
    // pupil's records, or the computer's settings (null). A lesson under way
    // ends without its summary.
    void setLessonBook(LessonBook* book);
    LessonState currentLessonState();

    // Poses a new problem: the lesson's next one during a lesson, otherwise
    // one at the level of the current lesson.
    void nextProblem();
    // Opens the lesson list; the lesson chosen starts.
    void chooseLesson();
    void startLesson(int number);
    // Starts "Your weak steps", chosen from the figures.
    void startWeakSteps(const StepFigures& figures);
    // Starts the teacher's assignment; its end marks it done.
    void startAssignment(const Assignment& assignment);
    bool inLesson() const { return run_.has_value(); }
    int lessonUnderWay() const { return run_ ? run_->lesson() : 0; }
    // Shows or hides the explainer as the pupil chose in the menu, and
    // remembers the choice for the next start (not during a lesson).
    void setExplainerShown(bool shown);
    // Shows or hides the explainer without keeping it as the pupil's choice
    // (at start, as the settings or the school's presets say).
    void showExplainer(bool shown);
    // The explainer's hint after the last wrong digit, while the explainer
    // shows it; empty otherwise.
    QString hintShown() const;
    // Shows the explainer at `percent` of its size, as the main window.
    void setZoom(int percent);
    // Places the explainer, when shown, beside the main window again (its
    // frame `mainFrame` when given: see ExplainWindow::placeBeside).
    void placeExplainer(std::optional<QRect> mainFrame = std::nullopt);
    // Shows a quiet line in the explainer, shown (without taking the keyboard)
    // if it was not; the pupil's choice of Explain Steps is not changed. An
    // empty note takes the line away.
    void showNote(const QString& note);
    // Empties the explainer, its note too (another pupil sits down).
    void clearExplainer();

    // The "Correct!" dialog was closed.
    void correctDialogClosed();
    // Show Answer was switched on.
    void showAnswerUsed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void productCellEntered(int k) override;
    void productDigitChecked(int k, char typed, bool right) override;
    void productNonDigitTyped(int k) override;
    void problemSolved() override;
    void pose(const TypedProblem& problem);
    void beginLesson(LessonRun run);
    // The summary's words for the lesson just finished.
    QString summaryText(const LessonRun& run, const Lesson& suggested) const;
    void finishLesson();
    // The hints start again at the first level, no slip named yet.
    void resetHints();
    // Ends the lesson under way without its summary.
    void dropLesson();
    LessonBook& book();
    ExplainWindow& explainer();
    // The explainer's caption: where the pupil is in the lesson under way.
    void showCaption();
    // Shows `lines` (the step's operations, then the hints) in the explainer
    // when it is shown, and passes the hints on to a screen reader with the
    // cell's description.
    void explain(const QStringList& lines);

    workpage::MainFormModel& page_;
    QPointer<QWidget> mainWindow_;
    QPointer<QAction> explainAction_;
    std::function<QWidget*(int k)> productCell_;
    ProblemGenerator generator_;
    QPointer<ExplainWindow> explainer_;
    std::unique_ptr<LessonBook> settingsBook_;
    LessonBook* book_ = nullptr;

    // The lesson under way, if any, and the teacher's work it is.
    std::optional<LessonRun> run_;
    std::optional<Assignment> assignment_;
    int zoom_ = 100;

    // The cell being written, its hints so far, and the last of them.
    int cell_ = 0;
    HintLadder hints_;
    QString hint_;
};

// Whether the explainer was shown, kept between runs in the user's settings
// folder.
bool explainerWasShown();
void rememberExplainerShown(bool shown);

}  // namespace practice

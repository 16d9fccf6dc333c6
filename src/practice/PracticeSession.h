// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/Lessons.h"
#include "practice/ProblemGenerator.h"
#include "workpage/MainFormModel.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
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
    PracticeSession(workpage::MainFormModel& page, QWidget* mainWindow, QAction* explainAction,
                    std::optional<std::uint32_t> seed);
    ~PracticeSession() override;

    // Poses a new problem: the lesson's next one during a lesson, otherwise
    // one at the level of the last lesson done.
    void NextProblem();
    // Opens the lesson list; the lesson chosen starts.
    void ChooseLesson();
    void StartLesson(int number);
    bool InLesson() const { return lesson_ != 0; }
    int LessonUnderWay() const { return lesson_; }
    // Shows or hides the explainer, as the menu item says.
    void SetExplainerShown(bool shown);
    // Shows a quiet line in the explainer, shown (without taking the keyboard)
    // if it was not; the pupil's choice of Explain Steps is not changed.
    void ShowNote(const QString& note);

    // The "Correct!" dialog was closed.
    void ProblemSolved();
    // Show Answer was switched on.
    void ShowAnswerUsed();

Q_SIGNALS:
    // The last problem of lesson `number` was solved.
    void lessonDone(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void productCellEntered(int k) override;
    void productDigitChecked(int k, char typed, bool right) override;
    void pose(const Problem& problem);
    void finishLesson();
    void explain(const QString& hint);

    workpage::MainFormModel& page_;
    QPointer<QWidget> mainWindow_;
    QPointer<QAction> explainAction_;
    ProblemGenerator generator_;
    QPointer<ExplainWindow> explainer_;

    // The lesson under way (0 for none), its problems and how they went.
    int lesson_ = 0;
    std::vector<Problem> problems_;
    std::size_t next_ = 0;
    int rightFirstTime_ = 0;
    int wrongDigits_ = 0;
    int answerShown_ = 0;
    bool problemClean_ = true;
    bool problemAnswerShown_ = false;

    // The explainer's escalation in the cell being written.
    int cell_ = 0;
    int wrongInCell_ = 0;
};

// Lessons done, and whether the explainer was shown, kept between runs in
// the user's settings folder.
std::vector<int> LessonsDone();
// The lesson whose level practice is at: the highest lesson done, the first when none is.
int LevelReached();
void MarkLessonDone(int number);
bool ExplainerWasShown();
void RememberExplainerShown(bool shown);

}  // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeSession.h"

#include "platform/UserSettings.h"
#include "practice/Poser.h"
#include "practice/PracticeWindows.h"
#include "rules/Problem.h"
#include "rules/Steps.h"

#include <QAction>
#include <QEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace practice {

namespace {

bool isLessonNumber(int number)
{
    return number >= 1 && number <= static_cast<int>(lessons().size());
}

// The lesson state without a pupil: the computer's own, in the settings.
class SettingsLessonBook : public LessonBook {
public:
    LessonState lessonState() override
    {
        const platform::UserSettings::Lessons kept = platform::UserSettings::computerLessons();
        LessonState state;
        for (int n : kept.done) {
            if (isLessonNumber(n))
                state.apply(n, LessonMark::Done);
        }
        for (int n : kept.passed) {
            if (isLessonNumber(n))
                state.apply(n, LessonMark::Passed);
        }
        if (isLessonNumber(kept.current))
            state.current = kept.current;
        return state;
    }

    void markLesson(int lesson, LessonMark mark) override
    {
        LessonState state = lessonState();
        state.apply(lesson, mark);
        switch (mark) {
        case LessonMark::Started: platform::UserSettings::setCurrentLesson(state.current); break;
        case LessonMark::Passed: platform::UserSettings::setLessonsPassed(state.passed); [[fallthrough]];
        case LessonMark::Done: platform::UserSettings::setLessonsDone(state.done); break;
        }
    }
};

}  // namespace

bool explainerWasShown()
{
    return platform::UserSettings::explainerShown();
}

void rememberExplainerShown(bool shown)
{
    platform::UserSettings::setExplainerShown(shown);
}

PracticeSession::PracticeSession(workpage::MainFormModel& page, QWidget* mainWindow, QAction* explainAction,
                                 std::function<QWidget*(int k)> productCell, std::optional<std::uint32_t> seed)
    : QObject(mainWindow)
    , page_(page)
    , mainWindow_(mainWindow)
    , explainAction_(explainAction)
    , productCell_(std::move(productCell))
    , generator_(seed ? *seed : QRandomGenerator::global()->generate())
    , settingsBook_(std::make_unique<SettingsLessonBook>())
{
    page_.addListener(this);
}

PracticeSession::~PracticeSession()
{
    page_.removeListener(this);
}

void PracticeSession::setLessonBook(LessonBook* book)
{
    dropLesson();
    book_ = book;
}

LessonBook& PracticeSession::book()
{
    return book_ ? *book_ : *settingsBook_;
}

LessonState PracticeSession::currentLessonState()
{
    return book().lessonState();
}

void PracticeSession::pose(const TypedProblem& problem)
{
    cell_ = 0;
    resetHints();
    problemClean_ = true;
    // Each problem of a lesson (or of the teacher's work) starts with the
    // answer hidden, through the menu item's own handler, so that one
    // problem's Show Answer does not quietly spoil the rest; free practice
    // keeps the item as the pupil left it.
    if (inLesson() && page_.form().isChecked(page_.controls().mnuShowAnswer))
        page_.mnuShowAnswerClick();
    problemAnswerShown_ = page_.form().isChecked(page_.controls().mnuShowAnswer);
    poseProblem(page_, problem);
}

void PracticeSession::nextProblem()
{
    if (inLesson()) {
        if (next_ < problems_.size()) {
            pose(problems_[next_++]);
            showCaption();
            return;
        }
        finishLesson();
        return;
    }
    pose(generator_.next(lessonByNumber(currentLessonState().currentLesson()).difficulty, problemOnPage(page_)));
}

void PracticeSession::chooseLesson()
{
    const std::optional<StepFigures> figures = book().stepFigures();
    const std::vector<Assignment> assignments = book().openAssignments();
    LessonsDialog dialog(mainWindow_, currentLessonState(), assignments, figures && figures->any());
    dialog.exec();
    if (const int number = dialog.chosenLesson(); number == kAssignment)
        startAssignment(assignments[static_cast<std::size_t>(dialog.chosenAssignment())]);
    else if (number == kWeakSteps)
        startWeakSteps(*figures);
    else if (number > 0)
        startLesson(number);
}

void PracticeSession::startLesson(int number)
{
    beginLesson(lessonByNumber(number).number, lessonProblems(lessonByNumber(number), generator_));
}

void PracticeSession::startWeakSteps(const StepFigures& figures)
{
    std::vector<TypedProblem> problems
        = weakStepProblems(figures, static_cast<std::uint32_t>(generator_.below(1 << 30)));
    if (!problems.empty())
        beginLesson(kWeakSteps, std::move(problems));
}

void PracticeSession::startAssignment(const Assignment& assignment)
{
    const std::optional<StepFigures> figures
        = assignment.kind == Assignment::Kind::WeakSteps ? book().stepFigures() : std::nullopt;
    std::vector<TypedProblem> problems = assignmentProblems(assignment, generator_, figures ? &*figures : nullptr);
    if (problems.empty())
        return;
    assignment_ = assignment.id;
    beginLesson(kAssignment, std::move(problems));
}

void PracticeSession::beginLesson(int lesson, std::vector<TypedProblem> problems)
{
    lesson_ = lesson;
    problems_ = std::move(problems);
    next_ = 0;
    rightFirstTime_ = 0;
    wrongDigits_ = 0;
    answerShown_ = 0;
    // The weak steps have no number and never become the current lesson.
    if (lesson_ > 0)
        book().markLesson(lesson_, LessonMark::Started);
    if (explainAction_)
        explainAction_->setChecked(true);
    setExplainerShown(true);
    nextProblem();
}

void PracticeSession::dropLesson()
{
    if (!inLesson())
        return;
    lesson_ = 0;
    problems_.clear();
    next_ = 0;
    showCaption();
}

ExplainWindow& PracticeSession::explainer()
{
    if (!explainer_) {
        explainer_ = new ExplainWindow(mainWindow_);
        if (zoom_ != 100)
            explainer_->setZoom(zoom_);
        // Closing the window unchecks the menu item.
        explainer_->installEventFilter(this);
        showCaption();
    }
    return *explainer_;
}

void PracticeSession::showCaption()
{
    if (!explainer_)
        return;
    if (lesson_ == kAssignment)
        explainer_->setWindowTitle(tr("Explain Steps - From your teacher, problem %1 of %2")
                                       .arg(static_cast<int>(next_))
                                       .arg(static_cast<int>(problems_.size())));
    else if (lesson_ == kWeakSteps)
        explainer_->setWindowTitle(tr("Explain Steps - Your weak steps, problem %1 of %2")
                                       .arg(static_cast<int>(next_))
                                       .arg(static_cast<int>(problems_.size())));
    else if (inLesson())
        explainer_->setWindowTitle(tr("Explain Steps - Lesson %1, problem %2 of %3")
                                       .arg(lesson_)
                                       .arg(static_cast<int>(next_))
                                       .arg(static_cast<int>(problems_.size())));
    else
        explainer_->setWindowTitle(tr("Explain Steps"));
}

void PracticeSession::setExplainerShown(bool shown)
{
    if (shown) {
        explainer().showBeside(mainWindow_);
        if (cell_ > 0)
            productCellEntered(cell_);
    } else if (explainer_) {
        explainer_->hide();
    }
    if (!inLesson())
        rememberExplainerShown(shown);
}

void PracticeSession::clearExplainer()
{
    resetHints();
    if (!explainer_)
        return;
    explainer_->setLines({});
    explainer_->setNote(QString());
}

void PracticeSession::showNote(const QString& note)
{
    // An empty note takes the line away, and shows nothing.
    if (note.isEmpty()) {
        if (explainer_)
            explainer_->setNote(QString());
        return;
    }
    explainer().setNote(note);
    explainer_->showBeside(mainWindow_);
    if (explainAction_)
        explainAction_->setChecked(true);
}

bool PracticeSession::eventFilter(QObject* watched, QEvent* event)
{
    // The explainer closed by its own window button: the menu item follows.
    if (watched == explainer_ && event->type() == QEvent::Close) {
        if (explainAction_)
            explainAction_->setChecked(false);
        if (!inLesson())
            rememberExplainerShown(false);
    }
    return QObject::eventFilter(watched, event);
}

void PracticeSession::correctDialogClosed()
{
    if (!inLesson())
        return;
    if (problemClean_ && !problemAnswerShown_)
        ++rightFirstTime_;
    if (problemAnswerShown_)
        ++answerShown_;
    // The next problem comes once the dialog's event is over.
    QTimer::singleShot(0, this, [this] {
        if (inLesson())
            nextProblem();
    });
}

void PracticeSession::showAnswerUsed()
{
    problemAnswerShown_ = true;
}

void PracticeSession::finishLesson()
{
    const bool assigned = lesson_ == kAssignment;
    // The weak steps and the teacher's work are neither passed nor failed.
    const bool weakSteps = lesson_ == kWeakSteps || assigned;
    const Lesson& lesson = lessonByNumber(lesson_);
    const bool passed = lessonPassed(rightFirstTime_);
    if (assigned)
        book().markAssignmentDone(assignment_);
    else if (!weakSteps)
        book().markLesson(lesson.number, passed ? LessonMark::Passed : LessonMark::Done);
    const LessonState state = currentLessonState();
    const Lesson& suggested = lessonByNumber(suggestedLesson(state));
    const int count = static_cast<int>(problems_.size());
    QString text = assigned ? tr("Your teacher's work is done.")
        : weakSteps
        ? tr("Your weak steps are done.")
        : tr("Lesson %1, %2, is done.").arg(lesson.number).arg(QString::fromStdString(practice::lessonTitle(lesson)));
    text += QLatin1Char('\n') + tr("Right the first time: %L1 of %Ln problem(s).", nullptr, count).arg(rightFirstTime_);
    text += QLatin1Char('\n') + tr("Wrong digits: %L1.").arg(wrongDigits_);
    text += QLatin1Char('\n') + tr("Show Answer used: %L1 of %Ln problem(s).", nullptr, count).arg(answerShown_);
    if (!weakSteps && !passed)
        text += QLatin1Char('\n')
            + tr("To pass, solve %L1 of the %Ln problem(s) with no wrong digit and without Show Answer.", nullptr,
                 count)
                  .arg(kProblemsToPass);
    else if (!weakSteps && lesson.number == static_cast<int>(lessons().size()))
        text += QLatin1Char('\n') + tr("That was the last lesson: well done!");
    else if (!weakSteps)
        text += QLatin1Char('\n') + tr("Passed: well done!");
    text += QLatin1Char('\n')
        + tr("Next: lesson %1, %2.")
              .arg(suggested.number)
              .arg(QString::fromStdString(practice::lessonTitle(suggested)));
    lesson_ = 0;
    problems_.clear();
    next_ = 0;
    showCaption();
    const bool again = !weakSteps && suggested.number == lesson.number;
    SummaryDialog summary(mainWindow_, text, again ? tr("&Try Again") : tr("&Next Lesson"));
    if (summary.exec() == QDialog::Accepted)
        startLesson(suggested.number);
}

void PracticeSession::productCellEntered(int k)
{
    if (k != cell_)
        resetHints();
    cell_ = k;
    if (!explainer_ || !explainer_->isVisible())
        return;
    const TypedProblem problem = problemOnPage(page_);
    if (problem.multiplicand.empty())
        return;
    const rules::StepInputs step = rules::inputsAt(problem.multiplicand, problem.multiplier, k);
    explainer_->setLines({QString::fromStdString(rules::stepOperations(problem.multiplier, step))});
}

void PracticeSession::productDigitChecked(int k, char typed, bool right)
{
    // A right digit: the next cell starts again at the first hint.
    if (k != cell_ || right)
        resetHints();
    cell_ = k;
    if (right)
        return;
    ++wrongDigits_;
    problemClean_ = false;
    ++wrongInCell_;
    const TypedProblem problem = problemOnPage(page_);
    if (problem.multiplicand.empty())
        return;
    const int d = problem.multiplier;
    const rules::StepInputs step = rules::inputsAt(problem.multiplicand, d, k);
    const QString operations = QString::fromStdString(rules::stepOperations(d, step));
    const rules::Slip slip = rules::slipOfDigit(problem.multiplicand, d, k, typed - '0');
    // A slip is named once in a cell, at whichever level it shows.
    QString slipLine;
    if (slip != rules::Slip::None && std::find(slipsNamed_.begin(), slipsNamed_.end(), slip) == slipsNamed_.end()) {
        slipsNamed_.push_back(slip);
        slipLine = QString::fromStdString(rules::slipLine(slip));
    }
    QStringList lines{operations};
    if (wrongInCell_ == 1) {
        // A rule of one operation (times zero or one) has no steps to check.
        const QString general = rules::ruleOfOneStep(d) ? tr("Not quite. Look at the rule again.")
                                                        : tr("Not quite. Check each step again.");
        lines << (slipLine.isEmpty() ? general : slipLine);
    } else {
        if (!slipLine.isEmpty())
            lines << slipLine;
        if (wrongInCell_ == 2)
            lines << QString::fromStdString(rules::stepArithmetic(d, step));
        else
            lines << QString::fromStdString(
                rules::writeDigitLine(rules::ExpectedDigit(page_.problem().Answer, k) - '0'));
    }
    explain(lines);
}

void PracticeSession::resetHints()
{
    wrongInCell_ = 0;
    slipsNamed_.clear();
}

void PracticeSession::productNonDigitTyped(int k)
{
    cell_ = k;
    // Said in the explainer only: the work page itself wipes it without a word.
    if (explainer_ && explainer_->isVisible())
        explainer_->setLines({tr("Only digits go here.")});
}

void PracticeSession::problemSolved()
{
    cell_ = 0;
    resetHints();
    const TypedProblem problem = problemOnPage(page_);
    if (!explainer_ || problem.multiplicand.empty())
        return;
    explainer_->setLines({tr("%1 x %2 = %3. Well done.")
                              .arg(QString::fromStdString(problem.multiplicand).toInt())
                              .arg(problem.multiplier)
                              .arg(page_.problem().Answer)});
}

// The hint also reaches a screen reader: the cell's description, which the
// work page has just set to "Not right, try again", carries it too.
QString PracticeSession::hintShown() const
{
    // The lines below the step's operations.
    return explainer_ && explainer_->isVisible() ? explainer_->lines().mid(1).join(QLatin1Char(' ')) : QString();
}

void PracticeSession::setZoom(int percent)
{
    zoom_ = percent;
    if (explainer_)
        explainer_->setZoom(percent);
}

void PracticeSession::explain(const QStringList& lines)
{
    if (!explainer_ || !explainer_->isVisible())
        return;
    explainer_->setLines(lines);
    // The step's operations, on the first line, were said when the cell was entered.
    const QString hints = hintShown();
    QWidget* cell = productCell_ ? productCell_(cell_) : nullptr;
    if (cell && !cell->accessibleDescription().isEmpty() && !hints.isEmpty())
        cell->setAccessibleDescription(cell->accessibleDescription() + QStringLiteral(". ") + hints);
}

}  // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeSession.h"

#include "core/UserSettings.h"
#include "practice/PracticeWindows.h"
#include "rules/Problem.h"
#include "rules/Steps.h"
#include "teaching/KnowledgeTracing.h"
#include "teaching/Poser.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace practice {

namespace {

// Runs the pupil's practice around the work page: it poses problems and turns the page's notices
// about cells and digits into tallies and hints in the explainer window. beginLesson() stores a
// run and poses its first problem; each closing of the correct dialog asks for the next, until the
// run is used up and finishLesson() records the outcome and offers what follows. While run_ is
// empty, problems come singly from the current lesson's difficulty. Progress goes to the lesson
// book that was set, or else to the computer's settings. cell_ and hint_ tie the hints to the cell
// in use.
bool isLessonNumber(int number)
{
    return number >= 1 && number <= static_cast<int>(lessons().size());
}

// The lesson state without a pupil: the computer's own, in the settings.
class SettingsLessonBook : public LessonBook {
public:
    // Builds the state afresh from the settings at each call. Stored numbers outside the path are
    // skipped, so with 20 lessons a stored 0 or 21 has no effect.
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
        // A stored current lesson outside the path leaves the state's default in place.
        if (isLessonNumber(kept.current))
            state.current = kept.current;
        return state;
    }

    void markLesson(int lesson, LessonMark mark) override
    {
        // The mark is applied to the whole stored state first, because the settings take complete
        // lists, not single lessons.
        LessonState state = lessonState();
        state.apply(lesson, mark);
        switch (mark) {
        case LessonMark::Started: platform::UserSettings::setCurrentLesson(state.current); break;
        // A pass writes the passed list and, by falling through, the done list too; Done writes
        // the done list alone.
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

// A given seed makes the drawn problems repeatable; without one the seed is random.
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
    // The page keeps this object as a listener until the destructor removes it, so the page must
    // outlive the session.
    page_.addListener(this);
}

PracticeSession::~PracticeSession()
{
    page_.removeListener(this);
}

void PracticeSession::setLessonBook(LessonBook* book)
{
    // The running lesson is dropped before the book changes; otherwise its outcome would be
    // recorded in the next pupil's book.
    dropLesson();
    book_ = book;
}

LessonBook& PracticeSession::book()
{
    // The book set from outside is not owned here and must stay alive until another, or null, is
    // set. Null means the computer's own book.
    return book_ ? *book_ : *settingsBook_;
}

LessonState PracticeSession::currentLessonState()
{
    return book().lessonState();
}

void PracticeSession::pose(const TypedProblem& problem)
{
    // Zero means that no cell has been entered yet; cells count from 1.
    cell_ = 0;
    resetHints();
    // Each problem of a lesson (or of the teacher's work) starts with the
    // answer hidden, through the menu item's own handler, so that one
    // problem's Show Answer does not quietly spoil the rest; free practice
    // keeps the item as the pupil left it.
    if (inLesson() && page_.form().isChecked(page_.controls().mnuShowAnswer))
        page_.mnuShowAnswerClick();
    poseProblem(page_, problem);
}

void PracticeSession::nextProblem()
{
    // The position must be above 0 here, so the first weak-steps problem stays as startWeakSteps()
    // chose it. At position 3 of 8, the remaining 5 are chosen again.
    if (inLesson()) {
        // The weak steps: each problem chosen from what the pupil's first
        // digits say now, the last problem's too.
        if (run_->lesson() == kWeakSteps && run_->position() > 0 && run_->position() < run_->size()) {
            // Without figures the problems chosen earlier stay in the run.
            if (const std::optional<StepFigures> figures = book().stepFigures())
                run_->chooseRest(weakStepsByEstimate(*figures, QDateTime::currentMSecsSinceEpoch(),
                                                     static_cast<std::uint32_t>(generator_.below(1 << 30)),
                                                     book().tracingParameters(), run_->size() - run_->position(),
                                                     run_->posed()));
        }
        // next() moves the run on, so the caption is written after it and shows the new position.
        // No problem left means the lesson is over.
        if (const std::optional<TypedProblem> problem = run_->next()) {
            pose(*problem);
            showCaption();
            return;
        }
        finishLesson();
        return;
    }
    // Free practice has no run and no end: each problem is drawn at the difficulty of the pupil's
    // current lesson.
    pose(generator_.next(lessonByNumber(currentLessonState().currentLesson()).difficulty, problemOnPage(page_)));
}

void PracticeSession::chooseLesson()
{
    const std::optional<StepFigures> figures = book().stepFigures();
    const std::vector<Assignment> assignments = book().openAssignments();
    LessonsDialog dialog(mainWindow_, currentLessonState(), assignments, figures && figures->any());
    dialog.exec();
    // The dialog's chosen lesson decides, not the result of exec(). The index it gives is into the
    // same list it was shown, and it may answer kWeakSteps only if it was told that there are
    // figures, since they are dereferenced here.
    if (const int number = dialog.chosenLesson(); number == kAssignment)
        startAssignment(assignments[static_cast<std::size_t>(dialog.chosenAssignment())]);
    else if (number == kWeakSteps)
        startWeakSteps(*figures);
    else if (number > 0)
        startLesson(number);
}

void PracticeSession::startLesson(int number)
{
    // The run takes its number from the lesson found, not from the argument: 0 finds lesson 1 and
    // is recorded as lesson 1.
    beginLesson(LessonRun(lessonByNumber(number).number, lessonProblems(lessonByNumber(number), generator_)));
}

void PracticeSession::startWeakSteps(const StepFigures& figures)
{
    std::vector<TypedProblem> problems
        = weakStepsByEstimate(figures, QDateTime::currentMSecsSinceEpoch(),
                              static_cast<std::uint32_t>(generator_.below(1 << 30)), book().tracingParameters());
    // With no problems to pose nothing starts, and a lesson already running goes on.
    if (!problems.empty())
        beginLesson(LessonRun(kWeakSteps, std::move(problems)));
}

void PracticeSession::startAssignment(const Assignment& assignment)
{
    // Figures are fetched for the weak-steps kind only; other kinds get a null pointer and default
    // parameters.
    const std::optional<StepFigures> figures
        = assignment.kind == Assignment::Kind::WeakSteps ? book().stepFigures() : std::nullopt;
    std::vector<TypedProblem> problems
        = assignmentProblems(assignment, generator_, figures ? &*figures : nullptr, QDateTime::currentMSecsSinceEpoch(),
                             figures ? book().tracingParameters() : ClassParameters{});
    if (problems.empty())
        return;
    beginLesson(LessonRun(kAssignment, std::move(problems), assignment.id));
    // Set after beginLesson(), which clears it. In the other order the assignment would be lost
    // and Try Again could not start it anew.
    assignment_ = assignment;
}

void PracticeSession::beginLesson(LessonRun run)
{
    // Clears what an earlier assignment left, so that a numbered lesson is never taken for the
    // teacher's work at its end.
    assignment_.reset();
    run_.emplace(std::move(run));
    // The weak steps have no number and never become the current lesson.
    if (run_->lesson() > 0)
        book().markLesson(run_->lesson(), LessonMark::Started);
    if (explainAction_)
        explainAction_->setChecked(true);
    // Called directly as well, since setChecked() signals nothing when the item is already
    // checked, and there may be no item. run_ is already set by now, so the explainer opened for a
    // lesson is not remembered as the pupil's own choice.
    setExplainerShown(true);
    nextProblem();
}

void PracticeSession::dropLesson()
{
    // A lesson dropped here records no outcome; its Started mark stays in the book.
    if (!inLesson())
        return;
    run_.reset();
    assignment_.reset();
    showCaption();
}

ExplainWindow& PracticeSession::explainer()
{
    // The window is made on first use. A zoom or a lesson set before then is caught up with here,
    // and explainer_ must be set before showCaption(), which does nothing without it.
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
    if (!inLesson())
        explainer_->setWindowTitle(tr("Explain Steps"));
    else if (run_->lesson() == kAssignment)
        explainer_->setWindowTitle(
            tr("Explain Steps - From your teacher, problem %1 of %2").arg(run_->position()).arg(run_->size()));
    else if (run_->lesson() == kWeakSteps)
        explainer_->setWindowTitle(
            tr("Explain Steps - Your weak steps, problem %1 of %2").arg(run_->position()).arg(run_->size()));
    else
        explainer_->setWindowTitle(tr("Explain Steps - Lesson %1, problem %2 of %3")
                                       .arg(run_->lesson())
                                       .arg(run_->position())
                                       .arg(run_->size()));
}

void PracticeSession::setExplainerShown(bool shown)
{
    showExplainer(shown);
    // The setting holds the choice made in free practice; showing or hiding during a lesson leaves
    // it alone.
    if (!inLesson())
        rememberExplainerShown(shown);
}

void PracticeSession::showExplainer(bool shown)
{
    if (shown) {
        explainer().showBeside(mainWindow_);
        // Cells entered while the explainer was hidden set cell_ but wrote no lines, so the
        // current cell's step is written now. The cell is the same one, so its hints are not
        // reset.
        if (cell_ > 0)
            productCellEntered(cell_);
    } else if (explainer_) {
        explainer_->hide();
    }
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
    // The explainer closed by its own window button: the menu item follows,
    // unless the school's presets keep it open (the item cannot bring it back).
    if (watched == explainer_ && event->type() == QEvent::Close) {
        // Ignoring the event and returning true keeps it from the window, which therefore stays
        // open.
        if (platform::UserSettings::isLocked(platform::UserSettings::Key::explainerShown) && explainerWasShown()) {
            event->ignore();
            return true;
        }
        // The event is still passed on below, so the window closes as usual.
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
    // The next problem comes once the dialog's event is over.
    QTimer::singleShot(0, this, [this] {
        // Asked again because the lesson may have been dropped between the dialog's closing and
        // this call, for instance by setLessonBook(). The timer is bound to this object and does
        // not fire once it is gone.
        if (inLesson())
            nextProblem();
    });
}

void PracticeSession::showAnswerUsed()
{
    if (run_)
        run_->answerShown();
}

void PracticeSession::finishLesson()
{
    // The run and the assignment are moved to locals and the members cleared before the summary
    // opens. Its exec() handles events, and these must not find a finished lesson still running.
    const LessonRun run = std::move(*run_);
    const std::optional<Assignment> assignment = std::move(assignment_);
    run_.reset();
    assignment_.reset();
    showCaption();
    const LessonOutcome outcome = run.outcome();
    if (run.lesson() == kAssignment) {
        // Unfinished work is recorded as a count, such as 5 worked of 8, and is not marked done.
        if (outcome == LessonOutcome::NotDone)
            book().markAssignmentTried(run.assignment(), {run.tally().worked, run.tally().problems});
        else
            book().markAssignmentDone(run.assignment());
    } else if (run.lesson() > 0 && outcome != LessonOutcome::NotDone) {
        // A numbered lesson that is not done leaves the book as it was, and so do the weak steps
        // whatever their outcome.
        book().markLesson(run.lesson(), outcome == LessonOutcome::Passed ? LessonMark::Passed : LessonMark::Done);
    }
    // Read after the marks above, so the suggestion takes this outcome into account. If lesson 3
    // is done but not passed and is suggested again, the button says Try Again; if lesson 4 is
    // suggested, it says Next Lesson.
    const Lesson& suggested = lessonByNumber(suggestedLesson(currentLessonState()));
    // Work not done is offered again: the same lesson, or the teacher's work
    // (still open) from its start.
    const bool again = outcome == LessonOutcome::NotDone ? run.lesson() != kWeakSteps
                                                         : run.lesson() > 0 && suggested.number == run.lesson();
    SummaryDialog summary(mainWindow_, summaryText(run, suggested), again ? tr("&Try Again") : tr("&Next Lesson"));
    if (summary.exec() != QDialog::Accepted)
        return;
    // The teacher's work restarts from the local copy, since assignment_ is already cleared.
    // Finished work and the weak steps lead to the suggested lesson.
    if (again && assignment)
        startAssignment(*assignment);
    else
        startLesson(again ? run.lesson() : suggested.number);
}

QString PracticeSession::summaryText(const LessonRun& run, const Lesson& suggested) const
{
    const LessonTally& tally = run.tally();
    const LessonOutcome outcome = run.outcome();
    const bool done = outcome != LessonOutcome::NotDone;
    const bool numbered = run.lesson() > 0;
    // A run without a number borrows the suggested lesson here only to have a valid reference; its
    // sentences below do not use the title.
    const Lesson& lesson = lessonByNumber(numbered ? run.lesson() : suggested.number);
    const QString title = QString::fromStdString(practice::lessonTitle(lesson));
    QString text;
    if (run.lesson() == kAssignment)
        text = done ? tr("Your teacher's work is done.") : tr("Your teacher's work is not done yet.");
    else if (run.lesson() == kWeakSteps)
        text = done ? tr("Your weak steps are done.") : tr("Your weak steps are not done yet.");
    else
        text = done ? tr("Lesson %1, %2, is done.").arg(lesson.number).arg(title)
                    : tr("Lesson %1, %2, is not done yet.").arg(lesson.number).arg(title);
    if (!done)
        text += QLatin1Char('\n') + tr("%Ln problem(s) skipped.", nullptr, tally.skipped);
    // tr() puts the count in for %Ln and picks the plural form by it, then arg() fills %L1, as in
    // 6 of 8 problems.
    text += QLatin1Char('\n')
        + tr("Right the first time: %L1 of %Ln problem(s).", nullptr, tally.problems).arg(tally.rightFirstTime);
    text += QLatin1Char('\n') + tr("Wrong digits: %L1.").arg(tally.wrongDigits);
    text += QLatin1Char('\n')
        + tr("Show Answer used: %L1 of %Ln problem(s).", nullptr, tally.problems).arg(tally.answerShown);
    // The order of the cases matters: work not done comes first, then done but not passed, so the
    // two praises are reached only by a passed lesson.
    if (!done)
        text += QLatin1Char('\n') + tr("To finish, work every problem: type its product.");
    else if (numbered && outcome != LessonOutcome::Passed)
        text += QLatin1Char('\n')
            + tr("To pass, solve %L1 of the %Ln problem(s) with no wrong digit and without Show Answer.", nullptr,
                 tally.problems)
                  .arg(kProblemsToPass);
    else if (numbered && lesson.number == static_cast<int>(lessons().size()))
        text += QLatin1Char('\n') + tr("That was the last lesson: well done!");
    else if (numbered)
        text += QLatin1Char('\n') + tr("Passed: well done!");
    // The teacher's work not done is what comes next.
    if (!done && run.lesson() == kAssignment)
        return text;
    text += QLatin1Char('\n')
        + tr("Next: lesson %1, %2.")
              .arg(suggested.number)
              .arg(QString::fromStdString(practice::lessonTitle(suggested)));
    return text;
}

void PracticeSession::productCellEntered(int k)
{
    // Entering the same cell again keeps its hints, so a pupil who leaves and comes back does not
    // start over at the first one.
    if (k != cell_)
        resetHints();
    // Kept even while the explainer is hidden, for showExplainer() to use later.
    cell_ = k;
    if (!explainer_ || !explainer_->isVisible())
        return;
    const TypedProblem problem = problemOnPage(page_);
    // An empty multiplicand means there is no problem on the page to explain.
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
    // Counted before the checks below, so the tally is kept whether or not the explainer is
    // visible.
    if (run_)
        run_->digitTyped(right);
    if (right)
        return;
    const TypedProblem problem = problemOnPage(page_);
    if (problem.multiplicand.empty())
        return;
    QStringList lines;
    // The character becomes its value, '7' giving 7, so typed must be a digit; other characters
    // come through productNonDigitTyped().
    for (const std::string& line : hints_.wrongDigit(problem.multiplicand, problem.multiplier, k, typed - '0'))
        lines << QString::fromStdString(line);
    // The lines below the step's operations.
    hint_ = lines.mid(1).join(QLatin1Char(' '));
    // hint_ must be set before this call, which reads it through hintShown(). From three lines it
    // holds the second and third, joined by a space.
    explain(lines);
}

void PracticeSession::resetHints()
{
    hints_.reset();
    hint_.clear();
}

void PracticeSession::productNonDigitTyped(int k)
{
    // This is not counted as a wrong digit, and the hints reached so far for the cell stay.
    cell_ = k;
    // Said in the explainer only: the work page itself wipes it without a word.
    if (explainer_ && explainer_->isVisible())
        explainer_->setLines({tr("Only digits go here.")});
}

void PracticeSession::problemSolved()
{
    // The run is told first, as the return below must not keep a solved problem out of the tally.
    if (run_)
        run_->solved();
    cell_ = 0;
    resetHints();
    const TypedProblem problem = problemOnPage(page_);
    if (!explainer_ || problem.multiplicand.empty())
        return;
    // toInt() drops leading zeros, so a multiplicand held as 0123 is shown as 123.
    explainer_->setLines({tr("%1 x %2 = %3. Well done.")
                              .arg(QString::fromStdString(problem.multiplicand).toInt())
                              .arg(problem.multiplier)
                              .arg(page_.problem().Answer)});
}

// The hint also reaches a screen reader: the cell's description, which the
// work page has just set to "Not right, try again", carries it too.
QString PracticeSession::hintShown() const
{
    // Empty while the explainer is hidden, so a hint is read aloud only when it is also on view.
    return explainer_ && explainer_->isVisible() ? hint_ : QString();
}

void PracticeSession::setZoom(int percent)
{
    // Kept for an explainer that does not exist yet; explainer() applies it when it makes the
    // window.
    zoom_ = percent;
    if (explainer_)
        explainer_->setZoom(percent);
}

void PracticeSession::placeExplainer(std::optional<QRect> mainFrame)
{
    if (explainer_ && explainer_->isVisible() && mainWindow_)
        explainer_->placeBeside(mainWindow_, mainFrame);
}

void PracticeSession::explain(const QStringList& lines)
{
    if (!explainer_ || !explainer_->isVisible())
        return;
    explainer_->setLines(lines);
    // The step's operations, on the first line, were said when the cell was entered.
    const QString hints = hintShown();
    QWidget* cell = productCell_ ? productCell_(cell_) : nullptr;
    // The hint is added to a description already there, so the page must set its own before it
    // reports the digit. A cell with an empty description is left alone.
    if (cell && !cell->accessibleDescription().isEmpty() && !hints.isEmpty())
        cell->setAccessibleDescription(cell->accessibleDescription() + QStringLiteral(". ") + hints);
}

}  // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeSession.h"

#include "platform/SettingsFile.h"
#include "practice/Poser.h"
#include "practice/PracticeWindows.h"
#include "rules/Problem.h"
#include "rules/Steps.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace practice {

namespace {

// The practice settings file, in the settings folder as it is now (not as it
// was when the program started, as QSettings' own default would be).
QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/practice.ini");
}

QSettings practiceSettings()
{
    return QSettings(settingsPath(), QSettings::IniFormat);
}

const QString kLessonsDone = QStringLiteral("lessons/done");
const QString kExplainerShown = QStringLiteral("explainer/shown");

}  // namespace

std::vector<int> LessonsDone()
{
    std::vector<int> done;
    for (const QVariant& value : practiceSettings().value(kLessonsDone).toList()) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (ok && number >= 1 && number <= static_cast<int>(Lessons().size()))
            done.push_back(number);
    }
    return done;
}

int LevelReached()
{
    const std::vector<int> done = LessonsDone();
    return done.empty() ? 1 : *std::max_element(done.begin(), done.end());
}

void MarkLessonDone(int number)
{
    std::vector<int> done = LessonsDone();
    if (std::find(done.begin(), done.end(), number) == done.end())
        done.push_back(number);
    QVariantList list;
    for (int n : done)
        list.append(n);
    platform::SaveSetting(settingsPath(), kLessonsDone, list);
}

bool ExplainerWasShown()
{
    // Asked at every start: without a settings file there is nothing to read.
    if (!QFileInfo::exists(settingsPath()))
        return false;
    return QSettings(settingsPath(), QSettings::IniFormat).value(kExplainerShown, false).toBool();
}

void RememberExplainerShown(bool shown)
{
    platform::SaveSetting(settingsPath(), kExplainerShown, shown);
}

PracticeSession::PracticeSession(workpage::MainFormModel& page, QWidget* mainWindow, QAction* explainAction,
                                 std::optional<std::uint32_t> seed)
    : QObject(mainWindow)
    , page_(page)
    , mainWindow_(mainWindow)
    , explainAction_(explainAction)
    , generator_(seed ? *seed : QRandomGenerator::global()->generate())
{
    page_.addListener(this);
}

PracticeSession::~PracticeSession()
{
    page_.removeListener(this);
}

void PracticeSession::pose(const Problem& problem)
{
    cell_ = 0;
    wrongInCell_ = 0;
    problemClean_ = true;
    problemAnswerShown_ = page_.form().isChecked(page_.controls().mnuShowAnswer);
    PoseProblem(page_, problem);
}

void PracticeSession::NextProblem()
{
    if (InLesson()) {
        if (next_ < problems_.size()) {
            pose(problems_[next_++]);
            return;
        }
        finishLesson();
        return;
    }
    pose(generator_.Next(LessonNumber(LevelReached()).difficulty, ProblemOnPage(page_)));
}

void PracticeSession::ChooseLesson()
{
    LessonsDialog dialog(mainWindow_);
    dialog.exec();
    if (const int number = dialog.chosenLesson(); number > 0)
        StartLesson(number);
}

void PracticeSession::StartLesson(int number)
{
    lesson_ = LessonNumber(number).number;
    problems_ = LessonProblems(LessonNumber(number), generator_);
    next_ = 0;
    rightFirstTime_ = 0;
    wrongDigits_ = 0;
    answerShown_ = 0;
    if (explainAction_)
        explainAction_->setChecked(true);
    SetExplainerShown(true);
    NextProblem();
}

void PracticeSession::SetExplainerShown(bool shown)
{
    if (shown) {
        if (!explainer_) {
            explainer_ = new ExplainWindow(mainWindow_);
            // Closing the window unchecks the menu item.
            explainer_->installEventFilter(this);
        }
        explainer_->showBeside(mainWindow_);
        if (cell_ > 0)
            productCellEntered(cell_);
    } else if (explainer_) {
        explainer_->hide();
    }
    if (!InLesson())
        RememberExplainerShown(shown);
}

void PracticeSession::ShowNote(const QString& note)
{
    if (!explainer_) {
        explainer_ = new ExplainWindow(mainWindow_);
        explainer_->installEventFilter(this);
    }
    explainer_->setNote(note);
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
        if (!InLesson())
            RememberExplainerShown(false);
    }
    return QObject::eventFilter(watched, event);
}

void PracticeSession::ProblemSolved()
{
    if (!InLesson())
        return;
    if (problemClean_ && !problemAnswerShown_)
        ++rightFirstTime_;
    if (problemAnswerShown_)
        ++answerShown_;
    // The next problem comes once the dialog's event is over.
    QTimer::singleShot(0, this, [this] {
        if (InLesson())
            NextProblem();
    });
}

void PracticeSession::ShowAnswerUsed()
{
    problemAnswerShown_ = true;
}

void PracticeSession::finishLesson()
{
    const Lesson& lesson = LessonNumber(lesson_);
    MarkLessonDone(lesson.number);
    Q_EMIT lessonDone(lesson.number);
    const int count = static_cast<int>(problems_.size());
    QString text
        = tr("Lesson %1, %2, is done.").arg(lesson.number).arg(QString::fromStdString(practice::LessonTitle(lesson)));
    text += QLatin1Char('\n') + tr("Right the first time: %1 of %2 problems.").arg(rightFirstTime_).arg(count);
    text += QLatin1Char('\n') + tr("Wrong digits: %1.").arg(wrongDigits_);
    text += QLatin1Char('\n') + tr("Show Answer used: %1 of %2 problems.").arg(answerShown_).arg(count);
    if (lesson.number < static_cast<int>(Lessons().size())) {
        const Lesson& following = LessonNumber(lesson.number + 1);
        text += QLatin1Char('\n')
            + tr("Next: lesson %1, %2.")
                  .arg(following.number)
                  .arg(QString::fromStdString(practice::LessonTitle(following)));
    } else {
        text += QLatin1Char('\n') + tr("That was the last lesson: well done!");
    }
    lesson_ = 0;
    problems_.clear();
    SummaryDialog summary(mainWindow_, text);
    summary.exec();
}

void PracticeSession::productCellEntered(int k)
{
    if (k != cell_)
        wrongInCell_ = 0;
    cell_ = k;
    if (!explainer_ || !explainer_->isVisible())
        return;
    const Problem problem = ProblemOnPage(page_);
    if (problem.multiplicand.empty())
        return;
    const rules::StepInputs step = rules::InputsAt(problem.multiplicand, problem.multiplier, k);
    explainer_->setLines({QString::fromStdString(rules::StepOperations(problem.multiplier, step))});
}

void PracticeSession::productDigitChecked(int k, char typed, bool right)
{
    if (right) {
        wrongInCell_ = 0;
        return;
    }
    ++wrongDigits_;
    problemClean_ = false;
    if (k != cell_) {
        cell_ = k;
        wrongInCell_ = 0;
    }
    ++wrongInCell_;
    const Problem problem = ProblemOnPage(page_);
    if (problem.multiplicand.empty())
        return;
    const int d = problem.multiplier;
    const rules::StepInputs step = rules::InputsAt(problem.multiplicand, d, k);
    QString hint;
    if (wrongInCell_ == 1) {
        const rules::Slip slip = rules::SlipBehind(typed - '0', d, step.kind, step.b, step.c, step.carryIn);
        hint = slip == rules::Slip::None ? tr("Not quite. Check each step again.")
                                         : QString::fromStdString(rules::SlipLine(slip));
    } else if (wrongInCell_ == 2) {
        hint = QString::fromStdString(rules::StepArithmetic(d, step));
    } else {
        hint = tr("Write %1.").arg(QChar::fromLatin1(rules::ExpectedDigit(page_.Problem.Answer, k)));
    }
    explain(hint);
    if (explainer_ && explainer_->isVisible())
        explainer_->setLines({QString::fromStdString(rules::StepOperations(d, step)), hint});
}

// The hint also reaches a screen reader: the cell's description, which the
// work page has just set to "Not right, try again", carries it too.
void PracticeSession::explain(const QString& hint)
{
    if (!explainer_ || !explainer_->isVisible() || !mainWindow_)
        return;
    auto* cell = mainWindow_->findChild<QLineEdit*>(QStringLiteral("Ep%1").arg(cell_));
    if (cell && !cell->accessibleDescription().isEmpty())
        cell->setAccessibleDescription(cell->accessibleDescription() + QStringLiteral(". ") + hint);
}

}  // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeWindows.h"

#include "core/AssignmentText.h"

#include "platform/PlainText.h"

#include "platform/ScreenFit.h"
#include "platform/Widgets.h"
#include "teaching/Lessons.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace practice {

ExplainWindow::ExplainWindow(QWidget* mainWindow)
    // A tool window: the window manager keeps it above the main window,
    // also when the main window is activated again.
    : QWidget(mainWindow, Qt::Tool)
    , MemoExplain(new platform::TPane(this))
{
    setObjectName(QStringLiteral("fExplain"));
    setWindowTitle(tr("Explain Steps"));
    // Closing the main window ends the program, also while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A side panel: shown by a lesson, the menu or at start-up, it never
    // takes the keyboard from the work page the pupil is typing into.
    setAttribute(Qt::WA_ShowWithoutActivating);
    MemoExplain->setObjectName(QStringLiteral("MemoExplain"));
    MemoExplain->setAccessibleName(tr("Explanation of the step"));
    MemoExplain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MemoExplain);
    resize(kWidth, kHeight);
    zoomed_.remember(this);
}

void ExplainWindow::setZoom(int percent)
{
    zoom_ = percent;
    zoomed_.apply(percent);
    resize(platform::zoomed(kWidth, percent), platform::zoomed(kHeight, percent));
}

int ExplainWindow::roomBeside(int percent, int extra, const QRect& area)
{
    return platform::sideRoom(platform::zoomed(kWidth, percent), extra, area);
}

void ExplainWindow::setLines(const QStringList& lines)
{
    lines_ = lines;
    showText();
}

void ExplainWindow::setNote(const QString& note)
{
    note_ = note;
    showText();
}

void ExplainWindow::showText()
{
    QStringList text = lines_;
    if (!note_.isEmpty())
        text << QString() << note_;
    MemoExplain->setPlainText(text.join(QLatin1Char('\n')));
}

void ExplainWindow::showBeside(QWidget* mainWindow)
{
    if (isVisible() || !mainWindow) {
        show();
        return;
    }
    placeBeside(mainWindow);
    show();
    // Placed before its frame was known: its contents went where the frame
    // was to go. Placed again once it has one.
    platform::whenFramed(this, [this, main = QPointer<QWidget>(mainWindow)] {
        if (main)
            placeBeside(main);
    });
}

void ExplainWindow::placeBeside(QWidget* mainWindow, std::optional<QRect> mainFrame)
{
    const QRect frame = mainFrame.value_or(mainWindow->frameGeometry());
    const QRect area = platform::availableAreaAt(frame.center());
    // Its frame as it is, or, not framed yet, like the main window's.
    const QWindow* handle = isVisible() && windowHandle() && !windowHandle()->frameMargins().isNull()
        ? windowHandle()
        : mainWindow->windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize wanted(platform::zoomed(kWidth, zoom_), platform::zoomed(kHeight, zoom_));
    const QRect placed = area.isEmpty() ? QRect(frame.topRight() + QPoint(1, 0), wanted + extra)
                                        : platform::sideBeside(frame, wanted, extra, area);
    // No room worth the name beside it (a screen smaller than the window
    // was made for): where it covers least of the main window.
    if (placed.width() - extra.width() < kNarrowest) {
        resize(wanted);
        platform::moveBeside(this, mainWindow);
        return;
    }
    resize(placed.size() - extra);
    move(placed.topLeft());
}

LessonsDialog::LessonsDialog(QWidget* parent, const LessonState& state, const std::vector<Assignment>& assignments,
                             bool weakSteps)
    : QDialog(parent)
    , LessonList(new QListWidget(this))
{
    platform::followViewZoom(this);
    setObjectName(QStringLiteral("fLessons"));
    setWindowTitle(tr("Lessons"));
    setModal(true);
    LessonList->setObjectName(QStringLiteral("LessonList"));
    LessonList->setAccessibleName(tr("Lessons"));
    for (const Assignment& assignment : assignments)
        LessonList->addItem(assignmentLine(assignment));
    assignments_ = static_cast<int>(assignments.size());
    firstLessonRow_ = assignments_;
    if (weakSteps) {
        LessonList->addItem(tr("Your weak steps"));
        ++firstLessonRow_;
    }
    for (const Lesson& lesson : lessons()) {
        QString text = tr("%1. %2").arg(lesson.number).arg(QString::fromStdString(lessonTitle(lesson)));
        if (state.isPassed(lesson.number))
            text += tr(" (done, passed)");
        else if (state.isDone(lesson.number))
            text += tr(" (done)");
        LessonList->addItem(text);
    }
    // The teacher's oldest open work is chosen already, or else the lesson
    // to go on with.
    LessonList->setCurrentRow(assignments_ > 0 ? 0 : firstLessonRow_ + suggestedLesson(state) - 1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* start = buttons->addButton(tr("&Start"), QDialogButtonBox::AcceptRole);
    start->setObjectName(QStringLiteral("StartButton"));
    start->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(LessonList, &QListWidget::itemActivated, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose a lesson: eight problems, the easy rules first."), this));
    layout->addWidget(LessonList);
    layout->addWidget(buttons);
    resize(360, 360);
    LessonList->setFocus();
}

int LessonsDialog::chosenLesson() const
{
    if (result() != QDialog::Accepted || LessonList->currentRow() < 0)
        return 0;
    if (LessonList->currentRow() < assignments_)
        return kAssignment;
    if (LessonList->currentRow() < firstLessonRow_)
        return kWeakSteps;
    return LessonList->currentRow() - firstLessonRow_ + 1;
}

int LessonsDialog::chosenAssignment() const
{
    return LessonList->currentRow();
}

SummaryDialog::SummaryDialog(QWidget* parent, const QString& text, const QString& goOn)
    : QDialog(parent)
{
    platform::followViewZoom(this);
    setObjectName(QStringLiteral("fSummary"));
    setWindowTitle(tr("Lesson done"));
    setModal(true);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("SummaryText"));
    label->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* next = buttons->addButton(goOn, QDialogButtonBox::AcceptRole);
    next->setObjectName(QStringLiteral("NextLessonButton"));
    next->setDefault(true);
    next->setAutoDefault(true);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    next->setFocus();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(buttons);
    platform::showLabelsAsPlainText(this);
}

}  // namespace practice

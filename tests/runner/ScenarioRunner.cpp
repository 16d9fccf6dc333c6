// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenarioRunner.h"

#include "../support/RecordingSpeaker.h"
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "shell/TfMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>

namespace scenario {

namespace {

// Runs one scenario against freshly made windows of the program and returns the first failure, or
// an empty text. run() builds the step queue, makes the windows and enters loop_; a zero timer
// then calls tick(), which starts at most one step per call through execute(). A step can open a
// modal dialog and not return until it closes, so tick() arms the next call before it executes,
// and running_ holds an entry for each step still on the call stack. After a failure or the last
// step, finish() closes what is open and ends the loop.
const QString kTypeCharacter = QStringLiteral("\x01type");
// The leading \x01 keeps these two queue-only verbs apart from the plain words of a scenario, such
// as `type` and `solve`. The letter after it must not be a hex digit, since the escape would take
// it in.
const QString kSolveOn = QStringLiteral("\x01solve");
// The caption error boxes must have: the application title.
const QString kApplicationTitle = QStringLiteral("Zembrisk Multiplication");

// The anchors a shown document defines (the names of <a name=...> and id=...).
QStringList anchorNames(const QTextDocument* document)
{
    // A block without text has no fragments, so its anchors can only come from the block's own
    // character format. A name may be listed twice, which does no harm to a contains() test.
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        names += block.charFormat().anchorNames();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            names += fragment.fragment().charFormat().anchorNames();
    }
    return names;
}

QString quoted(const QString& text)
{
    // Backslashes are doubled first; done later, the ones added for quotes and line breaks would
    // be doubled too. A text a"b comes out as "a\"b".
    QString escaped = text;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("\""), QLatin1String("\\\""));
    escaped.replace(QLatin1String("\n"), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString mismatch(const QString& what, const QString& expected, const QString& found)
{
    return QStringLiteral("%1: expected %2, found %3").arg(what, expected, found);
}

// Called inside the conditions of check(): a word that is not a number makes the condition false,
// and the check ends in the usage message.
bool readInt(const QString& word, int& value)
{
    bool ok = false;
    value = word.toInt(&ok);
    return ok;
}

// Lines of a pane: the text split at line breaks, a break at the very end
// closing the last line rather than opening a new one.
QStringList paneLines(const QPlainTextEdit* pane)
{
    QStringList lines;
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// `known` tells a widget whose text is empty from one that has no text to give. The message box
// test must stand before the isWindow() test, or the box's title would be returned in place of its
// message.
QString textOf(const QWidget* widget, bool& known)
{
    known = true;
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* pane = qobject_cast<const QPlainTextEdit*>(widget))
        return pane->toPlainText();
    if (auto* box = qobject_cast<const QMessageBox*>(widget))
        return box->text();
    // A list's text is that of its current line.
    if (auto* list = qobject_cast<const QListWidget*>(widget))
        return list->currentItem() ? list->currentItem()->text() : QString();
    if (widget->isWindow())
        return widget->windowTitle();
    known = false;
    return {};
}

// A message box goes by the name "error" whatever its object name, so `expect dialog error`
// matches any QMessageBox.
QString modalName(const QWidget* modal)
{
    if (!modal)
        return QStringLiteral("none");
    if (qobject_cast<const QMessageBox*>(modal))
        return QStringLiteral("error");
    return modal->objectName();
}

}  // namespace

ScenarioRunner::ScenarioRunner(QObject* parent)
    : QObject(parent)
{
}

// Returns only when loop_ has ended. The state of the run before is cleared first, so one runner
// can take several scenarios in turn, but not one inside another: the queue and loop_ are shared.
QString ScenarioRunner::run(const Scenario& scenario)
{
    steps_.clear();
    for (const Step& step : scenario.steps) {
        // `type "abc"` becomes three steps of one character each. A character may open a dialog
        // and hold up its step until that closes; the characters after it can then still be
        // started by tick() and go to the dialog. The copies keep file and line for the failure
        // text. An empty text adds no step.
        if (step.parseError.isEmpty() && step.words.value(0) == QLatin1String("type") && step.words.size() == 2) {
            for (QChar character : step.words[1]) {
                Step one = step;
                one.words = QStringList{kTypeCharacter, QString(character)};
                steps_.push_back(one);
            }
            continue;
        }
        steps_.push_back(step);
    }
    next_ = 0;
    finishing_ = false;
    failure_.clear();
    running_.clear();
    solvedCell_.clear();

    // `arguments`, only as the first step: the program's own command line.
    app::Options options;
    if (!steps_.empty() && steps_.front().words.value(0) == QLatin1String("arguments")) {
        const Step& step = steps_.front();
        const app::CommandLine commandLine
            = app::parseCommandLine(QStringList{QStringLiteral("zembrisk")} + step.words.mid(1));
        if (commandLine.action != app::CommandLine::Action::Run) {
            return QStringLiteral("%1:%2): %3")
                .arg(step.file)
                .arg(step.line)
                .arg(commandLine.action == app::CommandLine::Action::Error
                         ? commandLine.text
                         : QStringLiteral("the arguments open no window"));
        }
        options = commandLine.options;
        // The step is spent here; left in the queue it would be refused by execute().
        next_ = 1;
    }

    // Fresh, empty user data and settings for every scenario.
    QTemporaryDir data;
    // Both directories are declared before the windows, so they are still there while the windows
    // are taken down. The variables are set before createWindows(), so that paths looked up while
    // the windows are made already lead here.
    QTemporaryDir config;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    // English unless the scenario's arguments ask for another language.
    if (options.language.isEmpty())
        options.language = QStringLiteral("en");
    app::applyLanguage(options.language);
    app::Windows windows = app::createWindows();
    // Reading aloud, if a scenario turns it on, speaks to nobody.
    windows.fMain->setSpeakerMaker(&support::RecordingSpeaker::make);
    driver_.setMainWindow(windows.fMain.get());
    windows.fMain->show();
    app::applyOptions(windows, options);
    driver_.activateInputWindow();

    arm();
    loop_.exec();

    // The driver lets go of the window before it is destroyed. Objects given to deleteLater() wait
    // for an event loop that no longer runs here, so their deletion is forced now rather than left
    // to fall into the next scenario.
    driver_.setMainWindow(nullptr);
    windows.fMain.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return failure_;
}

// Goes through the event queue instead of calling tick() directly, so the call is also delivered
// by the inner event loop of a modal dialog a step has opened. This is what lets later steps reach
// that dialog.
void ScenarioRunner::arm()
{
    QTimer::singleShot(0, this, &ScenarioRunner::tick);
}

// True when the dialog now on top was not open when the step began. An older dialog that shows
// again after a newer one closed does not count. The QPointers turn null when their dialog is
// destroyed, so a new dialog at the same address is not taken for the old one.
bool ScenarioRunner::newModalSince(const QList<QPointer<QWidget>>& openAtStart) const
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && !openAtStart.contains(modal);
}

void ScenarioRunner::tick()
{
    // Tested before the wait for running steps: their dialogs have to be closed by finish() for
    // them to return.
    if (finishing_) {
        finish();
        return;
    }
    // A step still running may only be joined by the next one when it has
    // opened a modal dialog that now waits for input. (A popup menu that a
    // step opens is its own business: the step goes on to use it.)
    if (!running_.empty() && !newModalSince(running_.back())) {
        arm();
        return;
    }
    // Steps may still be on the stack here, each waiting in a dialog that no step has closed;
    // finish() deals with them.
    if (!failure_.isEmpty() || next_ >= steps_.size()) {
        finishing_ = true;
        finish();
        return;
    }
    const Step& step = steps_[next_++];
    // Armed before the step runs, because execute() may not return until a later step has closed
    // the dialog it opened.
    arm();
    QList<QPointer<QWidget>> openModals;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->isModal())
            openModals.append(top);
    }
    // Pushed before the events are processed, since that can already deliver the tick armed above.
    // The entry makes that tick wait, unless a new dialog has opened, instead of starting the next
    // step too early.
    running_.push_back(openModals);
    // Whatever the previous step left in the queue, or started in the
    // background, is handled first.
    QCoreApplication::processEvents();
    driver_.waitForBackgroundWork();
    driver_.activateInputWindow();
    const QString error = execute(step);
    // Steps return in the reverse order of their start, as nested calls do, so the last entry is
    // this step's own.
    running_.pop_back();
    // The first failure is kept. A step that ran inside this one's dialog may have set it already.
    if (!error.isEmpty() && failure_.isEmpty())
        failure_ = QStringLiteral("%1:%2): %3").arg(step.file).arg(step.line).arg(error);
}

// Closes one thing per call, then arms again so that the event loops of the closed popup or dialog
// can unwind before the next look. The popup goes first, as it lies over the dialog. tick() leads
// back here while finishing_ is set.
void ScenarioRunner::finish()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        arm();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        arm();
        return;
    }
    // Nothing is open any more, but a step is still on the call stack. Quitting waits until it has
    // returned, as it still uses the windows that run() destroys after the loop.
    if (!running_.empty()) {
        arm();
        return;
    }
    loop_.quit();
}

QWidget* ScenarioRunner::control(const QString& name, QString& error) const
{
    QWidget* widget = driver_.find(name);
    if (!widget)
        error = QStringLiteral("no control named %1").arg(name);
    return widget;
}

// Fails in two ways, both with `error` set: there is no such control, or it is of a kind textOf()
// cannot read. An empty text is a success.
bool ScenarioRunner::controlText(const QString& name, QString& text, QString& error) const
{
    QWidget* widget = control(name, error);
    if (!widget)
        return false;
    bool known = false;
    text = textOf(widget, known);
    if (!known)
        error = QStringLiteral("%1 has no text").arg(name);
    return known;
}

// The parse error is looked at first, because a line that could not be split has no words and so
// no verb. `arguments` gets here only when it was not the first step, as run() uses that one up.
// Verbs not handled here go on to the driver.
QString ScenarioRunner::execute(const Step& step)
{
    if (!step.parseError.isEmpty())
        return QStringLiteral("cannot read the line: %1").arg(step.parseError);
    const QString verb = step.words.value(0);
    const QStringList args = step.words.mid(1);
    if (verb == QLatin1String("expect"))
        return check(args);
    if (verb == QLatin1String("arguments"))
        return QStringLiteral("arguments may only follow the scenario line");
    if (verb == QLatin1String("solve") && args.isEmpty())
        return solveStep(false);
    if (verb == kSolveOn)
        return solveStep(true);
    if (verb == QLatin1String("dump")) {
        // Printed through "%s", so a percent sign in a control's text is not taken for a format.
        // The flush brings the text out at once, even if a later step hangs.
        std::printf("%s", qPrintable(dump()));
        std::fflush(stdout);
        return {};
    }
    return input(verb, args);
}

// One digit of `solve`: the right digit for the focused product cell, worked
// out from what the cells show. A step to carry on is queued first, because
// the digit that completes the product opens a dialog and does not return
// until that is closed; the next step then finds the dialog and stops.
QString ScenarioRunner::solveStep(bool continuing)
{
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const QString name = cell ? cell->objectName() : QString();
    const bool productCell = name.startsWith(QLatin1String("Ep")) && cell->window() == driver_.mainWindow();
    // The same state means two things. For the `solve` written in the scenario it is a failure;
    // for a queued follow-up it is the normal end, as when a dialog has opened, the focus has left
    // the product cells or the next cell is already filled.
    if (QApplication::activeModalWidget() || !productCell || !cell->text().isEmpty()) {
        if (continuing)
            return {};
        return QStringLiteral("solve needs the focus in an empty product cell");
    }
    // The focus is still in the cell that was just typed into, and that cell is still empty.
    // Without this test the follow-up steps would queue each other without end.
    if (continuing && name == solvedCell_)
        return QStringLiteral("%1 did not take its digit").arg(name);
    QString multiplicand;
    // Goes from Emd4 down to Emd1, the highest place first, and leaves hidden cells out. With Emd4
    // and Emd3 hidden, 2 in Emd2 and 4 in Emd1 give "24".
    for (int n = 4; n >= 1; --n) {
        auto* digit = qobject_cast<QLineEdit*>(driver_.find(QStringLiteral("Emd%1").arg(n)));
        if (digit && !digit->isHidden())
            multiplicand += digit->text();
    }
    auto* multiplier = qobject_cast<QLineEdit*>(driver_.find(QStringLiteral("Emr1")));
    bool ok = false;
    const qlonglong answer = multiplicand.toLongLong(&ok) * (multiplier ? multiplier->text().toLongLong() : 0);
    const QString digits = QString::number(answer);
    // The number in the cell's name counts places from the right. For 24 times 3 the digits are
    // "72": Ep1 takes index 2 - 1, the 2, and Ep2 takes index 2 - 2, the 7. A cell beyond the
    // length of the product, here Ep3, is an error.
    const int k = name.mid(2).toInt();
    if (!ok || k < 1 || k > digits.size())
        return QStringLiteral("solve cannot work out a digit for %1").arg(name);
    solvedCell_ = name;
    // next_ already points past the running step, so inserting there makes the follow-up the very
    // next one, ahead of the scenario's remaining steps. It borrows this step's file and line, so
    // a failure points to the `solve` line.
    Step more;
    more.words = QStringList{kSolveOn};
    more.file = steps_[next_ - 1].file;
    more.line = steps_[next_ - 1].line;
    steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(next_), more);
    return driver_.typeCharacter(digits.at(digits.size() - k));
}

QString ScenarioRunner::input(const QString& verb, const QStringList& args)
{
    // Steps with this verb are made by run() and hold exactly one character, which is why the text
    // is indexed without a test. A `type` with more or fewer than one text was not split up and
    // goes to perform() as it stands.
    if (verb == kTypeCharacter)
        return driver_.typeCharacter(args.at(0).at(0));
    return driver_.perform(QStringList{verb} + args);
}

// Each check is chosen by its first word together with the number and form of its arguments, and
// returns an empty text when it holds. Names are looked up through control(), thus in the open
// modal dialog if there is one, while menu items, `page`, `caption` and `help` look in the main
// window.
QString ScenarioRunner::check(const QStringList& args)
{
    const QString what = args.value(0);
    const QStringList a = args.mid(1);
    QString error;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    const QString usage = QStringLiteral("cannot read the check \"expect %1\"").arg(args.join(QLatin1Char(' ')));

    if (what == QLatin1String("focus") && a.size() == 1) {
        QWidget* focus = QApplication::focusWidget();
        const QString found = focus ? focus->objectName() : QStringLiteral("none");
        return found == a[0] ? QString() : mismatch(QStringLiteral("focus"), a[0], found);
    }
    if ((what == QLatin1String("shown") || what == QLatin1String("hidden")) && !a.isEmpty()) {
        const bool wantShown = what == QLatin1String("shown");
        // Every name must pass; the first that does not ends the check. Menu items are tried
        // first, so one of them wins over a control of the same name, even while a dialog is open.
        for (const QString& name : a) {
            // A menu item of the main window (mnuClass), or a control.
            if (auto* action = driver_.mainWindow()->findChild<QAction*>(name)) {
                if (action->isVisible() != wantShown)
                    return QStringLiteral("%1: expected %2, found %3")
                        .arg(name, what, wantShown ? QStringLiteral("hidden") : QStringLiteral("shown"));
                continue;
            }
            QWidget* widget = control(name, error);
            if (!widget)
                return error;
            // isHidden() tells whether the widget itself was hidden, not whether it can be seen: a
            // control on a page that is not in front still counts as shown.
            if (widget->isHidden() == wantShown)
                return QStringLiteral("%1: expected %2, found %3")
                    .arg(name, what, wantShown ? QStringLiteral("hidden") : QStringLiteral("shown"));
        }
        return {};
    }
    if (what == QLatin1String("text") && a.size() == 2) {
        QString found;
        if (!controlText(a[0], found, error))
            return error;
        return found == a[1] ? QString()
                             : mismatch(QStringLiteral("text of %1").arg(a[0]), quoted(a[1]), quoted(found));
    }
    if (what == QLatin1String("selected") && a.size() == 2) {
        // The cast gives null both for a missing control and for one of another kind. `error` is
        // set only in the first case, which is how the message is chosen.
        auto* edit = qobject_cast<QLineEdit*>(control(a[0], error));
        if (!edit)
            return error.isEmpty() ? QStringLiteral("%1 is not a cell").arg(a[0]) : error;
        const QString found = edit->selectedText();
        return found == a[1] ? QString()
                             : mismatch(QStringLiteral("selection in %1").arg(a[0]), quoted(a[1]), quoted(found));
    }
    if ((what == QLatin1String("lines") && a.size() == 2 && readInt(a[1], x))
        || (what == QLatin1String("line") && a.size() == 3 && readInt(a[1], x))) {
        auto* pane = qobject_cast<QPlainTextEdit*>(control(a[0], error));
        if (!pane)
            return error.isEmpty() ? QStringLiteral("%1 is not a multi-line pane").arg(a[0]) : error;
        const QStringList lines = paneLines(pane);
        if (what == QLatin1String("lines")) {
            return lines.size() == x
                ? QString()
                : mismatch(QStringLiteral("lines of %1").arg(a[0]), a[1], QString::number(lines.size()));
        }
        if (x < 1 || x > lines.size())
            return QStringLiteral("%1 has %2 lines, no line %3").arg(a[0]).arg(lines.size()).arg(x);
        const QString found = lines.at(x - 1);
        return found == a[2] ? QString()
                             : mismatch(QStringLiteral("line %1 of %2").arg(x).arg(a[0]), quoted(a[2]), quoted(found));
    }
    if (what == QLatin1String("geometry") && a.size() == 5 && readInt(a[1], x) && readInt(a[2], y) && readInt(a[3], w)
        && readInt(a[4], h)) {
        QWidget* widget = control(a[0], error);
        if (!widget)
            return error;
        // The position is relative to the parent widget, not to the window, unless the control is
        // a window itself.
        const QRect g = widget->geometry();
        const QString expected = QStringLiteral("%1 %2 %3 %4").arg(x).arg(y).arg(w).arg(h);
        const QString found = QStringLiteral("%1 %2 %3 %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        return expected == found ? QString() : mismatch(QStringLiteral("geometry of %1").arg(a[0]), expected, found);
    }
    if ((what == QLatin1String("left") || what == QLatin1String("height")) && a.size() == 2 && readInt(a[1], x)) {
        QWidget* widget = control(a[0], error);
        if (!widget)
            return error;
        const int found = what == QLatin1String("left") ? widget->x() : widget->height();
        return found == x ? QString()
                          : mismatch(QStringLiteral("%1 of %2").arg(what, a[0]), a[1], QString::number(found));
    }
    if (what == QLatin1String("page") && a.size() == 1) {
        auto* pages = driver_.mainWindow()->findChild<QStackedWidget*>(QStringLiteral("PageControl1"));
        const QString found
            = pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QStringLiteral("none");
        return found == a[0] ? QString() : mismatch(QStringLiteral("page"), a[0], found);
    }
    if (what == QLatin1String("caption") && a.size() == 1) {
        const QString found = driver_.mainWindow()->windowTitle();
        return found == a[0] ? QString() : mismatch(QStringLiteral("caption"), quoted(a[0]), quoted(found));
    }
    if (what == QLatin1String("client") && a.size() == 3 && readInt(a[1], w) && readInt(a[2], h)) {
        QWidget* window = driver_.window(a[0]);
        if (!window)
            return QStringLiteral("no window named %1").arg(a[0]);
        // For the main window the central widget is measured, which leaves out the menu bar.
        // QWidget::size() already leaves out the window frame.
        const QSize size
            = window == driver_.mainWindow() ? driver_.mainWindow()->centralWidget()->size() : window->size();
        const QString found = QStringLiteral("%1 %2").arg(size.width()).arg(size.height());
        const QString expected = QStringLiteral("%1 %2").arg(w).arg(h);
        return found == expected ? QString() : mismatch(QStringLiteral("client area of %1").arg(a[0]), expected, found);
    }
    if (what == QLatin1String("dialog") && a.size() == 1) {
        const QString found = modalName(QApplication::activeModalWidget());
        return found == a[0] ? QString() : mismatch(QStringLiteral("dialog"), a[0], found);
    }
    if (what == QLatin1String("error") && a.size() == 1) {
        // Looks at the active modal dialog only and tests in three stages: that it is a message
        // box, that its caption is the application title, and that its text is equal to the
        // expected one, not just similar.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return mismatch(QStringLiteral("error box"), quoted(a[0]), modalName(QApplication::activeModalWidget()));
        if (box->windowTitle() != kApplicationTitle)
            return mismatch(QStringLiteral("error box caption"), quoted(kApplicationTitle), quoted(box->windowTitle()));
        return box->text() == a[0] ? QString()
                                   : mismatch(QStringLiteral("error message"), quoted(a[0]), quoted(box->text()));
    }
    if (what == QLatin1String("checked") && a.size() == 2
        && (a[1] == QLatin1String("yes") || a[1] == QLatin1String("no"))) {
        // A menu item's check mark, or a check box of a dialog.
        bool checked = false;
        if (auto* action = driver_.mainWindow()->findChild<QAction*>(a[0])) {
            checked = action->isChecked();
        } else {
            // The lookup's own message is dropped, as the one below covers a missing control and
            // one that cannot be checked alike.
            QString ignored;
            auto* box = qobject_cast<QAbstractButton*>(control(a[0], ignored));
            if (!box || !box->isCheckable())
                return QStringLiteral("no menu item or check box named %1").arg(a[0]);
            checked = box->isChecked();
        }
        const QString found = checked ? QStringLiteral("yes") : QStringLiteral("no");
        return found == a[1] ? QString() : mismatch(QStringLiteral("check mark of %1").arg(a[0]), a[1], found);
    }
    if (what == QLatin1String("opened") && a.size() == 1) {
        const QString found = driver_.lastOpened().isEmpty() ? QStringLiteral("none") : driver_.lastOpened();
        return found == a[0] ? QString() : mismatch(QStringLiteral("opened address"), a[0], found);
    }
    if (what == QLatin1String("contains") && a.size() == 2) {
        QString text;
        if (!controlText(a[0], text, error))
            return error;
        return text.contains(a[1]) ? QString()
                                   : mismatch(QStringLiteral("text of %1").arg(a[0]),
                                              QStringLiteral("something containing ") + quoted(a[1]), quoted(text));
    }
    if (what == QLatin1String("window") && a.size() == 2
        && (a[1] == QLatin1String("shown") || a[1] == QLatin1String("hidden"))) {
        // A window the program shows or hides on word from one of its own
        // threads (the class sender's note) is given a moment to follow.
        const auto state = [&] {
            // A window that was not made yet counts as hidden. It is looked up afresh on each
            // call, since it may be made or destroyed during the wait.
            QWidget* window = driver_.anyWindow(a[0]);
            return window && window->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
        };
        QElapsedTimer waited;
        waited.start();
        // Stops as soon as the state fits and gives up after three seconds. The events must go on
        // meanwhile, or the word from the other thread would not be delivered. A `hidden` check
        // passes at once if the window has not appeared yet.
        while (state() != a[1] && waited.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QString found = state();
        return found == a[1] ? QString() : mismatch(QStringLiteral("window %1").arg(a[0]), a[1], found);
    }
    if (what == QLatin1String("help") && a.size() == 2) {
        auto* viewer = driver_.mainWindow()->findChild<QWidget*>(QStringLiteral("HelpViewer"));
        // Two things are tested: that the viewer says it is at the expected file and topic, and
        // then that the document it shows really defines that anchor. The first alone would also
        // pass for a topic missing from the text.
        if (!viewer || !viewer->isVisible())
            return QStringLiteral("the help viewer is not shown");
        const QString file = viewer->property("helpFile").toString();
        const QString topic = viewer->property("topic").toString();
        const QString expected = QStringLiteral("%1 at %2").arg(a[0], a[1]);
        const QString found = file.isEmpty() ? QStringLiteral("no file") : QStringLiteral("%1 at %2").arg(file, topic);
        if (found != expected)
            return mismatch(QStringLiteral("help viewer"), expected, found);
        auto* browser = viewer->findChild<QTextBrowser*>();
        if (!browser || !anchorNames(browser->document()).contains(a[1]))
            return QStringLiteral("the help file %1 has no topic %2").arg(a[0], a[1]);
        return {};
    }
    // Reached by an unknown check, a wrong number of arguments or a word that should have been a
    // number.
    return usage;
}

// Lists the named controls of the dialog on top, or of the main window if none is open, one per
// line, to help in writing checks.
QString ScenarioRunner::dump() const
{
    QWidget* scope = QApplication::activeModalWidget();
    if (!scope)
        scope = driver_.mainWindow();
    QString out
        = QStringLiteral("-- %1 (focus %2)\n")
              .arg(scope->objectName(),
                   QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none"));
    for (QWidget* widget : scope->findChildren<QWidget*>()) {
        // Child windows are found by findChildren() too; their controls belong to another window
        // and are left out.
        if (widget->objectName().isEmpty() || widget->window() != scope)
            continue;
        bool known = false;
        const QString text = textOf(widget, known);
        // The text is cut to 60 characters before it is quoted, so escapes can make the printed
        // form longer but are not cut in half.
        out += QStringLiteral("   %1 %2%3%4\n")
                   .arg(widget->objectName(), widget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                        known ? QStringLiteral(" text=") + quoted(text.left(60)) : QString(),
                        widget->hasFocus() ? QStringLiteral(" [focus]") : QString());
    }
    return out;
}

}  // namespace scenario

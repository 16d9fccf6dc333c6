// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSession.h"

#include "../runner/ScenarioFile.h"

#include "platform/QtFormBinding.h"
#include "rules/Problem.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace randominput {

namespace {

// Runs a fresh set of windows on random input and checks the page's rules after each step that
// could be sent. randomAction chooses an input from what is visible and focused, and perform sends
// it through the driver, closes modal windows from a timer and then calls checkInvariants. Two
// counters, hooked in as form observer and page listener, tell how often a problem was read and
// solved; perform compares the first with its own count to notice a new problem. replay, shrink
// and asScenario run recorded actions again on new sessions, so a failing run can be shortened and
// written out.
constexpr int kMaxHandlerDepth = 24;

// `items` must not be empty: size() - 1 would wrap to a huge index. The fixed lists meet this, and
// randomAction tests `targets` before it picks from them.
template <typename T>
const T& pick(std::mt19937& random, const std::vector<T>& items)
{
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

// Steps that can change a cell's text. perform uses this to know whether the cell focused
// beforehand needs its digit checked; moves such as "key Tab" or "key Left" do not count.
bool isEditStep(const QString& step)
{
    return step.startsWith(QLatin1String("type ")) || step.startsWith(QLatin1String("paste "))
        || step == QLatin1String("key Backspace") || step == QLatin1String("key Delete")
        || step == QLatin1String("key Ctrl+Z");
}

}  // namespace

// The current observer is kept in next_ before this one takes its place. It must not be null, as
// every notification is passed on to it unchecked.
RandomSession::ReadCounter::ReadCounter(forms::Form& form, forms::ControlId rulePane)
    : form_(form)
    , rulePane_(rulePane)
    , next_(form.observer())
{
    form_.setObserver(this);
}

void RandomSession::ReadCounter::detach()
{
    // Puts the old observer back only while this one is still installed; otherwise an observer set
    // later would be thrown out.
    if (form_.observer() == this)
        form_.setObserver(next_);
}

void RandomSession::ReadCounter::linesChanged(forms::ControlId id)
{
    // The rule pane is emptied, then filled line by line, only when the problem is read.
    if (id == rulePane_ && form_.lines(id).size() == 1)
        ++reads;
    // Passed on for every control, counted or not, or the window would no longer follow the form.
    next_->linesChanged(id);
}

RandomSession::SolveCounter::SolveCounter(workpage::MainFormModel& page)
    : page_(page)
{
    page_.addListener(this);
}

RandomSession::SolveCounter::~SolveCounter()
{
    page_.removeListener(this);
}

void RandomSession::SolveCounter::productCellEntered(int)
{
    // The problem solved last is worked again as a new problem once another
    // is on the page, or its product was emptied (a wrong digit is wiped
    // before it is heard of).
    const auto& cells = page_.controls().ep;
    // Index 0 is skipped because the cells are numbered from 1.
    const bool empty = std::all_of(cells.begin() + 1, cells.end(),
                                   [this](workpage::ControlId cell) { return page_.form().text(cell).empty(); });
    if (lastSolved_ && (*lastSolved_ != practice::problemOnPage(page_) || empty))
        lastSolved_.reset();
}

// Solving counts once until lastSolved_ is reset. Solve a problem, change a digit and solve it
// again: still 1. Empty its product, enter a cell and solve it again: 2.
void RandomSession::SolveCounter::problemSolved()
{
    if (lastSolved_)
        return;  // its product was only edited again
    ++solved;
    lastSolved_ = practice::problemOnPage(page_);
}

// The windows must exist before the counters, which take the form and the page from them. The
// members are therefore declared in that order in the class.
RandomSession::RandomSession(const app::Options* records)
    : windows_(app::createWindows())
    , readCounter_(windows_.fMain->model().form(), windows_.fMain->model().controls().memoAlgorithm)
    , solveCounter_(windows_.fMain->model())
{
    driver_.setMainWindow(windows_.fMain.get());
    windows_.fMain->show();
    if (records)
        app::applyOptions(windows_, *records);
    driver_.activateInputWindow();
}

RandomSession::~RandomSession()
{
    driver_.setMainWindow(nullptr);
    readCounter_.detach();
    windows_.fMain.reset();
    // No event loop runs between two sessions, so objects waiting for deferred deletion are
    // deleted here instead of lingering into the next session.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One roll from 0 to 99 settles the kind of input. With a focused widget, 0 to 15 is a menu or a
// click, 16 to 29 the right digit if a product cell has the focus, up to 61 a digit taken from the
// roll, and the rest a key or a paste. Without focus it is always a menu or a click, which can
// bring the focus back.
Action RandomSession::randomAction(std::mt19937& random) const
{
    static const std::vector<QString> closers{QStringLiteral("key Escape"), QStringLiteral("key Return"),
                                              QStringLiteral("key Space"), QStringLiteral("click OKButton")};
    Action action;
    // Drawn for every action, since nobody knows yet whether the step opens a dialog. A replay
    // then closes it in the same way.
    action.closer = pick(random, closers);

    TfMain& main = *windows_.fMain;
    std::vector<QString> targets;
    for (const char* name : {"Emd4", "Emd3", "Emd2", "Emd1", "Emr1", "Ep1", "Ep2", "Ep3", "Ep4", "Ep5", "MemoGuideMe",
                             "MemoAlgorithm", "MemoStory"}) {
        // Hidden controls are left out because the driver refuses to click them.
        const QWidget* w = main.findChild<QWidget*>(QString::fromLatin1(name));
        if (w && w->isVisible())
            targets.push_back(QString::fromLatin1(name));
    }
    const QWidget* focus = QApplication::focusWidget();
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (!focus || roll < 16) {
        // With a focused widget this holds for the rolls 0, 7 and 14 out of 0 to 15. An empty
        // target list must also end here, as pick needs at least one item.
        if (roll % 7 == 0 || targets.empty()) {
            // An entry listed twice is twice as likely: the work page comes up in two of five
            // picks.
            static const std::vector<QString> menus{
                QStringLiteral("menu Work Page"), QStringLiteral("menu Work Page"), QStringLiteral("menu Story Page"),
                QStringLiteral("menu Help > Show Answer"), QStringLiteral("menu Help > About")};
            action.step = pick(random, menus);
        } else {
            action.step = QStringLiteral("click ") + pick(random, targets)
                + (roll % 5 == 0 ? QStringLiteral(" left") : QString());
            // The driver accepts "left" only for line edits, so the suffix is taken off again for
            // the memos.
            if (!action.step.contains(QLatin1String("Em")) && !action.step.contains(QLatin1String("Ep")))
                action.step.remove(QStringLiteral(" left"));
        }
        return action;
    }
    // Now and then the right product digit, so that problems get solved.
    const QString focusName = focus->objectName();
    if (roll < 30 && focusName.startsWith(QLatin1String("Ep"))) {
        // The number after "Ep" is the cell's index, so "Ep3" asks for digit 3. Where the answer
        // has no digit for the cell, '\0' comes back and the roll falls through to an ordinary
        // digit.
        const char digit = rules::ExpectedDigit(main.model().problem().Answer, focusName.mid(2).toInt());
        if (digit != '\0') {
            action.step = QStringLiteral("type ") + QChar::fromLatin1(digit);
            return action;
        }
    }
    if (roll < 62) {
        // A roll of 47 types 7.
        action.step = QStringLiteral("type ") + QChar::fromLatin1(static_cast<char>('0' + roll % 10));
        return action;
    }
    // Repeated entries weigh the choice, Tab being the likeliest. Letters, signs and pastes of
    // several characters try what the cells must turn away.
    static const std::vector<QString> keys{
        QStringLiteral("type x"),        QStringLiteral("type -"),        QStringLiteral("type Q"),
        QStringLiteral("key Backspace"), QStringLiteral("key Backspace"), QStringLiteral("key Delete"),
        QStringLiteral("key Tab"),       QStringLiteral("key Tab"),       QStringLiteral("key Tab"),
        QStringLiteral("key Shift+Tab"), QStringLiteral("key Shift+Tab"), QStringLiteral("key Left"),
        QStringLiteral("key Right"),     QStringLiteral("key Ctrl+Z"),    QStringLiteral("key Ctrl+Tab"),
        QStringLiteral("key Home"),      QStringLiteral("paste \"12\""),  QStringLiteral("paste \"7\""),
        QStringLiteral("paste \"a1\""),  QStringLiteral("paste \"56\"")};
    action.step = pick(random, keys);
    return action;
}

// A step the driver cannot send is reported with the prefix "step not possible", which replay
// looks for. Keep the two texts alike.
QString RandomSession::perform(const Action& action)
{
    QStringList words;
    QString parseError;
    scenario::splitWords(action.step, words, parseError);
    driver_.activateInputWindow();

    TfMain& main = *windows_.fMain;
    QWidget* focusBefore = QApplication::focusWidget();
    // The name is taken before the step, because typing a digit may move the focus to another
    // cell.
    const QString editedCell = focusBefore && isEditStep(action.step) ? focusBefore->objectName() : QString();

    // Whatever modal window the step opens is closed the way the action says,
    // from inside that window's own event loop.
    QString failure;
    openedDialog_ = false;
    solvedInStep_ = false;
    QTimer closer;
    // A timer of 0 ms fires whenever an event loop is idle, also in the loop a modal dialog runs.
    // The driver call below does not return until such a dialog is closed, so the closing has to
    // happen in here.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QApplication::activePopupWidget())
            return;
        openedDialog_ = true;
        // Kept once true, because one step can open several windows in turn.
        solvedInStep_ = solvedInStep_ || modal == windows_.fCorrect;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            failure = QStringLiteral("an error box appeared: ") + box->text();
            box->accept();
            return;
        }
        driver_.activateInputWindow();
        QStringList closeWords;
        scenario::splitWords(action.closer, closeWords, parseError);
        // The driver's answer is not looked at: a closer that could not be sent shows as a window
        // still open just below.
        driver_.perform(closeWords);
        if (modal->isVisible()) {
            failure = QStringLiteral("%1 did not close with \"%2\"").arg(modal->objectName(), action.closer);
            // Rejecting ends the dialog's own loop, so the step can return and the failure be
            // reported.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    });
    closer.start(0);
    const QString stepError = driver_.perform(words);
    closer.stop();
    // A failure seen inside a dialog comes before the step's own error, which would make replay
    // treat the run as not failing.
    if (!failure.isEmpty())
        return failure;
    if (!stepError.isEmpty())
        return QStringLiteral("step not possible: ") + stepError;

    // A product digit that its check found wrong never stays.
    const forms::Form& form = main.model().form();
    const auto& c = main.model().controls();
    // The cell may be empty or hold exactly the expected digit. Nothing is compared while Ep1 is
    // empty.
    if (editedCell.startsWith(QLatin1String("Ep")) && !form.text(c.ep[1]).empty()) {
        const int k = editedCell.mid(2).toInt();
        const std::string& text = form.text(c.ep[k]);
        const char expected = rules::ExpectedDigit(main.model().problem().Answer, k);
        if (!text.empty() && (text.size() != 1 || text[0] != expected))
            return QStringLiteral("%1 keeps the wrong digit %2").arg(editedCell, QString::fromStdString(text));
    }
    // Right after the problem is read, exactly the answer's product cells show.
    if (solvedInStep_)
        firstPass_ = false;
    // Comes after the solved test above, so that a step which both solves a problem and reads the
    // next one still starts a first pass.
    if (readCounter_.reads != problemsRead_) {
        problemsRead_ = readCounter_.reads;
        firstPass_ = true;
        for (int n = 1; n <= 10; ++n)
            firstPass_ = firstPass_ && form.text(c.ep[n]).empty();
        const int length = rules::ProductLength(main.model().problem().Answer);
        for (int n = 1; n <= 10; ++n) {
            // For an answer of 3 digits, Ep1 to Ep3 must be shown and Ep4 to Ep10 hidden.
            if (form.isShown(c.ep[n]) != (n <= length))
                return QStringLiteral("Ep%1 is %2 for an answer of %3 digits")
                    .arg(n)
                    .arg(form.isShown(c.ep[n]) ? QStringLiteral("shown") : QStringLiteral("hidden"))
                    .arg(length);
        }
    }
    return checkInvariants();
}

// Returns the first broken rule as text, or an empty text. It also carries firstPass_ on from step
// to step, so it is more than a pure check.
QString RandomSession::checkInvariants()
{
    TfMain& main = *windows_.fMain;
    const auto& c = main.model().controls();
    forms::QtFormBinding& binding = main.binding();
    auto edit = [&](forms::ControlId id) { return qobject_cast<QLineEdit*>(binding.widget(id)); };

    if (QApplication::activeModalWidget())
        return QStringLiteral("a modal window stayed open: ") + QApplication::activeModalWidget()->objectName();
    for (int n = 1; n <= 10; ++n) {
        if (edit(c.ep[n])->text().size() > 1)
            return QStringLiteral("Ep%1 holds %2").arg(n).arg(edit(c.ep[n])->text());
    }
    // Each of these cells is empty or holds a single digit.
    std::vector<forms::ControlId> entry{c.emd[1], c.emd[2], c.emd[3], c.emd[4], c.emr1};
    for (forms::ControlId id : entry) {
        const QString text = edit(id)->text();
        if (text.size() > 1 || (text.size() == 1 && !text[0].isDigit()))
            return QStringLiteral("%1 holds \"%2\"").arg(edit(id)->objectName(), text);
    }
    for (forms::ControlId id : {c.emd[1], c.emr1, c.ep[1]}) {
        if (edit(id)->isHidden())
            return edit(id)->objectName() + QStringLiteral(" is hidden");
    }
    for (int n = 2; n <= 4; ++n) {
        // isHidden asks for the cell's own flag, so a cell on a page that is not showing still
        // counts as shown.
        if (!edit(c.emd[n])->isHidden())
            continue;
        if (!edit(c.emd[n])->text().isEmpty())
            return QStringLiteral("hidden Emd%1 holds a digit").arg(n);
        // Shown cells must follow one another without a gap: with Emd2 hidden, a shown Emd3 is an
        // error.
        if (n < 4 && !edit(c.emd[n + 1])->isHidden())
            return QStringLiteral("hidden Emd%1 below a shown Emd%2").arg(n).arg(n + 1);
    }
    if (QWidget* focus = QApplication::focusWidget(); focus && !focus->isVisible())
        return QStringLiteral("the focus is on the hidden %1").arg(focus->objectName());

    // While a product is written for the first time (read with no digits,
    // filled from the units, the cursor always in the next cell, not yet
    // solved), at most one carry label shows a digit.
    int filled = 0;
    // Counts the unbroken run of filled cells from Ep1. The test against 10 comes first, so cell
    // 11 is never asked for.
    while (filled < 10 && !edit(c.ep[filled + 1])->text().isEmpty())
        ++filled;
    // With Ep1 and Ep2 filled, the cursor must be in Ep3 and the cells after it empty. Once this
    // fails, the first pass is over until another problem is read.
    firstPass_ = firstPass_ && filled < 10 && QApplication::focusWidget() == edit(c.ep[filled + 1]);
    for (int n = filled + 1; n <= 10 && firstPass_; ++n)
        firstPass_ = edit(c.ep[n])->text().isEmpty();
    if (firstPass_) {
        int showing = 0;
        for (int n = 1; n <= 8; ++n) {
            const auto* label = qobject_cast<QLabel*>(binding.widget(c.tens[n]));
            // A label that is hidden, empty or shows "0" does not count as a carry.
            if (!label->isHidden() && !label->text().isEmpty() && label->text() != QLatin1String("0"))
                ++showing;
        }
        if (showing > 1)
            return QStringLiteral("%1 carry labels show a digit").arg(showing);
    }
    if (main.model().form().maxHandlerDepth() > kMaxHandlerDepth)
        return QStringLiteral("handlers nested %1 deep").arg(main.model().form().maxHandlerDepth());
    return {};
}

// The session is made without records, so a replay applies no pupil or records file. -1 stands
// both for a clean run and for one stopped by a step that could not be sent; `failure` is empty
// only for the first.
int replay(const std::vector<Action>& actions, QString& failure, std::vector<bool>* openedDialogs)
{
    RandomSession session;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        failure = session.perform(actions[i]);
        // Noted before the checks below, so the failing action has its entry too.
        if (openedDialogs)
            openedDialogs->push_back(session.openedDialog());
        if (failure.startsWith(QLatin1String("step not possible")))
            return -1;
        if (!failure.isEmpty())
            return static_cast<int>(i);
    }
    failure.clear();
    return -1;
}

// Any failure will do while shortening, not just the first one seen. A list that does not fail
// when replayed comes back unchanged.
std::vector<Action> shrink(std::vector<Action> actions)
{
    QString failure;
    const int last = replay(actions, failure);
    if (last < 0)
        return actions;
    actions.resize(static_cast<std::size_t>(last) + 1);
    // Large pieces are tried first, then halves: 100 actions are cut by 50, 25, 12, 6, 3 and 1. A
    // single action gives 0 and is left alone.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < actions.size() && actions.size() > 1;) {
            std::vector<Action> shorter = actions;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                          shorter.begin() + static_cast<std::ptrdiff_t>(std::min(actions.size(), start + chunk)));
            const int at = replay(shorter, failure);
            if (at >= 0) {
                // Actions after the new failure go as well. `start` stays where it is, as the
                // following actions have moved up to it.
                shorter.resize(static_cast<std::size_t>(at) + 1);
                actions = shorter;
            } else {
                start += chunk;
            }
        }
    }
    return actions;
}

QString asScenario(const std::vector<Action>& actions, const QString& name)
{
    QString failure;
    std::vector<bool> opened;
    // Run once more for the failure's text and to learn which steps opened a dialog. A replay that
    // stops early leaves `opened` shorter than `actions`, hence the bound in the loop.
    replay(actions, failure, &opened);
    QString out = QStringLiteral("# Found by random input. After the last step: %1\n").arg(failure);
    out += QStringLiteral("scenario %1\n").arg(name);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        out += actions[i].step + QLatin1Char('\n');
        // The step closing a dialog runs inside it, as the dialog's key preview sees it.
        if (i < opened.size() && opened[i])
            out += actions[i].closer + QLatin1Char('\n');
    }
    return out;
}

}  // namespace randominput

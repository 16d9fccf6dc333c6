// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Form.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace forms {

namespace {

// Keeps a form's controls in a list indexed by ControlId and moves the focus between them, running
// their enter, change and exit handlers. A setter that reports a change stores it first, so the
// observer and the handler see the new state. The focus is held in two values: active_ is the
// control that has it, entered_ the one whose exit handler is still due. Handlers may move the
// focus themselves; moveSerial_ lets a move in progress notice that a newer one has replaced it.
bool sameNameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// name(), text() and lines() return references, so for an invalid id they need objects that
// outlive the call.
const std::string kEmptyText;
const std::vector<std::string> kNoLines;

// Counts a value up for the lifetime of a scope, also when a handler throws.
class ScopedCount {
public:
    explicit ScopedCount(int& counter)
        : counter_(counter)
    {
        ++counter_;
    }
    ~ScopedCount() { --counter_; }
    // A copy would count down a second time for a single count up.
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    int& counter_;
};

}  // namespace

// The id is the control's position in controls_, so the first control gets 0. A name that differs
// only in case counts as a duplicate and throws before anything is added.
ControlId Form::add(std::string name, ControlKind kind, ControlId page)
{
    if (find(name) != kNone)
        throw std::logic_error("duplicate control name " + name);
    Control control;
    control.name = std::move(name);
    control.kind = kind;
    control.page = page;
    control.focusable = kind == ControlKind::Cell || kind == ControlKind::Pane || kind == ControlKind::Page
        || kind == ControlKind::PageControl;
    controls_.push_back(std::move(control));
    return controlCount() - 1;
}

ControlId Form::find(std::string_view name) const
{
    for (ControlId id = 0; id < controlCount(); ++id) {
        if (sameNameIgnoringCase(controls_[id].name, name))
            return id;
    }
    return kNone;
}

const std::string& Form::name(ControlId id) const
{
    return valid(id) ? controls_[id].name : kEmptyText;
}

ControlKind Form::kind(ControlId id) const
{
    return valid(id) ? controls_[id].kind : ControlKind::Other;
}

void Form::setHandlers(ControlId id, Handler enter, Handler change, Handler exit)
{
    if (!valid(id))
        return;
    controls_[id].onEnter = std::move(enter);
    controls_[id].onChange = std::move(change);
    controls_[id].onExit = std::move(exit);
}

const std::string& Form::text(ControlId id) const
{
    return valid(id) ? controls_[id].text : kEmptyText;
}

// Setting the text a control already has does nothing, so a change handler may write the same text
// back without being called again.
void Form::setText(ControlId id, std::string text)
{
    if (!valid(id) || controls_[id].text == text)
        return;
    controls_[id].text = std::move(text);
    if (observer_)
        observer_->textChanged(id);
    runHandler(controls_[id].onChange, id);
}

// Unlike setText, this runs the change handler even when the text stays the same: typing "5" over
// "5" calls onChange but not the observer.
void Form::userEdit(ControlId id, std::string text)
{
    if (!valid(id))
        return;
    if (controls_[id].text != text) {
        controls_[id].text = std::move(text);
        if (observer_)
            observer_->textChanged(id);
    }
    runHandler(controls_[id].onChange, id);
}

const std::vector<std::string>& Form::lines(ControlId id) const
{
    return valid(id) ? controls_[id].lines : kNoLines;
}

void Form::clearLines(ControlId id)
{
    if (!valid(id) || controls_[id].lines.empty())
        return;
    controls_[id].lines.clear();
    if (observer_)
        observer_->linesChanged(id);
}

void Form::addLine(ControlId id, std::string line)
{
    if (!valid(id))
        return;
    controls_[id].lines.push_back(std::move(line));
    if (observer_)
        observer_->linesChanged(id);
}

bool Form::isShown(ControlId id) const
{
    return valid(id) && controls_[id].shown;
}

void Form::setShown(ControlId id, bool shown)
{
    if (!valid(id) || controls_[id].shown == shown)
        return;
    controls_[id].shown = shown;
    if (observer_)
        observer_->visibilityChanged(id);
    // The control is already hidden here, so its exit handler cannot request the focus back to it.
    if (!shown && id == active_)
        leaveToWindow();
}

bool Form::isVisible(ControlId id) const
{
    if (!isShown(id))
        return false;
    const Control& control = controls_[id];
    if (control.kind == ControlKind::Page)
        return id == currentPage_;
    return control.page == kNone || control.page == currentPage_;
}

bool Form::isChecked(ControlId id) const
{
    return valid(id) && controls_[id].checked;
}

void Form::setChecked(ControlId id, bool checked)
{
    if (!valid(id) || controls_[id].checked == checked)
        return;
    controls_[id].checked = checked;
    if (observer_)
        observer_->checkedChanged(id);
}

int Form::left(ControlId id) const
{
    return valid(id) ? controls_[id].left : 0;
}

int Form::height(ControlId id) const
{
    return valid(id) ? controls_[id].height : 0;
}

void Form::setLeft(ControlId id, int left)
{
    if (!valid(id) || controls_[id].left == left)
        return;
    controls_[id].left = left;
    if (observer_)
        observer_->geometryChanged(id);
}

void Form::setHeight(ControlId id, int height)
{
    if (!valid(id) || controls_[id].height == height)
        return;
    controls_[id].height = height;
    if (observer_)
        observer_->geometryChanged(id);
}

// Places the control without telling the observer, unlike setLeft and setHeight.
void Form::initGeometry(ControlId id, int left, int height)
{
    if (!valid(id))
        return;
    controls_[id].left = left;
    controls_[id].height = height;
}

void Form::setFocusable(ControlId id, bool focusable)
{
    if (valid(id))
        controls_[id].focusable = focusable;
}

bool Form::canFocus(ControlId id) const
{
    return valid(id) && controls_[id].focusable && isVisible(id);
}

void Form::requestFocus(ControlId id)
{
    // A request for the active control is no move at all: it runs no handler
    // and does not interrupt a move in progress.
    if (id == active_ || !canFocus(id))
        return;
    moveFocus(id, FocusReason::Request);
}

// Drops the focus without running the exit handler, which leaveToWindow does run. The new serial
// stops a move still waiting in an exit handler.
void Form::abandonFocus()
{
    ++moveSerial_;
    active_ = kNone;
    entered_ = kNone;
    if (observer_)
        observer_->focusGiven(kNone, FocusReason::Request);
}

void Form::click(ControlId id)
{
    // Clicking the control that has the focus only places the caret.
    if (id == active_ || !canFocus(id))
        return;
    moveFocus(id, FocusReason::Click);
}

void Form::tab(bool forward)
{
    const int count = static_cast<int>(tabOrder_.size());
    if (count == 0)
        return;
    const auto here = std::find(tabOrder_.begin(), tabOrder_.end(), active_);
    // When the active control is not in the tab order, the search starts just outside it: the
    // first step lands on index 0 going forward and on the last index going back.
    const int position = here == tabOrder_.end() ? (forward ? -1 : count) : static_cast<int>(here - tabOrder_.begin());
    for (int step = 1; step <= count; ++step) {
        // Adding count keeps the index from going negative: with 3 controls, one step back from 0
        // gives -1, then 2.
        const int index = ((forward ? position + step : position - step) % count + count) % count;
        const ControlId candidate = tabOrder_[index];
        if (!canFocus(candidate))
            continue;
        // After a full circle the candidate is the active control itself, and nothing moves.
        if (candidate != active_)
            moveFocus(candidate, forward ? FocusReason::Tab : FocusReason::Backtab);
        return;
    }
}

// False only when the focus would not leave the old page; the page then stays as it was.
bool Form::selectPage(ControlId page)
{
    if (page == currentPage_ || !valid(page))
        return true;
    const ControlId leaving = currentPage_;
    const bool focusOnLeaving
        = leaving != kNone && valid(active_) && (active_ == leaving || controls_[active_].page == leaving);
    if (focusOnLeaving) {
        // The focus goes to the old page itself first, so the control's exit handler runs while
        // that page is still current. If a handler moves the focus elsewhere, the check below
        // gives up the change.
        if (active_ != leaving)
            moveFocus(leaving, FocusReason::Request);
        if (active_ != leaving)
            return false;
    }
    currentPage_ = page;
    if (observer_)
        observer_->pageChanged(page);
    if (focusOnLeaving) {
        const ControlId first = firstFocusableOnPage(page);
        if (first != kNone)
            moveFocus(first, FocusReason::Request);
        else
            leaveToWindow();
    }
    return true;
}

ControlId Form::firstFocusableOnPage(ControlId page) const
{
    for (ControlId id : tabOrder_) {
        if (controls_[id].page == page && canFocus(id))
            return id;
    }
    return kNone;
}

void Form::moveFocus(ControlId target, FocusReason reason)
{
    const unsigned long serial = ++moveSerial_;
    active_ = target;
    if (observer_)
        observer_->focusGiven(target, reason);
    // A move back to a control whose own move is still running only gives it the focus.
    if (controls_[target].movesRunning > 0 || target == entered_)
        return;
    ScopedCount running(controls_[target].movesRunning);
    if (entered_ != kNone) {
        const ControlId left = entered_;
        // Cleared before the handler runs, so that a move started inside it does not run the same
        // exit handler again.
        entered_ = kNone;
        // Say control 2 is left for 5 with serial 11, and its exit handler requests 7: that move
        // takes serial 12 and enters 7, and this one then stops without entering 5.
        runHandler(controls_[left].onExit, left);
        if (moveSerial_ != serial)
            return;  // a move started in the exit handler takes over
    }
    // Set before the enter handler, so that a move started there runs this control's exit handler
    // first.
    entered_ = target;
    runHandler(controls_[target].onEnter, target);
}

// Leaves no control with the focus. active_ is cleared before the exit handler, which may
// therefore request the focus for a control again.
void Form::leaveToWindow()
{
    ++moveSerial_;
    active_ = kNone;
    if (observer_)
        observer_->focusGiven(kNone, FocusReason::Request);
    if (entered_ != kNone) {
        const ControlId left = entered_;
        entered_ = kNone;
        runHandler(controls_[left].onExit, left);
    }
}

void Form::runHandler(const Handler& handler, ControlId sender)
{
    if (!handler)
        return;
    // Counts handlers running inside one another: a change handler that sets another control's
    // text, whose own handler then runs, reaches depth 2. maxDepth_ keeps the deepest nesting
    // seen.
    ScopedCount nesting(depth_);
    maxDepth_ = std::max(maxDepth_, depth_);
    handler(sender);
}

}  // namespace forms

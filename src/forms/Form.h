// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

using ControlId = int;
inline constexpr ControlId kNone = -1;

// How the input focus reached a control. A cell that receives the focus from
// the Tab keys or from a request gets its whole text selected; a click leaves
// the caret where the mouse put it.
enum class FocusReason { Request, Click, Tab, Backtab };

enum class ControlKind { Cell, Label, Pane, Shape, Page, PageControl, MenuItem, Other };

// What the toolkit side needs to hear to keep its widgets in step with the form.
class ZEMBRISK_CORE_EXPORT FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void textChanged(ControlId id) = 0;
    virtual void linesChanged(ControlId id) = 0;
    virtual void visibilityChanged(ControlId id) = 0;
    virtual void geometryChanged(ControlId id) = 0;
    virtual void checkedChanged(ControlId id) = 0;
    // The input focus goes to `id`, or to the window itself when `id` is kNone.
    virtual void focusGiven(ControlId id, FocusReason reason) = 0;
    virtual void pageChanged(ControlId page) = 0;
};

// A toolkit-free model of one window's controls and of the order in which
// their enter, change and exit handlers run.
//
// Handlers nest: setting a text runs the change handler before the setter
// returns, a focus move runs the exit handler of the control left and the
// enter handler of the control entered before it returns. A move started
// inside one of those handlers cuts the outer move short, a move back to a
// control whose own move is still running runs no handler, and hiding the
// active control moves the focus to the window itself.
class ZEMBRISK_CORE_EXPORT Form {
public:
    using Handler = std::function<void(ControlId sender)>;

    ZEMBRISK_CORE_NO_EXPORT ControlId add(std::string name, ControlKind kind, ControlId page = kNone);

    // The control with this name, kNone when there is none. Names compare
    // without regard to case, the way the page's design refers to them
    // ("lblTensEp3" is LblTensEp3), so two names may not differ in case alone.
    ControlId find(std::string_view name) const;
    const std::string& name(ControlId id) const;
    ControlKind kind(ControlId id) const;
    int controlCount() const { return static_cast<int>(controls_.size()); }

    void setHandlers(ControlId id, Handler enter, Handler change, Handler exit);
    void setObserver(FormObserver* observer) { observer_ = observer; }
    FormObserver* observer() const { return observer_; }

    // Text. Reading kNone gives "", writing it does nothing.
    const std::string& text(ControlId id) const;
    // A programmatic change: nothing happens when the text is the same;
    // otherwise the change handler runs before this returns.
    void setText(ControlId id, std::string text);
    // An edit by the user: the control now holds `text` and its change
    // handler runs once, also when the text did not change.
    void userEdit(ControlId id, std::string text);

    // The lines of a multi-line pane.
    const std::vector<std::string>& lines(ControlId id) const;
    ZEMBRISK_CORE_NO_EXPORT void clearLines(ControlId id);
    ZEMBRISK_CORE_NO_EXPORT void addLine(ControlId id, std::string line);

    bool isShown(ControlId id) const;
    ZEMBRISK_CORE_NO_EXPORT void setShown(ControlId id, bool shown);
    void show(ControlId id) { setShown(id, true); }
    void hide(ControlId id) { setShown(id, false); }
    // Shown itself and, for a control on a page, that page is the current one.
    ZEMBRISK_CORE_NO_EXPORT bool isVisible(ControlId id) const;

    bool isChecked(ControlId id) const;
    ZEMBRISK_CORE_NO_EXPORT void setChecked(ControlId id, bool checked);

    int left(ControlId id) const;
    int height(ControlId id) const;
    ZEMBRISK_CORE_NO_EXPORT void setLeft(ControlId id, int left);
    void setHeight(ControlId id, int height);
    // Records the geometry the layout gave a control, without telling the observer.
    ZEMBRISK_CORE_NO_EXPORT void initGeometry(ControlId id, int left, int height);

    ZEMBRISK_CORE_NO_EXPORT void setFocusable(ControlId id, bool focusable);
    bool canFocus(ControlId id) const;

    ControlId active() const { return active_; }
    ControlId entered() const { return entered_; }

    void requestFocus(ControlId id);
    // Takes the focus from the active control to the window without running
    // its exit handler, for dropping what the user was in the middle of (a
    // half-written entry that its exit handler would not let go).
    ZEMBRISK_CORE_NO_EXPORT void abandonFocus();
    void click(ControlId id);
    // Tab order: a ring of controls; hidden ones and those on other pages are skipped.
    void setTabOrder(std::vector<ControlId> order) { tabOrder_ = std::move(order); }
    void tab(bool forward);

    ControlId currentPage() const { return currentPage_; }
    // Shows `page`. When the focus is on the page being left, the focus first
    // moves to that page itself; if its exit handling moves the focus on, the
    // switch is refused and false is returned.
    bool selectPage(ControlId page);

    // How deeply handlers are nested right now, and the deepest seen.
    int handlerDepth() const { return depth_; }
    int maxHandlerDepth() const { return maxDepth_; }

private:
    struct Control {
        std::string name;
        ControlKind kind = ControlKind::Other;
        ControlId page = kNone;
        std::string text;
        std::vector<std::string> lines;
        bool shown = true;
        bool checked = false;
        bool focusable = false;
        int left = 0;
        int height = 0;
        Handler onEnter;
        Handler onChange;
        Handler onExit;
        int movesRunning = 0;
    };

    bool valid(ControlId id) const { return id >= 0 && id < controlCount(); }
    ZEMBRISK_CORE_NO_EXPORT void moveFocus(ControlId target, FocusReason reason);
    ZEMBRISK_CORE_NO_EXPORT void leaveToWindow();
    ZEMBRISK_CORE_NO_EXPORT void runHandler(const Handler& handler, ControlId sender);
    ZEMBRISK_CORE_NO_EXPORT ControlId firstFocusableOnPage(ControlId page) const;

    std::vector<Control> controls_;
    std::vector<ControlId> tabOrder_;
    FormObserver* observer_ = nullptr;
    ControlId active_ = kNone;
    ControlId entered_ = kNone;
    ControlId currentPage_ = kNone;
    unsigned long moveSerial_ = 0;
    int depth_ = 0;
    int maxDepth_ = 0;
};

}  // namespace forms

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Form.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QStackedWidget;
class QWidget;

namespace forms {

// Mirrors a Form into widgets and turns the user's input into Form calls.
//
// Qt never moves the focus between bound widgets on its own: they take no
// focus by click or Tab themselves. A click, a Tab key, an edit and a menu
// command each reach the Form as one call, and whatever the handlers decide
// comes back through the FormObserver interface. The binding runs no handler
// itself.
//
// The life of one keystroke, a "4" typed into the product cell Ep2:
//  1. Qt delivers the key press to the QLineEdit that has the focus. The
//     binding's event filter lets it through (it only takes Tab and
//     Shift+Tab, which become Form::tab), and the line edit inserts the
//     character and emits textEdited("4").
//  2. The binding turns that signal into dispatch(form.userEdit(Ep2, "4")).
//     The dispatcher, supplied by the window, runs it and catches what a
//     handler throws.
//  3. The Form stores the text, tells the observer (textChanged; the widget
//     already shows it) and runs Ep2's change handler, EpChange, before
//     userEdit returns.
//  4. EpChange checks the digit. A wrong one is wiped with Form::setText,
//     which comes back here as textChanged and empties the line edit. A right
//     one shows the carried tens (setText, show: textChanged,
//     visibilityChanged) and asks for the next cell (requestFocus), which
//     runs EpExit for Ep2 and EpEnter for Ep3 inside the same call; the
//     binding hears focusGiven and moves Qt's focus to Ep3's line edit, with
//     its text selected.
//  5. Everything returns to the line edit's key handler; Qt paints the new
//     state. No queued event is left that could start a second move.
class QtFormBinding : public QObject, public FormObserver {
    Q_OBJECT

public:
    // Runs one user event's worth of handling; the window decides what a
    // handler that fails means for the rest of the event.
    using Dispatcher = std::function<void(const std::function<void()>& event)>;
    using ChangeHook = std::function<void(ControlId)>;

    QtFormBinding(Form& form, QWidget* window, Dispatcher dispatcher, QObject* parent = nullptr);
    ~QtFormBinding() override;

    void bindWidget(ControlId id, QWidget* widget);
    void bindAction(ControlId id, QAction* action);
    void setPageContainer(QStackedWidget* pages) { pages_ = pages; }
    // Called after a control's widget shows its new text, lines, visibility or
    // geometry, so the window can lay out and describe what depends on it.
    void setChangeHook(ChangeHook hook) { changeHook_ = std::move(hook); }

    QWidget* widget(ControlId id) const;
    ControlId idOf(const QObject* object) const;

    // Runs one user event's worth of handling through the dispatcher.
    void dispatch(const std::function<void()>& action);

    // FormObserver
    void textChanged(ControlId id) override;
    void linesChanged(ControlId id) override;
    void visibilityChanged(ControlId id) override;
    void geometryChanged(ControlId id) override;
    void checkedChanged(ControlId id) override;
    void focusGiven(ControlId id, FocusReason reason) override;
    void pageChanged(ControlId page) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QEvent* event);
    bool handleMousePress(ControlId id);

    Form& form_;
    QPointer<QWidget> window_;
    Dispatcher dispatcher_;
    ChangeHook changeHook_;
    QStackedWidget* pages_ = nullptr;
    std::vector<QPointer<QWidget>> widgets_;
    std::vector<QPointer<QAction>> actions_;
    QHash<const QObject*, ControlId> ids_;
    FocusReason lastReason_ = FocusReason::Request;
};

}  // namespace forms

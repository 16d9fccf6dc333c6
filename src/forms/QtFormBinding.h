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
class QtFormBinding : public QObject, public FormObserver {
    Q_OBJECT

public:
    // Runs one user event's worth of handling; the window decides what a
    // handler that fails means for the rest of the event.
    using Dispatcher = std::function<void(const std::function<void()>& event)>;
    using LayoutHook = std::function<void(ControlId)>;

    QtFormBinding(Form& form, QWidget* window, Dispatcher dispatcher, QObject* parent = nullptr);
    ~QtFormBinding() override;

    void bindWidget(ControlId id, QWidget* widget);
    void bindAction(ControlId id, QAction* action);
    void setPageContainer(QStackedWidget* pages) { pages_ = pages; }
    // Called after a control's geometry or visibility changed, so the window
    // can lay out what depends on it.
    void setLayoutHook(LayoutHook hook) { layoutHook_ = std::move(hook); }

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
    LayoutHook layoutHook_;
    QStackedWidget* pages_ = nullptr;
    std::vector<QPointer<QWidget>> widgets_;
    std::vector<QPointer<QAction>> actions_;
    QHash<const QObject*, ControlId> ids_;
    FocusReason lastReason_ = FocusReason::Request;
};

}  // namespace forms

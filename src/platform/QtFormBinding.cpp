// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtFormBinding.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

namespace forms {

namespace {

Qt::FocusReason toQt(FocusReason reason)
{
    switch (reason) {
    case FocusReason::Click: return Qt::MouseFocusReason;
    case FocusReason::Tab: return Qt::TabFocusReason;
    case FocusReason::Backtab: return Qt::BacktabFocusReason;
    case FocusReason::Request: break;
    }
    return Qt::OtherFocusReason;
}

QString joinLines(const std::vector<std::string>& lines)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        list.append(QString::fromStdString(line));
    return list.join(QLatin1Char('\n'));
}

}  // namespace

// Both tables are sized once from the form's control count and indexed by control id, so the form
// must have all its controls by now: binding an id beyond that count makes at() throw.
QtFormBinding::QtFormBinding(Form& form, QWidget* window, Dispatcher dispatcher, QObject* parent)
    : QObject(parent)
    , form_(form)
    , window_(window)
    , dispatcher_(std::move(dispatcher))
{
    widgets_.resize(static_cast<std::size_t>(form.controlCount()));
    actions_.resize(static_cast<std::size_t>(form.controlCount()));
    window->installEventFilter(this);
    form_.setObserver(this);
}

// Withdraws only while this binding is still the observer, so one that has since taken its place
// stays connected.
QtFormBinding::~QtFormBinding()
{
    if (form_.observer() == this)
        form_.setObserver(nullptr);
}

void QtFormBinding::bindWidget(ControlId id, QWidget* widget)
{
    widgets_.at(static_cast<std::size_t>(id)) = widget;
    ids_.insert(widget, id);
    widget->setObjectName(QString::fromStdString(form_.name(id)));
    // The form decides where the focus goes; Qt only carries it out.
    widget->setFocusPolicy(Qt::NoFocus);
    widget->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        // Mouse presses in a scroll area arrive at its viewport, not at the area itself, so the
        // viewport carries the same id and filter.
        ids_.insert(area->viewport(), id);
        area->viewport()->installEventFilter(this);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(QString::fromStdString(form_.text(id)));
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAcceptDrops(false);
        // textEdited comes only from the user's edits, not from setText(), so text the form sets
        // does not come back as a user edit.
        connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
            const std::string edited = text.toStdString();
            // The text is captured by reference, so the dispatcher must run the event before it
            // returns, not queue it.
            dispatch([this, id, &edited] { form_.userEdit(id, edited); });
        });
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(QString::fromStdString(form_.text(id)));
    }
    // Which page shows is settled by the stacked widget in pageChanged().
    if (form_.kind(id) != ControlKind::Page)
        widget->setVisible(form_.isShown(id));
}

void QtFormBinding::bindAction(ControlId id, QAction* action)
{
    actions_.at(static_cast<std::size_t>(id)) = action;
    action->setObjectName(QString::fromStdString(form_.name(id)));
    action->setChecked(form_.isChecked(id));
}

// An id out of range, one with nothing bound and one whose widget has been deleted all give null,
// so callers need a single check.
QWidget* QtFormBinding::widget(ControlId id) const
{
    if (id < 0 || id >= static_cast<ControlId>(widgets_.size()))
        return nullptr;
    return widgets_[static_cast<std::size_t>(id)];
}

ControlId QtFormBinding::idOf(const QObject* object) const
{
    return ids_.value(object, kNone);
}

void QtFormBinding::dispatch(const std::function<void()>& action)
{
    if (dispatcher_)
        dispatcher_(action);
    else
        action();
}

void QtFormBinding::textChanged(ControlId id)
{
    const QString text = QString::fromStdString(form_.text(id));
    if (auto* edit = qobject_cast<QLineEdit*>(widget(id))) {
        // While the user types, the line edit already holds the text; setting it again would send
        // the caret to the end and clear the undo history.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget(id))) {
        label->setText(text);
    }
    if (changeHook_)
        changeHook_(id);
}

void QtFormBinding::linesChanged(ControlId id)
{
    if (auto* pane = qobject_cast<QPlainTextEdit*>(widget(id)))
        pane->setPlainText(joinLines(form_.lines(id)));
    if (changeHook_)
        changeHook_(id);
}

void QtFormBinding::visibilityChanged(ControlId id)
{
    if (QWidget* w = widget(id))
        w->setVisible(form_.isShown(id));
    if (changeHook_)
        changeHook_(id);
}

// No widget is moved here; placing it is left to the change hook.
void QtFormBinding::geometryChanged(ControlId id)
{
    if (changeHook_)
        changeHook_(id);
}

void QtFormBinding::checkedChanged(ControlId id)
{
    if (id >= 0 && id < static_cast<ControlId>(actions_.size())) {
        if (QAction* action = actions_[static_cast<std::size_t>(id)])
            action->setChecked(form_.isChecked(id));
    }
}

void QtFormBinding::focusGiven(ControlId id, FocusReason reason)
{
    // Kept for handleMousePress(), which reads it after the click has been handled.
    lastReason_ = reason;
    QWidget* target = widget(id);
    // With no widget to take the focus, the old one must give it up, or it would go on receiving
    // keys.
    if (!target) {
        if (window_ && window_->focusWidget())
            window_->focusWidget()->clearFocus();
        return;
    }
    target->setFocus(toQt(reason));
    // The selection is set after setFocus(), since a line edit may select its text itself on
    // gaining focus. After a click nothing stays selected, as the press then places the caret.
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        if (reason == FocusReason::Click)
            edit->deselect();
        else
            edit->selectAll();
    }
}

void QtFormBinding::pageChanged(ControlId page)
{
    if (pages_ && widget(page))
        pages_->setCurrentWidget(widget(page));
}

// Returning true swallows the event before the widget sees it. The window is filtered too but has
// no id, so its mouse presses pass through.
bool QtFormBinding::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: return handleKey(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return handleMousePress(idOf(watched));
    default: return QObject::eventFilter(watched, event);
    }
}

bool QtFormBinding::handleKey(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    // No page shows a tab, so Ctrl+Tab has nothing to switch.
    if (key->modifiers() & Qt::ControlModifier)
        return true;
    if (key->modifiers() & Qt::AltModifier)
        return false;
    // Shift+Tab can arrive as Backtab or as Tab with Shift held; both go backward.
    const bool backward = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    dispatch([this, backward] { form_.tab(!backward); });
    // Swallowed, so that Qt does not move the focus a second time.
    return true;
}

bool QtFormBinding::handleMousePress(ControlId id)
{
    const ControlKind kind = form_.kind(id);
    if (id == kNone || (kind != ControlKind::Cell && kind != ControlKind::Pane))
        return false;
    // Swallowed, so a control the form will not focus gets no caret either.
    if (!form_.canFocus(id))
        return true;
    // The form is not told of this click, so no handlers run for it.
    if (form_.active() == id) {
        // Clicking the control that has the focus only places the caret.
        if (QWidget* w = widget(id); w && !w->hasFocus())
            w->setFocus(Qt::MouseFocusReason);
        return false;
    }
    // Handlers may send the focus elsewhere during this call. If the control ends up active by the
    // click, the result is false and the press goes on to the widget. If another control is
    // active, or this one got the focus back by request, the result is true, and the press cannot
    // disturb the selection focusGiven() made.
    dispatch([this, id] { form_.click(id); });
    // The press places the caret only when the click's own move ended here.
    return !(form_.active() == id && lastReason_ == FocusReason::Click);
}

}  // namespace forms

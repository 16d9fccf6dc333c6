// SPDX-License-Identifier: GPL-3.0-or-later
#include "Driver.h"

#include "shell/TfMain.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWindow>

namespace scenario {

namespace {

// Turns the words of a scenario step into mouse and key events on the program's native windows.
// perform() picks the handler by its verb; clicks on controls end in clickAt() and keys in
// sendKey(), and an empty text comes back once the input was sent. A menu step clicks its way
// through popup after popup. setMainWindow() has to come first, since menus start from that
// window. The event filter and click() share the remembered key window, from which
// activateInputWindow() picks its target; perform() calls neither that nor
// waitForBackgroundWork(), so callers do so around a step.
QString withoutMnemonic(QString text)
{
    text.remove(QLatin1Char('&'));
    return text;
}

// An item that shows a value after its name ("Pupil: Ada...") is also
// reached by the name alone ("Pupil...").
bool itemNamed(const QString& itemText, const QString& text)
{
    const QString shown = withoutMnemonic(itemText);
    if (shown == text)
        return true;
    // The first ": " ends the name, so the value may hold a colon itself. "&Pupil: Ada..." loses
    // its ampersand, the colon is found at 5, and the five letters before it plus "..." equal
    // "Pupil...". A colon at the very start is refused, as no name stands before it.
    const qsizetype colon = shown.indexOf(QStringLiteral(": "));
    const QString ellipsis = QStringLiteral("...");
    return colon > 0 && shown.endsWith(ellipsis) && text.endsWith(ellipsis) && shown.left(colon) + ellipsis == text;
}

// The first match in menu order wins. Separators are passed over, and nullptr means that no item
// bears the name.
QAction* actionWithText(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* action : actions) {
        if (!action->isSeparator() && itemNamed(action->text(), text))
            return action;
    }
    return nullptr;
}

// Sends a left click at `pos` of `widget`'s top-level window.
void clickAt(QWidget* widget, QPoint pos)
{
    // The event goes to the native window, so the point must be in that window's coordinates, not
    // the widget's own.
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, pos));
}

}  // namespace

Driver::Driver(QObject* parent)
    : QObject(parent)
{
    // Web addresses land in captureUrl() instead of opening a browser. The slot is looked up by
    // its name in text, so renaming it must be done here too.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "captureUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "captureUrl");
    // Filtering on the application object lets windows made later be seen as well, without
    // registering each one.
    QCoreApplication::instance()->installEventFilter(this);
}

bool Driver::eventFilter(QObject* watched, QEvent* event)
{
    // A window of its own (not the main window, a dialog, a popup, the
    // explainer or any window the program shows without activating it)
    // activated when it is shown keeps the keys from then on.
    if (event->type() == QEvent::WindowActivate && main_) {
        // Events of objects that are not widgets pass through here too; the cast yields null for
        // them.
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && window->isWindow() && window != main_ && !window->isModal() && window->windowType() == Qt::Window
            && window->objectName() != QLatin1String("fExplain") && !window->testAttribute(Qt::WA_ShowWithoutActivating)
            && !qobject_cast<QDialog*>(window))
            keyWindow_ = window;
    }
    // The base class answers false, so the event still reaches its receiver: the filter only
    // observes.
    return QObject::eventFilter(watched, event);
}

Driver::~Driver()
{
    // The handlers are registered for the whole process, so they must not outlive the object they
    // call.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void Driver::setMainWindow(TfMain* window)
{
    main_ = window;
    // Forgets what belonged to an earlier main window, so that keys and the last address do not
    // carry over to a new one.
    keyWindow_.clear();
    lastOpened_.clear();
}

void Driver::captureUrl(const QUrl& url)
{
    lastOpened_ = url.toString();
}

QWidget* Driver::window(const QString& name) const
{
    if (!main_)
        return nullptr;
    if (name == QLatin1String("fMain"))
        return main_;
    // A control inside the main window can be a direct child as well; isWindow() tells the two
    // apart. Hidden windows are found too.
    for (QWidget* child : main_->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            return child;
    }
    return nullptr;
}

QWidget* Driver::find(const QString& name) const
{
    if (!main_)
        return nullptr;
    // Windows come before controls, even while a modal dialog is open.
    if (QWidget* w = window(name))
        return w;
    QWidget* scope = QApplication::activeModalWidget();
    if (!scope)
        scope = main_;
    // Dialogs are children of the main window, so the search also runs into their controls.
    // Comparing window() keeps a control of the same name in another window from being taken.
    for (QWidget* candidate : scope->findChildren<QWidget*>(name)) {
        if (candidate->window() == scope)
            return candidate;
    }
    // Then the program's other shown windows (the explainer, the help viewer).
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == scope || !top->isVisible())
            continue;
        for (QWidget* candidate : top->findChildren<QWidget*>(name)) {
            if (candidate->window() == top)
                return candidate;
        }
    }
    return nullptr;
}

QWidget* Driver::anyWindow(const QString& name) const
{
    if (QWidget* w = window(name))
        return w;
    // Reaches windows that are not direct children of the main window; visibility plays no part.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name)
            return top;
    }
    return nullptr;
}

void Driver::waitForBackgroundWork()
{
    const auto busy = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A window that never set the property gives an invalid value, which reads as false.
            if (window->property("busy").toBool())
                return true;
        }
        return false;
    };
    QElapsedTimer waited;
    waited.start();
    // The short sleep keeps the loop from spinning while the background work goes on. After 60000
    // ms the wait ends without an error, so returning does not prove that the work is over.
    while (busy() && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}

void Driver::activateInputWindow()
{
    if (QApplication::activePopupWidget() || !main_)
        return;
    QWidget* target = QApplication::activeModalWidget();
    // A remembered window that is hidden is skipped but not forgotten; shown again, it is the
    // target once more.
    if (!target)
        target = keyWindow_ && keyWindow_->isVisible() ? keyWindow_.data() : main_.data();
    // Activation is a request to the window system whose answer arrives as an event, hence the few
    // turns of event handling.
    for (int turn = 0; turn < 3 && QApplication::activeWindow() != target; ++turn) {
        target->activateWindow();
        QCoreApplication::processEvents();
    }
    // Where the window system did not grant the request, Qt is told directly which window is
    // active.
    if (QApplication::activeWindow() != target)
        QApplication::setActiveWindow(target);
}

QString Driver::perform(const QStringList& words)
{
    const QString verb = words.value(0);
    const QStringList args = words.mid(1);
    // A menu path needs no quotes: the words "Work" and "Page" are joined again to "Work Page".
    if (verb == QLatin1String("menu") && !args.isEmpty())
        return menu(args.join(QLatin1Char(' ')));
    const bool atLeft = args.size() == 2 && args[1] == QLatin1String("left");
    if (verb == QLatin1String("click") && (args.size() == 1 || atLeft)) {
        QWidget* target = find(args[0]);
        return target ? click(target, atLeft) : QStringLiteral("no control named %1").arg(args[0]);
    }
    if (verb == QLatin1String("type") && args.size() == 1) {
        for (QChar character : args[0]) {
            // Stops at the first character that cannot be sent; those before it stay typed.
            if (const QString error = typeCharacter(character); !error.isEmpty())
                return error;
        }
        return {};
    }
    if (verb == QLatin1String("key") && args.size() == 1)
        return key(args[0]);
    if (verb == QLatin1String("paste") && args.size() == 1)
        return paste(args[0]);
    bool isNumber = false;
    // With no second word the conversion fails on an empty text, isNumber stays false and the step
    // is not taken for a drag.
    const int dy = args.value(1).toInt(&isNumber);
    if (verb == QLatin1String("drag") && args.size() == 2 && isNumber) {
        QWidget* target = find(args[0]);
        return target ? drag(target, dy) : QStringLiteral("no control named %1").arg(args[0]);
    }
    // Known verbs with the wrong number of arguments end here too.
    return QStringLiteral("cannot read the step \"%1\"").arg(words.join(QLatin1Char(' ')));
}

QString Driver::menu(const QString& path)
{
    const QStringList parts = path.split(QStringLiteral(" > "));
    QMenuBar* bar = main_->menuBar();
    QAction* top = actionWithText(bar->actions(), parts.front());
    if (!top)
        return QStringLiteral("no menu item \"%1\" on the menu bar").arg(parts.front());
    // For a path of one part this click is the whole step: the loop below does not run, and no
    // popup is expected.
    clickAt(bar, bar->actionGeometry(top).center());
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (qsizetype level = 1; level < parts.size(); ++level) {
        if (!popup || !popup->isVisible())
            return QStringLiteral("the menu \"%1\" did not open").arg(parts[level - 1]);
        QAction* item = actionWithText(popup->actions(), parts[level]);
        if (!item) {
            // Left open, the popup would go on taking the input of the next step.
            popup->close();
            return QStringLiteral("no menu item \"%1\"").arg(parts[level]);
        }
        // A popup takes the click itself: it holds the mouse while it is open.
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(item).center());
        // A submenu opens on the click, or a moment later; the arrow key
        // opens it where the click did not.
        if (QMenu* submenu = item->menu()) {
            if (!QTest::qWaitFor([submenu] { return submenu->isVisible(); }, 500)) {
                // The arrow key acts on the highlighted item, so the item is made active first.
                popup->setActiveAction(item);
                QTest::keyClick(popup, Qt::Key_Right);
                if (!QTest::qWaitFor([submenu] { return submenu->isVisible(); }, 500))
                    return QStringLiteral("the menu \"%1\" did not open").arg(parts[level]);
            }
            popup = submenu;
        } else {
            // An item without a submenu ends the chain. If the path names a further level, the
            // next turn reports that this menu did not open.
            popup = nullptr;
        }
    }
    return {};
}

QString Driver::click(QWidget* control, bool atLeftEnd)
{
    // An empty reply means that the click was sent, not that the control acted on it.
    if (!control->isVisible())
        return QStringLiteral("%1 is not visible").arg(control->objectName());
    QPoint pos = control->rect().center();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // For a cell showing "473" the caret should land at 0 with "left", otherwise at 3, behind
        // the last digit. The walk starts at the matching edge, x = 1 or width - 2, and stays at
        // that edge if no point gives the wanted position.
        const int wanted = atLeftEnd ? 0 : static_cast<int>(edit->text().size());
        const int y = edit->height() / 2;
        pos = QPoint(atLeftEnd ? 1 : edit->width() - 2, y);
        // Walk inwards until the caret would land where it should.
        for (int x = pos.x(); x >= 1 && x < edit->width(); x += atLeftEnd ? 1 : -1) {
            if (edit->cursorPositionAt(QPoint(x, y)) == wanted) {
                pos.setX(x);
                break;
            }
        }
    } else if (atLeftEnd) {
        return QStringLiteral("%1 is not a cell").arg(control->objectName());
    } else if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        // In a scroll area the viewport is the widget that receives the mouse.
        control = area->viewport();
        pos = control->rect().center();
    }
    // A click into another window makes that window the one with the keys.
    if (control->window() != keyWindow_)
        keyWindow_.clear();
    // The remembered window is cleared before the click, because the click may itself open a
    // window that the event filter then notes.
    clickAt(control, pos);
    return {};
}

QString Driver::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // An open popup takes the keys ahead of the widget with the focus.
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        return QStringLiteral("no widget has the keyboard focus");
    // A window the press closes and deletes (a dialog on Escape) takes no release.
    const QPointer<QWindow> window = target->window()->windowHandle();
    QTest::sendKeyEvent(QTest::Press, window, static_cast<Qt::Key>(key), text, modifiers);
    if (window)
        QTest::sendKeyEvent(QTest::Release, window, static_cast<Qt::Key>(key), text, modifiers);
    return {};
}

QString Driver::typeCharacter(QChar character)
{
    // Qt's codes for letters are those of the capitals: "a" gives 0x41, Qt::Key_A. The case typed
    // travels in the event's text, without a Shift modifier.
    int key = character.toUpper().unicode();
    if (character == QLatin1Char(' '))
        key = Qt::Key_Space;
    return sendKey(key, Qt::NoModifier, QString(character));
}

QString Driver::key(const QString& keyName)
{
    QStringList parts = keyName.split(QLatin1Char('+'));
    // "Ctrl++" names the plus key.
    if (keyName.endsWith(QLatin1String("++"))) {
        // "Ctrl++" splits into "Ctrl" and two empty parts; dropping one and renaming the other
        // leaves "Ctrl" and "Plus".
        parts.removeLast();
        parts.last() = QStringLiteral("Plus");
    }
    const QString name = parts.takeLast();
    Qt::KeyboardModifiers modifiers;
    for (const QString& modifier : parts) {
        if (modifier == QLatin1String("Shift"))
            modifiers |= Qt::ShiftModifier;
        else if (modifier == QLatin1String("Ctrl"))
            modifiers |= Qt::ControlModifier;
        else if (modifier == QLatin1String("Alt"))
            modifiers |= Qt::AltModifier;
        else
            return QStringLiteral("unknown modifier \"%1\"").arg(modifier);
    }
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    bool found = false;
    // The name must match Qt's enumerator exactly: "Return" becomes Key_Return, while a lower-case
    // "a" is unknown.
    const int code = keys.keyToValue(("Key_" + name.toLatin1()).constData(), &found);
    if (!found)
        return QStringLiteral("unknown key \"%1\"").arg(name);
    QString text;
    // With Ctrl or Alt the event carries no text, so that it acts as a shortcut and not as typing.
    // Otherwise "A" sends "a" and "Shift+A" sends "A"; keys not listed, such as the arrows, send
    // an empty text.
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        if (name.size() == 1)
            text = (modifiers & Qt::ShiftModifier) ? name.toUpper() : name.toLower();
        else if (code == Qt::Key_Space)
            text = QStringLiteral(" ");
        else if (code == Qt::Key_Return || code == Qt::Key_Enter)
            text = QStringLiteral("\r");
        else if (code == Qt::Key_Escape)
            text = QString(QChar(0x1b));
        else if (code == Qt::Key_Backspace)
            text = QString(QChar(0x08));
        else if (code == Qt::Key_Tab)
            text = QStringLiteral("\t");
        else if (code == Qt::Key_Delete)
            text = QString(QChar(0x7f));
    }
    return sendKey(code, modifiers, text);
}

QString Driver::paste(const QString& text)
{
    // Replaces what the clipboard held; the text then goes to whichever widget takes the keys.
    QGuiApplication::clipboard()->setText(text);
    return key(QStringLiteral("Ctrl+V"));
}

QString Driver::drag(QWidget* control, int dy)
{
    if (!control->isVisible())
        return QStringLiteral("%1 is not visible").arg(control->objectName());
    QWidget* top = control->window();
    QWindow* window = top->windowHandle();
    const QPoint from = control->mapTo(top, control->rect().center());
    // Both points are fixed in window coordinates before the press, so a control that moves along
    // with the drag does not shift the goal. A positive dy drags downwards.
    const QPoint to = from + QPoint(0, dy);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    return {};
}

}  // namespace scenario

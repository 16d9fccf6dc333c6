// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TCell.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace platform {

namespace {

// What a screen reader sees of a cell: an editable text that can take the
// focus, with the cell's text, caret and selection.
class CellAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CellAccessible(TCell* cell)
        : QAccessibleWidget(cell, QAccessible::EditableText)
    {
    }

    // Qt asks here for the optional interfaces. Without the answer for TextInterface the text
    // methods below would not be found. The cast is needed because the class has two bases: a void
    // pointer carries no type, so it must already point at the text part of the object.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Set by hand: the base class derives focusable from the focus policy, which leaves out a
        // cell with Qt::NoFocus.
        state.focusable = true;
        state.editable = true;
        state.selectableText = true;
        state.focused = cell()->hasFocus();
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        // The content is the accessible value; name, description and the rest stay with the base
        // class.
        if (type == QAccessible::Value)
            return cell()->text();
        return QAccessibleWidget::text(type);
    }

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
    int characterCount() const override { return static_cast<int>(cell()->text().size()); }
    // A cell holds one character: it takes the whole cell.
    QRect characterRect(int) const override { return QRect(cell()->mapToGlobal(QPoint(0, 0)), cell()->size()); }
    int cursorPosition() const override { return cell()->cursorPosition(); }
    int offsetAtPoint(const QPoint& point) const override
    {
        // Screen readers give screen coordinates, while the line edit expects its own.
        return cell()->cursorPositionAt(cell()->mapFromGlobal(point));
    }
    void removeSelection(int) override { cell()->deselect(); }
    void scrollToSubstring(int, int) override { }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so index 0 is the one that counts; another index,
        // or no selection, leaves the range at 0, 0.
        if (selectionIndex == 0 && cell()->hasSelectedText()) {
            *startOffset = cell()->selectionStart();
            *endOffset = cell()->selectionEnd();
        }
    }
    int selectionCount() const override { return cell()->hasSelectedText() ? 1 : 0; }
    void setCursorPosition(int position) override { cell()->setCursorPosition(position); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // The interface gives an end offset, QLineEdit wants a length: offsets 0 and 1 become a
        // start of 0 and a length of 1.
        cell()->setSelection(startOffset, endOffset - startOffset);
    }
    QString text(int startOffset, int endOffset) const override
    {
        return cell()->text().mid(startOffset, endOffset - startOffset);
    }

private:
    // The cast holds because the constructor takes nothing but a TCell.
    TCell* cell() const { return static_cast<TCell*>(widget()); }
};

QAccessibleInterface* cellFactory(const QString& className, QObject* object)
{
    // The name must match the class's meta-object name, namespace included: after a renaming the
    // cells would silently fall back to another accessible interface. Null tells Qt that this
    // factory does not serve the object.
    if (className == QLatin1String("platform::TCell") && object && object->isWidgetType())
        return new CellAccessible(static_cast<TCell*>(object));
    return nullptr;
}

}  // namespace

TCell::TCell(QWidget* parent)
    : QLineEdit(parent)
{
    // A static local is initialised once, so the first cell installs the factory and later cells
    // do not add it again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(cellFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

}  // namespace platform

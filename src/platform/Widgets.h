// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

// Small widgets and fonts that stand in for the classic desktop controls the
// windows are drawn with: bevelled panels, clickable labels, the OK button.
namespace platform {

// The window font: 13 pixels.
QFont systemFont();
// The dialog font, in pixels.
QFont sansSerifFont(int pixelSize, bool bold);
// The heavy font of the carried-tens labels, in pixels.
QFont heavyFont(int pixelSize);

enum class Bevel { None, Raised, Lowered, LoweredOuterRaisedInner };

// Gives a widget a fixed background colour for `backgroundRole` (Window for
// plain widgets, Base for text boxes) and, with it, fixed text and selection
// colours that read on it under any colour scheme.
void setFixedColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background);

// A flat panel with a one-pixel bevel. Its children are placed relative to
// its outer top-left corner.
class TPanel : public QFrame {
    Q_OBJECT

public:
    // Filled with a fixed colour; text on it is black or white, whichever reads.
    TPanel(QWidget* parent, Bevel bevel, const QColor& fill);
    // Filled with the colour scheme's button face, text in its button text colour.
    TPanel(QWidget* parent, Bevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel bevel_;
};

// A read-only text pane that draws a frame in the selection colour while it
// has the keyboard focus, so that a pupil can see where the keys go.
class TPane : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TPane(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A label that reports a click; the pointer does not change over it. When it
// has the keyboard focus, Space (and Return, unless switched off) counts as a
// click, and a dotted frame shows the focus.
class TClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit TClickLabel(QWidget* parent);
    std::function<void(QObject* label)> onClick;
    void setActivatedByReturn(bool activated) { activatedByReturn_ = activated; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool activatedByReturn_ = true;
};

// Lays out labels one below the other, each as wide as the stack. A label
// that wraps grows to the lines its text needs, the others keep their height.
class TLabelStack {
public:
    TLabelStack(QWidget* parent, int left, int top, int width);

    struct Style {
        int pixelSize = 11;
        int height = 13;
        bool wraps = false;
        bool underline = false;
        QColor colour = Qt::black;
    };
    TClickLabel* add(const char* name, const QString& text, const Style& style);

private:
    QWidget* parent_;
    int left_;
    int top_;
    int width_;
};

// The standard OK button: a check-mark glyph left of a bold "OK", default
// button of its dialog, accepting it when pressed.
QPushButton* makeOkButton(QWidget* parent, const QRect& geometry);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Widgets.h"

#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace platform {

namespace {

// Supplies the fonts, fixed colours and small controls that the windows are built from. The fonts
// share one family and are sized in pixels, so their size does not follow the screen's font
// resolution. The controls let the Qt base class paint first and then add their own bevel or focus
// mark, while the OK button composes its face itself. TLabelStack builds its labels from the font
// helper, and makeOkButton() joins the drawn glyph, the font and the button class.
constexpr auto kFamily = "Liberation Sans";

QIcon checkMarkGlyph()
{
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        // With the ratio set, both passes draw in the same 16 x 16 coordinates; at scale 2 they
        // land on 32 x 32 pixels, which keeps the mark sharp on a scaled screen.
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(0, 128, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        QPainterPath path;
        path.moveTo(3, 8.5);
        path.lineTo(6.5, 12);
        path.lineTo(13, 4);
        painter.drawPath(path);
        // The painter must let go of the pixmap before the icon takes a copy of it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QFont systemFont()
{
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(13);
    return font;
}

QFont sansSerifFont(int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont heavyFont(int pixelSize)
{
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Black);
    return font;
}

void setFixedColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background)
{
    // Relative luminance after WCAG 2: black text on light colours, white on dark.
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * channel(background.redF()) + 0.7152 * channel(background.greenF())
        + 0.0722 * channel(background.blueF());
    // At a luminance of about 0.179 black and white text have equal contrast, since 0.229 / 0.05
    // and 1.05 / 0.229 are both near 4.6. Pure red (0.2126) therefore gets black text, pure blue
    // (0.0722) white.
    const QColor text = luminance > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
    QPalette pal = widget->palette();
    // All three groups are set, or the colours would change when the window loses the focus or the
    // widget is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, backgroundRole, background);
        // Text is the role drawn on Base, as in entry fields; other backgrounds go with
        // WindowText.
        pal.setColor(group, backgroundRole == QPalette::Base ? QPalette::Text : QPalette::WindowText, text);
        pal.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    widget->setPalette(pal);
}

TPanel::TPanel(QWidget* parent, Bevel bevel, const QColor& fill)
    : QFrame(parent)
    , bevel_(bevel)
{
    // Without this a plain widget does not paint its background, and the fill colour would not
    // show.
    setAutoFillBackground(true);
    setFixedColours(this, QPalette::Window, fill);
}

TPanel::TPanel(QWidget* parent, Bevel bevel)
    : QFrame(parent)
    , bevel_(bevel)
{
    setAutoFillBackground(true);
    // No fixed colours here: the panel follows the palette's button colours.
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (bevel_ == Bevel::None)
        return;
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    // Light on the top and left edges looks raised, light on the bottom and right looks lowered.
    // Bottom and right are drawn last and so take the corners they share with the other two.
    auto edge = [&](const QRect& r, bool raised) {
        painter.setPen(raised ? light : dark);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(raised ? dark : light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    const QRect outer = rect();
    switch (bevel_) {
    case Bevel::Raised: edge(outer, true); break;
    case Bevel::Lowered: edge(outer, false); break;
    case Bevel::LoweredOuterRaisedInner:
        edge(outer, false);
        // The second ring lies one pixel further in, so that it does not paint over the first.
        edge(outer.adjusted(1, 1, -1, -1), true);
        break;
    case Bevel::None: break;
    }
}

TPane::TPane(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

// The focus frame: over the pane's own frame, and along the inner edges of
// the text area (within the document's margin, so no text is covered).
bool TPane::event(QEvent* event)
{
    const bool handled = QPlainTextEdit::event(event);
    // This Paint is for the pane itself; the one for its viewport goes to paintEvent(), which
    // draws the inner frame. The base class has painted by now, so the focus frame stays on top.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // A pen 2 wide reaches 1 to either side of its line; moved in by 1, the stroke fills the
        // outermost 2 pixels and is not cut off.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    return handled;
}

void TPane::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
}

void TPane::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // Asks for a repaint of the pane itself, so that the frame drawn in event() comes and goes
    // with the focus.
    update();
}

void TPane::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    update();
}

TClickLabel::TClickLabel(QWidget* parent)
    : QLabel(parent)
{
}

void TClickLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // Acts on the press, not the release. The handler runs last, after QLabel has dealt with the
    // event.
    if (event->button() == Qt::LeftButton && onClick)
        onClick(this);
}

void TClickLabel::keyPressEvent(QKeyEvent* event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Space activates the label, Return only where activatedByReturn_ is set. Other keys, and
    // those held with Ctrl, Alt or Shift, go on to QLabel.
    if (onClick && event->modifiers() == Qt::NoModifier
        && (event->key() == Qt::Key_Space || (returnKey && activatedByReturn_))) {
        onClick(this);
        return;
    }
    QLabel::keyPressEvent(event);
}

void TClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // An outline 1 pixel wide is drawn one pixel beyond the rectangle's width and height; without
    // the -1 its right and bottom lines would fall outside the label.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TLabelStack::TLabelStack(QWidget* parent, int left, int top, int width)
    : parent_(parent)
    , left_(left)
    , top_(top)
    , width_(width)
{
}

// Places a label at the stack's current top and moves that top down by the label's height, so the
// order of calls is the order on screen. The parent widget owns the label.
TClickLabel* TLabelStack::add(const char* name, const QString& text, const Style& style)
{
    auto* label = new TClickLabel(parent_);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = sansSerifFont(style.pixelSize, true);
    font.setUnderline(style.underline);
    label->setFont(font);
    label->setText(text);
    label->setWordWrap(style.wraps);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, style.colour);
    label->setPalette(pal);
    // Measured after font, text and wrapping are set, because the result depends on them. The
    // style's height is the minimum: with 20 stated and 48 needed by the wrapped text, the label
    // gets 48 and the next one starts 48 lower.
    const int height
        = style.wraps && !text.isEmpty() ? qMax(style.height, label->heightForWidth(width_)) : style.height;
    label->setGeometry(left_, top_, width_, height);
    top_ += height;
    return label;
}

namespace {

// The OK button of the classic dialogs: the glyph 2 pixels from the left
// edge, the caption centred in the room to the right of it.
class TOkButton : public QPushButton {
public:
    TOkButton(const QIcon& glyph, const QString& caption, QWidget* parent)
        : QPushButton(glyph, caption, parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        // Text and icon are taken out of the option so that the style draws the bare button; both
        // are painted below at their own places.
        option.text.clear();
        option.icon = QIcon();
        QPainter painter(this);
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        const QSize glyph = iconSize();
        const QRect glyphRect(2, (height() - glyph.height()) / 2, glyph.width(), glyph.height());
        icon().paint(&painter, glyphRect);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.setFont(font());
        // With a glyph 14 wide, glyphRect.right() is 15: in a button 75 wide the caption is
        // centred in the 59 pixels from x = 16 on.
        painter.drawText(QRect(glyphRect.right() + 1, 0, width() - glyphRect.right() - 1, height()),
                         Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
};

}  // namespace

QPushButton* makeOkButton(QWidget* parent, const QRect& geometry)
{
    auto* button = new TOkButton(checkMarkGlyph(), QObject::tr("OK"), parent);
    button->setObjectName(QStringLiteral("OKButton"));
    button->setGeometry(geometry);
    button->setFont(sansSerifFont(11, true));
    button->setDefault(true);
    button->setAutoDefault(true);
    button->setIconSize(QSize(14, 14));
    // The window is looked up now, so the parent must already be inside its dialog. In a window
    // that is no dialog the button gets no action here, and the caller connects its own.
    if (auto* dialog = qobject_cast<QDialog*>(parent->window()))
        QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

}  // namespace platform

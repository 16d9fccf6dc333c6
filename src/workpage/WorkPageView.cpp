// SPDX-License-Identifier: GPL-3.0-or-later
#include "workpage/WorkPageView.h"

#include "forms/MainFormModel.h"
#include "forms/WorkPageLayout.h"
#include "platform/QtFormBinding.h"
#include "platform/TCell.h"
#include "platform/Widgets.h"
#include "platform/Zoom.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>

namespace workpage {

namespace {

using namespace layout;

// The lime ring drawn beneath the multiplicand digit being worked on.
class TShape : public QWidget {
public:
    explicit TShape(QWidget* parent)
        : QWidget(parent)
    {
        // A click on the ring goes to whatever lies beneath it, as if the ring were not there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(0, 255, 0));
        // Half a pixel in on each side keeps the one-pixel outline inside the widget; on the bare
        // rectangle its outer half would be cut off.
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// The bar between the two panes; dragging it reports how far it moved.
class TSplitterBar : public QWidget {
public:
    explicit TSplitterBar(QWidget* parent)
        : QWidget(parent)
    {
        setCursor(Qt::SizeVerCursor);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(255, 0, 255));
        setPalette(pal);
    }

    // Asked once, when the drag starts. onDrag then gets that height with the whole distance since
    // the press, not the step since the last move, so no rounding or clamping adds up during a
    // drag.
    std::function<int()> startHeight;
    std::function<void(int startHeight, int dy)> onDrag;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // Global coordinates, because the bar itself moves while it is dragged; a position
        // relative to the bar would shift with it.
        pressY_ = event->globalPosition().toPoint().y();
        start_ = startHeight ? startHeight() : 0;
        dragging_ = true;
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (dragging_ && onDrag)
            onDrag(start_, event->globalPosition().toPoint().y() - pressY_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Reports the final position before the drag ends, in case the last move was not followed
        // by a move event.
        if (dragging_ && onDrag)
            onDrag(start_, event->globalPosition().toPoint().y() - pressY_);
        dragging_ = false;
    }
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        QPainter painter(this);
        // A light line on top and a dark one at the bottom make the bar look raised.
        painter.setPen(QColor(255, 160, 255));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(QColor(160, 0, 160));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }

private:
    bool dragging_ = false;
    int pressY_ = 0;
    int start_ = 0;
};

// Place names for the accessible names of the digit cells, [1] is the units.
const char* const kPlaceNames[] = {"",
                                   QT_TRANSLATE_NOOP("workpage", "units"),
                                   QT_TRANSLATE_NOOP("workpage", "tens"),
                                   QT_TRANSLATE_NOOP("workpage", "hundreds"),
                                   QT_TRANSLATE_NOOP("workpage", "thousands"),
                                   QT_TRANSLATE_NOOP("workpage", "ten thousands")};

// The table only marks its words for translation; they are looked up here, at each call. Beyond
// the fifth place there is no word, so the sixth is called "place 6".
QString placeName(int n)
{
    return n <= 5 ? QCoreApplication::translate("workpage", kPlaceNames[n])
                  : QCoreApplication::translate("workpage", "place %1").arg(n);
}

QLineEdit* makeCell(QWidget* parent, int left, int top, const QString& accessibleName)
{
    auto* cell = new platform::TCell(parent);
    cell->setGeometry(left, top, kCellWidth, kCellHeight);
    cell->setTextMargins(0, 0, 0, 0);
    cell->setAccessibleName(accessibleName);
    return cell;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const Rect& r)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Drawn on the button face of the panel.
    label->setForegroundRole(QPalette::ButtonText);
    label->setGeometry(r.left, r.top, r.width, r.height);
    return label;
}

// Text wraps at the pane's width, so no horizontal bar is needed. Where scrolls is true the
// vertical bar is always there, which keeps the text width the same for short and long texts.
QPlainTextEdit* makePane(QWidget* parent, const QColor& background, bool scrolls)
{
    auto* pane = new platform::TPane(parent);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::setFixedColours(pane, QPalette::Base, background);
    return pane;
}

}  // namespace

WorkPageView::WorkPageView(MainFormModel& model, forms::QtFormBinding& binding, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , binding_(binding)
{
    // The widgets are made and bound before the hook is set, because controlChanged looks them up
    // in the binding and layoutLowerBand needs Panel3 and the splitter.
    buildTopBand();
    buildLowerBand();
    binding_.setChangeHook([this](forms::ControlId id) { controlChanged(id); });
    model_.addListener(this);
    layoutLowerBand();
}

WorkPageView::~WorkPageView()
{
    // Pairs with addListener in the constructor, so that the model does not report digits to a
    // view that is gone.
    model_.removeListener(this);
}

// Does what follows from a change in the model beyond the control itself: it places the marker,
// lays out the lower band and keeps the accessible texts in step with what is shown.
void WorkPageView::controlChanged(forms::ControlId id)
{
    const MainFormModel::Controls& c = model_.controls();
    if (id == c.shape2) {
        // The model keeps the marker's left edge in unzoomed pixels, so it is scaled here. The top
        // never varies and comes from the layout.
        binding_.widget(id)->move(platform::zoomed(model_.form().left(id), zoom_),
                                  platform::zoomed(kShape2.top, zoom_));
        describeMarker();
    } else if (id == c.memoGuideMe) {
        // Showing, hiding or resizing the advice moves the splitter and the rule below it. The
        // cell being written is described by the same advice, so its description is renewed too.
        layoutLowerBand();
        describeCellBeingWritten();
    } else if (id == c.memoAlgorithm) {
        layoutLowerBand();
    } else if (id == c.lblShowAnswer) {
        describeAnswer();
    } else if (const auto carry = std::find(c.tens.begin() + 1, c.tens.end(), id); carry != c.tens.end()) {
        // Slot 0 is unused and the search starts after it, so the distance from begin() is the
        // digit's number, 1 for the units.
        describeCarry(static_cast<int>(carry - c.tens.begin()));
    } else if (std::find(c.emd.begin() + 1, c.emd.end(), id) != c.emd.end()) {
        // The marker's name quotes the digit it rings, so it has to follow a change in a
        // multiplicand cell.
        describeMarker();
    }
}

// "Carried tens from the units digit: 1" while the label shows a digit.
void WorkPageView::describeCarry(int n)
{
    describeValue(model_.controls().tens[static_cast<std::size_t>(n)],
                  tr("Carried tens from the %1 digit").arg(placeName(n)));
}

// "Whole answer: 141" while the answer shows.
void WorkPageView::describeAnswer()
{
    describeValue(model_.controls().lblShowAnswer, tr("Whole answer"));
}

// A label's name with what it shows: "<name>: <text>" while it shows a text.
void WorkPageView::describeValue(forms::ControlId label, const QString& name)
{
    const std::string& text = model_.form().text(label);
    // A hidden label may still hold text, such as the answer while Show Answer is off. Its name
    // must not give that away, so both conditions are tested.
    const bool showing = model_.form().isShown(label) && !text.empty();
    binding_.widget(label)->setAccessibleName(showing ? tr("%1: %2").arg(name, QString::fromStdString(text)) : name);
}

// "Marker on the tens digit, 4" while the marker rings a multiplicand digit.
void WorkPageView::describeMarker()
{
    const MainFormModel::Controls& c = model_.controls();
    QString name = tr("Marker");
    if (model_.form().isShown(c.shape2)) {
        for (int n = 1; n <= 4; ++n) {
            const forms::ControlId cell = c.emd[static_cast<std::size_t>(n)];
            // The model does not say which digit is ringed; it follows from the positions. The
            // marker stands kMarkerOffset to the left of its cell, and the comparison is exact, so
            // a marker placed with another offset would be named plain "Marker".
            if (model_.form().left(cell) - kMarkerOffset == model_.form().left(c.shape2)) {
                name = tr("Marker on the %1 digit, %2")
                           .arg(placeName(n), QString::fromStdString(model_.form().text(cell)));
                break;
            }
        }
    }
    binding_.widget(c.shape2)->setAccessibleName(name);
}

// The product cell being written describes itself with the advice for it.
void WorkPageView::describeCellBeingWritten()
{
    const MainFormModel::Controls& c = model_.controls();
    const forms::Form& form = model_.form();
    const forms::ControlId active = form.active();
    // With the focus outside the product cells there is no cell to describe, and the last
    // description stays.
    if (std::find(c.ep.begin() + 1, c.ep.end(), active) == c.ep.end())
        return;
    const std::vector<std::string>& advice = form.lines(c.memoGuideMe);
    const bool shown = form.isShown(c.memoGuideMe) && !advice.empty();
    // Only the first line of the advice is used. When the advice is hidden or empty, the
    // description is emptied.
    describeCell(active, shown ? QString::fromStdString(advice.front()) : QString());
}

void WorkPageView::describeCell(forms::ControlId cell, const QString& description)
{
    // At most one cell carries a description: the previous one loses its own when another is
    // described, so old advice is not read out on returning to it.
    if (describedCell_ != cell && describedCell_ != forms::kNone)
        binding_.widget(describedCell_)->setAccessibleDescription(QString());
    describedCell_ = cell;
    binding_.widget(cell)->setAccessibleDescription(description);
}

// k counts from the units, like the index of ep. The message for a wrong digit takes the place of
// the advice in the cell's description until the advice changes again.
void WorkPageView::productDigitChecked(int k, char, bool right)
{
    const forms::ControlId cell = model_.controls().ep[static_cast<std::size_t>(k)];
    if (right) {
        describeCell(cell, QString());
        return;
    }
    // Cleared first, so that a second wrong digit is announced again.
    describeCell(cell, QString());
    describeCell(cell, tr("Not right, try again"));
}

void WorkPageView::buildTopBand()
{
    const MainFormModel::Controls& c = model_.controls();
    forms::QtFormBinding& bind = binding_;

    auto* panel1 = new platform::TPanel(this, platform::Bevel::Raised);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setAccessibleName(tr("Problem"));
    panel1->setGeometry(0, 0, kPageWidth, kTopBandHeight);

    // The ring first, so that it is drawn beneath the cells.
    auto* shape2 = new TShape(panel1);
    shape2->setGeometry(kShape2.left, kShape2.top, kShape2.width, kShape2.height);
    shape2->setAccessibleName(tr("Marker"));
    shape2->setAccessibleDescription(tr("Rings the multiplicand digit being worked on"));
    // Binding ties the widget to the model's control; controlChanged later finds the widget again
    // by the same id.
    bind.bindWidget(c.shape2, shape2);

    // The labels have room for a short word only (about 8, 6 and 5 letters).
    makeLabel(panel1, "Label1", tr("Multiplicand", "label above the cells"), kLabel1);
    makeLabel(panel1, "Label2", tr("Multiplier", "label above the cell"), kLabel2);
    makeLabel(panel1, "Label3", tr("Product", "label above the cells"), kLabel3);

    for (int n = 4; n >= 1; --n) {
        bind.bindWidget(
            c.emd[n],
            makeCell(panel1, kMultiplicandLeft[n], kMultiplicandTop, tr("Multiplicand, %1 digit").arg(placeName(n))));
    }
    bind.bindWidget(c.emr1, makeCell(panel1, kEmr1.left, kEmr1.top, tr("Multiplier")));
    // These labels get no text here. It comes from the model, and describeCarry adds it to the
    // name set below while the label shows.
    for (int n = 8; n >= 1; --n) {
        auto* label = new QLabel(panel1);
        label->setForegroundRole(QPalette::ButtonText);
        label->setGeometry(kTensLeft[n], kTensTop, kTensWidth, kTensHeight);
        label->setFont(platform::heavyFont(8));
        label->setAccessibleName(tr("Carried tens from the %1 digit").arg(placeName(n)));
        label->setAccessibleDescription(tr("The tens this step carries to the next digit on the left"));
        bind.bindWidget(c.tens[n], label);
    }
    for (int n = 10; n >= 1; --n) {
        bind.bindWidget(c.ep[n],
                        makeCell(panel1, kProductLeft[n], kProductTop, tr("Product, %1 digit").arg(placeName(n))));
    }
    QLabel* answer = makeLabel(panel1, "LblShowAnswer", QString(), kLblShowAnswer);
    answer->setAccessibleName(tr("Whole answer"));
    answer->setAccessibleDescription(tr("Shown while Help, Show Answer is checked"));
    bind.bindWidget(c.lblShowAnswer, answer);
}

// The advice, the splitter and the rule get no geometry here; layoutLowerBand stacks them in that
// order from the panel's size.
void WorkPageView::buildLowerBand()
{
    const MainFormModel::Controls& c = model_.controls();
    forms::QtFormBinding& bind = binding_;

    auto* panel3 = new platform::TPanel(this, platform::Bevel::Raised);
    panel3->setObjectName(QStringLiteral("Panel3"));
    panel3->setAccessibleName(tr("Advice and rule"));
    panel3->setGeometry(0, kTopBandHeight, kPageWidth, kPageHeight - kTopBandHeight);
    Panel3 = panel3;

    QPlainTextEdit* advice = makePane(panel3, QColor(252, 228, 254), false);
    advice->setAccessibleName(tr("Step by step advice"));
    advice->setAccessibleDescription(tr("What to do for the product digit being written"));
    bind.bindWidget(c.memoGuideMe, advice);
    auto* splitter = new TSplitterBar(panel3);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setAccessibleName(tr("Divider between advice and rule"));
    // The height comes from the model and is unzoomed, while the drag distance is in screen
    // pixels; dragSplitter brings the two together.
    splitter->startHeight = [this] { return model_.form().height(model_.controls().memoGuideMe); };
    splitter->onDrag = [this](int startHeight, int dy) { dragSplitter(startHeight, dy); };
    Splitter1 = splitter;
    QPlainTextEdit* rule = makePane(panel3, QColor(202, 253, 251), true);
    rule->setAccessibleName(tr("Complete algorithm"));
    rule->setAccessibleDescription(tr("The whole rule for the multiplier"));
    bind.bindWidget(c.memoAlgorithm, rule);
}

void WorkPageView::setZoom(int percent)
{
    // Stored first, since both calls below scale by it. layoutLowerBand measures Panel3, so the
    // panel must already have its new size when this is called.
    zoom_ = percent;
    // Treated as a change of the marker, which puts it at its place for the new zoom.
    controlChanged(model_.controls().shape2);
    layoutLowerBand();
}

void WorkPageView::layoutLowerBand()
{
    const MainFormModel::Controls& c = model_.controls();
    // One pixel is left free on each side, so that the panes do not cover the panel's edge.
    const QRect inner = Panel3->rect().adjusted(1, 1, -1, -1);
    int top = inner.top();
    // Hidden advice takes no room: the splitter moves to the top and the rule gets the rest.
    if (model_.form().isShown(c.memoGuideMe)) {
        const int height = platform::zoomed(model_.form().height(c.memoGuideMe), zoom_);
        binding_.widget(c.memoGuideMe)->setGeometry(inner.left(), top, inner.width(), height);
        top += height;
    }
    const int splitterHeight = platform::zoomed(kSplitterHeight, zoom_);
    Splitter1->setGeometry(inner.left(), top, inner.width(), splitterHeight);
    top += splitterHeight;
    // QRect::bottom() is the last row inside, so one is added. With the last row 100 and top 41,
    // the rule gets 60 rows, 41 to 100.
    binding_.widget(c.memoAlgorithm)->setGeometry(inner.left(), top, inner.width(), inner.bottom() + 1 - top);
}

void WorkPageView::dragSplitter(int startHeight, int dy)
{
    const forms::ControlId advice = model_.controls().memoGuideMe;
    if (!model_.form().isShown(advice))
        return;
    // In stated pixels, whatever the zoom: the mouse's distance scaled back.
    const int inner = kPageHeight - kTopBandHeight - 2;
    // The advice may grow only until the rule is down to its minimum height below the splitter.
    const int highest = inner - kSplitterHeight - kRuleMinimumHeight;
    // At a zoom of 200, a mouse movement of 50 pixels changes the height by 25.
    int height = std::clamp(startHeight + dy * 100 / zoom_, 0, highest);
    // A height this small closes the pane altogether. Dragging back within the same drag opens it
    // again, since the height is worked out from the start each time.
    if (height <= kAdviceSnapHeight)
        height = 0;
    // Only the model is changed; the layout follows when the change comes back through
    // controlChanged.
    model_.form().setHeight(advice, height);
}

}  // namespace workpage

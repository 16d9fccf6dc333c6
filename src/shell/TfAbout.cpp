// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TfAbout.h"

#include "MakerInfo.h"
#include "platform/WebOpener.h"
#include "platform/Widgets.h"
#include "shell/MakerLinks.h"
#include "shell/MakerTexts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// The panel's width of 256 less the 2 pixels that the label stack is inset from the left, and the
// same on the right.
constexpr int kLabelWidth = 252;
const QColor kNavy(0, 0, 128);

}  // namespace

TfAbout::TfAbout(QWidget* owner)
    : TFixedDialog(owner, tr("About Zembrisk Math"), QSize(256, 202))
    , owner_(owner)
{
    setObjectName(QStringLiteral("fAbout"));
    setFont(platform::systemFont());

    auto* panel1 = new platform::TPanel(this, platform::Bevel::LoweredOuterRaisedInner, QColor(255, 255, 0));
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(0, 0, 256, 170);

    using Style = platform::TLabelStack::Style;
    const Style plain;
    const Style link{11, 13, true, true, kNavy};
    platform::TLabelStack stack(panel1, 2, 2, kLabelWidth);
    stack.add("ProductName", tr("Zembrisk Math"), Style{19, 24, false, false, Qt::black});
    stack.add("Version", maker::versionLine(), plain);
    stack.add("Label3", QString(), plain);
    stack.add("Label4", maker::slogan(), Style{11, 26, true, false, Qt::black});
    stack.add("Label5", QString(), plain);
    stack.add("Label2", maker::contact(), Style{11, 13, true, false, Qt::black});
    stack.add("Label6", QString(), plain);
    auto* pelmarin = stack.add("LabelPelmarin", QString::fromUtf8(maker::kFirstProductAddress), link);
    auto* tessavor = stack.add("LabelTessavor", QString::fromUtf8(maker::kSecondProductAddress), link);
    auto* quindle = stack.add("LabelQuindle", QString::fromUtf8(maker::kThirdProductAddress), link);
    quindle->hide();
    // The click handler tells the links apart by comparing pointers with these members, so they
    // must be set before a click can arrive.
    LabelPelmarin = pelmarin;
    LabelTessavor = tessavor;
    LabelQuindle = quindle;
    for (platform::TClickLabel* linkLabel : {pelmarin, tessavor, quindle}) {
        linkLabel->onClick = [this](QObject* label) { LabelPelmarinClick(label); };
        // Reachable by Tab and opened with Space; Return still presses OK.
        linkLabel->setFocusPolicy(Qt::TabFocus);
        linkLabel->setActivatedByReturn(false);
    }
    // The label shows the bare address, while a click opens it with the document name added. The
    // description is built with the same makerLinkTarget call as the click handler, so that both
    // give the same target.
    pelmarin->setAccessibleDescription(
        tr("Opens %1 in the web browser").arg(makerLinkTarget(maker::kFirstProductAddress)));
    tessavor->setAccessibleDescription(
        tr("Opens %1 in the web browser").arg(makerLinkTarget(maker::kSecondProductAddress)));
    panel1->setAccessibleName(tr("About"));

    auto* panel2 = new platform::TPanel(this, platform::Bevel::Raised);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setAccessibleName(tr("Buttons"));
    // The button row starts where the first panel ends: 170 + 32 fills the dialog's height of 202.
    panel2->setGeometry(0, 170, 256, 32);
    auto* ok = platform::makeOkButton(panel2, QRect(185, 5, 61, 22));
    ok->setFocus();
}

// Shared by the three link labels. A label other than the first two, such as the hidden third one,
// matches no branch and opens nothing.
void TfAbout::LabelPelmarinClick(QObject* label)
{
    if (label == LabelPelmarin)
        platform::openWebAddress(makerLinkTarget(maker::kFirstProductAddress), owner_);
    else if (label == LabelTessavor)
        platform::openWebAddress(makerLinkTarget(maker::kSecondProductAddress), owner_);
}

QPoint TfAbout::firstPosition() const
{
    // The owner's screen is preferred, so that with several monitors the dialog opens on the one
    // showing its owner. The 800 by 600 rectangle stands in when there is no screen at all.
    const QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    const QSize outer = frameGeometry().size();
    // On a 1920 by 1080 screen at the origin, an outer size of 256 by 202 gives (832, 439). The
    // lower bound of 0 keeps the top left corner in view when the window is larger than such a
    // screen.
    return {qMax(0, available.left() + (available.width() - outer.width()) / 2),
            qMax(0, available.top() + (available.height() - outer.height()) / 2)};
}

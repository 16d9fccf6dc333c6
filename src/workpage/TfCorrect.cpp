// SPDX-License-Identifier: GPL-3.0-or-later
#include "workpage/TfCorrect.h"

#include "platform/JpegDecoder.h"
#include "platform/TPicture.h"
#include "platform/Widgets.h"

#include <QPushButton>

TfCorrect::TfCorrect(QWidget* parent)
    : TFixedDialog(parent, tr("Correct!"), QSize(193, 222))
{
    setObjectName(QStringLiteral("fCorrect"));
    setFont(platform::sansSerifFont(11, false));
    setAutoFillBackground(true);
    platform::setFixedColours(this, QPalette::Window, QColor(0, 0, 255));

    Image1 = new platform::TPicture(this, platform::TPicture::Fit::Centre);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 193, 190);
    Image1->setAccessibleName(tr("Well done picture"));

    auto* panel2 = new platform::TPanel(this, platform::Bevel::Raised);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setAccessibleName(tr("Buttons"));
    panel2->setGeometry(0, 190, 193, 32);
    OKButton = platform::makeOkButton(panel2, QRect(125, 5, 61, 22));
    OKButton->setFocus();
}

void TfCorrect::showEvent(QShowEvent* event)
{
    // The picture is decoded when it is first needed, not at start-up.
    if (Image1->picture().isNull())
        Image1->setPicture(platform::loadPicture(QStringLiteral(":/pictures/correct.jpg")));
    TFixedDialog::showEvent(event);
}

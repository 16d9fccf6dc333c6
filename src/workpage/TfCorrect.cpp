// SPDX-License-Identifier: GPL-3.0-or-later
#include "workpage/TfCorrect.h"

#include "platform/JpegDecoder.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

TfCorrect::TfCorrect(QWidget* parent) : TFixedDialog(parent, tr("Correct!"), QSize(193, 222))
{
    setObjectName(QStringLiteral("fCorrect"));
    setFont(platform::sansSerifFont(11, false));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(pal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 193, 190);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setContentsMargins(11, 10, 0, 0);
    Image1->setAccessibleName(tr("Well done picture"));

    auto* panel2 = new platform::TPanel(this, platform::Bevel::Raised, palette().color(QPalette::Button));
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setGeometry(0, 190, 193, 32);
    OKButton = platform::makeOkButton(panel2, QRect(125, 5, 61, 22));
    OKButton->setFocus();
}

void TfCorrect::showEvent(QShowEvent* event)
{
    // The picture is decoded when it is first needed, not at start-up.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(QPixmap::fromImage(platform::loadPicture(QStringLiteral(":/pictures/correct.jpg"))));
    TFixedDialog::showEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workpage/TfCorrect.h"

#include "platform/Language.h"
#include "platform/Pictures.h"
#include "platform/TPicture.h"
#include "platform/Widgets.h"

#include <QFile>
#include <QPushButton>

// The layout is fixed: the picture takes the upper 190 pixels and the button strip the 32 below
// it, together the dialog's height of 222.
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

// Later showings find the picture already set and skip the loading; if it is still null, the next
// showing tries again.
void TfCorrect::showEvent(QShowEvent* event)
{
    // The picture is decoded when it is first needed, not at start-up; its
    // words of praise are in the pupil's language where there is a picture
    // for it.
    if (Image1->picture().isNull()) {
        const QString localised
            = QStringLiteral(":/pictures/") + platform::localisedFileName(QStringLiteral("correct.jpg"));
        // The localised name is used only if it is a .jpg that exists among the resources.
        // Otherwise the plain correct.jpg is loaded, so every language gets a picture.
        const bool hasLocalised = localised.endsWith(QLatin1String(".jpg")) && QFile::exists(localised);
        Image1->setPicture(platform::loadPicture(hasLocalised ? localised : QStringLiteral(":/pictures/correct.jpg")));
    }
    // Called last, so that the picture is in place before the base class handles the showing.
    TFixedDialog::showEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/PupilName.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace records {

namespace {

// The characters a reader sees as one each (grapheme clusters): an emoji
// made of several code points, or a letter with its accents, counts once.
int charactersSeen(const QString& name)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// Invisible characters a name may hold: the joiners that emoji and some
// scripts are written with, and the marks that set the direction of
// right-to-left names. Other format characters (overrides, isolates,
// byte-order marks) can make a name look like another, and are refused.
bool allowedFormatCharacter(char32_t character)
{
    return character == 0x200C || character == 0x200D || character == 0x200E || character == 0x200F;
}

}  // namespace

QString normalPupilName(const QString& name)
{
    return name.simplified();
}

QString whyNameIsRefused(const QString& name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("records", "A pupil's name cannot be empty.");
    if (charactersSeen(name) > kMaxPupilNameLength || name.size() > kMaxPupilNameUnits)
        return QCoreApplication::translate("records", "A pupil's name can have at most %1 characters.")
            .arg(kMaxPupilNameLength);
    for (char32_t character : name.toUcs4()) {
        const QChar::Category category = QChar::category(character);
        if (category == QChar::Other_Control || (category == QChar::Other_Format && !allowedFormatCharacter(character)))
            return QCoreApplication::translate("records", "A pupil's name cannot hold control characters.");
    }
    if (QStringLiteral("=+-@").contains(name.front()))
        return QCoreApplication::translate("records", "A pupil's name cannot begin with = + - or @.");
    return {};
}

}  // namespace records

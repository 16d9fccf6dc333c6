// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PupilName.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace records {

namespace {

// The characters a reader sees as one each (grapheme clusters): an emoji
// made of several code points, or a letter with its accents, counts once.
int charactersSeen(const QString& name)
{
    // The finder starts at position 0 and returns -1 once the end is passed, so each successful
    // step closes one cluster and an empty name counts 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// A linear search, so the ranges of a table need no particular order.
bool inRanges(char32_t character, const std::vector<CodePoints>& ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [character](const CodePoints& range) {
        return character >= range.first && character <= range.last;
    });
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

// Built once, on the first call; the reference handed out stays valid until the program ends.
const std::vector<CodePoints>& uncountedCodePoints()
{
    static const std::vector<CodePoints> ranges{
        {0x0300, 0x036F},   {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5},
        {0x05C7, 0x05C7},   {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4},
        {0x06E7, 0x06E8},   {0x06EA, 0x06ED}, {0x0900, 0x0903}, {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0951, 0x0957},
        {0x0962, 0x0963},   {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
        {0x200C, 0x200D},   {0x20D0, 0x20FF}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF},
        {0xE0100, 0xE01EF},
    };
    return ranges;
}

const std::vector<CodePoints>& refusedCodePoints()
{
    static const std::vector<CodePoints> ranges{
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200B},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    return ranges;
}

// The first range holds exactly the four characters allowedFormatCharacter lets through, so two
// names that differ only in those get one key.
const std::vector<CodePoints>& keyIgnoredCodePoints()
{
    static const std::vector<CodePoints> ranges{{0x200C, 0x200F}, {0xFE00, 0xFE0F}};
    return ranges;
}

QString pupilNameKey(const QString& name)
{
    // Full-width letters become plain ones here, before the lowercase step sees them.
    QString key = name.normalized(QString::NormalizationForm_KC);
    // This looks at single UTF-16 units, which is enough while the ignored ranges lie below
    // U+10000; a range above that would match nothing here.
    key.removeIf([](QChar c) { return inRanges(c.unicode(), keyIgnoredCodePoints()); });
    key = key.toLower();
    // The final form is already a lowercase letter, so toLower leaves it as it is.
    key.replace(QChar(0x03C2), QChar(0x03C3));  // a final sigma
    // Removing a joiner can bring a letter and its accent together: e, U+200D, U+0301 stays apart
    // in the first pass and becomes a single é only in this one.
    return key.normalized(QString::NormalizationForm_KC);
}

QString normalPupilName(const QString& name)
{
    // A name of nothing but white space becomes empty, which whyNameIsRefused then turns down.
    return name.simplified();
}

QString whyNameIsRefused(const QString& name)
{
    // This check has to come first, because name.front() below needs at least one character.
    if (name.isEmpty())
        return QCoreApplication::translate("records", "A pupil's name cannot be empty.");
    const QList<uint> codePoints = name.toUcs4();
    const auto counted = std::count_if(codePoints.begin(), codePoints.end(),
                                       [](uint character) { return !inRanges(character, uncountedCodePoints()); });
    // The limits catch different names. A family emoji of three people and two joiners is one
    // character seen, 3 counted code points, 5 in all and 8 UTF-16 units; 13 of them pass with 39
    // counted, 14 are refused with 42.
    if (charactersSeen(name) > kMaxPupilNameLength || counted > kMaxPupilNameLength || name.size() > kMaxPupilNameUnits
        || codePoints.size() > kMaxPupilNameCodePoints)
        return QCoreApplication::translate("records", "A pupil's name can have at most %1 characters.")
            .arg(kMaxPupilNameLength);
    for (const uint character : codePoints) {
        const QChar::Category category = QChar::category(character);
        // The table adds what the two categories miss: U+2028, a line separator, belongs to
        // neither. It also wins over allowedFormatCharacter, so a code point must not stand in
        // both.
        if (category == QChar::Other_Control || (category == QChar::Other_Format && !allowedFormatCharacter(character))
            || inRanges(character, refusedCodePoints()))
            return QCoreApplication::translate("records", "A pupil's name cannot hold control characters.");
    }
    // Only the first character matters: Anna-Maria passes, -Anna does not.
    if (QStringLiteral("=+-@").contains(name.front()))
        return QCoreApplication::translate("records", "A pupil's name cannot begin with = + - or @.");
    return {};
}

}  // namespace records

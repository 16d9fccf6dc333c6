// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets read back the way a teacher's tools read them: the PDF's text
// through pdftotext.
#include "core/PagePainter.h"
#include "rules/RuleTexts.h"
#include "worksheet/SheetPainter.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetDialog.h"

#include <QDate>
#include <QLocale>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

QString pdfText(const QString& path)
{
    QProcess process;
    // The "-" sends the text to standard output, so no second file is needed.
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // A program that cannot be started, runs past 30 seconds or reports an error gives an empty
    // string, which the callers check for.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString collapsed(QString text)
{
    // Each run of spaces and line breaks becomes one space, so a sentence that the page wraps over
    // two lines can still be found whole.
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// The answer key's lines: "N. MULTIPLICAND × MULTIPLIER = PRODUCT".
QStringList keyLines(const QString& text)
{
    // Anchored at both ends, so only a line that is wholly a key entry counts, such as "3. 47 × 8
    // = 376".
    static const QRegularExpression line(QStringLiteral("^\\d+\\. \\d+ \u00d7 \\d = \\d+$"));
    QStringList lines;
    for (const QString& candidate : text.split(QLatin1Char('\n'))) {
        if (line.match(candidate.trimmed()).hasMatch())
            lines.append(candidate.trimmed());
    }
    return lines;
}

QString writeSheet(const QTemporaryDir& dir, const worksheet::SheetRequest& request, std::uint32_t seed)
{
    // The file is named after the seed: the same seed in the same directory overwrites the earlier
    // sheet, and a test can find its sheet again by that name.
    const QString path = dir.filePath(QStringLiteral("sheet-%1.pdf").arg(seed));
    QString error;
    // A fixed date keeps the sheet independent of the day the test runs.
    const worksheet::SheetText text{QString(), QDate(2026, 12, 16), request.answerKey};
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return
    // the path.
    EXPECT_TRUE(worksheet::writeSheetPdf(path, worksheet::sheetProblems(request, seed), text, error))
        << qPrintable(error);
    return path;
}

}  // namespace

TEST(Worksheet, TheAnswerKeyHoldsEveryProblemRightAndNothingElse)
{
    QTemporaryDir dir;
    worksheet::SheetRequest request;
    request.multipliers = {7, 8};
    request.minDigits = 2;
    request.maxDigits = 4;
    request.count = 60;
    const QString text = pdfText(writeSheet(dir, request, 5));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read the sheet";
    const QStringList key = keyLines(text);
    // The loop below indexes the key and relies on this count.
    ASSERT_EQ(key.size(), 60);
    std::set<QString> problems;
    for (int n = 0; n < key.size(); ++n) {
        static const QRegularExpression parts(QStringLiteral("^(\\d+)\\. (\\d+) \u00d7 (\\d) = (\\d+)$"));
        const QRegularExpressionMatch match = parts.match(key[n]);
        ASSERT_TRUE(match.hasMatch()) << qPrintable(key[n]);
        // The numbers must run from 1 to 60 without a gap, in the order printed.
        EXPECT_EQ(match.captured(1).toInt(), n + 1);
        // Kept as text, since its length is the number of digits.
        const QString multiplicand = match.captured(2);
        const int multiplier = match.captured(3).toInt();
        EXPECT_TRUE(multiplier == 7 || multiplier == 8) << qPrintable(key[n]);
        EXPECT_GE(multiplicand.size(), 2);
        EXPECT_LE(multiplicand.size(), 4);
        EXPECT_EQ(match.captured(4).toLongLong(), multiplicand.toLongLong() * multiplier) << qPrintable(key[n]);
        // insert() reports false for an entry already in the set, so a problem such as "47x8"
        // printed twice fails here.
        EXPECT_TRUE(problems.insert(multiplicand + QLatin1Char('x') + match.captured(3)).second)
            << "repeated: " << qPrintable(key[n]);
    }
    // Only the key prints a problem in one line.
    EXPECT_EQ(text.count(QStringLiteral(" = ")), 60);
}

TEST(Worksheet, TheSameSeedGivesTheSameSheet)
{
    QTemporaryDir dir;
    const worksheet::SheetRequest request;  // multipliers 2 to 9, 1 to 4 digits, 20 problems, a key
    const QStringList first = keyLines(pdfText(writeSheet(dir, request, 1)));
    // A second directory, because the same seed would give the same file name in the first one.
    QTemporaryDir again;
    EXPECT_EQ(keyLines(pdfText(writeSheet(again, request, 1))), first);
    const QStringList other = keyLines(pdfText(writeSheet(dir, request, 2)));
    EXPECT_EQ(first.size(), 20);
    EXPECT_NE(other, first);
    // The spaces and the equals sign tie the match to the multiplier, so a 0 or 1 elsewhere in the
    // line does not count.
    for (const QString& line : first)
        EXPECT_FALSE(line.contains(QStringLiteral(" \u00d7 0 =")) || line.contains(QStringLiteral(" \u00d7 1 =")));
}

TEST(Worksheet, RuleCardsHoldTheWholeRuleOfEachMultiplierOnTheSheet)
{
    QTemporaryDir dir;
    worksheet::SheetRequest request;
    request.count = 40;
    request.answerKey = false;
    // The same request and seed as for the sheet written below, so these are the problems on it,
    // and they can be known although the sheet has no answer key.
    const std::vector<practice::TypedProblem> problems = worksheet::sheetProblems(request, 9);
    std::set<int> multipliers;
    for (const practice::TypedProblem& problem : problems)
        multipliers.insert(problem.multiplier);
    const QString text = collapsed(pdfText(writeSheet(dir, request, 9)));
    ASSERT_FALSE(text.isEmpty());
    for (int d = 0; d <= 9; ++d) {
        const bool onSheet = multipliers.count(d) > 0;
        for (std::string_view line : rules::ruleCardLines(d)) {
            // A string_view need not end in a null character, so its length is passed along. Both
            // sides are collapsed, or line breaks would prevent a match.
            const QString wanted = collapsed(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
            // Lines of absent rules are not required to be missing, as a card on the sheet may
            // share their wording. Only the title below is checked both ways.
            if (onSheet) {
                EXPECT_TRUE(text.contains(wanted)) << d << ": " << qPrintable(wanted);
            }
        }
        // Titled as the rule pane is.
        const QString title = QString::fromUtf8(rules::ruleLines(d).front().data());
        EXPECT_EQ(QString::fromUtf8(rules::ruleCardLines(d).front().data()), title);
        EXPECT_EQ(text.contains(title), onSheet) << d;
    }
    EXPECT_FALSE(text.contains(QLatin1String("answer key")));
    // Read from the file written above under seed 9: no line may look like a key entry.
    EXPECT_TRUE(keyLines(pdfText(dir.filePath(QStringLiteral("sheet-9.pdf")))).isEmpty());
}

// Every rule whose steps carry tens or end in a last step says so on its
// card; the work page's own texts for three, six, seven and nine leave them out.
TEST(Worksheet, RuleCardsStateTheCarriedTensAndTheLastStep)
{
    // Multipliers 0 and 1 are left out of this check.
    for (int d = 2; d <= 9; ++d) {
        // The lines are joined, so it does not matter which of them holds the phrase.
        std::string card;
        for (std::string_view line : rules::ruleCardLines(d))
            card += std::string(line) + "\n";
        EXPECT_NE(card.find("Last step:"), std::string::npos) << d;
        EXPECT_NE(card.find("carried tens"), std::string::npos) << d;
    }
}

TEST(Worksheet, RequestsThatCannotBeMetAreRefused)
{
    struct Case {
        std::vector<int> multipliers;
        int minDigits, maxDigits, count;
        const char* message;  // empty: the request can be met
    };
    // One-digit multiplicands run from 0 to 9, so each multiplier allows 10 different problems.
    // Multiplier 0 alone meets a count of 10 but not 60; 2 and 3 together meet 20 but not 21.
    const std::vector<Case> cases = {
        {{0}, 1, 1, 60, "only 10 different problems, not 60"},
        {{0}, 1, 1, 10, ""},
        {{2, 3}, 1, 1, 20, ""},
        {{2, 3}, 1, 1, 21, "only 20 different problems"},
        {{10}, 1, 4, 20, "A multiplier must be a digit from 0 to 9, not 10."},
        {{}, 1, 4, 20, "Choose at least one multiplier."},
        {{7}, 0, 4, 20, "between 1 and 4"},
        {{7}, 3, 2, 20, "between 1 and 4"},
        {{7}, 1, 4, 61, "from 1 to 60, not 61"},
        {{7}, 1, 4, 0, "from 1 to 60, not 0"},
    };
    for (const Case& c : cases) {
        worksheet::SheetRequest request;
        request.multipliers = c.multipliers;
        request.minDigits = c.minDigits;
        request.maxDigits = c.maxDigits;
        request.count = c.count;
        const auto problem = worksheet::whyRequestIsRefused(request);
        if (std::string(c.message).empty()) {
            // The message is streamed only when the check fails, which is when `problem` holds a
            // value.
            EXPECT_FALSE(problem.has_value()) << *problem;
            // A request that is accepted must also yield exactly the number asked for, even when
            // that uses up every possible problem.
            EXPECT_EQ(static_cast<int>(worksheet::sheetProblems(request, 1).size()), c.count);
        } else {
            ASSERT_TRUE(problem.has_value()) << c.message;
            EXPECT_NE(problem->find(c.message), std::string::npos) << *problem;
        }
    }
}

// What Preview shows (the sheet painted on a printer's pages) is the sheet
// that Save as PDF then writes, until New Problems draws another.
TEST(Worksheet, ThePreviewIsTheSheetSaved)
{
    QTemporaryDir dir;
    worksheet::WorksheetDialog dialog(nullptr, {7, 8}, std::nullopt);
    const auto shown = dialog.problems();
    ASSERT_TRUE(shown);
    const QString previewed = dir.filePath(QStringLiteral("preview.pdf"));
    {
        // The writer lives in its own block, so the PDF is finished and closed before pdftotext
        // reads it.
        QPdfWriter preview(previewed);
        ASSERT_TRUE(worksheet::paintSheet(preview, *shown, {QString(), QDate(2026, 12, 16), true}));
    }
    // Asked for a second time, as saving after a preview would. If this drew new problems, the two
    // keys compared below would differ.
    const auto saved = dialog.problems();
    ASSERT_TRUE(saved);
    QString error;
    const QString file = dir.filePath(QStringLiteral("saved.pdf"));
    ASSERT_TRUE(worksheet::writeSheetPdf(file, *saved, {QString(), QDate(2026, 12, 16), true}, error))
        << error.toStdString();
    const QStringList lines = keyLines(pdfText(file));
    EXPECT_EQ(lines.size(), 20);
    EXPECT_EQ(keyLines(pdfText(previewed)), lines);

    dialog.findChild<QPushButton*>(QStringLiteral("NewProblemsButton"))->click();
    EXPECT_NE(dialog.problems(), shown);
    const auto drawnAgain = dialog.problems();
    // Asking again without a click gives the same problems.
    EXPECT_EQ(dialog.problems(), drawnAgain);
}

// The paper follows the paper locale of the environment when it names one,
// otherwise the language's country.
TEST(Worksheet, ThePaperFollowsLcPaperThenTheLanguage)
{
    // qgetenv() gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing; the end of the test needs the difference.
    const QByteArray all = qgetenv("LC_ALL");
    const QByteArray paper = qgetenv("LC_PAPER");
    // Holds the default locale from before the test.
    const QLocale language;
    // LC_ALL outranks LC_PAPER: in the last case de_DE gives A4 although LC_PAPER names en_US.
    // "C.UTF-8", "POSIX" and an empty value name no country, so the choice passes on, at last to
    // the language's own country: Spain gives A4, Canada Letter.
    const struct {
        const char* all;
        const char* paper;
        QLocale::Language language;
        QLocale::Territory territory;
        QPageSize::PageSizeId expected;
    } cases[] = {
        {"C.UTF-8", "en_US.UTF-8", QLocale::German, QLocale::Germany, QPageSize::Letter},
        {"C.UTF-8", "fr_CA.UTF-8", QLocale::German, QLocale::Germany, QPageSize::Letter},
        {"C.UTF-8", "es_MX.UTF-8", QLocale::English, QLocale::UnitedStates, QPageSize::Letter},
        {"C.UTF-8", "de_DE.UTF-8", QLocale::English, QLocale::UnitedStates, QPageSize::A4},
        {"C.UTF-8", "en_GB.UTF-8@euro", QLocale::English, QLocale::UnitedStates, QPageSize::A4},
        {"C.UTF-8", "", QLocale::English, QLocale::UnitedStates, QPageSize::Letter},
        {"C.UTF-8", "", QLocale::Spanish, QLocale::Spain, QPageSize::A4},
        {"C.UTF-8", "POSIX", QLocale::French, QLocale::Canada, QPageSize::Letter},
        {"de_DE.UTF-8", "en_US.UTF-8", QLocale::English, QLocale::UnitedStates, QPageSize::A4},
    };
    for (const auto& c : cases) {
        qputenv("LC_ALL", c.all);
        qputenv("LC_PAPER", c.paper);
        QLocale::setDefault(QLocale(c.language, c.territory));
        EXPECT_EQ(platform::paperForLocale(), c.expected) << c.all << " " << c.paper << " " << c.language;
    }
    QLocale::setDefault(language);
    // A variable that was not set is removed again and not left empty, so later tests find the
    // environment unchanged.
    if (all.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", all);
    if (paper.isNull())
        qunsetenv("LC_PAPER");
    else
        qputenv("LC_PAPER", paper);
}

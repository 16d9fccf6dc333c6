// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, the language chosen, and where the explainer goes beside
// the main window.
#include "app/CommandLine.h"
#include "core/Numbers.h"
#include "platform/BuiltInText.h"
#include "platform/Language.h"
#include "platform/ScreenFit.h"
#include "practice/PracticeWindows.h"
#include "rules/RuleTexts.h"
#include "rules/Steps.h"
#include "rules/Translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <map>
#include <string>
#include <vector>

using app::CommandLine;

namespace {

// The command line "zembrisk ARGUMENT...".
QStringList withProgram(const std::vector<const char*>& arguments)
{
    QStringList line{QStringLiteral("zembrisk")};
    for (const char* argument : arguments)
        line.append(QString::fromLatin1(argument));
    return line;
}

}  // namespace

TEST(CommandLine, ReadsTheOptionsOrSaysWhatIsWrong)
{
    struct Case {
        std::vector<const char*> arguments;
        CommandLine::Action action;
        int seed;  // -1: none
        int lesson;
        const char* text;  // a part of the message or printed text
    };
    const std::vector<Case> cases = {
        {{}, CommandLine::Action::Run, -1, 0, ""},
        {{"--seed", "7"}, CommandLine::Action::Run, 7, 0, ""},
        {{"--lesson", "1", "--seed", "3"}, CommandLine::Action::Run, 3, 1, ""},
        {{"--lesson=12"}, CommandLine::Action::Run, -1, 12, ""},
        {{"--help"}, CommandLine::Action::Help, -1, 0, "--lesson <N>"},
        {{"--version"}, CommandLine::Action::Version, -1, 0, "zembrisk 1."},
        {{"--lesson", "13"}, CommandLine::Action::Error, -1, 0, "from 1 to 12, not '13'"},
        {{"--lesson", "x"}, CommandLine::Action::Error, -1, 0, "not 'x'"},
        {{"--seed", "-1"}, CommandLine::Action::Error, -1, 0, "The seed must be a whole number"},
        {{"--seed"}, CommandLine::Action::Error, -1, 0, "Missing value after '--seed'"},
        {{"--colour"}, CommandLine::Action::Error, -1, 0, "Unknown option 'colour'"},
        {{"stray"}, CommandLine::Action::Error, -1, 0, "Unexpected argument 'stray'"},
    };
    for (const Case& c : cases) {
        const QStringList arguments = withProgram(c.arguments);
        const std::string shown = arguments.join(QLatin1Char(' ')).toStdString();
        const CommandLine parsed = app::parseCommandLine(arguments);
        EXPECT_EQ(parsed.action, c.action) << shown;
        EXPECT_TRUE(parsed.text.contains(QString::fromLatin1(c.text))) << shown << ": " << qPrintable(parsed.text);
        if (c.action == CommandLine::Action::Run) {
            EXPECT_EQ(parsed.options.seed.has_value(), c.seed >= 0) << shown;
            if (c.seed >= 0) {
                EXPECT_EQ(*parsed.options.seed, static_cast<std::uint32_t>(c.seed)) << shown;
            }
            EXPECT_EQ(parsed.options.lesson, c.lesson) << shown;
        }
    }
}

TEST(CommandLine, ReadsThePupilAndTheRecords)
{
    struct Case {
        std::vector<const char*> arguments;
        bool ok;
        const char* pupil;  // when ok; otherwise a part of the message
        const char* database;
        const char* exportCsv;
    };
    const std::vector<Case> cases = {
        {{"--pupil", "  Ada   Lovelace "}, true, "Ada Lovelace", "", ""},
        {{"--pupil", "Ada", "--database", "r.sqlite", "--export-csv", "a.csv"}, true, "Ada", "r.sqlite", "a.csv"},
        {{"--pupil", "=1+1"}, false, "cannot begin with", "", ""},
        {{"--pupil", " "}, false, "cannot be empty", "", ""},
        {{"--export-csv", "a.csv"}, false, "--pupil NAME", "", ""},
        {{"--pupil", "Ada", "--export-csv", ""}, false, "must be named", "", ""},
        {{"--pupil", "Ada", "--export-csv", "a.csv", "--worksheet", "s.pdf"},
         false,
         "cannot be given together",
         "",
         ""},
        {{"--database", "postgresql://pc1@school/class"}, true, "", "postgresql://pc1@school/class", ""},
        {{"--database", "postgresql://pc1:secret@school/class"}, false, "may not hold the password", "", ""},
        {{"--database", "postgresql://pc1@school/class?options=-c"}, false, "not one this program passes on", "", ""},
        // The teacher's view of a class, alone.
        {{"--class", "postgresql://teacher@school:5433/class"}, true, "", "", ""},
        {{"--class", "school"}, false, "is not a class server address", "", ""},
        {{"--class", "postgresql://teacher@school/class", "--pupil", "Ada"},
         false,
         "cannot be given with --pupil",
         "",
         ""},
        {{"--class", "postgresql://teacher@school/class", "--database", "r.sqlite"},
         false,
         "cannot be given with --database",
         "",
         ""},
        // A class of a school's server, named in the address the program keeps.
        {{"--database", "postgresql://pc1@school/s", "--class-name", " 4b "},
         true,
         "",
         "postgresql://pc1@school/s?class=4b",
         ""},
        {{"--database", "postgresql://pc1@school/s?sslmode=require&class=old", "--class-name", "Year 5 & 6"},
         true,
         "",
         "postgresql://pc1@school/s?sslmode=require&class=Year%205%20%26%206",
         ""},
        {{"--class-name", "4b"}, false, "names a class of the class server", "", ""},
        {{"--database", "r.sqlite", "--class-name", "4b"}, false, "names a class of the class server", "", ""},
        {{"--database", "postgresql://pc1@school/s", "--class-name", "=cmd()"}, false, "A class's name is", "", ""},
        {{"--database", "postgresql://pc1@school/s?class=%3Dcmd()"}, false, "A class's name is", "", ""},
        {{"--set-up-school", "postgresql://admin@school/s", "--pupil", "Ada"},
         false,
         "cannot be given with --pupil",
         "",
         ""},
        {{"--set-up-school", "school.sqlite"}, false, "is not a class server address", "", ""},
        // Everything kept about a pupil, of a class too.
        {{"--class", "postgresql://teacher@school/s", "--pupil", "Ada", "--export-pupil", "ada"}, true, "Ada", "", ""},
        {{"--export-pupil", "ada"}, false, "--pupil NAME", "", ""},
        {{"--pupil", "Ada", "--export-pupil", ""}, false, "must be named", "", ""},
        {{"--pupil", "Ada", "--export-pupil", "ada", "--report", "a.pdf"}, false, "cannot be given together", "", ""},
    };
    for (const Case& c : cases) {
        const QStringList arguments = withProgram(c.arguments);
        const CommandLine parsed = app::parseCommandLine(arguments);
        const std::string shown = arguments.join(QLatin1Char(' ')).toStdString();
        if (!c.ok) {
            EXPECT_EQ(parsed.action, CommandLine::Action::Error) << shown;
            EXPECT_TRUE(parsed.text.contains(QString::fromLatin1(c.pupil))) << shown << ": " << qPrintable(parsed.text);
            continue;
        }
        ASSERT_EQ(parsed.action, CommandLine::Action::Run) << shown << ": " << qPrintable(parsed.text);
        EXPECT_EQ(parsed.options.pupil, QString::fromLatin1(c.pupil)) << shown;
        EXPECT_EQ(parsed.options.recordsLocation, QString::fromLatin1(c.database)) << shown;
        EXPECT_EQ(parsed.options.exportCsvFile, QString::fromLatin1(c.exportCsv)) << shown;
    }
}

TEST(Explainer, GoesBesideTheMainWindowAndNeverOffScreen)
{
    struct Case {
        const char* what;
        QRect main;
        QPoint placed;
    };
    const QRect screen(0, 0, 1400, 900);
    const QSize size(320, 220);
    const std::vector<Case> cases = {
        {"to the right", QRect(283, 19, 450, 560), QPoint(733, 19)},
        {"to the left", QRect(1000, 19, 450, 560), QPoint(680, 19)},
        {"below", QRect(200, 19, 1100, 560), QPoint(200, 579)},
        {"above", QRect(200, 400, 1100, 480), QPoint(200, 180)},
        {"nowhere whole: least covered", QRect(0, 0, 1300, 850), QPoint(1080, 680)},
    };
    for (const Case& c : cases) {
        const QPoint placed = platform::placeBeside(c.main, size, screen);
        EXPECT_EQ(placed, c.placed) << c.what;
        EXPECT_TRUE(screen.contains(QRect(placed, size))) << c.what;
    }
}

TEST(CommandLine, ReadsTheLanguage)
{
    struct Case {
        std::vector<const char*> arguments;
        bool ok;
        const char* language;  // or a part of the message
    };
    const std::vector<Case> cases = {
        {{}, true, ""},
        {{"--language", "de"}, true, "de"},
        {{"--language=de_AT.UTF-8"}, true, "de_AT.UTF-8"},
        {{"--language", "xx"}, true, "xx"},  // well-formed: shown in English, see Language
        {{"--language", "../../etc/passwd"}, false, "The language must be a code"},
        {{"--language", ""}, false, "The language must be a code"},
        {{"--language"}, false, "Missing value after '--language'"},
    };
    for (const Case& c : cases) {
        const QStringList arguments = withProgram(c.arguments);
        const CommandLine parsed = app::parseCommandLine(arguments);
        const std::string shown = arguments.join(QLatin1Char(' ')).toStdString();
        if (c.ok) {
            ASSERT_EQ(parsed.action, CommandLine::Action::Run) << shown << ": " << qPrintable(parsed.text);
            EXPECT_EQ(parsed.options.language, QString::fromLatin1(c.language)) << shown;
        } else {
            EXPECT_EQ(parsed.action, CommandLine::Action::Error) << shown;
            EXPECT_TRUE(parsed.text.contains(QString::fromLatin1(c.language)))
                << shown << ": " << qPrintable(parsed.text);
        }
    }
}

// language[_territory][.codeset][@modifier], each part bounded.
TEST(Language, ACodeHasTheFormOfALocaleName)
{
    const struct {
        const char* code;
        bool taken;
    } cases[] = {
        {"de", true},
        {"de_AT", true},
        {"de-AT", true},
        {"de_AT.UTF-8", true},
        {"sr_RS@latin", true},
        {"ca_ES.UTF-8@valencia", true},
        {"abcdefgh", true},
        {"", false},
        {"abcdefghi", false},
        {"1de", false},
        {"de_", false},
        {"de_AT_x", false},
        {"de.", false},
        {"de@", false},
        {"de@x-y", false},
        {"../etc", false},
        {"de AT", false},
        {"d\u00e9", false},
        {"de_123456789", false},
        {"de.123456789012345678901", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::isLanguageCode(QString::fromUtf8(c.code)), c.taken) << c.code;
}

TEST(Language, FollowsTheOptionThenTheEnvironment)
{
    struct Case {
        const char* requested;
        std::map<std::string, const char*> environment;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"", {}, "en"},
        {"de", {}, "de"},
        {"de_CH", {{"LANG", "fr_FR.UTF-8"}}, "de"},
        {"fr", {{"LANG", "de_DE.UTF-8"}}, "en"},  // an unknown language asked for is English
        {"en", {{"LANGUAGE", "de"}}, "en"},
        {"", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        {"", {{"LC_MESSAGES", "de_DE"}, {"LANG", "en_GB.UTF-8"}}, "de"},
        {"", {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE"}}, "en"},
        {"", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {"", {{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, "de"},
        {"", {{"LANGUAGE", "fr:en:de"}}, "en"},
        {"", {{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "de"},
        {"", {{"LANG", "it_IT.UTF-8"}}, "en"},
        {"", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        // A country's catalogue serves the language's other countries.
        {"", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        {"", {{"LANGUAGE", "it:pt"}, {"LANG", "de_DE.UTF-8"}}, "pt_BR"},
        {"pt", {}, "pt_BR"},
        {"", {{"LANG", "POSIX"}}, "en"},
        // LANGUAGE counts only beside a locale other than C, as for gettext.
        {"", {{"LANGUAGE", "fr:de"}, {"LC_ALL", "C"}}, "en"},
        {"", {{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, "en"},
        {"", {{"LANGUAGE", "de"}}, "en"},
        {"", {{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, "de"},
    };
    for (const Case& c : cases) {
        const auto environment = [&c](const char* name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? QString() : QString::fromLatin1(found->second);
        };
        const auto germanAndBrazilian
            = [](const QString& code) { return code == QLatin1String("de") || code == QLatin1String("pt_BR"); };
        EXPECT_EQ(platform::chooseLanguage(QString::fromLatin1(c.requested), environment, germanAndBrazilian),
                  QString::fromLatin1(c.expected))
            << "requested '" << c.requested << "'";
    }
}

TEST(Language, EachLanguagesTextsComeFromItsCatalogueAndEnglishComesBack)
{
    struct Case {
        const char* code;
        QLocale::Language locale;
        const char* ruleForThree;
        const char* forgotCarry;
        const char* storyStart;
    };
    const Case cases[] = {
        {"de", QLocale::German, "Regel für die Drei:", "Du hast den Übertrag vergessen.", "Die Geschichte"},
        {"es", QLocale::Spanish, "Regla del tres:", "Se te olvidó lo que te llevabas.", "La historia"},
        {"fr", QLocale::French, "Règle du trois\u00a0:", "Tu as oublié la retenue.", "L’histoire"},
        {"it", QLocale::Italian, "Regola del tre:", "Hai dimenticato il riporto.", "La storia"},
        {"nl", QLocale::Dutch, "Regel voor drie:", "Je bent het onthouden tiental vergeten.", "Het verhaal"},
        {"pl", QLocale::Polish, "Reguła dla trójki:", "Brakuje przeniesionej dziesiątki.", "Historia"},
        {"pt_BR", QLocale::Portuguese, "Regra do três:", "Você esqueceu o vai-um.", "A história"},
    };
    EXPECT_FALSE(platform::hasCatalogue(QStringLiteral("sv")));
    EXPECT_FALSE(platform::hasCatalogue(QStringLiteral("../de")));
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        ASSERT_TRUE(platform::hasCatalogue(code)) << c.code;
        platform::useLanguage(code);
        EXPECT_EQ(platform::uiLanguage(), code);
        EXPECT_EQ(rules::translated("rules", rules::ruleLines(3).front()), c.ruleForThree);
        EXPECT_EQ(rules::slipLine(rules::Slip::ForgotCarry), c.forgotCarry);
        EXPECT_EQ(platform::localisedFileName(QStringLiteral("Zk.hlp")), QStringLiteral("Zk_%1.hlp").arg(code));
        EXPECT_EQ(QLocale().language(), c.locale);  // dates on a sheet in that language too
        EXPECT_TRUE(QString::fromUtf8(platform::builtInText(QStringLiteral("Story")))
                        .startsWith(QString::fromUtf8(c.storyStart)))
            << c.code;
        // Its "Correct!" picture, drawn with its own words when building.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/pictures/correct_%1.jpg").arg(code))) << c.code;
    }
    platform::useLanguage(QStringLiteral("en"));
    EXPECT_EQ(platform::uiLanguage(), QStringLiteral("en"));
    EXPECT_EQ(QLocale(), QLocale::system());
    EXPECT_EQ(rules::translated("rules", rules::ruleLines(3).front()), "Rule for Three:");
    EXPECT_EQ(rules::slipLine(rules::Slip::ForgotCarry), "You forgot the carried ten.");
    EXPECT_TRUE(platform::localisedFileName(QStringLiteral("Zk.hlp")).isEmpty());
    EXPECT_TRUE(
        QString::fromUtf8(platform::builtInText(QStringLiteral("Story"))).startsWith(QStringLiteral("The Story")));
}

// Counts take each language's plural forms from its catalogue (English's
// from its own catalogue of the texts with a count), and numbers, dates and
// percentages its locale's way of writing them.
TEST(Language, CountsNumbersDatesAndPercentagesFollowTheLanguage)
{
    // Polish has three forms: 1; 2-4, 22-24 (not 12-14); the rest.
    const int counts[] = {0, 1, 2, 5, 12, 21, 22, 25};
    struct Case {
        const char* code;
        std::vector<const char*> problems;  // "%Ln problem(s) times %1" for each count
        const char* times;  // "%1 (%Ln time(s))" for 1
        const char* date;  // 18 December 2026, short
        const char* percent;  // 75%
        const char* thousands;  // 12345
    };
    const Case cases[] = {
        {"en",
         {"0 problems times 7", "1 problem times 7", "2 problems times 7", "5 problems times 7", "12 problems times 7",
          "21 problems times 7", "22 problems times 7", "25 problems times 7"},
         "slip (1 time)",
         nullptr,
         "75%",
         nullptr},
        {"de",
         {"0 Aufgaben mal 7", "1 Aufgabe mal 7", "2 Aufgaben mal 7", "5 Aufgaben mal 7", "12 Aufgaben mal 7",
          "21 Aufgaben mal 7", "22 Aufgaben mal 7", "25 Aufgaben mal 7"},
         "slip (1-mal)",
         "18.12.2026",
         "75 %",
         "12.345"},
        {"es",
         {"0 operaciones por 7", "1 operación por 7", "2 operaciones por 7", "5 operaciones por 7",
          "12 operaciones por 7", "21 operaciones por 7", "22 operaciones por 7", "25 operaciones por 7"},
         "slip (1 vez)",
         "18/12/2026",
         "75 %",
         "12.345"},
        {"fr",
         {"0 calcul fois 7", "1 calcul fois 7", "2 calculs fois 7", "5 calculs fois 7", "12 calculs fois 7",
          "21 calculs fois 7", "22 calculs fois 7", "25 calculs fois 7"},
         "slip (1 fois)",
         "18/12/2026",
         "75\u00a0%",
         "12\u202f345"},
        {"it",
         {"0 calcoli per 7", "1 calcolo per 7", "2 calcoli per 7", "5 calcoli per 7", "12 calcoli per 7",
          "21 calcoli per 7", "22 calcoli per 7", "25 calcoli per 7"},
         "slip (1 volta)",
         "18/12/2026",
         "75%",
         "12.345"},
        {"nl",
         {"0 sommen keer 7", "1 som keer 7", "2 sommen keer 7", "5 sommen keer 7", "12 sommen keer 7",
          "21 sommen keer 7", "22 sommen keer 7", "25 sommen keer 7"},
         "slip (1 keer)",
         "18-12-2026",
         "75%",
         "12.345"},
        {"pl",
         {"0 działań razy 7", "1 działanie razy 7", "2 działania razy 7", "5 działań razy 7", "12 działań razy 7",
          "21 działań razy 7", "22 działania razy 7", "25 działań razy 7"},
         "slip (1 raz)",
         "18.12.2026",
         "75%",
         "12\u00a0345"},
        {"pt_BR",
         {"0 conta vezes 7", "1 conta vezes 7", "2 contas vezes 7", "5 contas vezes 7", "12 contas vezes 7",
          "21 contas vezes 7", "22 contas vezes 7", "25 contas vezes 7"},
         "slip (1 vez)",
         "18/12/2026",
         "75%",
         "12.345"},
    };
    for (const Case& c : cases) {
        platform::useLanguage(QString::fromLatin1(c.code));
        for (std::size_t i = 0; i < std::size(counts); ++i) {
            EXPECT_EQ(QCoreApplication::translate("practice", "%Ln problem(s) times %1", nullptr, counts[i]).arg(7),
                      QString::fromUtf8(c.problems[i]))
                << c.code << " " << counts[i];
        }
        EXPECT_EQ(QCoreApplication::translate("progress::ProgressWindow", "%1 (%Ln time(s))", nullptr, 1)
                      .arg(QStringLiteral("slip")),
                  QString::fromUtf8(c.times));
        EXPECT_EQ(QCoreApplication::translate("progress", "%L1%").arg(75), QString::fromUtf8(c.percent)) << c.code;
        // English follows the system's locale, which the test does not choose;
        // every language writes the year whole.
        if (c.date) {
            EXPECT_EQ(platform::shortDate(QDate(2026, 12, 18)), QString::fromUtf8(c.date)) << c.code;
        }
        EXPECT_TRUE(
            platform::shortDateTime(QDateTime(QDate(2026, 12, 18), QTime(9, 12))).contains(QLatin1String("2026")))
            << c.code;
        if (c.thousands) {
            EXPECT_EQ(QStringLiteral("%L1").arg(12345), QString::fromUtf8(c.thousands)) << c.code;
        }
    }
    platform::useLanguage(QStringLiteral("en"));
}

// The help's lines break at ordinary spaces only: in no language does a line
// begin with the punctuation a no-break space keeps beside its word.
TEST(CommandLine, TheHelpBreaksLinesAtOrdinarySpacesOnly)
{
    for (const char* code : {"en", "de", "es", "fr"}) {
        platform::useLanguage(QString::fromLatin1(code));
        const QString help = app::usageText();
        for (const QString& line : help.split(QLatin1Char('\n'))) {
            const QString text = line.trimmed();
            EXPECT_FALSE(!text.isEmpty() && QStringLiteral(";:!?\u00bb").contains(text.front()))
                << code << ": " << line.toStdString();
        }
        EXPECT_FALSE(help.contains(QChar(u'\ue000')) || help.contains(QChar(u'\ue001'))) << code;
        if (QLatin1String(code) == QLatin1String("fr")) {
            EXPECT_TRUE(help.contains(QStringLiteral("reproductibles\u00a0: la m\u00eame graine")))
                << help.toStdString();
        }
    }
    platform::useLanguage(QStringLiteral("en"));
}

// A slip (what explains a wrong digit) has a word of its own in every
// language, never the plain word for an error beside the count of wrong digits.
TEST(Language, ASlipHasAWordOfItsOwn)
{
    const struct {
        const char* code;
        const char* slip;
        const char* error;  // as a word of its own
    } cases[] = {
        {"fr", "tourderie", "erreur"}, {"es", "espiste", "error"},        {"de", "Flüchtigkeitsfehler", "Fehler"},
        {"it", "svist", "errore"},     {"nl", "lordigheidsfout", "fout"}, {"pl", "potknię", "błąd"},
        {"pt_BR", "escuido", "erro"},
    };
    const std::pair<const char*, const char*> texts[] = {
        {"Report", "Slips found most often"},
        {"Report", "No slip found so far."},
        {"Report", "Slip most often"},
        {"progress::ClassWindow", "Slip found most often"},
        {"progress::ProgressWindow", "No slip found so far."},
        {"progress::ProgressWindow", "Slips found most often:"},
    };
    for (const auto& c : cases) {
        platform::useLanguage(QString::fromLatin1(c.code));
        const QRegularExpression error(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(c.error)),
                                       QRegularExpression::CaseInsensitiveOption);
        for (const auto& [context, text] : texts) {
            const QString translated = QCoreApplication::translate(context, text);
            EXPECT_TRUE(translated.contains(QString::fromUtf8(c.slip), Qt::CaseInsensitive))
                << c.code << ": " << translated.toStdString();
            EXPECT_FALSE(error.match(translated).hasMatch()) << c.code << ": " << translated.toStdString();
        }
    }
    platform::useLanguage(QStringLiteral("en"));
}

TEST(CommandLine, TellsTheToolkitsOptionsFromUnknownOnes)
{
    const std::vector<std::pair<QStringList, bool>> cases = {
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, true},
        {{QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("-style=fusion")}, true},
        {{QStringLiteral("-reverse")}, true},
        {{QStringLiteral("-x")}, false},  // refused by our parser, before any window
        {{QStringLiteral("-h")}, false},
        {{QStringLiteral("--platform")}, false},
        {{QStringLiteral("stray")}, false},
    };
    for (const auto& [arguments, toolkit] : cases)
        EXPECT_EQ(app::hasToolkitOptions(QStringList{QStringLiteral("zembrisk")} + arguments), toolkit)
            << qPrintable(arguments.join(QLatin1Char(' ')));
}

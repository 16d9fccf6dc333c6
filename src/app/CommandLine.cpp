// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "MakerInfo.h"
#include "core/PupilName.h"
#include "core/ServerAddress.h"
#include "platform/Language.h"
#include "teaching/Lessons.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace app {

namespace {

// The options by name; their descriptions are given, in the language in
// use, when the parser is described.
const QCommandLineOption kSeed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
const QCommandLineOption kLesson(QStringLiteral("lesson"), QString(), QStringLiteral("N"));
const QCommandLineOption kWorksheet(QStringLiteral("worksheet"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kMultipliers(QStringLiteral("multipliers"), QString(), QStringLiteral("LIST"));
const QCommandLineOption kDigits(QStringLiteral("digits"), QString(), QStringLiteral("RANGE"));
const QCommandLineOption kCount(QStringLiteral("count"), QString(), QStringLiteral("N"));
// With no value name given, the parser takes this as a bare flag; the other options here each take
// a value.
const QCommandLineOption kNoKey(QStringLiteral("no-key"), QString());
const QCommandLineOption kPupil(QStringLiteral("pupil"), QString(), QStringLiteral("NAME"));
const QCommandLineOption kDatabase(QStringLiteral("database"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kClass(QStringLiteral("class"), QString(), QStringLiteral("ADDRESS"));
const QCommandLineOption kClassName(QStringLiteral("class-name"), QString(), QStringLiteral("NAME"));
const QCommandLineOption kSetUpSchool(QStringLiteral("set-up-school"), QString(), QStringLiteral("ADDRESS"));
const QCommandLineOption kExportCsv(QStringLiteral("export-csv"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kExportProblemsCsv(QStringLiteral("export-problems-csv"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kReport(QStringLiteral("report"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kExportPupil(QStringLiteral("export-pupil"), QString(), QStringLiteral("FOLDER"));
const QCommandLineOption kAddPupil(QStringLiteral("add-pupil"), QString(), QStringLiteral("NAME"));
const QCommandLineOption kLanguage(QStringLiteral("language"), QString(), QStringLiteral("CODE"));

// The command line's texts in the language in use (read by lupdate).
QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// Qt's help wraps its lines at any space, the no-break spaces of French
// typography too: they stand in the descriptions as characters Qt does not
// take for spaces (of the private use area) until the help is written out.
constexpr char16_t kNoBreakSpaces[][2] = {{u'\u00a0', u'\ue000'}, {u'\u202f', u'\ue001'}};

// Works on its own copy of the option, so the shared constant keeps its empty description and
// serves only to be looked up. The returned copy carries the text with its no-break spaces
// disguised; helpText() must turn them back, or the private characters would be printed.
QCommandLineOption described(QCommandLineOption option, QString description)
{
    // One character stands in for one, so the line lengths Qt counts while wrapping are those of
    // the final text.
    for (const auto& [space, standIn] : kNoBreakSpaces)
        description.replace(QChar(space), QChar(standIn));
    option.setDescription(description);
    return option;
}

// "7", "2-4": a range of whole numbers; false when the text is neither.
bool readRange(const QString& text, int& low, int& high)
{
    // A minus sign is always taken as the separator, so negative numbers cannot get through: "-3"
    // splits into "" and "3", and the empty part fails to convert. "1-2-3" gives three parts and
    // is refused below.
    const QStringList ends = text.split(QLatin1Char('-'));
    bool lowOk = false;
    bool highOk = false;
    if (ends.size() == 1) {
        // A single number is a range of one: "7" sets both ends to 7.
        low = high = ends[0].trimmed().toInt(&lowOk);
        return lowOk;
    }
    if (ends.size() != 2)
        return false;
    // Both ends are written before they are judged, and a part that fails to convert leaves 0.
    // Callers may use low and high only when the result is true. "2-4" gives 2 and 4; "4-2"
    // converts but is refused for its order.
    low = ends[0].trimmed().toInt(&lowOk);
    high = ends[1].trimmed().toInt(&highOk);
    return lowOk && highOk && low <= high;
}

// Gives a parser the full set of options, for the help alone as for real parsing, so that both
// know the same ones. An option must be added here before parseCommandLine() can ask whether it is
// set. The descriptions are translated during this call: a translator installed afterwards does
// not change them.
void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(translated("app", "A tutor for rapid multiplication by a one-digit number."));
    // Not addHelpOption(): its --help-all promises the toolkit's options,
    // which are not known while --help is answered without any window.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        translated("app", "Displays help on commandline options.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        translated("app", "Displays version information.")));
    // In the order --help lists them.
    const struct {
        // Refers to the constants at the top of the file, which outlive this table; described()
        // makes the copies that the parser gets.
        const QCommandLineOption& option;
        QString description;
    } options[] = {
        {kSeed, translated("app", "Makes the practice problems reproducible: the same seed poses the same problems.")},
        {kLesson,
         translated("app", "Starts lesson N (1 to %1) on the work page.")
             .arg(static_cast<int>(practice::lessons().size()))},
        {kWorksheet, translated("app", "Writes a worksheet to the PDF file FILE and ends; no window opens.")},
        {kMultipliers, translated("app", "The worksheet's multipliers, such as 7,8 or 2-9 (default 2-9).")},
        {kDigits, translated("app", "The number of multiplicand digits, such as 3 or 2-4 (default 1-4).")},
        {kCount,
         translated("app", "The number of problems, 1 to %1 (default %2).")
             .arg(worksheet::kMaxProblems)
             .arg(worksheet::SheetRequest().count)},
        {kNoKey, translated("app", "Leaves the answer key out of the worksheet.")},
        {kPupil, translated("app", "Chooses the pupil NAME, adding them when new: their work is recorded.")},
        {kDatabase,
         translated("app",
                    "Keeps the records in the SQLite file FILE instead of the user's data folder, "
                    "or sends them to the class server postgresql://USER@HOST:PORT/DATABASE.")},
        {kExportCsv,
         translated("app",
                    "Writes every digit recorded for the pupil (--pupil) to the CSV file FILE and "
                    "ends; no window opens.")},
        {kExportProblemsCsv,
         translated("app",
                    "Writes one row per problem recorded for the pupil (--pupil), or for "
                    "the class (--class), to the CSV file FILE and ends; no window opens.")},
        {kExportPupil,
         translated("app",
                    "Writes everything kept about the pupil (--pupil), one CSV file per table, into the new or empty "
                    "folder FOLDER and ends; of a class's pupil with --class and --class-name.")},
        {kReport,
         translated("app",
                    "Writes the report of the pupil (--pupil), or of the class (--class), to the PDF "
                    "file FILE and ends; no window opens.")},
        {kClass,
         translated("app",
                    "Opens the teacher's view of the class whose records are on the server ADDRESS "
                    "(postgresql://USER@HOST:PORT/DATABASE) instead of the tutor.")},
        {kClassName,
         translated("app",
                    "The class NAME of the school whose records are on the class server (--class, or --database "
                    "with --pupil); a teacher's new class is made.")},
        {kAddPupil,
         translated("app",
                    "Adds the pupil NAME to the class (--class with --class-name) and prints the code they sign in"
                    " with, and ends.")},
        {kSetUpSchool,
         translated("app",
                    "Makes the school's records on the server ADDRESS, or brings them up to date (a class's "
                    "records among them), as the school's administrator, and ends.")},
        {kLanguage,
         translated("app",
                    "Shows the program in the language CODE, such as de, es, fr or en, instead of "
                    "the system's language.")},
    };
    for (const auto& [option, description] : options)
        parser.addOption(described(option, description));
}

// The parser's help, naming the program also where no application object
// names it.
QString helpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    text.replace(QLatin1String("<executable_name>"), QLatin1String("zembrisk"));
    for (const auto& [space, standIn] : kNoBreakSpaces)
        text.replace(QChar(standIn), QChar(space));
    return text;
}

}  // namespace

// Builds a parser that is given no arguments and returns its help, the same text that
// parseCommandLine() gives for --help.
QString usageText()
{
    QCommandLineParser parser;
    describe(parser);
    return helpText(parser);
}

// Checks the options one after another and returns at the first problem, so one run reports one
// error. The order matters: later blocks rely on values and refusals of earlier ones, such as the
// pupil's name before the exports and the server addresses before --class-name. The caller must
// look at the action first, because after an error the options may be only partly filled.
CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    CommandLine result;
    // Turns the shared result into an error and returns a copy of it, so that each check can end
    // with one return. Options already read stay in the result.
    auto fail = [&result](const QString& message) {
        result.action = CommandLine::Action::Error;
        result.text = message;
        return result;
    };
    // Unlike process(), parse() neither prints nor ends the program. It finds unknown options and
    // missing values; what the values mean is checked below.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Answered before the values are checked, so --help together with --lesson 999 still shows the
    // help. An option the parser does not know has already failed above.
    if (parser.isSet(QStringLiteral("help"))) {
        result.action = CommandLine::Action::Help;
        result.text = helpText(parser);
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.action = CommandLine::Action::Version;
        // As GNU programs say it: the version, then the copyright and the licence.
        result.text = QStringLiteral("zembrisk %1\nCopyright (C) %2 %3\n")
                          .arg(QString::fromUtf8(maker::kVersion), QString::fromUtf8(maker::kCopyrightYear),
                               QString::fromUtf8(maker::kMaker))
            + translated("app",
                         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                         "This is free software: you are free to change and redistribute it.\n"
                         "There is NO WARRANTY, to the extent permitted by law.");
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(translated("app", "Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    if (parser.isSet(kSeed)) {
        bool ok = false;
        // Besides text that is no number, the conversion refuses negative numbers and those too
        // large for 32 bits.
        const uint seed = parser.value(kSeed).toUInt(&ok);
        if (!ok)
            return fail(translated("app", "The seed must be a whole number from 0 to 4294967295, not '%1'.")
                            .arg(parser.value(kSeed)));
        result.options.seed = seed;
    }
    if (parser.isSet(kLesson)) {
        bool ok = false;
        const int lesson = parser.value(kLesson).toInt(&ok);
        // Lessons are counted from 1 here, so the number of lessons is also the last valid one.
        const int last = static_cast<int>(practice::lessons().size());
        if (!ok || lesson < 1 || lesson > last)
            return fail(translated("app", "The lesson must be a number from 1 to %1, not '%2'.")
                            .arg(last)
                            .arg(parser.value(kLesson)));
        result.options.lesson = lesson;
    }
    // A reference into the result: the blocks below write straight into the request that is
    // returned. The sheet's options are checked even when no --worksheet is given.
    worksheet::SheetRequest& sheet = result.options.sheet;
    if (parser.isSet(kMultipliers)) {
        // The given list replaces the default multipliers instead of adding to them.
        sheet.multipliers.clear();
        for (const QString& part : parser.value(kMultipliers).split(QLatin1Char(','))) {
            int low = 0;
            int high = 0;
            // An empty part, as in "7,,8", fails to convert and is refused too. The message quotes
            // only the offending part, not the whole list.
            if (!readRange(part, low, high) || low < 0 || high > 9)
                return fail(translated("app", "A multiplier must be a digit from 0 to 9, not '%1'.").arg(part));
            for (int d = low; d <= high; ++d) {
                // Each digit is kept once, in the order first named: "3,2-4" gives 3, 2, 4,
                // because the 3 inside the range is already there.
                if (std::find(sheet.multipliers.begin(), sheet.multipliers.end(), d) == sheet.multipliers.end())
                    sheet.multipliers.push_back(d);
            }
        }
    }
    if (parser.isSet(kDigits)) {
        // The range goes directly into the request, even when it is then refused; the error
        // returned next keeps that harmless to the flow here. "3" sets both ends to 3, and "2-5"
        // is refused because 5 is above 4.
        if (!readRange(parser.value(kDigits), sheet.minDigits, sheet.maxDigits) || sheet.minDigits < 1
            || sheet.maxDigits > 4)
            return fail(translated("app", "The digits must be a range within 1 to 4, such as 2-4, not '%1'.")
                            .arg(parser.value(kDigits)));
    }
    if (parser.isSet(kCount)) {
        bool ok = false;
        // A failed conversion leaves 0 in the count, which is why ok is asked first and the
        // message quotes the text as typed.
        sheet.count = parser.value(kCount).toInt(&ok);
        if (!ok || sheet.count < 1 || sheet.count > worksheet::kMaxProblems)
            return fail(translated("app", "The number of problems must be from 1 to %1, not '%2'.")
                            .arg(worksheet::kMaxProblems)
                            .arg(parser.value(kCount)));
    }
    sheet.answerKey = !parser.isSet(kNoKey);
    if (parser.isSet(kWorksheet)) {
        result.options.worksheetFile = parser.value(kWorksheet);
        // The parser accepts --worksheet= with nothing after the sign, so an empty name has to be
        // caught here. The other file options are checked for the same reason.
        if (result.options.worksheetFile.isEmpty())
            return fail(translated("app", "The PDF file must be named, as in --worksheet sheet.pdf."));
        // Judges the request as a whole, so it has to come after the multipliers, digits, count
        // and answer key have been read. Without --worksheet the question is not asked.
        if (const auto problem = worksheet::whyRequestIsRefused(sheet))
            return fail(QString::fromStdString(*problem));
    }
    if (parser.isSet(kPupil)) {
        // The name is brought to its normal form first, so the check sees exactly what is stored.
        // Later blocks take an empty pupil to mean that none was given.
        result.options.pupil = records::normalPupilName(parser.value(kPupil));
        if (const QString problem = records::whyNameIsRefused(result.options.pupil); !problem.isEmpty())
            return fail(problem);
    }
    if (parser.isSet(kDatabase)) {
        result.options.recordsLocation = parser.value(kDatabase);
        if (result.options.recordsLocation.isEmpty())
            return fail(translated("app", "The records file must be named, as in --database records.sqlite."));
    }
    // The location may be a file or a server address; only an address is parsed. The parsed parts
    // are dropped: the call serves for its error message, and the location is kept as text.
    if (records::isServerAddress(result.options.recordsLocation)) {
        QString error;
        if (!records::parseServerAddress(result.options.recordsLocation, error))
            return fail(error);
    }
    if (parser.isSet(kExportCsv)) {
        result.options.exportCsvFile = parser.value(kExportCsv);
        if (result.options.exportCsvFile.isEmpty())
            return fail(translated("app", "The CSV file must be named, as in --export-csv records.csv."));
        // Relies on --pupil having been read above.
        if (result.options.pupil.isEmpty())
            return fail(translated("app", "--export-csv needs the pupil whose records it writes: --pupil NAME."));
        if (!result.options.worksheetFile.isEmpty())
            return fail(translated("app", "--export-csv and --worksheet cannot be given together."));
    }
    if (parser.isSet(kExportPupil)) {
        result.options.exportPupilFolder = parser.value(kExportPupil);
        if (result.options.exportPupilFolder.isEmpty())
            return fail(translated("app", "The folder must be named, as in --export-pupil ada-records."));
        if (result.options.pupil.isEmpty())
            return fail(translated("app", "--export-pupil needs the pupil whose records it writes: --pupil NAME."));
        // --pupil is required and --class is allowed, so neither is in this list.
        for (const QCommandLineOption* other : {&kWorksheet, &kExportCsv, &kExportProblemsCsv, &kReport, &kLesson}) {
            if (parser.isSet(*other))
                return fail(translated("app", "--%1 and --%2 cannot be given together.")
                                .arg(kExportPupil.names().front(), other->names().front()));
        }
    }
    // A problems CSV or a report: of a pupil, or of the class; one thing at a time.
    const struct {
        // The file member refers to a field of the result, so one loop can fill both fields by
        // assigning through it.
        const QCommandLineOption& option;
        QString& file;
        const char* example;
    } outputs[] = {{kExportProblemsCsv, result.options.exportProblemsCsvFile, "problems.csv"},
                   {kReport, result.options.reportFile, "report.pdf"}};
    for (const auto& output : outputs) {
        if (!parser.isSet(output.option))
            continue;
        const QString name = output.option.names().front();
        output.file = parser.value(output.option);
        if (output.file.isEmpty())
            return fail(
                translated("app", "The file must be named, as in --%1 %2.").arg(name, QLatin1String(output.example)));
        // Asks the parser about --class, since classServer is filled only further down. A pupil
        // and a class together pass here but are refused in the block for --class.
        if (result.options.pupil.isEmpty() && !parser.isSet(kClass))
            return fail(
                translated("app", "--%1 needs the pupil (--pupil NAME) or the class (--class ADDRESS).").arg(name));
        // The list holds the current option as well, which is told apart by its address; that
        // works because the table refers to the constants themselves. The block for --export-csv
        // looks only at --worksheet, so its clash with these two outputs is found here.
        for (const QCommandLineOption* other : {&kWorksheet, &kExportCsv, &kExportProblemsCsv, &kReport}) {
            if (other != &output.option && parser.isSet(*other))
                return fail(
                    translated("app", "--%1 and --%2 cannot be given together.").arg(name, other->names().front()));
        }
    }
    if (parser.isSet(kAddPupil)) {
        result.options.pupilToAdd = records::normalPupilName(parser.value(kAddPupil));
        if (const QString problem = records::whyNameIsRefused(result.options.pupilToAdd); !problem.isEmpty())
            return fail(problem);
        if (!parser.isSet(kClass))
            return fail(translated("app", "--add-pupil adds a pupil to a class: --class ADDRESS --class-name NAME."));
        // --lesson and --database are not listed, because --class is required here and its own
        // block below refuses both.
        for (const QCommandLineOption* other :
             {&kExportProblemsCsv, &kReport, &kExportPupil, &kPupil, &kSeed, &kWorksheet, &kExportCsv}) {
            if (parser.isSet(*other))
                return fail(translated("app", "--%1 and --%2 cannot be given together.")
                                .arg(kAddPupil.names().front(), other->names().front()));
        }
    }
    if (parser.isSet(kClass)) {
        result.options.classServer = parser.value(kClass);
        QString error;
        // As with --database, the address is parsed only to find an error, and the text itself is
        // kept.
        if (!records::parseServerAddress(result.options.classServer, error))
            return fail(error);
        for (const QCommandLineOption* other : {&kPupil, &kLesson, &kDatabase, &kExportCsv, &kWorksheet}) {
            // A pupil of the class, for the export of their records.
            if (other == &kPupil && parser.isSet(kExportPupil))
                continue;
            if (parser.isSet(*other))
                return fail(translated("app", "--class opens the class alone; it cannot be given with --%1.")
                                .arg(other->names().front()));
        }
    }
    // Must follow the blocks for --database and --class, because it rewrites the address that one
    // of them stored.
    if (parser.isSet(kClassName)) {
        const std::optional<QString> name = records::checkedClassName(parser.value(kClassName));
        if (!name)
            return fail(records::classNameRefused());
        // Picks the address to change by reference, so the assignment below lands in the right
        // option. --class with --database has already been refused, so at most one of the two was
        // given.
        QString& address = parser.isSet(kClass) ? result.options.classServer : result.options.recordsLocation;
        if (!records::isServerAddress(address))
            return fail(translated("app",
                                   "--class-name names a class of the class server given with --class or"
                                   " --database."));
        // Uses the name returned by the check, not the text as typed.
        address = records::withClassName(address, *name);
    }
    if (parser.isSet(kSetUpSchool)) {
        result.options.schoolToSetUp = parser.value(kSetUpSchool);
        QString error;
        if (!records::parseServerAddress(result.options.schoolToSetUp, error))
            return fail(error);
        // Goes through the options actually given instead of a fixed list, so an option added
        // later is refused here without further work. Only --set-up-school itself and --language
        // pass. Comparing with the first name is enough, since both have just one.
        for (const QString& other : parser.optionNames()) {
            if (other != kSetUpSchool.names().front() && other != kLanguage.names().front())
                return fail(translated("app",
                                       "--set-up-school sets up the school alone; it cannot be given with"
                                       " --%1.")
                                .arg(other));
        }
    }
    if (parser.isSet(kLanguage)) {
        result.options.language = parser.value(kLanguage);
        // requestedLanguage() passes over an unusable code in silence; this is where it becomes an
        // error.
        if (!platform::isLanguageCode(result.options.language))
            return fail(translated("app", "The language must be a code such as de or en, not '%1'.")
                            .arg(result.options.language));
    }
    return result;
}

// Finds the language without a parser, whose descriptions are already translated while it is being
// built, so the answer can be had before any catalogue is chosen. Returns an empty string when no
// language is given or the code is not acceptable, and reports no error. When the option is
// repeated the last one counts, as with the parser: "--language de --language=fr" gives fr.
QString requestedLanguage(const QStringList& arguments)
{
    QString language;
    const QString name = QStringLiteral("--language");
    // Starts at 1, since the first argument is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // After a bare "--" the parser takes everything as positional arguments, so the search
        // ends here too.
        if (arguments[i] == QLatin1String("--"))
            break;
        // The index moves on past the value, so that it is not read as an option itself. A
        // --language at the very end has no value and is skipped; the parser reports it.
        if (arguments[i] == name && i + 1 < arguments.size())
            language = arguments[++i];
        else if (arguments[i].startsWith(name + QLatin1Char('=')))
            language = arguments[i].mid(name.size() + 1);
    }
    // Only the last value found is checked: an unacceptable one gives an empty string even if an
    // earlier one was good.
    return platform::isLanguageCode(language) ? language : QString();
}

// Tells whether an argument after the program's name is one of the toolkit's options written with
// one dash. Names are compared whole and with their case, so "-h" and "-v" do not match.
bool hasToolkitOptions(const QStringList& arguments)
{
    // The toolkit's own options (QGuiApplication and QApplication); any other
    // option with one dash is ours to refuse.
    static const QStringList toolkitOptions{
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
        QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
        QStringLiteral("reverse"),         QStringLiteral("session"),
        QStringLiteral("display"),         QStringLiteral("name"),
        QStringLiteral("style"),           QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"),     QStringLiteral("nograb"),
        QStringLiteral("dograb"),          QStringLiteral("sync"),
        QStringLiteral("qmljsdebugger"),
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Takes off the dash and anything from the first equals sign on: "-style=fusion" is looked
        // up as "style". Arguments with two dashes are left out, so "--style" does not count.
        if (argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--"))
            && toolkitOptions.contains(argument.mid(1).section(QLatin1Char('='), 0, 0)))
            return true;
    }
    return false;
}

}  // namespace app

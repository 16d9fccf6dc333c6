// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "MakerInfo.h"
#include "practice/Lessons.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace app {

namespace {

const QCommandLineOption
    kSeed(QStringLiteral("seed"),
          QStringLiteral("Makes the practice problems reproducible: the same seed poses the same problems."),
          QStringLiteral("N"));
const QCommandLineOption kLesson(
    QStringLiteral("lesson"),
    QStringLiteral("Starts lesson N (1 to %1) on the work page.").arg(static_cast<int>(practice::Lessons().size())),
    QStringLiteral("N"));

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("A tutor for rapid multiplication by a one-digit number."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(kSeed);
    parser.addOption(kLesson);
}

}  // namespace

QString usageText()
{
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    CommandLine result;
    auto fail = [&result](const QString& message) {
        result.action = CommandLine::Action::Error;
        result.text = message;
        return result;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        result.action = CommandLine::Action::Help;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.action = CommandLine::Action::Version;
        result.text = QStringLiteral("zembrisk %1").arg(QString::fromUtf8(maker::kVersion));
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    if (parser.isSet(kSeed)) {
        bool ok = false;
        const uint seed = parser.value(kSeed).toUInt(&ok);
        if (!ok)
            return fail(QStringLiteral("The seed must be a whole number from 0 to 4294967295, not '%1'.")
                            .arg(parser.value(kSeed)));
        result.options.seed = seed;
    }
    if (parser.isSet(kLesson)) {
        bool ok = false;
        const int lesson = parser.value(kLesson).toInt(&ok);
        const int last = static_cast<int>(practice::Lessons().size());
        if (!ok || lesson < 1 || lesson > last)
            return fail(QStringLiteral("The lesson must be a number from 1 to %1, not '%2'.")
                            .arg(last)
                            .arg(parser.value(kLesson)));
        result.options.lesson = lesson;
    }
    return result;
}

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "records/ModuleLoader.h"
#include "shell/TfMain.h"
#include "worksheet/SheetPainter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <vector>

namespace {

// Prints what --help, --version or a bad argument call for; returns the exit
// status, or -1 when the program should go on.
int answerWithoutWindows(const app::CommandLine& commandLine)
{
    switch (commandLine.action) {
    case app::CommandLine::Action::Run: return -1;
    case app::CommandLine::Action::Help:
    case app::CommandLine::Action::Version:
        std::fputs(qPrintable(commandLine.text + QLatin1Char('\n')), stdout);
        return 0;
    case app::CommandLine::Action::Error:
        std::fprintf(stderr, "zembrisk: %s\n\n%s", qPrintable(commandLine.text), qPrintable(app::usageText()));
        return 2;
    }
    return -1;
}

// The same in the language asked for: the arguments read again once its
// catalogue is installed, which needs an application object.
int answerInLanguage(int argc, char* argv[], const QStringList& arguments)
{
    // Named "zembrisk" in the usage line however it was started.
    std::vector<char*> named(argv, argv + argc);
    char name[] = "zembrisk";
    named[0] = name;
    QCoreApplication application(argc, named.data());
    app::setApplicationNames(application);
    app::applyLanguage(app::requestedLanguage(arguments));
    return answerWithoutWindows(app::parseCommandLine(arguments));
}

// zembrisk --worksheet FILE ...: the file is written whole or not at all.
int writeWorksheet(const app::Options& options)
{
    const std::uint32_t seed = options.seed ? *options.seed : QRandomGenerator::global()->generate();
    const worksheet::SheetText text{QString(), QDate::currentDate(), options.sheet.answerKey};
    QString error;
    if (!worksheet::writeSheetPdf(options.worksheetFile, worksheet::sheetProblems(options.sheet, seed), text, error)) {
        std::fprintf(stderr, "zembrisk: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

// Pages drawn without any window or display: a worksheet, a report.
int drawWithoutDisplay(int argc, char* argv[], const app::Options& options, int (*draw)(const app::Options&))
{
    std::vector<char*> arguments(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    arguments.push_back(platform);
    arguments.push_back(offscreen);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    QGuiApplication application(count, arguments.data());
    app::setApplicationNames(application);
    app::applyLanguage(options.language);
    return draw(options);
}

}  // namespace

int main(int argc, char* argv[])
{
    // What needs no display is answered before anything would need one:
    // --help, --version, a worksheet, a CSV export, and a bad argument of our own.
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw.append(QString::fromLocal8Bit(argv[i]));
    if (!app::hasToolkitOptions(raw)) {
        const app::CommandLine early = app::parseCommandLine(raw);
        if (early.action != app::CommandLine::Action::Run)
            return answerInLanguage(argc, argv, raw);
        if (!early.options.worksheetFile.isEmpty())
            return drawWithoutDisplay(argc, argv, early.options, writeWorksheet);
        if (!early.options.reportFile.isEmpty())
            return drawWithoutDisplay(argc, argv, early.options, app::writeRecordsOutput);
        const bool setUp = !early.options.schoolToSetUp.isEmpty();
        const bool addPupil = !early.options.pupilToAdd.isEmpty();
        if (setUp || addPupil || !early.options.exportCsvFile.isEmpty()
            || !early.options.exportProblemsCsvFile.isEmpty() || !early.options.exportPupilFolder.isEmpty()) {
            QCoreApplication application(argc, argv);
            app::setApplicationNames(application);
            app::applyLanguage(early.options.language);
            return setUp   ? app::setUpSchool(early.options)
                : addPupil ? app::addPupil(early.options)
                           : app::writeRecordsOutput(early.options);
        }
    }

    QApplication application(argc, argv);
    app::configureApplication(application);
    // Read again without the toolkit's own options (-platform, ...), in the
    // language asked for.
    app::applyLanguage(app::requestedLanguage(QApplication::arguments()));
    const app::CommandLine commandLine = app::parseCommandLine(QApplication::arguments());
    if (const int status = answerWithoutWindows(commandLine); status >= 0)
        return status;
    if (!commandLine.options.worksheetFile.isEmpty())
        return writeWorksheet(commandLine.options);
    if (!commandLine.options.schoolToSetUp.isEmpty())
        return app::setUpSchool(commandLine.options);
    if (!commandLine.options.pupilToAdd.isEmpty())
        return app::addPupil(commandLine.options);
    if (!commandLine.options.exportCsvFile.isEmpty() || !commandLine.options.exportProblemsCsvFile.isEmpty()
        || !commandLine.options.reportFile.isEmpty() || !commandLine.options.exportPupilFolder.isEmpty())
        return app::writeRecordsOutput(commandLine.options);
    if (!commandLine.options.classServer.isEmpty()) {
        // The teacher's view of a class opens alone, so a module that cannot
        // be loaded is said here rather than in a box without a window.
        QString error;
        if (!records::loadModule(error)) {
            std::fprintf(stderr, "zembrisk: %s\n", qPrintable(error));
            return 1;
        }
    }
    const app::Windows windows = app::createWindows();
    if (commandLine.options.classServer.isEmpty()) {
        // At the zoom of the last run before it shows, so that it opens at its size.
        windows.fMain->restoreViewChoices();
        windows.fMain->show();
    }
    app::applyOptions(windows, commandLine.options);
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "MakerInfo.h"

#include "core/UserSettings.h"
#include "forms/MainFormModel.h"
#include "platform/Language.h"
#include "shell/AppSettings.h"
#include "shell/TfAbout.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include "core/RecordsModule.h"
#include "core/ServerAddress.h"
#include "records/ModuleLoader.h"
#include "records/RecordsSession.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>

namespace app {

namespace {

// The records file or class server the options name, else the class server
// chosen last; empty for the file in the user's data folder.
QString databaseOf(const Options& options)
{
    return options.recordsLocation.isEmpty() ? records::rememberedClassServer() : options.recordsLocation;
}

}  // namespace

// Called before applyLanguage on each path through main, because that function reads the user's
// settings and these names settle where the settings are kept.
void setApplicationNames(QCoreApplication& application)
{
    application.setApplicationName(QStringLiteral("zembrisk"));
    application.setOrganizationDomain(QStringLiteral("example.org"));
    application.setApplicationVersion(QString::fromUtf8(maker::kVersion));
}

void applyLanguage(const QString& requested)
{
    // --language, else the language chosen in the settings (the user's, or
    // the computer's preset), else the environment's.
    QString wanted = requested;
    // A stored choice counts only when it is a well-formed language code; anything else leaves
    // `wanted` empty, so the choice falls through to the environment.
    if (wanted.isEmpty()) {
        const QString chosen = platform::UserSettings::language();
        if (platform::isLanguageCode(chosen))
            wanted = chosen;
    }
    const QString language = platform::chooseLanguage(
        wanted, [](const char* name) { return qEnvironmentVariable(name); }, &platform::hasCatalogue);
    // A regional request met by its base language passes quietly: "de_AT" answered with "de"
    // begins with "de_". The underscore keeps a longer code that merely shares the first letters
    // from matching. When nothing was asked for or chosen, `wanted` is empty and nothing is
    // printed.
    if (!wanted.isEmpty() && language != wanted && !wanted.startsWith(language + QLatin1Char('_'))) {
        std::fprintf(stderr, "zembrisk: there is no translation for '%s'; the texts are shown in English.\n",
                     qPrintable(wanted));
    }
    platform::useLanguage(language);
}

void configureApplication(QApplication& application)
{
    // QApplication takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setApplicationNames(application);
    application.setDesktopFileName(QStringLiteral("org.example.Zembrisk"));
    application.setEffectEnabled(Qt::UI_AnimateMenu, false);
    application.setEffectEnabled(Qt::UI_FadeMenu, false);
    application.setEffectEnabled(Qt::UI_AnimateTooltip, false);
}

Windows createWindows()
{
    Windows windows;
    windows.model = std::make_unique<workpage::MainFormModel>();
    windows.fMain = std::make_unique<TfMain>(*windows.model);
    // The main window has to exist before the dialogs, as it is their parent and deletes them; the
    // pointers in Windows only refer to them.
    windows.fCorrect = new TfCorrect(windows.fMain.get());
    windows.fAbout = new TfAbout(windows.fMain.get());
    windows.fMain->setDialogs(windows.fCorrect, windows.fAbout);
    app_settings::setTitle(TfMain::tr("Zembrisk Multiplication"));
    app_settings::setHelpFile(QStringLiteral("Zk.hlp"));
    return windows;
}

void applyOptions(const Windows& windows, const Options& options)
{
    // Tested for presence, not value, so a seed of 0 counts as given. It is set before a lesson
    // starts or practice is restored below.
    if (options.seed)
        windows.fMain->setPracticeSeed(*options.seed);
    if (!options.classServer.isEmpty()) {
        // The second argument is true when the main window is not showing, as when main leaves it
        // hidden for a class server. The return then skips the records, pupil and lesson options.
        windows.fMain->openClassWindow(options.classServer, !windows.fMain->isVisible());
        return;
    }
    // The pupil comes before any lesson, so that its first problem is recorded.
    windows.fMain->setRecordsLocation(databaseOf(options));
    if (!options.pupil.isEmpty())
        windows.fMain->choosePupil(options.pupil);
    else
        windows.fMain->restorePupil();
    // Lessons count from 1, so 0 or a negative number restores the earlier practice instead.
    if (options.lesson > 0)
        windows.fMain->startLesson(options.lesson);
    else
        windows.fMain->restorePractice();
}

namespace {

// What a command that answers with one text prints: the text on standard
// output (status 0), or the reason on standard error (status 1).
int answered(const std::optional<QString>& text, const QString& error)
{
    // Success is judged by the optional alone: an empty text that is present still prints a blank
    // line and returns 0.
    if (!text) {
        std::fprintf(stderr, "zembrisk: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(*text));
    return 0;
}

}  // namespace

int setUpSchool(const Options& options)
{
    QString error;
    records::Module* module = records::loadModule(error);
    // Without a module the call is skipped, so `error` still holds the reason loadModule gave.
    const std::optional<QString> done = module ? module->setUpSchool(options.schoolToSetUp, error) : std::nullopt;
    return answered(done, error);
}

int addPupil(const Options& options)
{
    QString error;
    records::Module* module = records::loadModule(error);
    // Each step runs only if the one before it succeeded, so the message printed is that of the
    // first failure.
    std::unique_ptr<records::Store> store = module ? module->openServer(options.classServer, error) : nullptr;
    const std::optional<QString> code = store ? store->addPupilWithCode(options.pupilToAdd, error) : std::nullopt;
    return answered(code, error);
}

int writeRecordsOutput(const Options& options)
{
    QString error;
    records::Module* module = records::loadModule(error);
    std::unique_ptr<records::Store> store;
    if (module && !options.classServer.isEmpty()) {
        // The class's: every computer's records, read on the server.
        store = module->openServer(options.classServer, error);
    } else if (module) {
        const QString database = databaseOf(options);
        store = module->open(database.isEmpty() ? records::defaultDatabaseFile() : database, error);
    }
    // With a class server and a pupil both named, a folder export keeps the pupil, while a CSV or
    // report gets an empty name and covers the class.
    const bool wholePupil = !options.exportPupilFolder.isEmpty();
    // The class's own output, unless a pupil's records are exported.
    const QString pupil = options.classServer.isEmpty() || wholePupil ? options.pupil : QString();
    // An address that does not parse, such as the empty one when no class server is given, puts
    // its message here, so that `error` keeps the reason printed below.
    QString ignored;
    const std::optional<records::ServerAddress> server = records::parseServerAddress(options.classServer, ignored);
    // One output is written per run, the first that is set: folder, digit CSV, problems CSV, then
    // the report. A non-null store implies a loaded module, which is why `module` is used here
    // without a test of its own.
    const bool written = store
        && (wholePupil                             ? store->exportPupilRecords(pupil, options.exportPupilFolder, error)
                : !options.exportCsvFile.isEmpty() ? store->exportCsv(pupil, options.exportCsvFile, error)
                : !options.exportProblemsCsvFile.isEmpty()
                ? store->exportProblemsCsv(pupil, options.exportProblemsCsvFile, error)
                : module->writeReport(*store, pupil, server ? server->shown() : QString(), options.reportFile, error));
    if (!written) {
        std::fprintf(stderr, "zembrisk: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

}  // namespace app

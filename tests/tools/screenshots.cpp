// SPDX-License-Identifier: GPL-3.0-or-later
// screenshots FOLDER [--dark] [--language CODE] [--zoom PERCENT]: poses a problem through real input and saves a
// picture of each window: the Story page, the work page in the middle of a product, the About dialog and the "Correct!"
// dialog. --dark applies a dark colour scheme first.
#include "../runner/Driver.h"
#include "../support/DarkPalette.h"
#include "../support/Offscreen.h"

#include "app/Startup.h"
#include "shell/TfAbout.h"
#include "shell/TfMain.h"
#include "workpage/TfCorrect.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

bool save(QWidget* window, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    support::useOffscreenUnlessSet();
    // Settings and records of this run's own: the pupil chosen below is not
    // remembered for the user's next run of the program.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication application(argc, argv);
    app::configureApplication(application);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots FOLDER [--dark] [--language CODE] [--zoom PERCENT]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    app::Options options;
    options.language = QStringLiteral("en");
    int zoom = 100;
    for (int i = 2; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--dark")
            QApplication::setPalette(support::darkPalette());
        else if (QByteArray(argv[i]) == "--language" && i + 1 < argc)
            options.language = QString::fromLocal8Bit(argv[++i]);
        else if (QByteArray(argv[i]) == "--zoom" && i + 1 < argc)
            zoom = QByteArray(argv[++i]).toInt();
    }
    app::applyLanguage(options.language);
    QDir().mkpath(folder.path());

    app::Windows windows = app::createWindows();
    // A pupil with a records file of this run's own, for the Progress window.
    windows.fMain->setRecordsLocation(home.filePath(QStringLiteral("records.sqlite")));
    windows.fMain->choosePupil(QStringLiteral("Ada"));
    windows.fMain->setZoom(zoom);
    scenario::Driver driver;
    driver.setMainWindow(windows.fMain.get());
    windows.fMain->show();
    driver.activateInputWindow();

    bool ok = save(windows.fMain.get(), folder, QStringLiteral("story-page"));
    // Each input step must go through; otherwise the pictures would not show what they should.
    auto step = [&ok](const QString& error) {
        if (!error.isEmpty()) {
            std::printf("FAILED input: %s\n", qPrintable(error));
            ok = false;
        }
    };
    step(driver.menu(TfMain::tr("&Work Page").remove(QLatin1Char('&'))));
    step(driver.click(driver.find(QStringLiteral("Emd2")), false));
    for (QChar c : QStringLiteral("4731"))
        step(driver.typeCharacter(c));
    ok = save(windows.fMain.get(), folder, QStringLiteral("work-page")) && ok;

    // The dialogs are modal: grab each from inside its own event loop, once it shows.
    // A dialog that never opens fails the run.
    int grabbed = 0;
    auto grabWhenShown = [&](QDialog* dialog, const QString& name) {
        auto* poll = new QTimer(dialog);
        QObject::connect(poll, &QTimer::timeout, dialog, [&ok, &grabbed, poll, dialog, name, folder] {
            if (!dialog->isVisible())
                return;
            poll->deleteLater();
            ok = save(dialog, folder, name) && ok;
            ++grabbed;
            dialog->reject();
        });
        poll->start(0);
    };
    grabWhenShown(windows.fAbout, QStringLiteral("about-dialog"));
    windows.fMain->AboutClick();
    driver.activateInputWindow();
    grabWhenShown(windows.fCorrect, QStringLiteral("correct-dialog"));
    step(driver.typeCharacter(QLatin1Char('4')));
    step(driver.typeCharacter(QLatin1Char('1')));
    if (grabbed != 2) {
        std::printf("FAILED: %d of the 2 dialogs opened\n", grabbed);
        ok = false;
    }

    auto* progressItem = windows.fMain->findChild<QAction*>(QStringLiteral("mnuProgress"));
    if (progressItem)
        progressItem->trigger();
    QWidget* progress = driver.anyWindow(QStringLiteral("fProgress"));
    if (!progress || !progress->isVisible()) {
        std::printf("FAILED: the Progress window did not open\n");
        ok = false;
    } else {
        QCoreApplication::processEvents();
        ok = save(progress, folder, QStringLiteral("progress-window")) && ok;
    }
    return ok ? 0 : 1;
}

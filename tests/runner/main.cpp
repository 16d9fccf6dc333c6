// SPDX-License-Identifier: GPL-3.0-or-later
// scenario-runner FILE...: runs scenario files against the real program
// under the offscreen platform and prints one line per scenario.
#include "ScenarioFile.h"
#include "ScenarioRunner.h"

#include "../support/Offscreen.h"

#include "app/Startup.h"

#include <QApplication>

#include <cstdio>

// Reads each file named on the command line, runs its scenarios in order through one shared runner
// and counts the results. An unreadable file is reported and passed over, and the remaining files
// still run. The exit status is 2 when no file is named, 1 after any failed scenario or unreadable
// file, and 0 otherwise.
int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while QApplication is constructed, so the choice has to be made
    // before that.
    support::useOffscreenUnlessSet();
    support::quietOffscreenMessages();
    QApplication application(argc, argv);
    app::configureApplication(application);

    const QStringList files = application.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: scenario-runner FILE...\n");
        return 2;
    }
    int passed = 0;
    int failed = 0;
    bool unreadable = false;
    scenario::ScenarioRunner runner;
    for (const QString& path : files) {
        QString error;
        const std::vector<scenario::Scenario> scenarios = scenario::readScenarioFile(path, error);
        if (!error.isEmpty()) {
            std::printf("FAIL %s: %s\n", qPrintable(path), qPrintable(error));
            unreadable = true;
            continue;
        }
        for (const scenario::Scenario& one : scenarios) {
            const QString failure = runner.run(one);
            if (failure.isEmpty()) {
                ++passed;
                std::printf("ok %s\n", qPrintable(one.name));
            } else {
                ++failed;
                // The failure text brings the closing bracket itself ("FILE:LINE): WHAT"), so only
                // the opening one is printed here.
                std::printf("FAIL %s (%s\n", qPrintable(one.name), qPrintable(failure));
            }
            std::fflush(stdout);
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && !unreadable ? 0 : 1;
}

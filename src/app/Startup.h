// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandLine.h"

#include <memory>

class QApplication;
class QCoreApplication;
class TfAbout;
class TfCorrect;
class TfMain;
namespace workpage {
class MainFormModel;
}

namespace app {

// The names that settle where settings and records are kept.
void setApplicationNames(QCoreApplication& application);

// Shows the texts in the language of --language, or else of the system
// (English when the program has no catalogue for it). Needs the application
// object.
void applyLanguage(const QString& requested);

// Application-wide settings made once per process: names, style, effects.
void configureApplication(QApplication& application);

// What --export-csv, --export-problems-csv and --report write, of the pupil
// or of the class, without any window. Returns the exit status; a failure
// is told on standard error.
int writeRecordsOutput(const Options& options);

// Sets up the school's records on the server options.schoolToSetUp and
// prints what was done; the exit status (1 with the reason on standard error).
int setUpSchool(const Options& options);

// Adds options.pupilToAdd to the class options.classServer and prints the
// code they sign in with, alone on a line; the exit status (1 with the
// reason on standard error, a pupil of that name there already too).
int addPupil(const Options& options);

// The work page's form model and the program's three windows. The model
// comes first and goes last, after the windows that show it; the main window
// owns the two dialogs, which are created hidden and reused for every
// showing.
struct Windows {
    std::unique_ptr<workpage::MainFormModel> model;
    std::unique_ptr<TfMain> fMain;
    TfCorrect* fCorrect = nullptr;
    TfAbout* fAbout = nullptr;
};

Windows createWindows();

// Carries out the command line's options once the main window is shown
// (the practice seed, the records and the pupil, a lesson to start).
void applyOptions(const Windows& windows, const Options& options);

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheet/Worksheet.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace app {

// What the command line asks of a run that opens the windows.
struct Options {
    std::optional<std::uint32_t> seed;  // the practice problems' seed; random without one
    int lesson = 0;  // a lesson to start at once, from 1; 0 for none
    // A worksheet to write instead of opening any window: the PDF file and what it holds.
    QString worksheetFile;
    worksheet::SheetRequest sheet;
    // The pupil to choose (added when new), empty for the one chosen last.
    QString pupil;
    // The records file or a class server's address; empty for the one
    // chosen last in the pupil dialog, else the file in the user's data folder.
    QString recordsLocation;
    // A class server whose teacher's view opens instead of the tutor.
    QString classServer;
    // A CSV file to write the pupil's records to instead of opening any window.
    QString exportCsvFile;
    // A CSV file to write one row per problem to, of the pupil or of the
    // class (classServer), instead of opening any window.
    QString exportProblemsCsvFile;
    // A folder to write everything kept about the pupil into, a CSV file
    // per table, instead of opening any window.
    QString exportPupilFolder;
    // A PDF file to write the report of the pupil or of the class to.
    QString reportFile;
    // A school's server whose records the administrator sets up, instead
    // of opening any window.
    QString schoolToSetUp;
    // A pupil to add to the class (classServer), printing their sign-in
    // code, instead of opening any window.
    QString pupilToAdd;
    // The language of the texts ("de"); empty for the system's language.
    QString language;
};

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    Options options;
    // For Help and Version the text to print; for Error the message.
    QString text;
};

// Reads the arguments (the program's name first), as given after the
// toolkit has taken its own options.
CommandLine parseCommandLine(const QStringList& arguments);

// The value of --language among the arguments, read before the rest so that
// everything printed, --help and messages about the other arguments too, is
// in that language; empty when not given or not a language code.
QString requestedLanguage(const QStringList& arguments);

// The usage text that --help prints.
QString usageText();

// Whether the arguments hold options of the toolkit's own (one dash, such
// as -platform), which only the application object understands.
bool hasToolkitOptions(const QStringList& arguments);

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace scenario {

// One step of a scenario: its words (quoted texts already unquoted) and where
// it stands. A line that could not be read becomes a step that fails with
// `parseError` when it is reached.
struct Step {
    QString file;
    int line = 0;
    QStringList words;
    QString parseError;
};

struct Scenario {
    QString name;
    QString file;
    int line = 0;
    std::vector<Step> steps;
};

// Splits a line into words: blanks separate them, a double-quoted text is one
// word in which \" is a quote and \\ a backslash. Returns false with `error`
// set when a quote is not closed or a quoted text runs into the next word.
bool splitWords(const QString& line, QStringList& words, QString& error);

// Reads a scenario file. Lines before the first `scenario` line that are not
// blank or comments make a scenario of their own, named after the file, that
// fails at the first of them. `error` is set when the file cannot be read.
std::vector<Scenario> readScenarioFile(const QString& path, QString& error);

}  // namespace scenario

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenarioFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace scenario {

// Turns the lines of a scenario file into steps grouped by scenario. readScenarioFile passes each
// line that is not blank or a comment to splitWords and starts a new Scenario at a `scenario`
// line; other steps join the last one. A line that cannot be read does not stop the reading: it is
// kept as a step with a parseError, so the fault shows when the scenario is run. An empty quoted
// text still counts as a word.
bool splitWords(const QString& line, QStringList& words, QString& error)
{
    words.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        QString word;
        if (line[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i];
                if (c == QLatin1Char('\\') && i + 1 < n
                    && (line[i + 1] == QLatin1Char('"') || line[i + 1] == QLatin1Char('\\'))) {
                    word += line[i + 1];
                    i += 2;
                    continue;
                }
                if (c == QLatin1Char('"')) {
                    closed = true;
                    ++i;
                    break;
                }
                word += c;
                ++i;
            }
            if (!closed) {
                error = QStringLiteral("unclosed quote");
                return false;
            }
            if (i < n && !line[i].isSpace()) {
                error = QStringLiteral("a quoted text must be followed by a blank");
                return false;
            }
        } else {
            while (i < n && !line[i].isSpace())
                word += line[i++];
        }
        words.append(word);
    }
    return true;
}

std::vector<Scenario> readScenarioFile(const QString& path, QString& error)
{
    std::vector<Scenario> scenarios;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return scenarios;
    }
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        Step step;
        step.file = path;
        step.line = lineNumber;
        // A failed split leaves the words read so far, so they are dropped here: the line then
        // cannot pass for a `scenario` line below and becomes a failing step of the scenario above
        // it.
        if (!splitWords(line, step.words, step.parseError))
            step.words.clear();
        if (step.parseError.isEmpty() && step.words.value(0) == QLatin1String("scenario")) {
            Scenario next;
            next.name = step.words.mid(1).join(QLatin1Char(' '));
            next.file = path;
            next.line = lineNumber;
            if (next.name.isEmpty()) {
                next.name = QFileInfo(path).fileName();
                Step bad = step;
                bad.parseError = QStringLiteral("a scenario needs a name");
                next.steps.push_back(bad);
            }
            scenarios.push_back(next);
            continue;
        }
        // Only the first stray line gets this message; the list is not empty after it, so later
        // ones join as plain steps.
        if (scenarios.empty()) {
            Scenario orphan;
            orphan.name = QFileInfo(path).fileName();
            orphan.file = path;
            orphan.line = lineNumber;
            scenarios.push_back(orphan);
            step.parseError = QStringLiteral("step before the first scenario line");
        }
        scenarios.back().steps.push_back(step);
    }
    return scenarios;
}

}  // namespace scenario

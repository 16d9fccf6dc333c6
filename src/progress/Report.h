// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Reports.h"
#include "teaching/Assignment.h"
#include "teaching/LessonState.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace records {
class Store;
}

namespace progress {

// What a pupil's page of a report shows.
struct PupilReport {
    QString pupil;
    records::Mastery mastery{};
    std::vector<std::pair<QString, records::Share>> days;  // first digits right by day, oldest first
    std::vector<std::pair<QString, int>> slips;  // found most often, most first
    practice::LessonState lessons;
    int problems = 0;
    int solved = 0;
    double seconds = 0;  // time spent on the problems
    int stepsLearned = 0;  // of the steps the lessons practise, by knowledge tracing
    int steps = 0;
    // With a class server: the teacher's work for the pupil, open and done.
    bool classServer = false;
    QStringList assignmentsOpen;
    QStringList assignmentsDone;
};

// A class's report: a page for the class, then one for each pupil.
struct ClassReport {
    QString className;  // as the teacher named it ("4b")
    std::vector<records::PupilSummary> lines;
    records::Mastery mastery{};
    int problems = 0;
    int solved = 0;
    std::vector<PupilReport> pupils;
};

// Reads what the report of the pupil, or of the whole class, shows;
// nothing, with the reason in `error`, when the records cannot be read.
// The teacher's assignments are read from a class's store, or when
// `classServer` says the store is a class server's.
std::optional<PupilReport> readPupilReport(records::Store& store, const QString& pupil, QString& error,
                                           bool classServer = false);
// `server` names the class's server for the class page.
std::optional<ClassReport> readClassReport(records::Store& store, const QString& server, QString& error);

// Paints the report on any paged device (a PDF file, a printer), the pupil's
// name (or the class) and `date` on every page. False when the device
// cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const PupilReport& report, const QDate& date);
bool paintReport(QPagedPaintDevice& device, const ClassReport& report, const QDate& date);

// Reads the report of the pupil, or of the class for an empty name (its
// server named `server`), and writes it as a PDF file, whole or not at all,
// never over the records themselves.
bool saveReportPdf(records::Store& store, const QString& pupil, const QString& server, const QString& file,
                   QString& error);

// Writes the report as a PDF file, whole or not at all.
bool writeReportPdf(const QString& file, const PupilReport& report, QString& error);
bool writeReportPdf(const QString& file, const ClassReport& report, QString& error);

// Prints the report on a printer the user chooses.
void printReport(QWidget* parent, const PupilReport& report);
void printReport(QWidget* parent, const ClassReport& report);

}  // namespace progress

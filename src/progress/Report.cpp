// SPDX-License-Identifier: GPL-3.0-or-later
// A report of a pupil's or a class's work on paper: what the Progress and
// class windows show, laid out for a parent or a teacher to read.
#include "progress/Report.h"

#include "core/AssignmentText.h"
#include "core/Numbers.h"
#include "core/PagePainter.h"
#include "core/RecordsModule.h"
#include "platform/Printers.h"
#include "progress/MasteryMap.h"
#include "teaching/KnowledgeTracing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace progress {

namespace {

// The texts of the report, translated in their own context.
class Report {
    // Gives the file's free functions a static tr() under the context "Report". The helpers below
    // call it as Report::tr because they have no class of their own to translate in.
    Q_DECLARE_TR_FUNCTIONS(Report)
};

// The slip limit is handed to the store when the report is read, while the day limit is applied
// only in paintChart, so report.days may hold more days than are drawn.
constexpr int kSlipsShown = 5;
constexpr int kDaysShown = 30;

// An empty list gets words instead of an empty string, so that a sentence such as "Lessons done:
// %1." still reads whole. Otherwise {1, 2, 5} becomes "1, 2, 5".
QString numberList(const std::vector<int>& numbers)
{
    if (numbers.empty())
        return Report::tr("none yet");
    QStringList list;
    for (int n : numbers)
        list.append(QString::number(n));
    return list.join(QStringLiteral(", "));
}

QString timeText(double seconds)
{
    // Rounding comes before the split into hours, so the minutes part stays below 60: 3570 seconds
    // is 59.5 minutes, rounds to 60 and reads "1 h 0 min". 5400 seconds reads "1 h 30 min", and 29
    // seconds reads "0 min".
    const int minutes = static_cast<int>(std::lround(seconds / 60));
    if (minutes < 60)
        return Report::tr("%L1 min").arg(minutes);
    return Report::tr("%L1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

// The heading every page starts with: whose report, and the day.
qreal paintHeading(platform::PagePainter& page, const QString& whose, const QDate& date)
{
    // Both values go in with one arg() call, which replaces them in a single pass. With two
    // chained calls, a name containing "%2" would have the date put into it.
    const QString heading = Report::tr("Zembrisk Multiplication: report for %1 \u2014 %2")
                                .arg(whose, QLocale().toString(date, QLocale::LongFormat));
    // wrapped() gives back the height it used. Since the heading starts at 0, that height plus a
    // gap of 10 is the y where the page's content begins.
    return page.wrapped(0, 0, page.width(), heading, platform::pageFont(13, true)) + 10;
}

// Returns the y for the section's first line, not a height, so callers assign it with "y =" and
// don't add it: 6 above the title, the title's own height, then 2 below.
qreal paintSection(platform::PagePainter& page, qreal y, const QString& title)
{
    return y + 6 + page.text(0, y + 6, title, platform::pageFont(11, true)) + 2;
}

// The mastery map: a row for each multiplier, a column for each kind of
// step, each cell coloured by its share as on the screen.
qreal paintMap(platform::PagePainter& page, qreal y, const records::Mastery& mastery)
{
    const QFont font = platform::pageFont(8.5);
    const QFont bold = platform::pageFont(8.5, true);
    const qreal rowHeight = page.lineHeight(font) + 4;
    const qreal label = 40;
    // Four equal columns share what the multiplier labels leave, but none grows past 95: a page
    // 400 wide gives 90 each, while one 500 wide would give 115 and is held to 95.
    const qreal column = std::min<qreal>(95, (page.width() - label) / 4);
    // The order of these headings must match the second index of the mastery table, because the
    // same number picks both the heading and the share beneath it.
    const QStringList kinds{Report::tr("First step"), Report::tr("Middle steps"), Report::tr("Last step"),
                            Report::tr("One-digit product")};
    for (int kind = 0; kind < 4; ++kind)
        page.centred(QRectF(label + kind * column, y, column, rowHeight), kinds[kind], bold);
    y += rowHeight;
    for (int d = 0; d <= 9; ++d) {
        page.text(2, y + 2, Report::tr("x %1").arg(d), bold);
        for (int kind = 0; kind < 4; ++kind) {
            const records::Share share = mastery[static_cast<std::size_t>(d)][static_cast<std::size_t>(kind)];
            const QRectF cell(label + kind * column, y, column, rowHeight);
            // A step never tried has a count of 0: it gets no colour, which keeps it apart from
            // one tried and always wrong, and the division is avoided. The fill comes first so
            // that the frame and the text lie on top of it.
            if (share.count > 0)
                page.fill(cell, shareColour(static_cast<double>(share.right) / share.count));
            page.box(cell, 0.4);
            page.centred(cell, shareText(share), font);
        }
        y += rowHeight;
    }
    return y + 4;
}

// The share of first digits right on each of the last days worked, as bars.
qreal paintChart(platform::PagePainter& page, qreal y, const std::vector<std::pair<QString, records::Share>>& days)
{
    const QFont font = platform::pageFont(8);
    // Leaving here also protects the code below, which divides by the number of days shown and
    // reads the first and last of them.
    if (days.empty())
        return y + page.text(0, y, Report::tr("Nothing written yet."), font) + 4;
    // Takes the end of the list, so the days must come oldest first: of 45 days the last 30 are
    // kept. The size is checked first because stepping back 30 from the end of a shorter list
    // would go before its start.
    const auto first = days.size() > static_cast<std::size_t>(kDaysShown) ? days.end() - kDaysShown : days.begin();
    const std::vector<std::pair<QString, records::Share>> shown(first, days.end());
    const qreal axis = 30;
    const qreal height = 90;
    // The bars share this width equally, up to the limit below. With 500 to fill, 30 days get
    // about 16.7 each, while 2 days get 50 each and not 250.
    const qreal width = page.width() - axis;
    // A tenth of the width at most: a day or two are bars, not a wall.
    const qreal bar = std::min(width / static_cast<qreal>(shown.size()), width / 10);
    // Room above for the top line's label, below the section's title.
    y += page.lineHeight(font) / 2;
    for (int percentLine : {0, 50, 100}) {
        // y grows down the page, so the share is subtracted from the base: 0 lies at y + 90, 50 at
        // y + 45 and 100 at y. The label is raised by half a line to sit centred on its line.
        const qreal lineY = y + height - height * percentLine / 100;
        page.text(0, lineY - page.lineHeight(font) / 2, platform::percentText(percentLine), font);
        page.line(QPointF(axis, lineY), QPointF(axis + width, lineY), percentLine == 0 ? 0.8 : 0.2);
    }
    for (std::size_t n = 0; n < shown.size(); ++n) {
        const records::Share& share = shown[n].second;
        // A day without any counted digit gives a bar of no height and still keeps its place in
        // the row.
        const double part = share.count == 0 ? 0 : static_cast<double>(share.right) / share.count;
        // Each bar fills 70% of its slot with 15% free on either side. A share of 0.8 makes it 72
        // high with its top at y + 18, so it stands on the 0 line.
        const QRectF column(axis + static_cast<qreal>(n) * bar + bar * 0.15, y + height - height * part, bar * 0.7,
                            height * part);
        page.fill(column, shareColour(part));
        page.box(column, 0.3);
    }
    // The first day under the first bar, the last (when another) under the
    // last bar's end, never over the first.
    const QDate from = QDate::fromString(shown.front().first, Qt::ISODate);
    const QDate to = QDate::fromString(shown.back().first, Qt::ISODate);
    const qreal below = y + height + 3;
    const QString firstDay = platform::shortDate(from);
    page.text(axis, below, firstDay, font);
    if (shown.size() > 1) {
        const QString last = platform::shortDate(to);
        const qreal end = axis + bar * static_cast<qreal>(shown.size());
        // The last date is right-aligned to the end of the last bar, but starts at least 8 after
        // the first date. With both texts 45 wide, two slots of 50 end at 130 and put it at 85;
        // two slots of 20 end at 70, so it moves to 83 instead of 25.
        page.text(std::max(end - page.advance(font, last), axis + page.advance(font, firstDay) + 8), below, last, font);
    }
    return below + page.lineHeight(font) + 4;
}

// Paints from the top of the current page, so a caller with something already on that page must
// start a new one first. y is the running position: wrapped() and text() return heights to add,
// while the paint helpers return the new y itself.
void paintPupilPage(platform::PagePainter& page, const PupilReport& report, const QDate& date)
{
    const QFont font = platform::pageFont(10);
    qreal y = paintHeading(page, report.pupil, date);
    y += page.wrapped(0, y, page.width(),
                      Report::tr("Problems: %L1, solved: %L2. Time spent: %3.")
                          .arg(report.problems)
                          .arg(report.solved)
                          .arg(timeText(report.seconds)),
                      font);
    y += page.wrapped(0, y, page.width(),
                      Report::tr("Lessons done: %1. Passed: %2.")
                          .arg(numberList(report.lessons.done), numberList(report.lessons.passed)),
                      font);
    y += page.wrapped(0, y, page.width(),
                      Report::tr("Steps learned: %1 of %2.").arg(report.stepsLearned).arg(report.steps), font);
    y = paintSection(page, y, Report::tr("Mastery map: how often the first digit written was right"));
    y = paintMap(page, y, report.mastery);
    y = paintSection(page, y, Report::tr("First digits right, by day"));
    y = paintChart(page, y, report.days);
    y = paintSection(page, y, Report::tr("Slips found most often"));
    if (report.slips.empty())
        y += page.text(0, y, Report::tr("No slip found so far."), font);
    for (const auto& [slip, times] : report.slips)
        y += page.wrapped(0, y, page.width(), Report::tr("%L1 \u00d7 %2").arg(times).arg(slipText(slip)), font);
    // Without a class server the whole section is left out, which differs from having a server and
    // no work: then both lists say "none".
    if (report.classServer) {
        y = paintSection(page, y, Report::tr("Work from the teacher"));
        // One line each; a long list goes on over the next page, under the same heading.
        QStringList lines{Report::tr("Open:")};
        lines += report.assignmentsOpen.isEmpty() ? QStringList{Report::tr("none")} : report.assignmentsOpen;
        lines.append(Report::tr("Done:"));
        lines += report.assignmentsDone.isEmpty() ? QStringList{Report::tr("none")} : report.assignmentsDone;
        for (const QString& line : lines) {
            // The two headings stay at the left edge and the work under them is indented by 12.
            // Both get the same width, page width less 12, so indented text still ends at the
            // right edge.
            const bool item = line != lines.front() && line != Report::tr("Done:");
            // This call, with false, is for the height alone, so that the page can be changed
            // before the line is drawn below. Both calls must use the same width and font, or the
            // measured height would not be that of the drawn line.
            const qreal height = page.wrapped(item ? 12 : 0, y, page.width() - 12, line, font, false);
            if (y + height > page.height()) {
                page.newPage();
                y = paintHeading(page, report.pupil, date);
            }
            y += page.wrapped(item ? 12 : 0, y, page.width() - 12, line, font);
        }
    }
}

void paintClassPage(platform::PagePainter& page, const ClassReport& report, const QDate& date)
{
    const QFont font = platform::pageFont(9);
    const QFont bold = platform::pageFont(9, true);
    qreal y = paintHeading(page, Report::tr("class %1").arg(report.className), date);
    y += page.wrapped(0, y, page.width(),
                      Report::tr("Pupils: %L1. Problems: %L2, solved: %L3.")
                          .arg(report.lines.size())
                          .arg(report.problems)
                          .arg(report.solved),
                      platform::pageFont(10));
    y = paintSection(page, y, Report::tr("Pupils"));
    // Left edges of the five columns as shares of the page width. Each column ends where the next
    // begins and the fifth at the page's edge: on a page 500 wide the second runs from 120 to 220,
    // with 96 for its text after the gap of 4.
    const qreal columns[] = {0, 0.24, 0.44, 0.62, 0.8};
    const QStringList headings{Report::tr("Pupil"), Report::tr("Last seen"), Report::tr("Lessons done"),
                               Report::tr("First digits right"), Report::tr("Slip most often")};
    // Draws five cells from the same y, then moves the shared y down by the tallest of them, so a
    // name or list that wraps doesn't run into the next row.
    const auto row = [&](const QStringList& cells, const QFont& rowFont) {
        qreal height = 0;
        for (int n = 0; n < 5; ++n) {
            const qreal left = columns[n] * page.width();
            const qreal right = n == 4 ? page.width() : columns[n + 1] * page.width();
            height = std::max(height, page.wrapped(left, y, right - left - 4, cells.value(n), rowFont));
        }
        y += height + 2;
    };
    row(headings, bold);
    for (const records::PupilSummary& line : report.lines) {
        // Checked before the row is drawn, since row() itself doesn't look for the page's end.
        if (y > page.height() - 260) {
            page.newPage();
            y = paintHeading(page, Report::tr("class %1").arg(report.className), date);
        }
        // The cells must follow the order of the headings above. A last-seen time of 0 means
        // never; formatted as a time it would show a date around the start of 1970.
        row({line.name,
             line.lastSeenMs == 0 ? Report::tr("never")
                                  : platform::shortDateTime(QDateTime::fromMSecsSinceEpoch(line.lastSeenMs)),
             numberList(line.lessons), shareText(line.firstDigits),
             line.commonestSlip.isEmpty() ? QString() : slipText(line.commonestSlip)},
            font);
    }
    // The last row may have moved y further down since the loop's check. paintMap draws its
    // heading row and ten multiplier rows without changing pages, so the room for it has to be
    // settled here.
    if (y > page.height() - 240) {
        page.newPage();
        y = paintHeading(page, Report::tr("class %1").arg(report.className), date);
    }
    y = paintSection(page, y, Report::tr("Mastery map of the class"));
    paintMap(page, y, report.mastery);
}

// Inside this template, Report is the type parameter and hides the translating class of that name,
// so Report::tr can't be used here for the texts.
template <typename Report, typename Paint>
bool paintOn(QPagedPaintDevice& device, const Report& report, Paint paint)
{
    QPainter painter;
    // begin() fails when the device can't be painted on, and then nothing is laid out. The result
    // of end() is passed on too, so a failure in finishing also reaches the caller.
    if (!painter.begin(&device))
        return false;
    platform::PagePainter page(device, painter);
    paint(page, report);
    return painter.end();
}

void print(QWidget* parent, const QString& name, const std::function<void(QPagedPaintDevice&)>& paint)
{
    // Without a print service the print dialog would print nowhere.
    if (const QString why = platform::whyCannotPrint(); !why.isEmpty()) {
        QMessageBox box(QMessageBox::Information, name, why, QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("NoPrinter"));
        box.exec();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The page is set up before the dialog opens, so what the user picks there comes last and
    // isn't overwritten. Cancelling the dialog leaves paint uncalled.
    platform::setUpPage(printer);
    printer.setDocName(name);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        paint(printer);
}

}  // namespace

std::optional<PupilReport> readPupilReport(records::Store& store, const QString& pupil, QString& error,
                                           bool classServer)
{
    // False has two meanings: with an error text the store could not be read, without one the
    // pupil doesn't exist, and only then is the message written here.
    if (!store.hasPupil(pupil, error)) {
        if (error.isEmpty())
            error = Report::tr("There is no pupil called %1.").arg(pupil);
        return std::nullopt;
    }
    PupilReport report;
    report.pupil = pupil;
    // Each read runs only if the one before it succeeded, so error keeps the first failure and no
    // later read can replace it. Testing figures alone therefore proves that all seven have
    // values. A read added here must be linked into the chain in the same way.
    const auto mastery = store.mastery(pupil, error);
    const auto days = mastery ? store.shareByDay(pupil, error) : std::nullopt;
    const auto slips = days ? store.slipsMostOften(pupil, kSlipsShown, error) : std::nullopt;
    const auto lessons = slips ? store.lessonState(pupil, error) : std::nullopt;
    const auto totals = lessons ? store.problemsAndSolved(pupil, error) : std::nullopt;
    const auto seconds = totals ? store.timeSpent(pupil, error) : std::nullopt;
    const auto figures = seconds ? store.stepFigures(pupil, error) : std::nullopt;
    if (!figures)
        return std::nullopt;
    const practice::ClassParameters parameters = store.tracingParameters();
    report.steps = static_cast<int>(practice::lessonCells().size());
    // Learned steps are counted as of now, with forgetting per day taken into account, so the same
    // records can give a different count on a later day. The total above comes from the same
    // lessonCells(), which keeps "x of y" consistent.
    report.stepsLearned
        = practice::traceFirstDigits(figures->firstDigits, parameters)
              .learnedAt(practice::lessonCells(), QDateTime::currentMSecsSinceEpoch(), parameters.forgetPerDay);
    report.mastery = *mastery;
    report.days = *days;
    report.slips = *slips;
    report.lessons = *lessons;
    report.problems = totals->first;
    report.solved = totals->second;
    report.seconds = *seconds;
    // Either the caller or the store's own setting can turn on the teacher's work. The class
    // report passes whether it was given a server.
    report.classServer = classServer || !store.classServer().isEmpty();
    if (report.classServer) {
        const auto assignments = store.assignments(error);
        if (!assignments)
            return std::nullopt;
        // Assignments hold pupils' names as std::string, so the name is converted once here for
        // all the comparisons below.
        const std::string name = pupil.toStdString();
        for (const practice::Assignment& assignment : *assignments) {
            const bool done
                = std::find(assignment.doneBy.begin(), assignment.doneBy.end(), name) != assignment.doneBy.end();
            // Done is tested first, so finished work is listed as done whether or not it is still
            // open. Work that is neither done nor open for this pupil appears in neither list.
            if (done) {
                report.assignmentsDone.append(practice::assignmentWork(assignment));
                continue;
            }
            if (!practice::isOpenFor(assignment, name))
                continue;
            QString line = practice::assignmentWork(assignment);
            for (const practice::Assignment::PupilTry& tried : assignment.triedBy) {
                if (tried.pupil == name)
                    line = Report::tr("%1 (not done: %2)").arg(line, practice::triedText(tried.tried));
            }
            report.assignmentsOpen.append(line);
        }
    }
    return report;
}

std::optional<ClassReport> readClassReport(records::Store& store, const QString& server, QString& error)
{
    ClassReport report;
    const std::optional<QString> className = store.className(error);
    if (!className)
        return std::nullopt;
    report.className = *className;
    const auto lines = store.classSummary(error);
    // An empty name in place of a pupil's asks for the whole class's figures, here and in the
    // totals below.
    const auto mastery = lines ? store.mastery(QString(), error) : std::nullopt;
    const auto totals = mastery ? store.problemsAndSolved(QString(), error) : std::nullopt;
    if (!totals)
        return std::nullopt;
    report.lines = *lines;
    report.mastery = *mastery;
    report.problems = totals->first;
    report.solved = totals->second;
    for (const records::PupilSummary& line : report.lines) {
        // The full set of reads is repeated for each pupil, and one failure gives up the whole
        // report, so a class report never comes out with pupils missing.
        std::optional<PupilReport> pupil = readPupilReport(store, line.name, error, !server.isEmpty());
        if (!pupil)
            return std::nullopt;
        report.pupils.push_back(std::move(*pupil));
    }
    return report;
}

bool paintReport(QPagedPaintDevice& device, const PupilReport& report, const QDate& date)
{
    return paintOn(device, report, [&date](platform::PagePainter& page, const PupilReport& pupil) {
        paintPupilPage(page, pupil, date);
    });
}

// The class comes first, then each pupil on a new page. The page is begun before a pupil and not
// after, so no blank page is left at the end. A class without pupils gets only its own part.
bool paintReport(QPagedPaintDevice& device, const ClassReport& report, const QDate& date)
{
    return paintOn(device, report, [&date](platform::PagePainter& page, const ClassReport& wholeClass) {
        paintClassPage(page, wholeClass, date);
        for (const PupilReport& pupil : wholeClass.pupils) {
            page.newPage();
            paintPupilPage(page, pupil, date);
        }
    });
}

bool saveReportPdf(records::Store& store, const QString& pupil, const QString& server, const QString& file,
                   QString& error)
{
    // Asked before anything is read or written, so a refused file is left untouched and error
    // comes from the store.
    if (store.refusesExportTo(file, error))
        return false;
    // An empty pupil name selects the report of the whole class. In both cases writing starts only
    // after reading succeeded, so error belongs to the step that failed.
    if (pupil.isEmpty()) {
        const std::optional<ClassReport> report = readClassReport(store, server, error);
        return report && writeReportPdf(file, *report, error);
    }
    const std::optional<PupilReport> report = readPupilReport(store, pupil, error);
    return report && writeReportPdf(file, *report, error);
}

bool writeReportPdf(const QString& file, const PupilReport& report, QString& error)
{
    // The day is taken once and passed down, so every page carries the same date even if midnight
    // passes while a long report is painted.
    const QDate today = QDate::currentDate();
    return platform::writePdf(
        file, Report::tr("Zembrisk Multiplication report for %1").arg(report.pupil),
        [&](QPagedPaintDevice& device) { return paintReport(device, report, today); }, error);
}

bool writeReportPdf(const QString& file, const ClassReport& report, QString& error)
{
    const QDate today = QDate::currentDate();
    return platform::writePdf(
        file, Report::tr("Zembrisk Multiplication report for class %1").arg(report.className),
        [&](QPagedPaintDevice& device) { return paintReport(device, report, today); }, error);
}

void printReport(QWidget* parent, const PupilReport& report)
{
    const QDate today = QDate::currentDate();
    // The title serves twice: as the print job's document name and as the title of the message
    // shown when printing isn't possible.
    print(parent, Report::tr("Zembrisk Multiplication report for %1").arg(report.pupil),
          [&](QPagedPaintDevice& device) { paintReport(device, report, today); });
}

void printReport(QWidget* parent, const ClassReport& report)
{
    const QDate today = QDate::currentDate();
    // The class report prints its pupils' pages as well, since it goes through the same
    // paintReport as the PDF file.
    print(parent, Report::tr("Zembrisk Multiplication report for class %1").arg(report.className),
          [&](QPagedPaintDevice& device) { paintReport(device, report, today); });
}

}  // namespace progress

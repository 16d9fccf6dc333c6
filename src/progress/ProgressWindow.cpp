// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressWindow.h"

#include "stores/ClassComputerStore.h"

#include "progress/Report.h"

#include "core/BackgroundWork.h"
#include "core/Numbers.h"
#include "platform/PlainText.h"

#include "progress/MasteryMap.h"

#include "core/RecordsModule.h"
#include "stores/ConnectionWatch.h"
#include "stores/SqlStore.h"
#include "teaching/Lessons.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace progress {
namespace {

// Shows one pupil's totals, mastery map, bar chart, commonest slips and lessons, and exports or
// prints them. showPupil() sets the pupil that all the queries and exports use, then fills each
// part by its own reads of the store, on the calling thread. CSV exports go through exporter(),
// which writes from the window's own store or, where a class server is known, from that server in
// background work. The connection watch is shared with that work, so that the destructor can cut
// an export short.
QLabel* wrappingLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

// The class server that has every computer's records, where the store is a
// class computer's.
records::StoreOpener classServerOf(const records::Store& store)
{
    QString error;
    // An address that does not parse gives an empty opener, which exporter() takes to mean that
    // there is no server; the reason left in `error` goes no further.
    const std::optional<records::ServerAddress> server = records::parseServerAddress(store.classServer(), error);
    return server ? records::serverOpener(*server) : records::StoreOpener();
}

}  // namespace

// `store` must not be null. It has been moved from by the time server_ is set, so the address is
// read through store_, which must therefore be declared before server_ in the class.
ProgressWindow::ProgressWindow(std::shared_ptr<records::Store> store, QWidget* parent)
    : ScrollingWindow(parent)
    , store_(std::move(store))
    , server_(classServerOf(*store_))
    , watch_(std::make_shared<records::ConnectionWatch>())
    , work_(new platform::BackgroundWork(this))
{

    setObjectName(QStringLiteral("fProgress"));
    setWindowTitle(tr("Progress"));
    // Closing only hides the window, so whoever holds it can show it again for another pupil.
    setAttribute(Qt::WA_DeleteOnClose, false);

    PupilLabel = new QLabel(this);
    PupilLabel->setObjectName(QStringLiteral("PupilLabel"));
    Totals = wrappingLabel("Totals", this);

    auto* mapLabel = new QLabel(tr("&Right the first time, by multiplier and step:"), this);
    MasteryMap = new progress::MasteryMap(this);
    mapLabel->setBuddy(MasteryMap);

    ChartBy = new QComboBox(this);
    ChartBy->setObjectName(QStringLiteral("ChartBy"));
    ChartBy->setAccessibleName(tr("Chart by"));
    ChartBy->addItems({tr("By day"), tr("By lesson")});
    auto* chartLabel = new QLabel(tr("&Chart:"), this);
    chartLabel->setBuddy(ChartBy);

    chart_ = new QChart;
    chart_->legend()->hide();
    chart_->setAnimationOptions(QChart::NoAnimation);
    // The axis's numbers as the interface language writes them.
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(QLocale());
    // The view takes ownership of the chart, so chart_ is valid only as long as the view is.
    ShareChart = new QChartView(chart_, this);
    ShareChart->setObjectName(QStringLiteral("ShareChart"));
    ShareChart->setAccessibleName(tr("Chart of digits right the first time"));
    ShareChart->setRenderHint(QPainter::Antialiasing);
    ShareChart->setMinimumSize(420, 220);
    // What the chart shows, in words, for a screen reader and for anyone.
    ChartSummary = wrappingLabel("ChartSummary", this);

    SlipList = wrappingLabel("SlipList", this);
    LessonsDone = wrappingLabel("LessonsDone", this);
    MessageLabel = wrappingLabel("MessageLabel", this);

    ExportButton = new QPushButton(tr("&Export CSV..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    ExportButton->setAccessibleDescription(tr("Saves every digit recorded for this pupil in a CSV file"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(chartLabel);
    chooser->addWidget(ChartBy);
    chooser->addStretch();
    QHBoxLayout* buttons = buttonRow();
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(content());
    layout->addWidget(PupilLabel);
    layout->addWidget(Totals);
    layout->addWidget(mapLabel);
    layout->addWidget(MasteryMap);
    layout->addLayout(chooser);
    layout->addWidget(ShareChart, 1);
    layout->addWidget(ChartSummary);
    layout->addWidget(SlipList);
    layout->addWidget(LessonsDone);
    const OutputButtons output = addOutputButtons(ExportButton);
    layout->addWidget(MessageLabel);

    // Connected after the choices were added: the first item added changes the current index,
    // which would otherwise fill the chart before any pupil is set.
    connect(ChartBy, &QComboBox::currentIndexChanged, this, &ProgressWindow::fillChart);
    connect(ExportButton, &QPushButton::clicked, this, &ProgressWindow::exportCsv);
    connect(output.problemsCsv, &QPushButton::clicked, this, [this] {
        // The pupil's name is copied into the writer, because the export may run in the background
        // while the window moves on to another pupil.
        saveCsv(tr("Export Problems CSV"), tr("%1 problems.csv").arg(pupil_), MessageLabel,
                exporter([pupil = pupil_](records::Store& records, const QString& file, QString& error) {
                    return records.exportProblemsCsv(pupil, file, error);
                }));
    });
    connect(output.print, &QPushButton::clicked, this, [this] {
        QString error;
        // Printing, like the PDF below, reads the window's own store even where a class server is
        // known; only the CSV exports go through exporter().
        if (const std::optional<PupilReport> report = readPupilReport(*store_, pupil_, error))
            printReport(this, *report);
        else
            MessageLabel->setText(error);
    });
    connect(output.pdf, &QPushButton::clicked, this, [this] {
        savePdf(tr("Save Report as PDF"), tr("%1 report.pdf").arg(pupil_), MessageLabel,
                writeNow([this](const QString& file, QString& error) {
                    return saveReportPdf(*store_, pupil_, QString(), file, error);
                }));
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    platform::showLabelsAsPlainText(this);
}

void ProgressWindow::showPupil(const QString& pupil)
{
    // Set first, since every query below asks for pupil_.
    pupil_ = pupil;
    PupilLabel->setText(tr("Records of %1").arg(pupil));
    // Cleared before the parts are filled, not after, because a read that fails puts its reason
    // there.
    MessageLabel->clear();
    fillMastery();
    fillChart();
    fillSlipsAndLessons();
}

QString ProgressWindow::setAsideLine()
{
    const int refused = store_->setAsideCount(pupil_);
    // The empty text lets callers append the result unconditionally; when there is something to
    // say, it brings its own line break.
    if (refused <= 0)
        return {};
    return QLatin1Char('\n')
        + tr("%n of this pupil's records were refused by the class server; they are kept on this computer.", nullptr,
             refused);
}

void ProgressWindow::fillMastery()
{
    QString error;
    const std::optional<records::Mastery> read = store_->mastery(pupil_, error);
    const std::optional<std::pair<int, int>> counts = store_->problemsAndSolved(pupil_, error);
    // Totals and map are shown together or not at all. On failure an empty map replaces the cells
    // of the pupil shown before.
    if (!read || !counts) {
        Totals->setText(tr("The records cannot be read: %1").arg(error) + setAsideLine());
        MasteryMap->showMastery({});
        cannotRead(error);
        return;
    }
    const records::Mastery& mastery = *read;
    // The digits are added up, not the percentages: 6 of 8 and 1 of 2 make 7 of 10. The total
    // covers every cell of the map, so the two agree.
    records::Share all;
    for (const auto& row : mastery) {
        for (const records::Share& share : row) {
            all.right += share.right;
            all.count += share.count;
        }
    }
    const auto [problems, solved] = *counts;
    Totals->setText(tr("Problems: %L1, solved: %L2. Digits right the first time: %L3 of %L4.")
                        .arg(problems)
                        .arg(solved)
                        .arg(all.right)
                        .arg(all.count)
                    + setAsideLine());
    // What the pupil has learned, from every first digit; the shares alone
    // when those cannot be read.
    const std::optional<practice::StepFigures> figures = store_->stepFigures(pupil_, error);
    // Not treated as a failed read: the map falls back to plain shares, and no message is shown.
    if (!figures) {
        MasteryMap->showMastery(mastery);
        return;
    }
    // One set of parameters serves both the tracing and, through forgetPerDay, the state at the
    // present moment, so both rest on the same fit.
    const practice::ClassParameters parameters = store_->tracingParameters();
    const practice::KnowledgeMap knowledge = practice::traceFirstDigits(figures->firstDigits, parameters);
    MasteryMap->showMastery(mastery, &knowledge, QDateTime::currentMSecsSinceEpoch(), parameters.forgetPerDay);
}

void ProgressWindow::fillChart()
{
    // Each bar's label under the chart, and its name in the spoken summary:
    // by lesson the bars carry the lesson's number alone, which fits under a
    // narrow bar, under the axis title "Lesson".
    QStringList categories;
    // These three lists run in step: entry i of each describes the same bar.
    QStringList names;
    std::vector<records::Share> shares;
    const bool byDay = ChartBy->currentIndex() == 0;
    QString error;
    bool read = true;
    if (byDay) {
        const auto days = store_->shareByDay(pupil_, error);
        read = days.has_value();
        // A failed read loops over an empty list, so the chart is still rebuilt, without bars, and
        // does not keep those of the pupil shown before.
        for (const auto& [day, share] : days.value_or(std::vector<std::pair<QString, records::Share>>{})) {
            // The store gives the day as ISO text; it is parsed so that it can be shown as a short
            // date.
            const QString shown = platform::shortDate(QDate::fromString(day, Qt::ISODate));
            categories.append(shown);
            names.append(shown);
            shares.push_back(share);
        }
    } else {
        const auto lessons = store_->shareByLesson(pupil_, error);
        read = lessons.has_value();
        for (const auto& [lesson, share] : lessons.value_or(std::vector<std::pair<int, records::Share>>{})) {
            categories.append(QString::number(lesson));
            names.append(tr("Lesson %1").arg(lesson));
            shares.push_back(share);
        }
    }
    chart_->removeAllSeries();
    // Removing an axis hands it back to us; the series go with removeAllSeries.
    for (QAbstractAxis* axis : chart_->axes()) {
        // axes() returns a list of its own, so taking axes off the chart does not disturb the
        // loop.
        chart_->removeAxis(axis);
        delete axis;
    }

    auto* set = new QBarSet(tr("Right the first time (%)"));
    set->setColor(shareColour(1.0).darker(130));
    QStringList words;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The bar and the words use the same rounded percentage, so the spoken summary never
        // differs from the picture.
        set->append(percent(shares[index]));
        words.append(tr("%1: %2").arg(names[i], platform::percentText(percent(shares[index]))));
    }
    auto* series = new QBarSeries;
    series->append(set);
    // The chart now owns the series, and the series its set; removeAllSeries() on the next fill
    // deletes both.
    chart_->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    if (!byDay)
        x->setTitleText(tr("Lesson"));
    auto* y = new QValueAxis;
    // Fixed rather than fitted to the tallest bar, so that a bar's height means the same for every
    // pupil and both choices.
    y->setRange(0, 100);
    // The chart writes the number by the locale only in a format with a
    // precision (%.0f), and keeps the text around it.
    //: The labels of the chart's percent axis: %.0f is the number; write the sign where your language puts it.
    y->setLabelFormat(tr("%.0f%"));
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);
    // A series can be attached only to an axis already on the same chart, hence after both
    // addAxis() calls. Unattached, the bars would not follow the 0 to 100 scale.
    series->attachAxis(x);
    series->attachAxis(y);
    chart_->setTitle(ChartBy->currentIndex() == 0 ? tr("Digits right the first time, by day")
                                                  : tr("Digits right the first time, by lesson"));
    // Failure is tested first, because a failed read also leaves `words` empty and would otherwise
    // be told as nothing recorded.
    const QString summary = !read ? tr("The records cannot be read: %1").arg(error)
        : words.isEmpty()         ? tr("Nothing recorded yet.")
                                  : words.join(QStringLiteral("; "));
    if (!read)
        cannotRead(error);
    ChartSummary->setText(summary);
    ShareChart->setAccessibleDescription(summary);
}

void ProgressWindow::fillSlipsAndLessons()
{
    QString error;
    const auto slips = store_->slipsMostOften(pupil_, 3, error);
    // No value means the read failed; an empty list means it worked and found no slip.
    if (!slips) {
        SlipList->setText(tr("The records cannot be read: %1").arg(error));
        cannotRead(error);
    } else if (slips->empty()) {
        SlipList->setText(tr("No slip found so far."));
    } else {
        QStringList lines{tr("Slips found most often:")};
        for (const auto& [id, times] : *slips)
            lines.append(tr("%1 (%Ln time(s))", nullptr, times).arg(slipText(id)));
        SlipList->setText(lines.join(QLatin1Char('\n')));
    }

    // Read even when the slips could not be, so one failure does not hide the other part. If both
    // fail, the message line keeps the later reason.
    const std::optional<practice::LessonState> state = store_->lessonState(pupil_, error);
    if (!state) {
        LessonsDone->setText(tr("The records cannot be read: %1").arg(error));
        cannotRead(error);
        return;
    }
    const auto listed = [](const std::vector<int>& lessons) {
        QStringList numbers;
        for (int lesson : lessons)
            numbers.append(QString::number(lesson));
        return numbers.join(QStringLiteral(", "));
    };
    QString text = state->done.empty() ? tr("No lesson done yet.") : tr("Lessons done: %1.").arg(listed(state->done));
    if (!state->passed.empty())
        text += QLatin1Char(' ') + tr("Passed: %1.").arg(listed(state->passed));
    // Only the numbers are compared, which relies on `passed` naming each lesson once.
    if (state->passed.size() == practice::lessons().size()) {
        text += QLatin1Char(' ') + tr("Every lesson is passed.");
    } else {
        // Reached only while some lesson is not yet passed, so there is still one to suggest.
        const practice::Lesson& next = practice::lessonByNumber(practice::suggestedLesson(*state));
        text += QLatin1Char(' ')
            + tr("Next: lesson %1, %2.").arg(next.number).arg(QString::fromStdString(practice::lessonTitle(next)));
    }
    LessonsDone->setText(text);
}

// This body runs before the QObject base destroys the child work_. With the connection already
// cut, the wait for a running export need not last as long as a slow server would make it.
ProgressWindow::~ProgressWindow()
{
    // The work waits for the export under way as it goes.
    watch_->cutOff();
}

void ProgressWindow::exportCsv()
{
    saveCsv(tr("Export CSV"), tr("%1 records.csv").arg(pupil_), MessageLabel,
            exporter([pupil = pupil_](records::Store& store, const QString& file, QString& error) {
                return store.exportCsv(pupil, file, error);
            }));
}

// Wraps `write`, which knows only how to write from a store, in a writer that chooses the store.
// Each path ends in one call of `saved`: before returning when the window's own store is used,
// later when the server is.
ScrollingWindow::Writer
ProgressWindow::exporter(std::function<bool(records::Store& store, const QString& file, QString& error)> write)
{
    return [this, write = std::move(write)](const QString& file, const Saved& saved) {
        QString error;
        if (!server_ || store_->refusesExportTo(file, error)) {
            // Reached in two cases. Without a server `error` is still empty, and the file is
            // written from the window's own store. When the store refuses the file with a reason,
            // that reason stops write() from running and is passed on as the failure.
            const bool written = error.isEmpty() && write(*store_, file, error);
            saved(written, error);
            return;
        }
        // The server shows a school's computer the records of the pupil
        // signed in, through their session.
        auto* computer = dynamic_cast<records::ClassComputerStore*>(store_.get());
        // Looked up here, before the work starts, so that the background part never touches
        // store_. It stays empty when the store is not a class computer's.
        const QString secret = computer ? computer->sessionSecret(pupil_) : QString();
        // The work holds copies and a shared watch, not the window, so nothing it uses is lost or
        // changed while it runs.
        work_->runThenCallback(
            [open = server_, watch = watch_, write, file, secret] {
                std::pair<bool, QString> result;
                std::unique_ptr<records::Store> server = open(result.second, *watch);
                auto* bound = dynamic_cast<records::ServerStore*>(server.get());
                // Evaluated left to right, stopping at the first failure: the server must have
                // opened, then the session must be bound if there is a secret and a ServerStore to
                // bind it to, and only then is the file written. All three steps put their reason
                // in result.second.
                result.first = server && (secret.isEmpty() || !bound || bound->bind(secret, result.second))
                    && write(*server, file, result.second);
                // The store is closed within the work that opened it, and the watch forgets the
                // connection only afterwards, so cutOff() still covers the closing.
                server.reset();
                watch->forget();
                return result;
            },
            [saved](const std::pair<bool, QString>& result) { saved(result.first, result.second); });
    };
}

// Replaces whatever the message line said, so after several failures the last one stands.
void ProgressWindow::cannotRead(const QString& error)
{
    MessageLabel->setText(tr("The records cannot be read: %1").arg(error));
}

}  // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/ScrollingWindow.h"

#include <functional>
#include <memory>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;

namespace platform {
class BackgroundWork;
}

namespace records {
class ConnectionWatch;
class Store;
}  // namespace records

namespace progress {

class MasteryMap;

// A pupil's records: the mastery map (multiplier by kind of step, the share
// of first digits written right), a chart of that share by day or by lesson,
// the slips found most often, the lessons done, and the export to CSV.
class ProgressWindow : public ScrollingWindow {
    Q_OBJECT

public:
    ProgressWindow(std::shared_ptr<records::Store> store, QWidget* parent);
    // An export under way on the class server has its connection cut, and
    // has ended on return.
    ~ProgressWindow() override;

    // Reads the pupil's records again and shows them.
    void showPupil(const QString& pupil);

private:
    void fillMastery();
    // A line on the records the class server refused, or nothing.
    QString setAsideLine();
    void fillChart();
    void fillSlipsAndLessons();
    void exportCsv();
    // Writes an export with `write`: on a class's computer from the class
    // server, which has every computer's records, on a thread of the
    // window's own; otherwise from the store, at once.
    Writer exporter(std::function<bool(records::Store& store, const QString& file, QString& error)> write);
    // Says in the window that a report could not be read, and why.
    void cannotRead(const QString& error);

    std::shared_ptr<records::Store> store_;
    std::function<std::unique_ptr<records::Store>(QString& error, records::ConnectionWatch& watch)> server_;
    std::shared_ptr<records::ConnectionWatch> watch_;
    platform::BackgroundWork* work_;
    QString pupil_;
    QLabel* PupilLabel;
    QLabel* Totals;
    progress::MasteryMap* MasteryMap;
    QComboBox* ChartBy;
    QChart* chart_;
    QChartView* ShareChart;
    QLabel* ChartSummary;
    QLabel* SlipList;
    QLabel* LessonsDone;
    QLabel* MessageLabel;
    QPushButton* ExportButton;
};

}  // namespace progress

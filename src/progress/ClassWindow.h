// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/ScrollingWindow.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace records {
class Store;
}

namespace progress {

class MasteryMap;

// The teacher's view of a class: one line per pupil (last seen, lessons
// done, first digits right, the slip found most often), the mastery map of
// a pupil or of the whole class, and the class's records as CSV.
class ClassWindow : public ScrollingWindow {
    Q_OBJECT

public:
    // Opens the records; nothing, with the reason in `error`, when they
    // cannot be. Called again by Refresh until it succeeds.
    using Opener = std::function<std::unique_ptr<records::Store>(QString& error)>;

    // `where` names the records for the pupil ("teacher@school:5432/class").
    // They are read once the window has shown, and again on Refresh.
    ClassWindow(Opener open, const QString& where, QWidget* parent);
    ~ClassWindow() override;

    // Reads the records again (opening them first when they are not open).
    void refresh();

    QSize sizeHint() const override;

private:
    // False, with the reason in `error`, when the records cannot be read.
    bool fillPupils(QString& error);
    void fillMap();
    void exportCsv();

    Opener open_;
    std::unique_ptr<records::Store> store_;
    QLabel* ServerLabel;
    QLabel* ClassTotals;
    QTableWidget* PupilTable;
    QComboBox* MapOf;
    progress::MasteryMap* MasteryMap;
    QLabel* MessageLabel;
    QPushButton* RefreshButton;
    QPushButton* ExportButton;
};

}  // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/ScrollingWindow.h"

#include "core/Reports.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace platform {
class BackgroundWork;
}

namespace records {
class ConnectionWatch;
class Store;
}  // namespace records

namespace progress {

struct ClassReport;

class MasteryMap;

// The teacher's view of a class: one line per pupil (last seen, lessons
// done, first digits right, the slip found most often), the mastery map of
// a pupil or of the whole class, and the class's records as CSV. The records
// are read on a thread of the window's own, so that a server that is slow
// or hangs never holds up the window; it says "Reading..." meanwhile.
class ClassWindow : public ScrollingWindow {
    Q_OBJECT

public:
    // Opens the records, on the thread that reads them, telling `watch` of
    // the connection as soon as it is made; nothing, with the reason in
    // `error`, when they cannot be.
    using Opener = std::function<std::unique_ptr<records::Store>(QString& error, records::ConnectionWatch& watch)>;

    // `where` names the records for the pupil ("teacher@school:5432/class").
    // They are read once the window has shown, and again on Refresh.
    ClassWindow(Opener open, const QString& where, QWidget* parent);
    // A read under way has its connection cut, and has ended on return;
    // work asked for after it is not done.
    ~ClassWindow() override;

    // Lets the teacher work with another of their classes: `openerFor`
    // opens the records of the class named (made when new); the window
    // lists the classes the records' role may open.
    void setClassChooser(std::function<Opener(const QString& className)> openerFor);

    // Reads the records again, unless a read is under way.
    void refresh();
    // Whether the records are being read or exported, or work on them waits.
    bool busy() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // A read or an export ended, well or not.
    void finished();

private:
    struct Snapshot;
    // Runs `work` on the window's thread, after what is under way there,
    // then `done` with its result here.
    void inBackground(std::function<std::shared_ptr<Snapshot>()> work, std::function<void(const Snapshot&)> done);
    void showSnapshot(const Snapshot& snapshot);
    // Chooses the lines of the pupils named, `current` the current one;
    // returns the names no line has any more.
    QStringList choosePupils(const QStringList& names, const QString& current);
    void fillMap();
    // Fits knowledge tracing's parameters to the class's first digits when due.
    void fitTracing();
    void exportCsv();
    // Work for inBackground: opens the records, runs `work` on them; the
    // snapshot says whether they were reached and whether `work` succeeded.
    std::function<std::shared_ptr<Snapshot>()>
    onStore(std::function<bool(records::Store& store, QString& error)> work) const;
    // Runs `work` on the server's records on the window's thread, then
    // `then` here with whether it was done, or why not.
    void onServer(std::function<bool(records::Store& store, QString& error)> work,
                  std::function<void(bool done, const QString& error)> then);
    // Reads the class's report on the window's thread, then `then` here
    // with it, or nothing and why.
    void readReport(std::function<void(const std::optional<ClassReport>& report, const QString& error)> then);
    // The buttons that save or print the class's records, usable or not.
    void setOutputEnabled(bool enabled);
    // Sets work for the pupils chosen in the list, or the whole class.
    void assign();
    // Asks for the class's name and keeps it on the server.
    void askClassName();
    // Works with the class named from now on (made when new).
    void openClass(const QString& name);
    // Asks for the name of a new class, then opens it.
    void askNewClass();
    // The pupils chosen in the list, in order.
    QStringList chosenPupils() const;
    // Reads what goes with the pupils named (the whole class for none),
    // asks the teacher `question` with it, and on Yes runs `work`, then
    // `then` with whether it was done, or why not.
    // Asks the teacher `question` in a box over `over`, Yes or No (No
    // unless chosen); `onYes` on Yes.
    void askYes(QWidget* over, const QString& question, std::function<void()> onYes);
    void confirmThen(const QStringList& pupils, std::function<QString(int pupils, qint64 problems)> question,
                     std::function<bool(records::Store& store, QString& error)> work,
                     std::function<void(bool done, const QString& error)> then);
    // The school year: the pupils chosen deleted, or moved to another of
    // the teacher's classes; the class deleted; its teachers.
    void askDeletePupils();
    void askMovePupils();
    void askDeleteClass();
    void showTeachers();
    void showPupils();
    // The class is no longer the teacher's (deleted, or handed on): the
    // next of `remaining`, the classes they have, is opened, or none.
    void leaveClass(QStringList remaining, const QString& said);

    Opener open_;
    std::function<Opener(const QString&)> openerFor_;
    std::shared_ptr<records::ConnectionWatch> watch_;
    platform::BackgroundWork* work_;
    // Knowledge tracing's fit to the class's first digits, apart from the
    // window's reading.
    std::shared_ptr<records::ConnectionWatch> fitWatch_;
    platform::BackgroundWork* fitWork_;
    bool fitAsked_ = false;
    // The mastery maps read last: of the class (an empty name) and of each pupil.
    std::map<QString, records::Mastery> maps_;
    bool exportable_ = false;
    QString where_;
    QString className_;  // as read last
    std::vector<QPushButton*> outputButtons_;
    QLabel* ServerLabel;
    QLabel* ClassTotals;
    QTableWidget* PupilTable;
    QComboBox* MapOf;
    progress::MasteryMap* MasteryMap;
    QLabel* MessageLabel;
    QPushButton* RefreshButton;
    QPushButton* ExportButton;
    QPushButton* AssignButton;
    QPushButton* NameButton;
    QWidget* ClassRow;  // the class's label, its choice and New Class...
    QComboBox* ClassChoice;
    QPushButton* NewClassButton;
    QPushButton* DeleteClassButton;
    QPushButton* TeachersButton;
    QPushButton* PupilsButton;
    // What is done to the pupils chosen: moved, deleted.
    QPushButton* PupilButton;
    QListWidget* AssignmentList;
    // The class was deleted: nothing is read until another is opened (a
    // teacher naming a class the school lacks would make it again).
    bool classGone_ = false;
};

}  // namespace progress

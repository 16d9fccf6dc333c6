// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ClassWindow.h"

#include "progress/Confirm.h"
#include "progress/PupilsDialog.h"
#include "progress/Report.h"

#include "core/BackgroundWork.h"
#include "core/Numbers.h"
#include "core/PupilName.h"
#include "core/ServerAddress.h"
#include "platform/PlainText.h"

#include "core/AssignmentText.h"
#include "core/RecordsModule.h"
#include "progress/AssignDialog.h"
#include "progress/MasteryMap.h"
#include "stores/ConnectionWatch.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace progress {
namespace {

// The columns that say who needs help now stand next to the pupil's name,
// in view without scrolling on a small screen.
enum Column { kPupil, kNow, kProblem, kWrongDigits, kStuck, kLastSeen, kLessons, kFirstDigits, kSlip, kColumns };

// The window reads the class again by itself this often while it is open.
constexpr int kRefreshSeconds = 15;

// Stops watching a read's connection once it is closed (declared before
// the store, it goes after it).
struct ForgetConnection {
    // A reference, not a copy: the background jobs hold their own shared pointer to the watch,
    // declared outside this guard, so the watch outlives it even when the window is destroyed
    // while a read is still running.
    records::ConnectionWatch& watch;
    ~ForgetConnection() { watch.forget(); }
};

// A cell sorted by a number of its own where it has one (a share, a
// count, a time), otherwise by its text as the reader's language sorts.
class Cell : public QTableWidgetItem {
public:
    // The sort number goes into the item's UserRole data and is left out when there is none, so
    // operator< can tell a cell with a key from one without by asking whether that data is valid.
    // A key of 0 is a real key, not a missing one.
    explicit Cell(const QString& text, std::optional<double> key = std::nullopt)
        : QTableWidgetItem(text)
    {
        // Leaves out ItemIsEditable, so a cell can be selected and copied from but not typed into.
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (key)
            setData(Qt::UserRole, *key);
    }

    // The table calls this to order two cells of the sorted column. With keys, 9 wrong digits come
    // before 10; compared as text, "10" would come before "9". If just one of the two has a key,
    // both are compared by their text.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(Qt::UserRole);
        const QVariant theirs = other.data(Qt::UserRole);
        if (mine.isValid() && theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        return text().localeAwareCompare(other.text()) < 0;
    }
};

// The caller hands the new item to PupilTable with setItem, which takes ownership and deletes it
// when the cell is replaced or its row is removed. An item that is not put in a table would have
// to be deleted by its maker.
QTableWidgetItem* cell(const QString& text, std::optional<double> key = std::nullopt)
{
    return new Cell(text, key);
}

// Joins the numbers in the order given: {1, 2, 4} becomes "1, 2, 4". An empty list gives an empty
// text, which is why the lessons column uses the bare count in that case.
QString numbers(const std::vector<int>& list)
{
    QStringList words;
    for (int n : list)
        words.append(QString::number(n));
    return words.join(QStringLiteral(", "));
}

}  // namespace

// What one read of the records found, or why it could not.
struct ClassWindow::Snapshot {
    // Empty when the read succeeded. showSnapshot looks at this first and ignores the other fields
    // when it is set, so a read that breaks off half way may return a partly filled snapshot.
    QString error;
    QString className;
    // The classes the role may open.
    QStringList classes;
    std::vector<records::PupilSummary> pupils;
    // First the number of problems, second how many of them were solved, in the order showSnapshot
    // unpacks them.
    std::pair<int, int> problemsAndSolved;
    // Entries the class's computers keep set aside, as they last said.
    int setAside = 0;
    // Keyed by pupil name, with the null name standing for the whole class. A refresh brings the
    // whole class and at most one pupil, the one whose map is on show; fillMap brings a single
    // map.
    std::map<QString, records::Mastery> maps;
    // Keyed by pupil name. A pupil may be absent here, and showSnapshot then uses a default-made
    // PupilNow for that line.
    std::map<QString, records::PupilNow> now;
    std::vector<practice::Assignment> assignments;
    // For an export instead of a read: whether the file was written.
    bool exported = false;
    // Whether the records could be opened at all.
    bool reached = false;
    // Whether knowledge tracing's parameters are due to be fitted.
    bool fitDue = false;
};

// Builds the widgets and connects them, but reads nothing itself: the table and the class name
// stay empty until the first refresh. There are two pairs of watch and worker. watch_ and work_
// serve the reads and changes that busy() reports; fitWatch_ and fitWork_ serve the tracing fit,
// so a long fit neither blocks a refresh nor disables a button.
ClassWindow::ClassWindow(Opener open, const QString& where, QWidget* parent)
    : ScrollingWindow(parent)
    , open_(std::move(open))
    , watch_(std::make_shared<records::ConnectionWatch>())
    , work_(new platform::BackgroundWork(this))
    , fitWatch_(std::make_shared<records::ConnectionWatch>())
    , fitWork_(new platform::BackgroundWork(this))
    , where_(where)
{
    setObjectName(QStringLiteral("fClass"));
    setWindowTitle(tr("Class"));

    ServerLabel = new QLabel(tr("Records of the class on %1").arg(where), this);
    ServerLabel->setObjectName(QStringLiteral("ServerLabel"));
    ServerLabel->setWordWrap(true);
    ClassTotals = new QLabel(this);
    ClassTotals->setObjectName(QStringLiteral("ClassTotals"));
    ClassTotals->setWordWrap(true);
    // A teacher of several classes, on a school's server, chooses one.
    ClassRow = new QWidget(this);
    auto* classLabel = new QLabel(tr("C&lass:"), ClassRow);
    ClassChoice = new QComboBox(ClassRow);
    ClassChoice->setObjectName(QStringLiteral("ClassChoice"));
    ClassChoice->setAccessibleName(tr("Class"));
    // A label's underlined letter acts through its buddy: it moves the keyboard to the class
    // choice. The other labels with an underlined letter in this window are tied to their controls
    // in the same way.
    classLabel->setBuddy(ClassChoice);
    NewClassButton = new QPushButton(tr("Ne&w Class..."), ClassRow);
    NewClassButton->setObjectName(QStringLiteral("NewClassButton"));
    NewClassButton->setAccessibleDescription(tr("Makes a class of the school, yours, and opens it"));
    DeleteClassButton = new QPushButton(tr("Delete Cla&ss..."), ClassRow);
    DeleteClassButton->setObjectName(QStringLiteral("DeleteClassButton"));
    DeleteClassButton->setAccessibleDescription(
        tr("Deletes the class with its pupils and all their records, after saying how many go"));
    TeachersButton = new QPushButton(tr("&Teachers..."), ClassRow);
    TeachersButton->setObjectName(QStringLiteral("TeachersButton"));
    TeachersButton->setAccessibleDescription(tr("The class's teachers: yours adds and removes the others"));
    PupilsButton = new QPushButton(tr("Pupils and &Codes..."), ClassRow);
    PupilsButton->setObjectName(QStringLiteral("PupilsButton"));
    PupilsButton->setAccessibleDescription(
        tr("The class's pupils and their sign-in codes: add and rename pupils, new codes, sign-in cards"));
    auto* classRow = new QHBoxLayout(ClassRow);
    classRow->setContentsMargins(0, 0, 0, 0);
    classRow->addWidget(classLabel);
    classRow->addWidget(ClassChoice, 1);
    classRow->addWidget(NewClassButton);
    classRow->addWidget(PupilsButton);
    classRow->addWidget(TeachersButton);
    classRow->addWidget(DeleteClassButton);
    // Stays hidden unless setClassChooser is given an opener factory. Without one there is nothing
    // to switch to, and openClass returns at once.
    ClassRow->hide();

    auto* pupilsLabel = new QLabel(tr("&Pupils:"), this);
    PupilTable = new QTableWidget(0, kColumns, this);
    PupilTable->setObjectName(QStringLiteral("PupilTable"));
    PupilTable->setAccessibleName(tr("Pupils of the class"));
    PupilTable->setHorizontalHeaderLabels({tr("Pupil"), tr("Now"), tr("Problem"), tr("Wrong digits"), tr("Stuck"),
                                           tr("Last seen"), tr("Lessons done"), tr("Right first digits"),
                                           tr("Slip found most often")});
    // Any column sorts the lines, by a click on its heading.
    PupilTable->setSortingEnabled(true);
    PupilTable->sortByColumn(kPupil, Qt::AscendingOrder);
    PupilTable->verticalHeader()->hide();
    // Whole lines have to be selected, because chosenPupils and showSnapshot ask the selection
    // model for selectedRows, which leaves out a row that has just some of its cells selected.
    PupilTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several pupils may be chosen, to set them work.
    PupilTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PupilTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PupilTable->horizontalHeader()->setStretchLastSection(true);
    PupilTable->setMinimumHeight(160);
    // Tab then leaves the table for the next control instead of stepping through its cells, so a
    // keyboard user is not held in a long class list. The arrow keys still move between the cells.
    PupilTable->setTabKeyNavigation(false);
    pupilsLabel->setBuddy(PupilTable);

    MapOf = new QComboBox(this);
    MapOf->setObjectName(QStringLiteral("MapOf"));
    MapOf->setAccessibleName(tr("Mastery map of"));
    auto* mapLabel = new QLabel(tr("&Mastery map of:"), this);
    mapLabel->setBuddy(MapOf);
    MasteryMap = new progress::MasteryMap(this);

    auto* assignmentsLabel = new QLabel(tr("Assi&gnments:"), this);
    AssignmentList = new QListWidget(this);
    AssignmentList->setObjectName(QStringLiteral("AssignmentList"));
    AssignmentList->setAccessibleName(tr("Assignments and who has done them"));
    AssignmentList->setMaximumHeight(120);
    assignmentsLabel->setBuddy(AssignmentList);

    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);

    ExportButton = new QPushButton(tr("&Export Class CSV..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    ExportButton->setAccessibleDescription(
        tr("Saves every digit recorded for every pupil of the class, with the computer it came from, in a CSV file"));
    NameButton = new QPushButton(tr("Class &Name..."), this);
    NameButton->setObjectName(QStringLiteral("NameButton"));
    NameButton->setAccessibleDescription(tr("Gives the class the name its window and reports carry"));
    AssignButton = new QPushButton(tr("&Assign..."), this);
    AssignButton->setObjectName(QStringLiteral("AssignButton"));
    AssignButton->setAccessibleDescription(
        tr("Sets work for the pupils chosen in the list, or for the whole class when none is chosen"));
    RefreshButton = new QPushButton(tr("&Refresh"), this);
    RefreshButton->setObjectName(QStringLiteral("RefreshButton"));
    // F5 as well as its underlined letter, which a shortcut set on the
    // button itself would replace.
    connect(new QShortcut(QKeySequence::Refresh, this), &QShortcut::activated, RefreshButton, &QPushButton::click);
    RefreshButton->setAccessibleDescription(tr("Reads the class's records again"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    PupilButton = new QPushButton(tr("P&upil"), this);
    PupilButton->setObjectName(QStringLiteral("PupilButton"));
    PupilButton->setAccessibleDescription(tr("Moves the pupils chosen in the list to another class, or deletes them"));
    auto* pupilMenu = new QMenu(PupilButton);
    QAction* move = pupilMenu->addAction(tr("&Move to Another Class..."), this, &ClassWindow::askMovePupils);
    move->setObjectName(QStringLiteral("MovePupilAction"));
    QAction* remove = pupilMenu->addAction(tr("&Delete with Their Records..."), this, &ClassWindow::askDeletePupils);
    remove->setObjectName(QStringLiteral("DeletePupilAction"));
    PupilButton->setMenu(pupilMenu);
    PupilButton->hide();  // on a school's server

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(mapLabel);
    chooser->addWidget(MapOf, 1);
    QHBoxLayout* buttons = buttonRow();
    buttons->addWidget(AssignButton);
    buttons->addWidget(NameButton);
    buttons->addWidget(PupilButton);
    buttons->addStretch();
    buttons->addWidget(RefreshButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(content());
    layout->addWidget(ServerLabel);
    layout->addWidget(ClassRow);
    layout->addWidget(ClassTotals);
    layout->addWidget(pupilsLabel);
    layout->addWidget(PupilTable, 1);
    layout->addLayout(chooser);
    layout->addWidget(MasteryMap, 0, Qt::AlignLeft);
    layout->addWidget(assignmentsLabel);
    layout->addWidget(AssignmentList);
    // ExportButton is kept in its own member and the other three in outputButtons_;
    // setOutputEnabled switches both, so a further output button has to be added to that list to
    // be disabled during a read.
    const OutputButtons output = addOutputButtons(ExportButton);
    outputButtons_ = {output.problemsCsv, output.print, output.pdf};
    layout->addWidget(MessageLabel);

    MasteryMap->showMastery({});
    // Runs when the user picks a map and when the table selection sets one. While showSnapshot
    // refills the chooser its signals are blocked, so showSnapshot calls fillMap itself
    // afterwards.
    connect(MapOf, &QComboBox::currentIndexChanged, this, &ClassWindow::fillMap);
    // Choosing a pupil's line shows that pupil's map.
    connect(PupilTable, &QTableWidget::currentCellChanged, this, [this](int row) {
        // A row of -1 means there is no current line, and the map is then left as it is. A name
        // missing from the chooser gives -1 from findData, which max turns into 0, the entry of
        // the whole class.
        if (const QTableWidgetItem* name = row >= 0 ? PupilTable->item(row, kPupil) : nullptr)
            MapOf->setCurrentIndex(std::max(0, MapOf->findData(name->text())));
    });
    connect(ExportButton, &QPushButton::clicked, this, &ClassWindow::exportCsv);
    connect(output.problemsCsv, &QPushButton::clicked, this, [this] {
        saveCsv(tr("Export Problems CSV"), tr("Class %1 problems.csv").arg(className_), MessageLabel,
                [this](const QString& file, const Saved& saved) {
                    onServer([file](records::Store& store,
                                    QString& said) { return store.exportProblemsCsv(QString(), file, said); },
                             saved);
                });
    });
    connect(output.print, &QPushButton::clicked, this, [this] {
        // The report arrives later, in the callback, after the read on the other thread. Printing
        // therefore starts from there and not from the click, and the error text is used when
        // there is no report.
        readReport([this](const std::optional<ClassReport>& report, const QString& error) {
            if (report)
                printReport(this, *report);
            else
                MessageLabel->setText(error);
        });
    });
    connect(output.pdf, &QPushButton::clicked, this, [this] {
        savePdf(tr("Save Report as PDF"), tr("Class %1 report.pdf").arg(className_), MessageLabel,
                [this](const QString& file, const Saved& saved) {
                    // Read on the window's thread, drawn on this one.
                    readReport([file, saved](const std::optional<ClassReport>& report, const QString& error) {
                        QString written;
                        if (!report)
                            saved(false, error);
                        else
                            saved(writeReportPdf(file, *report, written), written);
                    });
                });
    });
    connect(AssignButton, &QPushButton::clicked, this, &ClassWindow::assign);
    connect(NameButton, &QPushButton::clicked, this, &ClassWindow::askClassName);
    connect(NewClassButton, &QPushButton::clicked, this, &ClassWindow::askNewClass);
    connect(DeleteClassButton, &QPushButton::clicked, this, &ClassWindow::askDeleteClass);
    connect(TeachersButton, &QPushButton::clicked, this, &ClassWindow::showTeachers);
    connect(PupilsButton, &QPushButton::clicked, this, &ClassWindow::showPupils);
    // Chosen by the user (not filled by a read): that class is read.
    connect(ClassChoice, &QComboBox::activated, this, [this](int index) {
        // The activated signal also comes when the user picks the entry already chosen. The
        // comparison keeps that from clearing the table and reading the same class again.
        const QString name = ClassChoice->itemText(index);
        if (name != className_)
            openClass(name);
    });
    connect(RefreshButton, &QPushButton::clicked, this, &ClassWindow::refresh);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Opening a server may take a few seconds: the window shows first.
    QTimer::singleShot(0, this, &ClassWindow::refresh);
    // Who is working and who is stuck changes by the minute.
    auto* again = new QTimer(this);
    // The timer counts in milliseconds, so 15 seconds become 15000.
    again->setInterval(kRefreshSeconds * 1000);
    connect(again, &QTimer::timeout, this, [this] {
        // A hidden window does not read. A tick that falls into a running job is dropped by
        // refresh rather than queued, so a slow server does not gather a backlog of reads.
        if (isVisible())
            refresh();
    });
    again->start();
    platform::showLabelsAsPlainText(this);
}

ClassWindow::~ClassWindow()
{
    // A server that hangs would hold the read up for good: its connection
    // is cut, which ends the wait with an error.
    // The work waits for the read under way as it goes.
    watch_->cutOff();
    // The fit has a connection of its own, so cutting the first one does not end it. Both cuts
    // must happen in this body: the workers are child objects, destroyed after it by the base
    // class, and would otherwise wait on a server that does not answer.
    fitWatch_->cutOff();
}

// expandedTo takes the larger value in each direction, so the width is at least 660 and the
// height, compared with 0, stays as the base class gives it: 500 by 700 becomes 660 by 700.
QSize ClassWindow::sizeHint() const
{
    // Room for the pupils' lines beside what the content asks.
    return ScrollingWindow::sizeHint().expandedTo(QSize(660, 0));
}

// The one way from this window to the records, apart from the tracing fit. `work` runs on another
// thread and must not touch widgets or members, which is why its callers copy what they need into
// its captures. `done` gets the result back on the window's thread. The output buttons go off here
// and are turned on again by `done` or by a later read, not by this method.
void ClassWindow::inBackground(std::function<std::shared_ptr<Snapshot>()> work,
                               std::function<void(const Snapshot&)> done)
{
    // Seen by whoever drives the window (the scenario runner waits for it).
    setProperty("busy", true);
    MessageLabel->setText(tr("Reading..."));
    RefreshButton->setEnabled(false);
    setOutputEnabled(false);
    work_->runThenCallback(std::move(work), [this, done = std::move(done)](const std::shared_ptr<Snapshot>& result) {
        // Another job may already be waiting behind this one. The window then stays marked busy
        // and Refresh stays off until the last of them reports. This comes before `done`, so that
        // `done` may start a new job and mark the window busy again.
        if (!busy()) {
            setProperty("busy", false);
            RefreshButton->setEnabled(true);
        }
        done(*result);
        Q_EMIT finished();
    });
}

// Asks the reading worker alone. The tracing fit has its own worker and does not count, so
// refreshes go on while it runs.
bool ClassWindow::busy() const
{
    return work_->busy();
}

void ClassWindow::refresh()
{
    // Leaving early is enough while a job runs, since the timer asks again later. After the
    // teacher's last class has gone, classGone_ keeps the timer from opening it again, until
    // openClass clears the flag.
    if (busy() || classGone_)
        return;
    // A pupil's map is read when it is shown: with a school year of records
    // each map is a pass over that pupil's digits.
    inBackground(
        [open = open_, watch = watch_, shown = MapOf->currentData().toString()] {
            // From here on the code runs on the other thread. The opener, the watch and the name
            // of the map on show were copied into the captures beforehand, since the chooser is a
            // widget and open_ may be replaced by openClass.
            auto snapshot = std::make_shared<Snapshot>();
            QString& error = snapshot->error;
            const ForgetConnection forget{*watch};
            const std::unique_ptr<records::Store> store = open(error, *watch);
            if (!store)
                return snapshot;
            std::optional<QString> className = store->className(error);
            std::optional<QStringList> classes = className ? store->classNames(error) : std::nullopt;
            std::optional<std::vector<records::PupilSummary>> pupils
                = classes ? store->classSummary(error) : std::nullopt;
            const std::optional<std::pair<int, int>> counts = store->problemsAndSolved(QString(), error);
            std::optional<records::Mastery> whole = store->mastery(QString(), error);
            // The first three reads are chained: a failed class name leaves the classes empty, and
            // failed classes leave the pupils empty. Testing `pupils` therefore covers all three,
            // and className and classes can be dereferenced below.
            if (!pupils || !counts || !whole) {
                error = tr("The records cannot be read: %1").arg(error);
                return snapshot;
            }
            snapshot->className = std::move(*className);
            snapshot->classes = std::move(*classes);
            snapshot->pupils = std::move(*pupils);
            snapshot->problemsAndSolved = *counts;
            QString ignored;  // a count of what is set aside is news, not the window's
            // A failure here counts as 0 and does not fail the refresh; showSnapshot then leaves
            // out the sentence about refused entries.
            snapshot->setAside = store->setAsideOnComputers(ignored).value_or(0);
            snapshot->maps[QString()] = *whole;
            const auto now = store->classNow(error);
            if (!now) {
                error = tr("The records cannot be read: %1").arg(error);
                return snapshot;
            }
            for (const auto& [name, pupilNow] : *now)
                snapshot->now[name] = pupilNow;
            std::optional<std::vector<practice::Assignment>> assignments = store->assignments(error);
            if (!assignments) {
                error = tr("The records cannot be read: %1").arg(error);
                return snapshot;
            }
            snapshot->assignments = std::move(*assignments);
            // With the whole class on show the name is empty, and that map has been read above
            // already. Otherwise this one pupil's map is read along with the rest, so the map on
            // show stays as fresh as the table.
            if (!shown.isEmpty()) {
                std::optional<records::Mastery> map = store->mastery(shown, error);
                if (!map) {
                    error = tr("The records cannot be read: %1").arg(error);
                    return snapshot;
                }
                snapshot->maps[shown] = *map;
            }
            // Only asks whether a fit is due, while the store is open anyway. The fit itself is
            // started by showSnapshot through fitTracing, on another connection.
            snapshot->fitDue = store->tracingFitDue();
            return snapshot;
        },
        [this](const Snapshot& snapshot) { showSnapshot(snapshot); });
}

// Turns a snapshot into what the window shows, on the window's thread. The order matters: remember
// the choices by name, block the signals, refill, sort, restore the choices, and only then show
// the map. Refilling first would lose the selection and the map on show at every refresh, which
// comes each 15 seconds.
void ClassWindow::showSnapshot(const Snapshot& snapshot)
{
    // Not read (a server out of reach, restarted, records that cannot be
    // read): said, and the lines read last stay until the next Refresh.
    if (!snapshot.error.isEmpty()) {
        MessageLabel->setText(snapshot.error);
        // Marks the window as having no good read behind it. onServer then turns requests away
        // without trying the server, until a refresh succeeds.
        exportable_ = false;
        setOutputEnabled(false);
        return;
    }
    const std::vector<records::PupilSummary>& pupils = snapshot.pupils;
    // Replaces the whole store of maps, not just the ones read. Maps that fillMap fetched for
    // other pupils are dropped, so choosing such a pupil again reads fresh figures.
    maps_ = snapshot.maps;
    className_ = snapshot.className;
    setWindowTitle(tr("Class %1").arg(className_));
    if (openerFor_) {
        const QSignalBlocker quiet(ClassChoice);
        ClassChoice->clear();
        ClassChoice->addItems(snapshot.classes);
        // The open class is added when the list of classes does not hold it. Otherwise findText
        // would give -1 and the chooser would show no class at all.
        if (ClassChoice->findText(className_) < 0)
            ClassChoice->addItem(className_);
        ClassChoice->setCurrentIndex(ClassChoice->findText(className_));
    }
    // Taken before the chooser is cleared, because the entry holding it is gone afterwards.
    const QString shownMap = MapOf->currentData().toString();

    // The pupils chosen stay chosen, by name, whichever rows they land on.
    QStringList chosen;
    for (const QModelIndex& row : PupilTable->selectionModel()->selectedRows(kPupil))
        chosen.append(row.data().toString());
    const QTableWidgetItem* currentItem
        = PupilTable->currentRow() >= 0 ? PupilTable->item(PupilTable->currentRow(), kPupil) : nullptr;
    const QString current = currentItem ? currentItem->text() : QString();

    // Refilling would otherwise fire currentCellChanged and currentIndexChanged, and with them
    // fillMap, on half-filled lists, and could start a read for a pupil nobody chose. Both blocks
    // last to the end of the method.
    const QSignalBlocker blockTable(PupilTable);
    const QSignalBlocker blockChooser(MapOf);
    // Filled unsorted, then sorted as the reader chose.
    PupilTable->setSortingEnabled(false);
    // With sorting on, writing a cell of the sorted column can move its line at once, and the
    // pupil's remaining cells, written by row number, would land on someone else's line. Hence row
    // i belongs to pupils[i] only as long as sorting is off.
    PupilTable->setRowCount(static_cast<int>(pupils.size()));
    MapOf->clear();
    // This entry carries no data, unlike the pupils' entries, so currentData gives an empty name
    // for it, the key under which the class's map is stored.
    MapOf->addItem(tr("The whole class"));
    records::Share all;
    const QLocale locale;
    for (std::size_t i = 0; i < pupils.size(); ++i) {
        const records::PupilSummary& pupil = pupils[i];
        const int row = static_cast<int>(i);
        MapOf->addItem(pupil.name, pupil.name);
        PupilTable->setItem(row, kPupil, cell(pupil.name));
        // A time of 0 stands for a pupil who was never seen. The same 0 is the sort key below, so
        // these pupils come before those with a time when the column is sorted upwards.
        QString seen = pupil.lastSeenMs == 0
            ? tr("never")
            : platform::shortDateTime(QDateTime::fromMSecsSinceEpoch(pupil.lastSeenMs));
        if (pupil.cameOffline > 0)
            seen = tr("%1 (%Ln came in offline)", nullptr, pupil.cameOffline).arg(seen);
        QTableWidgetItem* lastSeen = cell(seen, static_cast<double>(pupil.lastSeenMs));
        if (pupil.cameOffline > 0)
            lastSeen->setToolTip(tr("%n of the pupil's problems were done while their computer could not reach the"
                                    " class server, and arrived later.",
                                    nullptr, pupil.cameOffline));
        PupilTable->setItem(row, kLastSeen, lastSeen);
        // Lists the lessons by number when they are known, otherwise gives just their count.
        // Lessons 1, 2 and 4 with 1 and 2 passed read "1, 2, 4 (passed: 1, 2)". The column sorts
        // by the count, here 3, not by that text.
        QString lessons = pupil.lessons.empty() ? QString::number(pupil.lessonsDone) : numbers(pupil.lessons);
        if (!pupil.passed.empty())
            lessons = tr("%1 (passed: %2)").arg(lessons, numbers(pupil.passed));
        PupilTable->setItem(row, kLessons, cell(lessons, pupil.lessonsDone));
        // The key is the share itself: 3 right of 4 gives 0.75. A pupil without any digits gets
        // -1, which avoids dividing by zero and sorts below a pupil who had all of them wrong,
        // whose key is 0.
        QTableWidgetItem* share = cell(shareText(pupil.firstDigits),
                                       pupil.firstDigits.count == 0
                                           ? -1.0
                                           : static_cast<double>(pupil.firstDigits.right) / pupil.firstDigits.count);
        if (pupil.firstDigits.count > 0) {
            share->setBackground(shareColour(static_cast<double>(pupil.firstDigits.right) / pupil.firstDigits.count));
            // The background is set by hand, so the text colour is too; a palette with light text
            // would otherwise put it on this coloured cell.
            share->setForeground(QColor(Qt::black));
        }
        PupilTable->setItem(row, kFirstDigits, share);
        PupilTable->setItem(row, kSlip,
                            cell(pupil.commonestSlip.isEmpty() ? tr("none") : slipText(pupil.commonestSlip)));
        const auto found = snapshot.now.find(pupil.name);
        // A pupil without an entry gets a default-made value, so the columns below need no case of
        // their own for it.
        const records::PupilNow now = found == snapshot.now.end() ? records::PupilNow{} : found->second;
        // The keys 0, 1 and 2 order the column as not working, idle, working. Sorted by the words,
        // "idle" and "working" would change places in some languages.
        PupilTable->setItem(row, kNow,
                            cell(!now.working   ? QString()
                                     : now.idle ? tr("idle")
                                                : tr("working"),
                                 !now.working   ? 0
                                     : now.idle ? 1
                                                : 2));
        PupilTable->setItem(
            row, kProblem,
            cell(now.multiplicand.empty()
                     ? QString()
                     : tr("%1 x %2").arg(QString::fromStdString(now.multiplicand)).arg(now.multiplier)));
        PupilTable->setItem(row, kWrongDigits,
                            cell(now.working ? QString::number(now.wrongDigits) : QString(), now.wrongDigits));
        QTableWidgetItem* stuck = cell(now.stuck ? tr("stuck") : QString(), now.stuck ? 1 : 0);
        if (now.stuck) {
            // Takes the colour that a share of nothing right would have in the first-digits
            // column.
            stuck->setBackground(shareColour(0));
            stuck->setForeground(QColor(Qt::black));
        }
        PupilTable->setItem(row, kStuck, stuck);
        // The class's figures are sums over the pupils, not an average of their shares: 3 of 4 and
        // 5 of 10 make 8 of 14.
        all.right += pupil.firstDigits.right;
        all.count += pupil.firstDigits.count;
    }
    // Turning sorting on sorts at once by the column and direction the heading shows. From here on
    // a row number no longer tells which pupil it is, so the choices are restored by name.
    PupilTable->setSortingEnabled(true);
    PupilTable->resizeColumnsToContents();
    // Goes back to the pupil whose map was on show, or to the whole class (0) when that pupil is
    // no longer in the list.
    MapOf->setCurrentIndex(std::max(0, MapOf->findData(shownMap)));
    const QStringList gone = choosePupils(chosen, current);

    const auto [problems, solved] = snapshot.problemsAndSolved;
    // The L in the place marks writes the numbers as the reader's locale groups them: 1234 reads
    // 1,234 in English.
    ClassTotals->setText(tr("Pupils: %L1. Problems: %L2, solved: %L3. Digits right the first time: %L4 of %L5.")
                             .arg(pupils.size())
                             .arg(problems)
                             .arg(solved)
                             .arg(all.right)
                             .arg(all.count)
                         + (snapshot.setAside > 0 ? QLatin1Char(' ')
                                    + tr("The server refused %Ln of the class's entries; the computers keep them.",
                                         nullptr, snapshot.setAside)
                                                  : QString()));
    AssignmentList->clear();
    for (const practice::Assignment& assignment : snapshot.assignments) {
        QStringList doneBy;
        for (const std::string& name : assignment.doneBy)
            doneBy.append(QString::fromStdString(name));
        // Work for the whole class is measured against the pupils in the class now, so the figure
        // moves as pupils come and go. With 28 pupils and two who are done the line ends in "2 of
        // 28". Work for chosen pupils counts those it was set for.
        const int setFor
            = assignment.wholeClass ? static_cast<int>(pupils.size()) : static_cast<int>(assignment.pupils.size());
        const QString work = practice::assignmentForWhom(assignment);
        QString line = doneBy.isEmpty() ? tr("%1: done by nobody yet").arg(work)
                                        : tr("%1: done by %2 (%L3 of %Ln pupil(s))", nullptr, setFor)
                                              .arg(work, locale.createSeparatedList(doneBy))
                                              .arg(doneBy.size());
        // Who came to its end with problems skipped: not done.
        QStringList tries;
        for (const practice::Assignment::PupilTry& tried : assignment.triedBy)
            tries.append(tr("%1 (%2)").arg(QString::fromStdString(tried.pupil), practice::triedText(tried.tried)));
        if (!tries.isEmpty())
            line = tr("%1; not done: %2").arg(line, tries.join(QStringLiteral(", ")));
        AssignmentList->addItem(line);
    }
    QString read = tr("Read at %1.").arg(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
    // A pupil chosen who is no longer in the class is no longer chosen.
    if (!gone.isEmpty())
        read += QLatin1Char(' ')
            + tr("No longer in the class, so no longer chosen: %1.").arg(gone.join(QStringLiteral(", ")));
    MessageLabel->setText(read);
    exportable_ = true;
    setOutputEnabled(true);
    // The chooser's signals were blocked, so the map is drawn by this call. If the user picked
    // another pupil while the read was running, that pupil's map is not in the snapshot, and
    // fillMap now starts a read for it.
    fillMap();
    if (snapshot.fitDue)
        fitTracing();
}

void ClassWindow::fitTracing()
{
    // Once a window, once the class is read, on a connection and a thread of
    // its own: the window never waits for it.
    if (fitAsked_)
        return;
    // Set before the work starts, so a fit that fails is not tried again at the next refresh; it
    // waits for another class window.
    fitAsked_ = true;
    fitWork_->runThenCallback(
        [open = open_, watch = fitWatch_] {
            QString error;
            const ForgetConnection forget{*watch};
            const std::unique_ptr<records::Store> store = open(error, *watch);
            // Reports only a fit that failed on an open store. When the store cannot be opened the
            // result is empty and nothing is logged, since the ordinary refresh tells the user
            // about an unreachable server.
            if (store && !store->fitTracingIfDue(error))
                return error;
            return QString();
        },
        [](const QString& error) {
            if (!error.isEmpty())
                qInfo("knowledge tracing: the class's steps could not be fitted: %s", qPrintable(error));
        });
}

// Gives the names of the selected lines, sorted without regard to case so that dialogs list them
// alike however the table is sorted. An empty result means the whole class to AssignDialog, while
// deleting and moving refuse it.
QStringList ClassWindow::chosenPupils() const
{
    QStringList chosen;
    for (const QModelIndex& row : PupilTable->selectionModel()->selectedRows(kPupil))
        chosen.append(row.data().toString());
    chosen.sort(Qt::CaseInsensitive);
    return chosen;
}

void ClassWindow::assign()
{
    auto* dialog = new AssignDialog(chosenPupils(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Set on the window's thread while the dialog waits; it closes only once
    // the work is on the server, and otherwise says why it is not.
    connect(dialog, &AssignDialog::setRequested, this, [this, dialog](const practice::Assignment& assignment) {
        // Goes to inBackground directly instead of through onServer, so it is tried even when the
        // last read failed. The dialog is told of an unreachable server separately, by way of
        // `reached`.
        inBackground(onStore([assignment](records::Store& store, QString& error) {
                         practice::Assignment set = assignment;
                         return store.addAssignment(set, error);
                     }),
                     [this, dialog = QPointer<AssignDialog>(dialog)](const Snapshot& snapshot) {
                         if (!snapshot.exported) {
                             // The dialog deletes itself on closing, which the user can do while
                             // the work runs. The QPointer is null then, and the outcome is simply
                             // not shown there.
                             if (dialog) {
                                 dialog->notSet(snapshot.reached
                                                    ? tr("The work was not set: %1").arg(snapshot.error)
                                                    : tr("The work was not set: the class server cannot be reached."));
                             }
                             return;
                         }
                         if (dialog)
                             dialog->accept();
                         // Waits for the next turn of the event loop, so that inBackground can
                         // first return from this callback and emit finished() for this job before
                         // the new read begins. The other changes in this class refresh in the
                         // same way.
                         QTimer::singleShot(0, this, &ClassWindow::refresh);
                     });
    });
    dialog->open();
}

void ClassWindow::askClassName()
{
    auto* dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("ClassNameDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Class Name"));
    dialog->setLabelText(tr("&Name of the class, as its window and reports show it:"));
    dialog->setTextValue(className_);
    connect(dialog, &QInputDialog::textValueSelected, this, [this](const QString& name) {
        // The new name is not written into className_ here. The refresh after a success reads it
        // back, so the window shows what the store kept rather than what was typed.
        inBackground(onStore([name](records::Store& store, QString& error) { return store.setClassName(name, error); }),
                     [this](const Snapshot& snapshot) {
                         if (!snapshot.exported) {
                             MessageLabel->setText(tr("The class's name was not changed: %1").arg(snapshot.error));
                             return;
                         }
                         QTimer::singleShot(0, this, &ClassWindow::refresh);
                     });
    });
    dialog->open();
}

// An empty function hides the row and the Pupil button again. showSnapshot fills the chooser only
// when a factory is set, so calling this right after construction, before the event loop runs the
// first refresh, lets that read fill it.
void ClassWindow::setClassChooser(std::function<Opener(const QString& className)> openerFor)
{
    openerFor_ = std::move(openerFor);
    ClassRow->setVisible(static_cast<bool>(openerFor_));
    PupilButton->setVisible(static_cast<bool>(openerFor_));
}

void ClassWindow::openClass(const QString& name)
{
    // Queues a job that does nothing, just for its callback: the opener is swapped only after jobs
    // under way have been shown, so a snapshot of the old class cannot arrive after the switch.
    if (!openerFor_)
        return;
    // After any work under way on the class of before.
    inBackground([] { return std::make_shared<Snapshot>(); },
                 [this, name](const Snapshot&) {
                     open_ = openerFor_(name);
                     // Cleared before refresh, which would otherwise return at once after the last
                     // class was deleted or handed over.
                     classGone_ = false;
                     // The pupils chosen were of the class of before.
                     PupilTable->clearSelection();
                     // With no lines left, the coming showSnapshot finds no chosen names, so a
                     // pupil with the same name in the new class does not end up selected.
                     PupilTable->setRowCount(0);
                     // Entry 0 is the whole class. Otherwise refresh would ask the new class's
                     // records for the map of a pupil from the old one.
                     MapOf->setCurrentIndex(0);
                     refresh();
                 });
}

void ClassWindow::askNewClass()
{
    auto* dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("NewClassDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("New Class"));
    dialog->setLabelText(tr("&Name of the new class:"));
    connect(dialog, &QInputDialog::textValueSelected, this, [this](const QString& given) {
        // There is no separate step that makes the class: the checked name goes to openClass, and
        // the opener for that name does the rest. A name the check turns down leaves the present
        // class open, with the reason in the message line.
        if (const std::optional<QString> name = records::checkedClassName(given))
            openClass(*name);
        else
            MessageLabel->setText(records::classNameRefused());
    });
    dialog->open();
}

// Selects the lines of the given names again after a refill and returns the names that no longer
// have a line. `current` is restored only when it is also one of `names`.
QStringList ClassWindow::choosePupils(const QStringList& names, const QString& current)
{
    QItemSelectionModel* selection = PupilTable->selectionModel();
    selection->clearSelection();
    QStringList gone;
    for (const QString& name : names) {
        const QList<QTableWidgetItem*> found = PupilTable->findItems(name, Qt::MatchExactly);
        // findItems searches all columns, so a pupil called "idle" would also match a cell of the
        // Now column. The column test keeps to the pupil's own cell.
        const auto line = std::find_if(found.begin(), found.end(),
                                       [](const QTableWidgetItem* item) { return item->column() == kPupil; });
        if (line == found.end()) {
            gone.append(name);
            continue;
        }
        // The Rows flag widens the selection from the one cell to the line, without which
        // selectedRows would not report the pupil. Select adds to what is selected already, so the
        // names build up one after another.
        selection->select(PupilTable->model()->index((*line)->row(), kPupil),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (name == current)
            selection->setCurrentIndex(PupilTable->model()->index((*line)->row(), kPupil),
                                       QItemSelectionModel::NoUpdate);
    }
    return gone;
}

void ClassWindow::fillMap()
{
    // The whole class has no name.
    const QString shown = MapOf->currentData().toString();
    const auto map = maps_.find(shown);
    MasteryMap->showMastery(map == maps_.end() ? records::Mastery{} : map->second);
    // While a job runs no second one is started, and the map stays empty for now. A refresh that
    // succeeds, or the callback below, calls this method again and then shows or reads the map.
    if (map != maps_.end() || busy())
        return;
    // Not read yet: read now, on the window's thread (empty until then, and
    // when it cannot be read).
    maps_[shown] = records::Mastery{};
    inBackground(
        [open = open_, watch = watch_, shown] {
            auto snapshot = std::make_shared<Snapshot>();
            const ForgetConnection forget{*watch};
            const std::unique_ptr<records::Store> store = open(snapshot->error, *watch);
            std::optional<records::Mastery> read = store ? store->mastery(shown, snapshot->error) : std::nullopt;
            if (read)
                snapshot->maps[shown] = *read;
            return snapshot;
        },
        [this](const Snapshot& snapshot) {
            RefreshButton->setEnabled(true);
            // This read was of one map, so it says nothing about the class as a whole: the buttons
            // go back to what the last refresh allowed.
            setOutputEnabled(exportable_);
            if (!snapshot.error.isEmpty())
                MessageLabel->setText(tr("The records cannot be read: %1").arg(snapshot.error));
            else
                MessageLabel->setText(
                    tr("Read at %1.").arg(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat)));
            for (const auto& [name, read] : snapshot.maps)
                maps_[name] = read;
            // Draws the map now chosen, which may no longer be the one just read: if B was picked
            // while A was being read, B is read next. The empty entry put in maps_ before the read
            // ends this chain when a read fails, since the name is then found and not asked for
            // again.
            fillMap();
        });
}

// Wraps a piece of work into a job for inBackground: open the store, run the work on it, close it.
// The job holds copies and not the window, so it touches no member from the other thread.
std::function<std::shared_ptr<ClassWindow::Snapshot>()>
ClassWindow::onStore(std::function<bool(records::Store& store, QString& error)> work) const
{
    return [open = open_, watch = watch_, work = std::move(work)] {
        auto snapshot = std::make_shared<Snapshot>();
        const ForgetConnection forget{*watch};
        const std::unique_ptr<records::Store> store = open(snapshot->error, *watch);
        // Separates a store that could not be opened from work that failed on an open one; assign
        // words its message by it.
        snapshot->reached = store != nullptr;
        // Means that the work succeeded, whatever it was: a renamed class or a deleted pupil as
        // well as a written file. Without a store the work is not called.
        snapshot->exported = store && work(*store, snapshot->error);
        return snapshot;
    };
}

void ClassWindow::onServer(std::function<bool(records::Store& store, QString& error)> work,
                           std::function<void(bool done, const QString& error)> then)
{
    // Asks for a good read first. Without one `then` is called at once, before this method
    // returns, and with an empty error, which confirmThen takes to mean that the server is out of
    // reach.
    if (!exportable_) {
        then(false, QString());
        return;
    }
    inBackground(onStore(std::move(work)), [this, then = std::move(then)](const Snapshot& snapshot) {
        // inBackground turned the output buttons off for this job, and they come back before
        // `then` runs. If `then` starts another job, that one turns them off again.
        setOutputEnabled(exportable_);
        then(snapshot.exported, snapshot.error);
    });
}

void ClassWindow::setOutputEnabled(bool enabled)
{
    ExportButton->setEnabled(enabled);
    for (QPushButton* button : outputButtons_)
        button->setEnabled(enabled);
}

// Hands over either a report or an error text. The shared pointer carries the report between the
// threads, since a snapshot has no place for it.
void ClassWindow::readReport(std::function<void(const std::optional<ClassReport>& report, const QString& error)> then)
{
    // Read on the window's thread, into what only this one reads once it is done.
    auto report = std::make_shared<std::optional<ClassReport>>();
    onServer(
        [report, server = where_](records::Store& store, QString& said) {
            *report = readClassReport(store, server, said);
            return report->has_value();
        },
        [report, then = std::move(then)](bool done, const QString& error) {
            then(done ? *report : std::nullopt, error);
        });
}

void ClassWindow::exportCsv()
{
    saveCsv(tr("Export Class CSV"), tr("Class %1 records.csv").arg(className_), MessageLabel,
            [this](const QString& file, const Saved& saved) {
                onServer([file](records::Store& store, QString& said) { return store.exportClassCsv(file, said); },
                         saved);
            });
}

// Works in two trips to the server with the question between them: count what would go, ask with
// those numbers, and run `work` only after a yes. An empty list of pupils means the whole class.
// `then` hears of a failed count or of the outcome of the work; after a no it is not called.
void ClassWindow::confirmThen(const QStringList& pupils, std::function<QString(int pupils, qint64 problems)> question,
                              std::function<bool(records::Store& store, QString& error)> work,
                              std::function<void(bool done, const QString& error)> then)
{
    auto counted = std::make_shared<records::Store::Holding>();
    onServer(
        [counted, pupils](records::Store& store, QString& error) {
            // An empty list becomes one null name, which asks for the holding of the whole class.
            // Otherwise the pupils are added up: 120 and 80 problems are announced as 200. One
            // count that fails stops the whole question, so no number is shown that leaves someone
            // out.
            for (const QString& pupil : pupils.isEmpty() ? QStringList{QString()} : pupils) {
                const std::optional<records::Store::Holding> one = store.holding(pupil, error);
                if (!one)
                    return false;
                counted->pupils += one->pupils;
                counted->problems += one->problems;
            }
            return true;
        },
        [this, counted, question = std::move(question), work = std::move(work),
         then = std::move(then)](bool read, const QString& error) mutable {
            if (!read) {
                then(false, error.isEmpty() ? tr("the class server cannot be reached") : error);
                return;
            }
            askYes(this, question(counted->pupils, counted->problems), [this, work, then] { onServer(work, then); });
        });
}

void ClassWindow::askYes(QWidget* over, const QString& question, std::function<void()> onYes)
{
    // Nothing after the window is gone.
    progress::askYes(over, windowTitle(), question, [shown = QPointer<ClassWindow>(this), onYes = std::move(onYes)] {
        if (shown)
            onYes();
    });
}

void ClassWindow::askDeletePupils()
{
    const QStringList pupils = chosenPupils();
    if (pupils.isEmpty()) {
        MessageLabel->setText(tr("Choose the pupils in the list first."));
        return;
    }
    confirmThen(
        pupils,
        [pupils](int, qint64 problems) {
            return tr("Delete %1 from the class with all their records (%Ln problems)? This cannot be undone; the"
                      " class's computers drop what they keep of them.",
                      nullptr, static_cast<int>(problems))
                .arg(QLocale().createSeparatedList(pupils));
        },
        [pupils](records::Store& store, QString& error) {
            // Stops at the first pupil the store fails to delete and does not try those after it,
            // so the error belongs to that pupil.
            return std::all_of(pupils.begin(), pupils.end(),
                               [&](const QString& pupil) { return store.deletePupil(pupil, error); });
        },
        [this](bool done, const QString& error) {
            if (!done) {
                MessageLabel->setText(tr("Not deleted: %1").arg(error));
                return;
            }
            QTimer::singleShot(0, this, &ClassWindow::refresh);
        });
}

void ClassWindow::askMovePupils()
{
    const QStringList pupils = chosenPupils();
    if (pupils.isEmpty()) {
        MessageLabel->setText(tr("Choose the pupils in the list first."));
        return;
    }
    // The classes come from the chooser as the last refresh filled it, without the open one, so no
    // further read is needed to offer them.
    QStringList others;
    for (int index = 0; index < ClassChoice->count(); ++index) {
        if (ClassChoice->itemText(index) != className_)
            others.append(ClassChoice->itemText(index));
    }
    if (others.isEmpty()) {
        MessageLabel->setText(tr("You have no other class to move pupils to: New Class... makes one."));
        return;
    }
    auto* dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("MovePupilDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Move to Another Class"));
    dialog->setLabelText(tr("Move %1 with their records to the class:").arg(QLocale().createSeparatedList(pupils)));
    dialog->setComboBoxItems(others);
    // Only a class from the list can be given, not a typed one.
    dialog->setComboBoxEditable(false);
    connect(dialog, &QInputDialog::textValueSelected, this, [this, pupils](const QString& toClass) {
        // The names were copied when the dialog was opened, so a refresh that changes the
        // selection meanwhile does not change who is moved.
        onServer(
            [pupils, toClass](records::Store& store, QString& error) {
                return std::all_of(pupils.begin(), pupils.end(),
                                   [&](const QString& pupil) { return store.movePupil(pupil, toClass, error); });
            },
            [this](bool done, const QString& error) {
                if (!done) {
                    MessageLabel->setText(tr("Not moved: %1").arg(error));
                    return;
                }
                QTimer::singleShot(0, this, &ClassWindow::refresh);
            });
    });
    dialog->open();
}

void ClassWindow::askDeleteClass()
{
    const QString name = className_;
    auto remaining = std::make_shared<QStringList>();
    confirmThen(
        {},
        [name](int pupils, qint64 problems) {
            return tr("Delete the class %1 with its %Ln pupils and all their records?", nullptr, pupils).arg(name)
                + QLatin1Char(' ')
                + tr("%Ln problems go with them. This cannot be undone.", nullptr, static_cast<int>(problems));
        },
        [remaining](records::Store& store, QString& error) {
            // The remaining classes are read on the same open store right after the deletion.
            // Failing to read them does not turn the result into a failure, since the class is
            // already deleted.
            if (!store.deleteClass(error))
                return false;
            *remaining = store.classNames(error).value_or(QStringList());
            return true;
        },
        [this, remaining, name](bool done, const QString& error) {
            if (!done) {
                MessageLabel->setText(tr("Not deleted: %1").arg(error));
                return;
            }
            leaveClass(*remaining, tr("The class %1 is deleted.").arg(name));
        });
}

// Used after the class was deleted or handed over. The list is taken by value because the old
// class is struck from it here, in case the server still names it.
void ClassWindow::leaveClass(QStringList remaining, const QString& said)
{
    // The teacher's next class, if any is left.
    remaining.removeAll(className_);
    if (!remaining.isEmpty()) {
        openClass(remaining.front());
        // Must come after openClass, which starts a job and writes "Reading..." in the same line.
        MessageLabel->setText(said);
        return;
    }
    // Keeps the refresh timer from opening the class that is gone. The lines are emptied by hand
    // because no further read will do it.
    classGone_ = true;
    PupilTable->setRowCount(0);
    AssignmentList->clear();
    ClassChoice->clear();
    MessageLabel->setText(said + QLatin1Char(' ') + tr("You have no class here now: New Class... makes one."));
}

void ClassWindow::showPupils()
{
    auto* dialog = new PupilsDialog(
        className_,
        [this](PupilsDialog::Work work, std::function<void(bool, const QString&)> then) {
            // The dialog's work goes through this window's own queue, so it shares its busy state
            // and does not open a second connection beside a running read.
            onServer(std::move(work), std::move(then));
        },
        [this](const std::vector<std::pair<QString, QString>>& cards, QLabel* message) {
            savePdf(tr("Save Sign-in Cards"), tr("Class %1 sign-in cards.pdf").arg(className_), message,
                    [cards, className = className_](const QString& file, const Saved& saved) {
                        QString error;
                        saved(writeSignInCards(file, className, cards, error), error);
                    });
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &PupilsDialog::pupilsChanged, this, &ClassWindow::refresh);
    dialog->open();
    // Called after open, so the dialog is on screen while its list is still being read.
    dialog->refresh();
}

void ClassWindow::showTeachers()
{
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("TeachersDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Teachers of %1").arg(className_));
    auto* list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("TeacherList"));
    list->setAccessibleName(tr("Teachers of the class, its own first"));
    auto* listLabel = new QLabel(tr("T&eachers of the class (its own teacher first):"), dialog);
    listLabel->setBuddy(list);
    auto* name = new QLineEdit(dialog);
    name->setObjectName(QStringLiteral("TeacherName"));
    name->setAccessibleName(tr("Login name of a teacher to add"));
    auto* nameLabel = new QLabel(tr("&Login name:"), dialog);
    nameLabel->setBuddy(name);
    auto* add = new QPushButton(tr("&Add"), dialog);
    add->setObjectName(QStringLiteral("AddTeacherButton"));
    auto* remove = new QPushButton(tr("&Remove"), dialog);
    remove->setObjectName(QStringLiteral("RemoveTeacherButton"));
    auto* handOver = new QPushButton(tr("&Hand the Class Over..."), dialog);
    handOver->setObjectName(QStringLiteral("HandClassButton"));
    handOver->setAccessibleDescription(
        tr("Makes the teacher chosen in the list the class's own teacher, in your place"));
    auto* message = new QLabel(dialog);
    message->setObjectName(QStringLiteral("TeachersMessage"));
    message->setWordWrap(true);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    auto* layout = new QGridLayout(dialog);
    layout->addWidget(listLabel, 0, 0, 1, 3);
    layout->addWidget(list, 1, 0, 1, 2);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(remove);
    listButtons->addWidget(handOver);
    listButtons->addStretch();
    layout->addLayout(listButtons, 1, 2);
    layout->addWidget(nameLabel, 2, 0);
    layout->addWidget(name, 2, 1);
    layout->addWidget(add, 2, 2);
    layout->addWidget(message, 3, 0, 1, 3);
    layout->addWidget(close, 4, 0, 1, 3);
    connect(close, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    // The dialog deletes itself on closing, and its list and message go with it as children.
    // Testing this one pointer therefore guards the plain pointers to them in the callbacks below.
    const QPointer<QDialog> shown(dialog);
    // Each change, then the list read again, on the window's thread.
    const auto run = [this, shown, list, message](std::function<bool(records::Store&, QString&)> change) {
        auto teachers = std::make_shared<QStringList>();
        onServer(
            [change, teachers](records::Store& store, QString& error) {
                // An empty change skips straight to reading the list, which is how the dialog is
                // filled at the start. After a real change the list is read in the same job, so it
                // shows the change just made.
                if (change && !change(store, error))
                    return false;
                const std::optional<QStringList> read = store.teachers(error);
                if (read)
                    *teachers = *read;
                return read.has_value();
            },
            [shown, list, message, teachers](bool done, const QString& error) {
                if (!shown)
                    return;
                // Success clears an older error. After a failure the list stays as it was, with
                // the reason below it.
                message->setText(done ? QString() : error);
                if (done) {
                    list->clear();
                    list->addItems(*teachers);
                }
            });
    };
    connect(add, &QPushButton::clicked, dialog, [run, name] {
        const QString teacher = name->text().trimmed();
        if (teacher.isEmpty())
            return;
        name->clear();
        run([teacher](records::Store& store, QString& error) { return store.addTeacher(teacher, error); });
    });
    connect(remove, &QPushButton::clicked, dialog, [run, list] {
        if (const QListWidgetItem* item = list->currentItem()) {
            // The name is copied out of the item now, because the item is deleted when the
            // callback clears the list.
            run([teacher = item->text()](records::Store& store, QString& error) {
                return store.removeTeacher(teacher, error);
            });
        }
    });
    connect(handOver, &QPushButton::clicked, dialog, [this, shown, list, message] {
        const QListWidgetItem* item = list->currentItem();
        // Does nothing when no teacher is chosen or when the first row is, since the class cannot
        // be handed to the teacher who has it.
        if (!item || list->currentRow() == 0)
            return;  // the class's own teacher is first
        const QString successor = item->text();
        // Copied now, so that the question and the closing message name the same class even if
        // className_ changes while the question is open.
        const QString handed = className_;
        const QString question
            = tr("Hand the class %1 to %2? They become its teacher, and you no longer have it.").arg(handed, successor);
        askYes(shown, question, [this, shown, message, successor, handed] {
            auto remaining = std::make_shared<QStringList>();
            onServer(
                [successor, remaining](records::Store& store, QString& error) {
                    if (!store.handClass(successor, error))
                        return false;
                    *remaining = store.classNames(error).value_or(QStringList());
                    return true;
                },
                [this, shown, message, remaining, successor, handed](bool done, const QString& error) {
                    if (!done) {
                        if (shown)
                            message->setText(error);
                        return;
                    }
                    // The dialog is about a class this teacher no longer has, so it closes before
                    // leaveClass opens the next one.
                    if (shown)
                        shown->accept();
                    leaveClass(*remaining, tr("The class %1 is %2's now.").arg(handed, successor));
                });
        });
    });
    connect(name, &QLineEdit::returnPressed, add, &QPushButton::click);
    platform::showLabelsAsPlainText(dialog);
    // A null function counts as no change, so this first run only reads the teachers. The list is
    // filled when the answer comes back, after the dialog has opened.
    run(nullptr);
    dialog->open();
}

}  // namespace progress

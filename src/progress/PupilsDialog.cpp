// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/PupilsDialog.h"

#include "core/PagePainter.h"
#include "core/PupilName.h"
#include "platform/Zoom.h"
#include "progress/Confirm.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace progress {

namespace {

// Manages the sign-in codes of one class's pupils: adds and renames pupils, makes new codes, lifts
// locks, ends sign-ins, and draws cards with names and codes as a PDF. The slots check the
// selection or the typed name, then hand a change to run(), which passes it to runner_ together
// with a fresh read of the sign-in states. The callback updates the message and the table first
// and calls the slot's follow-up last, so a follow-up may change both. New codes are held in
// shownCodes_, from which fill() shows them in place of the plain note that a code was given.
enum Column { kName, kCode, kSignIn, kColumns };

}  // namespace

PupilsDialog::PupilsDialog(const QString& className, Runner runner, CardsSaver saveCards, QWidget* parent)
    : QDialog(parent)
    , className_(className)
    , runner_(std::move(runner))
    , saveCards_(std::move(saveCards))
{
    setObjectName(QStringLiteral("PupilsDialog"));
    setWindowTitle(tr("Pupils of %1").arg(className));
    platform::followViewZoom(this);

    PupilCodeTable = new QTableWidget(0, kColumns, this);
    PupilCodeTable->setObjectName(QStringLiteral("PupilCodeTable"));
    PupilCodeTable->setAccessibleName(tr("Pupils of the class and their sign-in codes"));
    PupilCodeTable->setHorizontalHeaderLabels({tr("Pupil"), tr("Code"), tr("Sign-in")});
    PupilCodeTable->verticalHeader()->hide();
    // Whole rows must be selected: chosenPupils() asks the selection model for selected rows, and
    // a row with just one of its cells selected would not count.
    PupilCodeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    PupilCodeTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The cells are for reading; a name changes through renamePupil(), which checks it and tells
    // the store.
    PupilCodeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons instead of going from cell to cell, so the dialog can
    // be worked from the keyboard.
    PupilCodeTable->setTabKeyNavigation(false);
    PupilCodeTable->horizontalHeader()->setStretchLastSection(true);
    PupilCodeTable->setMinimumHeight(200);
    auto* tableLabel = new QLabel(tr("&Pupils (a code shows here once, when it is made):"), this);
    tableLabel->setBuddy(PupilCodeTable);

    NewPupilName = new QLineEdit(this);
    NewPupilName->setObjectName(QStringLiteral("NewPupilName"));
    NewPupilName->setAccessibleName(tr("Name of a pupil to add"));
    auto* nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(NewPupilName);
    // Makes a button of the dialog. Without auto-default, a button that has the focus does not
    // become the default one, so Return stays with the Add button.
    const auto button = [this](const QString& text, const char* name, const QString& description) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAccessibleDescription(description);
        made->setAutoDefault(false);
        return made;
    };
    AddPupilButton = button(tr("&Add"), "AddPupilButton", tr("Adds the pupil named, with a new code"));
    RenamePupilButton = button(tr("Re&name..."), "RenamePupilButton", tr("Gives the pupil chosen another name"));
    NewCodeButton = button(tr("New &Code"), "NewCodeButton",
                           tr("Makes a new code for each pupil chosen; their old code stops working"));
    UnlockPupilButton = button(tr("&Let Sign In"), "UnlockPupilButton",
                               tr("Lets the pupils chosen sign in again at once after wrong codes, with their code"));
    EndSignInsButton = button(tr("&End Sign-ins"), "EndSignInsButton",
                              tr("Ends every sign-in of the pupils chosen; work not yet sent from them is kept aside"));
    PrintCardsButton = button(tr("&Sign-in Cards..."), "PrintCardsButton",
                              tr("Makes new codes for the pupils chosen, or the whole class, and saves a page of"
                                 " cards with each name and code as a PDF file"));
    PupilCodesMessage = new QLabel(this);
    PupilCodesMessage->setObjectName(QStringLiteral("PupilCodesMessage"));
    PupilCodesMessage->setWordWrap(true);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in a button box, so pressing it arrives as rejected().
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    for (QPushButton* each : {RenamePupilButton, NewCodeButton, UnlockPupilButton, EndSignInsButton, PrintCardsButton})
        side->addWidget(each);
    side->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(tableLabel, 0, 0, 1, 3);
    layout->addWidget(PupilCodeTable, 1, 0, 1, 2);
    layout->addLayout(side, 1, 2);
    layout->addWidget(nameLabel, 2, 0);
    layout->addWidget(NewPupilName, 2, 1);
    layout->addWidget(AddPupilButton, 2, 2);
    layout->addWidget(PupilCodesMessage, 3, 0, 1, 3);
    layout->addWidget(close, 4, 0, 1, 3);
    // The name field and Add were made before the side buttons and would come before them by
    // default. These calls give the order table, side buttons from the top down, name field, Add,
    // then Close.
    setTabOrder(PupilCodeTable, RenamePupilButton);
    setTabOrder(PrintCardsButton, NewPupilName);
    setTabOrder(NewPupilName, AddPupilButton);

    // Return adds the pupil named, rather than closing the dialog.
    AddPupilButton->setDefault(true);
    // The Close button would otherwise take over as the default button once it had the focus.
    for (QAbstractButton* closing : close->buttons())
        qobject_cast<QPushButton*>(closing)->setAutoDefault(false);
    connect(AddPupilButton, &QPushButton::clicked, this, &PupilsDialog::addPupil);
    connect(RenamePupilButton, &QPushButton::clicked, this, &PupilsDialog::renamePupil);
    // Both buttons share the question and the making of codes; the flag says whether cards are
    // saved afterwards.
    connect(NewCodeButton, &QPushButton::clicked, this, [this] { makeCodes(false); });
    connect(PrintCardsButton, &QPushButton::clicked, this, [this] { makeCodes(true); });
    connect(UnlockPupilButton, &QPushButton::clicked, this, &PupilsDialog::unlock);
    connect(EndSignInsButton, &QPushButton::clicked, this, &PupilsDialog::endSignIns);
}

// An empty change makes run() read the states and nothing else, and a read that succeeds leaves
// the message as it was.
void PupilsDialog::refresh()
{
    run({});
}

// The names come from the first column of the selected rows as text, so they stay usable after the
// table is filled again and the rows have moved.
QStringList PupilsDialog::chosenPupils() const
{
    QStringList pupils;
    for (const QModelIndex& row : PupilCodeTable->selectionModel()->selectedRows(kName))
        pupils.append(row.data().toString());
    return pupils;
}

// Runs `change`, if there is one, then reads the sign-in states, both within one job given to
// runner_. `done` is called after the table is filled, and not at all when the change or the read
// failed or the dialog has gone; that is why the callers' follow-ups can use `this`.
void PupilsDialog::run(Work change, std::function<void()> done)
{
    // Shared by the job, which fills it, and the callback, which reads it; it outlives this call
    // and does not depend on the dialog.
    auto states = std::make_shared<std::vector<records::Store::SignInState>>();
    // The callback may come after the dialog was closed and deleted; the pointer is null then.
    const QPointer<PupilsDialog> shown(this);
    // Said as the class window says it, for whoever waits on the server.
    ++running_;
    // Runs can overlap, as when a follow-up calls refresh(), so running_ counts them: with two
    // under way, the first to end leaves 1 and "busy" stays set until the second ends.
    setProperty("busy", true);
    runner_(
        [change, states](records::Store& store, QString& error) {
            // What was changed stays changed when the list cannot be read.
            if (change && !change(store, error))
                return false;
            QString readError;
            std::optional<std::vector<records::Store::SignInState>> read = store.signInStates(readError);
            // An error text already there is kept in preference to that of the read.
            if (read)
                *states = std::move(*read);
            else if (error.isEmpty())
                error = readError;
            return read.has_value();
        },
        [shown, states, done = std::move(done), changed = static_cast<bool>(change)](bool ok, const QString& error) {
            if (!shown)
                return;
            // The count goes down whether the job succeeded or failed; otherwise one failure would
            // leave the dialog busy for good.
            if (--shown->running_ == 0)
                shown->setProperty("busy", false);
            // A read alone leaves what the last change said.
            if (!ok || changed)
                shown->PupilCodesMessage->setText(ok ? QString() : error);
            // After a failure the table keeps the rows it had.
            if (ok)
                shown->fill(*states);
            // Last, because a follow-up may set a message of its own, as endSignIns() does, which
            // the lines above would clear.
            if (ok && done)
                done();
        });
}

// Rebuilds the table from `states`, one row for each. An empty vector empties the table.
void PupilsDialog::fill(const std::vector<records::Store::SignInState>& states)
{
    // Taken before the rows change, since the selection is read from the table itself.
    const QStringList chosen = chosenPupils();
    PupilCodeTable->setRowCount(static_cast<int>(states.size()));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int row = 0; row < static_cast<int>(states.size()); ++row) {
        const records::Store::SignInState& state = states[static_cast<std::size_t>(row)];
        const QString code = shownCodes_.value(state.pupil);
        // A code made in this dialog is shown in full; for other pupils the cell says just whether
        // they have one.
        const QString codeText = !code.isEmpty() ? code : state.hasCode ? tr("given") : tr("no code yet");
        QString signIn;
        // A lock that is still running is shown in preference to open sign-ins. One that ends at
        // exactly `now` counts as over, and a pupil with neither gets an empty cell.
        if (state.lockedUntilMs > now)
            signIn = tr("locked after wrong codes until %1")
                         .arg(QLocale().toString(QDateTime::fromMSecsSinceEpoch(state.lockedUntilMs).time(),
                                                 QLocale::ShortFormat));
        else if (state.signIns > 0)
            signIn = tr("%Ln sign-in(s) may still send work", nullptr, state.signIns);
        const QString texts[kColumns] = {state.pupil, codeText, signIn};
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            PupilCodeTable->setItem(row, column, item);
        }
        // Every pupil chosen before stays chosen (selectRow would keep the last).
        if (chosen.contains(state.pupil))
            PupilCodeTable->selectionModel()->select(PupilCodeTable->model()->index(row, kName),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    PupilCodeTable->resizeColumnsToContents();
}

// Adds the pupil typed, with a code made by the store. The name is made normal before it is
// checked, so the form that is checked is the form stored; an empty name does nothing and says
// nothing.
void PupilsDialog::addPupil()
{
    const QString pupil = records::normalPupilName(NewPupilName->text());
    if (pupil.isEmpty())
        return;
    if (const QString problem = records::whyNameIsRefused(pupil); !problem.isEmpty()) {
        PupilCodesMessage->setText(problem);
        return;
    }
    // Carries the code from the job to the follow-up.
    auto code = std::make_shared<QString>();
    run(
        [pupil, code](records::Store& store, QString& error) {
            const std::optional<QString> made = store.addPupilWithCode(pupil, error);
            *code = made.value_or(QString());
            return made.has_value();
        },
        [this, pupil, code] {
            // Cleared after success, so a name the store refused stays in the field to be
            // corrected.
            NewPupilName->clear();
            // run() filled the table before this follow-up, when shownCodes_ did not have the code
            // yet; the refresh below is what brings it into the row.
            shownCodes_.insert(pupil, *code);
            fill({});  // keeps nothing stale while the list is read again
            refresh();
            Q_EMIT pupilsChanged();
        });
}

void PupilsDialog::renamePupil()
{
    const QStringList chosen = chosenPupils();
    if (chosen.size() != 1) {
        PupilCodesMessage->setText(tr("Choose one pupil in the list first."));
        return;
    }
    // Copied now, because the selection can change while the input dialog is open.
    const QString from = chosen.front();
    auto* ask = new QInputDialog(this);
    ask->setObjectName(QStringLiteral("RenamePupilDialog"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setWindowTitle(tr("Rename %1").arg(from));
    ask->setLabelText(tr("&New name for %1:").arg(from));
    ask->setTextValue(from);
    // Emitted when the name is accepted, not when the input dialog is cancelled.
    connect(ask, &QInputDialog::textValueSelected, this, [this, from](const QString& given) {
        const QString to = records::normalPupilName(given);
        if (const QString problem = records::whyNameIsRefused(to); !problem.isEmpty()) {
            PupilCodesMessage->setText(problem);
            return;
        }
        run([from, to](records::Store& store, QString& error) { return store.renamePupil(from, to, error); },
            [this, from, to] {
                // Codes are kept by pupil name, so a code still shown has to move to the new name
                // or fill() would no longer find it.
                if (shownCodes_.contains(from))
                    shownCodes_.insert(to, shownCodes_.take(from));
                Q_EMIT pupilsChanged();
            });
    });
    // Returns at once; the input dialog deletes itself when it closes.
    ask->open();
}

// Asks before making codes, since the old ones stop working. newCodes() does the work after a yes.
void PupilsDialog::makeCodes(bool forCards)
{
    QStringList pupils = chosenPupils();
    // For cards, no selection means the whole class: with 25 rows and none selected, 25 pupils get
    // new codes. Without cards an empty selection is refused, so a class's codes are not all
    // replaced by a stray click.
    if (pupils.isEmpty() && forCards) {
        for (int row = 0; row < PupilCodeTable->rowCount(); ++row)
            pupils.append(PupilCodeTable->item(row, kName)->text());
    }
    if (pupils.isEmpty()) {
        PupilCodesMessage->setText(tr("Choose the pupils in the list first."));
        return;
    }
    const QString question = forCards
        ? tr("Make new codes for %Ln pupil(s) and save their cards? Their old codes stop working, and each sign-in"
             " of theirs ends.",
             nullptr, static_cast<int>(pupils.size()))
        : tr("Make a new code for %1? The old one stops working, and each sign-in of theirs ends.")
              .arg(QLocale().createSeparatedList(pupils));
    // The names are copied into the answer's handler, so the pupils given new codes are those the
    // question was about, whatever is selected by then.
    askYes(this, windowTitle(), question, [shown = QPointer<PupilsDialog>(this), pupils, forCards] {
        if (shown)
            shown->newCodes(pupils, forCards);
    });
}

void PupilsDialog::newCodes(const QStringList& pupils, bool forCards)
{
    // Name and code pairs in the order of `pupils`, filled by the job and then used for both the
    // table and the cards.
    auto cards = std::make_shared<std::vector<std::pair<QString, QString>>>();
    run(
        [pupils, cards](records::Store& store, QString& error) {
            for (const QString& pupil : pupils) {
                const std::optional<QString> code = store.newCode(pupil, error);
                if (!code)
                    return false;
                cards->emplace_back(pupil, *code);
            }
            return true;
        },
        [this, cards, forCards] {
            for (const auto& [pupil, code] : *cards)
                shownCodes_.insert(pupil, code);
            fill({});
            // Reads the list again so that the rows are built with the codes just put into
            // shownCodes_.
            refresh();
            // Gets the message label too, so that the saver can report there; run() has already
            // cleared the last message.
            if (forCards)
                saveCards_(*cards, PupilCodesMessage);
        });
}

// Lifts the lock after wrong codes and leaves the codes as they are. With no follow-up needed, the
// read in run() shows the new state.
void PupilsDialog::unlock()
{
    const QStringList pupils = chosenPupils();
    if (pupils.isEmpty()) {
        PupilCodesMessage->setText(tr("Choose the pupils in the list first."));
        return;
    }
    run([pupils](records::Store& store, QString& error) {
        for (const QString& pupil : pupils) {
            if (!store.unlockPupil(pupil, error))
                return false;
        }
        return true;
    });
}

void PupilsDialog::endSignIns()
{
    const QStringList pupils = chosenPupils();
    if (pupils.isEmpty()) {
        PupilCodesMessage->setText(tr("Choose the pupils in the list first."));
        return;
    }
    auto ended = std::make_shared<int>(0);
    run(
        [pupils, ended](records::Store& store, QString& error) {
            for (const QString& pupil : pupils) {
                // No value means failure, while 0 is a proper answer for a pupil with no sign-ins.
                // Counts of 2, 0 and 1 give a total of 3.
                const std::optional<int> count = store.endSignIns(pupil, error);
                if (!count)
                    return false;
                *ended += *count;
            }
            return true;
        },
        [this, ended] { PupilCodesMessage->setText(tr("%Ln sign-in(s) ended.", nullptr, *ended)); });
}

// Draws the cards in the order given, ten to a page, and returns what writePdf() returns. Being
// outside the class it has no tr(), so the texts name the dialog's translation context themselves.
bool writeSignInCards(const QString& file, const QString& className,
                      const std::vector<std::pair<QString, QString>>& cards, QString& error)
{
    return platform::writePdf(
        file, QCoreApplication::translate("progress::PupilsDialog", "Sign-in cards of %1").arg(className),
        [&](QPagedPaintDevice& device) {
            QPainter painter;
            if (!painter.begin(&device))
                return false;
            platform::PagePainter page(device, painter);
            // Two cards across and five down, cut along the lines.
            constexpr int kAcross = 2;
            constexpr int kDown = 5;
            const qreal width = page.width() / kAcross;
            const qreal height = page.height() / kDown;
            const QFont small = platform::pageFont(10);
            const QFont name = platform::pageFont(18, true);
            const QFont code = platform::pageFont(28, true);
            for (std::size_t n = 0; n < cards.size(); ++n) {
                // The place on the page, from 0 to 9. Card 13 has place 3: second column, second
                // row of the second page. Card 10 has place 0 and starts that page; the test for n
                // > 0 keeps the first page from being left blank.
                const int onPage = static_cast<int>(n % (kAcross * kDown));
                if (n > 0 && onPage == 0)
                    page.newPage();
                const QRectF card((onPage % kAcross) * width, (onPage / kAcross) * height, width, height);
                page.box(card, 0.5);
                // Text is placed in fifths of the card's height. The lowest rectangle starts at
                // 3.6 and ends at 4.6, so it stays above the cutting line.
                const qreal line = height / 5;
                page.centred(QRectF(card.left(), card.top() + line * 0.3, width, line),
                             QCoreApplication::translate("progress::PupilsDialog", "Class %1").arg(className), small);
                page.centred(QRectF(card.left(), card.top() + line * 1.1, width, line), cards[n].first, name);
                // The digits apart, as they are typed one at a time.
                QString spaced = cards[n].second;
                // Works from the end, so that an inserted space does not shift the places still to
                // come: "4821" becomes "482 1", "48 2 1", then "4 8 2 1". Stopping above 0 leaves
                // no space in front, and an empty code skips the loop.
                for (qsizetype at = spaced.size() - 1; at > 0; --at)
                    spaced.insert(at, QLatin1Char(' '));
                page.centred(QRectF(card.left(), card.top() + line * 2.1, width, line * 1.3), spaced, code);
                page.centred(
                    QRectF(card.left(), card.top() + line * 3.6, width, line),
                    QCoreApplication::translate("progress::PupilsDialog", "Choose your name, then type your code."),
                    small);
            }
            // Ending the painting can fail as well, and that result is passed on to writePdf().
            return painter.end();
        },
        error);
}

}  // namespace progress

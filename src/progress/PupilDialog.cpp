// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/PupilDialog.h"

#include "platform/PlainText.h"

#include "core/UserSettings.h"
#include "progress/ClassServerDialog.h"

#include "core/BackgroundWork.h"
#include "core/PupilName.h"
#include "core/RecordsModule.h"
#include "core/ServerAddress.h"
#include "stores/ConnectionWatch.h"
#include "stores/ServerStore.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <set>

namespace progress {

PupilDialog::PupilDialog(records::Store& store, const QString& current, QWidget* parent)
    : QDialog(parent)
    , store_(store)
    , chosen_(current)
    , watch_(std::make_shared<records::ConnectionWatch>())
{
    setObjectName(QStringLiteral("fPupil"));
    setWindowTitle(tr("Pupil"));
    setModal(true);

    auto* listLabel = new QLabel(tr("&Pupils:"), this);
    PupilList = new QListWidget(this);
    PupilList->setObjectName(QStringLiteral("PupilList"));
    PupilList->setAccessibleName(tr("Pupils"));
    listLabel->setBuddy(PupilList);

    auto* nameLabel = new QLabel(tr("&Name:"), this);
    PupilName = new QLineEdit(this);
    PupilName->setObjectName(QStringLiteral("PupilName"));
    PupilName->setAccessibleName(tr("Name of a new pupil, or the new name"));
    PupilName->setMaxLength(records::kMaxPupilNameUnits);
    nameLabel->setBuddy(PupilName);

    AddButton = new QPushButton(tr("&Add"), this);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    AddButton->setAccessibleDescription(tr("Adds a pupil with the name typed and chooses them"));
    RenameButton = new QPushButton(tr("&Rename"), this);
    RenameButton->setObjectName(QStringLiteral("RenameButton"));
    RenameButton->setAccessibleDescription(tr("Gives the pupil chosen in the list the name typed"));

    // Where the records go, and the way to change it.
    DatabaseLabel = new QLabel(this);
    DatabaseLabel->setObjectName(QStringLiteral("DatabaseLabel"));
    DatabaseLabel->setWordWrap(true);
    DatabaseLabel->setText(store.classServer().isEmpty()
                               ? tr("The records are kept on this computer.")
                               : tr("The records are sent to the class server %1.").arg(store.classServer()));
    ClassServerButton = new QPushButton(tr("Class &server..."), this);
    ClassServerButton->setObjectName(QStringLiteral("ClassServerButton"));
    ClassServerButton->setAccessibleDescription(tr("Sends the records to the class's server, or keeps them here"));
    // The school's presets may lock the class server of the computer.
    if (platform::UserSettings::isLocked(platform::UserSettings::Key::classServer)) {
        ClassServerButton->setEnabled(false);
        ClassServerButton->setToolTip(platform::UserSettings::lockedNote());
    }
    if (!store.classServer().isEmpty()) {
        // The server keeps the name its records were sent under.
        RenameButton->setToolTip(tr("Pupils whose records go to a class server cannot be renamed here."));
    }

    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);
    MessageLabel->setAccessibleName(tr("Message"));

    auto* buttons = new QDialogButtonBox(this);
    ChooseButton = buttons->addButton(tr("&Choose"), QDialogButtonBox::AcceptRole);
    ChooseButton->setObjectName(QStringLiteral("ChooseButton"));
    ChooseButton->setDefault(true);
    QPushButton* none = buttons->addButton(tr("No Pupil"), QDialogButtonBox::ResetRole);
    none->setObjectName(QStringLiteral("NoPupilButton"));
    none->setAccessibleDescription(tr("Stops recording: no pupil is chosen"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("CancelButton"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(listLabel, 0, 0, 1, 3);
    grid->addWidget(PupilList, 1, 0, 1, 3);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(PupilName, 2, 1);
    auto* nameButtons = new QHBoxLayout;
    nameButtons->addWidget(AddButton);
    nameButtons->addWidget(RenameButton);
    grid->addLayout(nameButtons, 2, 2);
    grid->addWidget(MessageLabel, 3, 0, 1, 3);
    grid->addWidget(DatabaseLabel, 4, 0, 1, 2);
    grid->addWidget(ClassServerButton, 4, 2);
    // On a school's computer the teacher adds the pupils, who sign in.
    if (store.signsIn()) {
        for (QWidget* adding : std::initializer_list<QWidget*>{nameLabel, PupilName, AddButton, RenameButton})
            adding->hide();
    }
    grid->addWidget(buttons, 6, 0, 1, 3);

    // The class, when the records go to a school's server: its classes are
    // read from there after the dialog shows (the class of the records
    // until then, and when the server cannot be reached).
    QString ignored;
    if (const std::optional<records::ServerAddress> server
        = records::parseServerAddress(store.classServer(), ignored)) {
        className_ = server->className;
        auto* classLabel = new QLabel(tr("C&lass:"), this);
        ClassChoice = new QComboBox(this);
        ClassChoice->setObjectName(QStringLiteral("ClassChoice"));
        ClassChoice->setAccessibleName(tr("Class"));
        classLabel->setBuddy(ClassChoice);
        showClasses({});
        if (platform::UserSettings::isLocked(platform::UserSettings::Key::className)) {
            ClassChoice->setEnabled(false);
            ClassChoice->setToolTip(platform::UserSettings::lockedNote());
        }
        grid->addWidget(classLabel, 5, 0);
        grid->addWidget(ClassChoice, 5, 1, 1, 2);
        connect(ClassChoice, &QComboBox::activated, this, &PupilDialog::chooseClass);
        work_ = new platform::BackgroundWork(this);
        // Then the class's pupils, when the class is known (named, or the
        // school's only one).
        struct Read {
            QStringList classes;
            QStringList pupils;
        };
        work_->runThenCallback(
            [address = records::quickToConnect(*server), watch = watch_] {
                QString error;
                const auto watched = [&watch](const QSqlDatabase& opened) { watch->watch(opened); };
                Read read;
                read.classes = records::ServerStore::classesAt(address, error, watched).value_or(QStringList());
                watch->forget();
                if (!address.className.isEmpty() || read.classes.size() == 1) {
                    if (const auto classStore = records::ServerStore::open(address, error, watched))
                        read.pupils = classStore->pupils(error).value_or(QStringList());
                    watch->forget();
                }
                return read;
            },
            [this](const Read& read) {
                showClasses(read.classes);
                serverPupils_ = read.pupils;
                reload(PupilList->currentItem() ? PupilList->currentItem()->text() : QString());
            });
    }

    connect(AddButton, &QPushButton::clicked, this, &PupilDialog::add);
    connect(RenameButton, &QPushButton::clicked, this, &PupilDialog::rename);
    connect(ChooseButton, &QPushButton::clicked, this, &PupilDialog::choose);
    connect(none, &QPushButton::clicked, this, [this] {
        chosen_.clear();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ClassServerButton, &QPushButton::clicked, this, &PupilDialog::chooseClassServer);
    connect(PupilList, &QListWidget::itemDoubleClicked, this, &PupilDialog::choose);
    connect(PupilList, &QListWidget::currentRowChanged, this, &PupilDialog::updateButtons);
    connect(PupilName, &QLineEdit::textChanged, this, &PupilDialog::updateButtons);
    // Return in the name field adds the pupil typed.
    connect(PupilName, &QLineEdit::returnPressed, this, &PupilDialog::add);

    reload(current);
    if (PupilList->count() == 0)
        PupilName->setFocus();
    else
        PupilList->setFocus();
    platform::showLabelsAsPlainText(this);
}

// This body runs before the base class deletes the children, work_ among them, so the connection
// is cut before work_ goes. The read holds its own share of the watch, which therefore outlives
// the member here.
PupilDialog::~PupilDialog()
{
    // A server that hangs would hold the dialog's closing up: the read of
    // the classes has its connection cut, and ends at once.
    watch_->cutOff();
}

// A QLineEdit sends returnPressed and then lets the key go on to the dialog, so add has already
// run when this is called. The focus is tested only now: if add moved it to the list at once, the
// same Return would press Choose as well.
void PupilDialog::keyPressEvent(QKeyEvent* event)
{
    // Return in the name field adds the pupil (see returnPressed); it does
    // not also choose the pupil selected in the list.
    if (PupilName->hasFocus() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PupilDialog::reload(const QString& select)
{
    QString error;
    // The list as it was stays when the pupils cannot be read; that is said.
    if (std::optional<QStringList> names = store_.pupils(error)) {
        // With the class's pupils the server has that are not kept here.
        std::set<QString> keys;
        for (const QString& name : *names)
            keys.insert(records::pupilNameKey(name));
        const qsizetype kept = names->size();
        for (const QString& name : serverPupils_) {
            if (keys.insert(records::pupilNameKey(name)).second)
                names->append(name);
        }
        if (names->size() > kept)
            names->sort(Qt::CaseInsensitive);
        PupilList->clear();
        PupilList->addItems(*names);
    } else {
        say(tr("The pupils cannot be read: %1").arg(error));
    }
    for (int row = 0; row < PupilList->count(); ++row) {
        if (QString::compare(PupilList->item(row)->text(), select, Qt::CaseInsensitive) == 0)
            PupilList->setCurrentRow(row);
    }
    updateButtons();
}

void PupilDialog::updateButtons()
{
    ChooseButton->setEnabled(PupilList->currentItem() != nullptr);
    RenameButton->setEnabled(store_.classServer().isEmpty() && PupilList->currentItem() != nullptr
                             && !PupilName->text().trimmed().isEmpty());
    // This asks only whether something other than spaces was typed; the full check is made by
    // typedName. Return in the name field calls add without regard to this state.
    AddButton->setEnabled(!PupilName->text().trimmed().isEmpty());
}

// The name is made normal before it is judged, so the form checked is the form stored. Callers
// take an empty result as the sign to stop.
QString PupilDialog::typedName()
{
    const QString name = records::normalPupilName(PupilName->text());
    if (const QString problem = records::whyNameIsRefused(name); !problem.isEmpty()) {
        say(problem);
        return {};
    }
    return name;
}

void PupilDialog::say(const QString& message)
{
    MessageLabel->setText(message);
}

void PupilDialog::add()
{
    const QString name = typedName();
    if (name.isEmpty())
        return;
    QString error;
    // The store hands back the spelling to use, which may differ from the one typed; the list and
    // the message go by it. On failure the typed name stays in the field to be corrected.
    const std::optional<QString> spelt = store_.addPupil(name, error);
    if (!spelt) {
        say(error);
        return;
    }
    PupilName->clear();
    reload(*spelt);
    say(tr("%1 is in the list.").arg(*spelt));
    // The new pupil is selected, and a second Return chooses them: the list
    // takes the keys once this Return is over.
    QTimer::singleShot(0, PupilList, [list = PupilList] { list->setFocus(); });
}

void PupilDialog::rename()
{
    QListWidgetItem* item = PupilList->currentItem();
    if (!item)
        return;
    // The text is copied because reload clears the list, which deletes the item, and the message
    // below still needs the old name.
    const QString from = item->text();
    const QString to = typedName();
    if (to.isEmpty())
        return;
    QString error;
    if (!store_.renamePupil(from, to, error)) {
        say(error);
        return;
    }
    // When the renamed pupil is the one the dialog opened with, chosen_ follows. The caller then
    // gets the new name even after Cancel: with "Ann" renamed to "Anna", chosen() gives "Anna".
    if (!chosen_.isEmpty() && QString::compare(chosen_, from, Qt::CaseInsensitive) == 0) {
        chosen_ = to;
        currentRenamed_ = true;
    }
    PupilName->clear();
    reload(to);
    say(tr("%1 is now called %2.").arg(from, to));
}

void PupilDialog::choose()
{
    if (QListWidgetItem* item = PupilList->currentItem()) {
        chosen_ = item->text();
        accept();
    }
}

// Needs ClassChoice, so it may be called only when the class row was built. Each row carries its
// class name as data, which chooseClass reads instead of the text shown.
void PupilDialog::showClasses(const QStringList& classes)
{
    ClassChoice->clear();
    for (const QString& name : classes)
        ClassChoice->addItem(name, name);
    // The records' class by its key ("4B" is "4b"); none named: the
    // school's only class.
    int current = -1;
    for (int index = 0; index < classes.size(); ++index) {
        if (records::pupilNameKey(classes[index]) == records::pupilNameKey(className_))
            current = index;
    }
    // className_ stays empty here, as the records name no class; onlyClass_ remembers the single
    // one so that chooseClass can tell that picking it changes nothing.
    if (current < 0 && className_.isEmpty() && classes.size() == 1) {
        current = 0;
        onlyClass_ = classes.front();
    }
    // With the records' class "5c" and the classes "4a" and "4b" read, the rows become 5c, 4a, 4b
    // and the first is current. The row asking for a choice has empty data, which chooseClass
    // ignores.
    if (current < 0) {
        // Not among those read (none read yet, or none chosen).
        ClassChoice->insertItem(0, className_.isEmpty() ? tr("(choose the class)") : className_, className_);
        current = 0;
    }
    ClassChoice->setCurrentIndex(current);
}

void PupilDialog::chooseClass(int index)
{
    const QString name = ClassChoice->itemData(index).toString();
    // The class the records are of already (named, or the school's only one).
    const QString current = className_.isEmpty() ? onlyClass_ : className_;
    if (name.isEmpty() || records::pupilNameKey(name) == records::pupilNameKey(current))
        return;
    // Closed, the dialog opens again on the pupils of that class.
    database_ = records::withClassName(store_.classServer(), name);
    // Closed as rejected, so no pupil of the old class counts as chosen; database_ being set tells
    // this from Cancel.
    reject();
}

void PupilDialog::chooseClassServer()
{
    const QString current = store_.classServer();
    ClassServerDialog dialog(current, this);
    // Accepting the address already in use leaves this dialog open. An empty address is an answer
    // too, and the optional keeps it apart from "no change".
    if (dialog.exec() != QDialog::Accepted || dialog.address() == current)
        return;
    database_ = dialog.address();
    reject();
}

}  // namespace progress

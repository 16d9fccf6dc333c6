// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TfMain.h"

#include "MakerInfo.h"
#include "core/Numbers.h"
#include "core/ServerAddress.h"
#include "core/UserSettings.h"
#include "platform/BuiltInText.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"
#include "platform/QtFormBinding.h"
#include "platform/ScreenFit.h"
#include "platform/Speech.h"
#include "platform/TPicture.h"
#include "platform/WebOpener.h"
#include "platform/Widgets.h"
#include "practice/PracticeSession.h"
#include "practice/PracticeWindows.h"
#include "records/RecordsSession.h"
#include "rules/HandlerError.h"
#include "shell/AppSettings.h"
#include "shell/ErrorBox.h"
#include "shell/MakerLinks.h"
#include "shell/MakerTexts.h"
#include "shell/TfAbout.h"
#include "workpage/TfCorrect.h"
#include "workpage/WorkPageView.h"
#include "worksheet/WorksheetDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// A choice the school's presets lock: its items show the preset, cannot be
// used, and say why.
void lockIfPreset(const std::vector<QAction*>& items, const char* key)
{
    // Without a lock on `key` the items stay as they are, so the menu builders call this for every
    // choice that can be preset, without asking first.
    if (!platform::UserSettings::isLocked(key))
        return;
    for (QAction* item : items) {
        item->setEnabled(false);
        // A QMenu shows no tooltips of its items by default; the note is seen because the menus
        // holding these items turn on setToolTipsVisible.
        item->setToolTip(platform::UserSettings::lockedNote());
    }
}

// The sizes at 100 percent. showZoom scales from these and not from the current size, so zooming
// in and out again does not let rounding add up.
constexpr int kClientWidth = 442;
constexpr int kClientHeight = 514;
constexpr int kPageMargin = 4;
constexpr int kBannerHeight = 216;
// Where the window opens, when it fits on the screen there.
constexpr QPoint kFirstPosition(283, 19);
const QColor kPaleYellow(252, 250, 214);
const QColor kNavy(0, 0, 128);

}  // namespace

// The order here matters: the binding comes first because the pages are built against it, the
// pages come before the menus, and FormCreate comes last because it selects a bound page and fills
// the story box.
TfMain::TfMain(workpage::MainFormModel& model, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , model_(model)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(tr("Zembrisk Multiplication"));
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addFile(QStringLiteral(":/icons/zembrisk-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    setFont(platform::systemFont());

    // Events that go through the binding's dispatch are to be run by runUserEvent, which turns a
    // HandlerError into the error box. The work page takes a reference to this object, so it must
    // exist before the pages do.
    binding_ = std::make_unique<forms::QtFormBinding>(
        model_.form(), this, [this](const std::function<void()>& event) { runUserEvent(event); });

    // Only the default: readAloud() hands the maker on once, when it makes its ReadAloud, so
    // setSpeakerMaker has to come before the first use of speech.
    speakerMaker_ = &platform::makeSystemSpeaker;
    auto* client = new QWidget(this);
    client_ = client;
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAccessibleName(tr("Zembrisk Multiplication"));
    // The client has no layout of its own. Its fixed size is what the window is sized from, and
    // the widgets inside are placed by explicit geometry.
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    PageControl1 = new QStackedWidget(client);
    PageControl1->setGeometry(0, 0, kClientWidth, kClientHeight);
    PageControl1->setAccessibleName(tr("Pages"));
    // Set before buildStoryPage, which measures its page by contentsRect and would otherwise lay
    // it out too large.
    PageControl1->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    binding_->setPageContainer(PageControl1);

    const workpage::MainFormModel::Controls& c = model_.controls();
    QWidget* story = buildStoryPage();
    auto* work = new workpage::WorkPageView(model_, *binding_);
    workView_ = work;
    auto* multi = new QWidget;
    story->setAccessibleName(tr("Story page"));
    work->setAccessibleName(tr("Work page"));
    multi->setAccessibleName(tr("Multi-digit page"));
    // The pages are made without a parent; adding them gives them to the stacked widget, which
    // deletes them with itself.
    for (QWidget* page : std::initializer_list<QWidget*>{story, work, multi})
        PageControl1->addWidget(page);
    binding_->bindWidget(c.pageControl, PageControl1);
    binding_->bindWidget(c.story, story);
    binding_->bindWidget(c.singleDigit, work);
    binding_->bindWidget(c.multiDigit, multi);

    // The contents as stated, to show larger at a zoom; the dialogs too.
    zoomedClient_.remember(client);
    platform::setViewZoom(zoom_);
    buildMenus();
    // The window takes the size its contents ask for and cannot be resized by hand; a change of
    // the client's fixed size is thus enough to resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(kFirstPosition);
    // The callback holds `this`, and the model lives longer than the window, so the destructor
    // replaces it with an empty one.
    model_.setOfferGames([this] { OfferGames(); });
    // In a scroll area (the contents larger than the screen), the cell the
    // pupil writes in is scrolled into view; not the page itself, which
    // would be scrolled to its middle.
    followFocus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // `now` is null when the focus leaves the program. With a viewport 600 high, a cell 40
        // high is scrolled to, while a widget of 300 or more is left alone.
        if (scroller_ && now && client_->isAncestorOf(now) && now->height() < scroller_->viewport()->height() / 2)
            scroller_->ensureWidgetVisible(now);
    });
    FormCreate();
}

TfMain::~TfMain()
{
    // Before the widgets go, which moves the focus while this is no longer a TfMain.
    disconnect(followFocus_);
    // The model outlives the window: it offers nothing more through it.
    model_.setOfferGames({});
}

void TfMain::setDialogs(TfCorrect* correct, TfAbout* about)
{
    // OfferGames and AboutClick test these pointers before use, so a null one means that its
    // dialog is not shown.
    fCorrect = correct;
    fAbout = about;
}

void TfMain::FormCreate()
{
    // The page can be selected only once the constructor has bound it to the model's control, and
    // loadStory needs the box that buildStoryPage made.
    model_.form().selectPage(model_.controls().story);
    loadStory();
    // At start-up the keyboard focus rests on the page control itself.
    model_.form().requestFocus(model_.controls().pageControl);
}

void TfMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    bar->setAccessibleName(tr("Menu bar"));

    QAction* storyPage = bar->addAction(tr("&Story Page"));
    storyPage->setObjectName(QStringLiteral("mnuStoryPage"));
    connect(storyPage, &QAction::triggered, this, &TfMain::mnuStoryPageClick);

    QAction* workPage = bar->addAction(tr("&Work Page"));
    workPage->setObjectName(QStringLiteral("mnuWorkPage"));
    connect(workPage, &QAction::triggered, this, &TfMain::mnuWorkPageClick);

    QMenu* help = bar->addMenu(tr("&Help"));
    // Called once Help is in the bar, because the Practice menu is inserted in front of Help's
    // action.
    buildPracticeMenu(bar, help->menuAction());
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelpItem"));

    QAction* contents = help->addAction(tr("Contents"));
    contents->setObjectName(QStringLiteral("Contents1"));
    connect(contents, &QAction::triggered, this, &TfMain::Contents1Click);
    // F1, the help key of every desktop program, from any window of this one;
    // the menu item itself keeps its text without a shortcut shown.
    auto* helpKey
        = new QShortcut(QKeySequence(Qt::Key_F1), this, this, &TfMain::Contents1Click, Qt::ApplicationShortcut);
    helpKey->setObjectName(QStringLiteral("HelpKey"));

    QAction* about = help->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, &TfMain::AboutClick);

    help->addSeparator()->setObjectName(QStringLiteral("N1"));

    QAction* showAnswer = help->addAction(tr("&Show Answer"));
    showAnswer->setCheckable(true);
    binding_->bindAction(model_.controls().mnuShowAnswer, showAnswer);
    // Qt has already switched the check mark when `triggered` arrives. The model's handler runs
    // first, and the state is then read from the model's form, so what is reported is what the
    // handler left. Switching the answer off reports nothing.
    connect(showAnswer, &QAction::triggered, this, [this] {
        binding_->dispatch([this] { model_.mnuShowAnswerClick(); });
        if (model_.form().isChecked(model_.controls().mnuShowAnswer)) {
            // The sessions are tested directly and not fetched through practice() or records(),
            // which would create them just to hear of this.
            if (practice_)
                practice_->showAnswerUsed();
            if (records_)
                records_->showAnswerSwitchedOn();
        }
    });
}

void TfMain::buildPracticeMenu(QMenuBar* bar, QAction* before)
{
    QMenu* menu = new QMenu(tr("&Practice"), bar);
    menu->setObjectName(QStringLiteral("mnuPractice"));
    bar->insertMenu(before, menu);

    QAction* next = menu->addAction(tr("&Next Problem"));
    next->setObjectName(QStringLiteral("mnuNextProblem"));
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // The session is made inside the dispatched event, on first use, so that a HandlerError from
    // it also ends in the error box.
    connect(next, &QAction::triggered, this, [this] { binding_->dispatch([this] { practice().nextProblem(); }); });

    QAction* lessons = menu->addAction(tr("&Lessons..."));
    lessons->setObjectName(QStringLiteral("mnuLessons"));
    connect(lessons, &QAction::triggered, this, [this] { binding_->dispatch([this] { practice().chooseLesson(); }); });

    explainSteps_ = menu->addAction(tr("&Explain Steps"));
    explainSteps_->setObjectName(QStringLiteral("mnuExplainSteps"));
    explainSteps_->setCheckable(true);
    // `triggered` comes from the user's choice only, `toggled` also from setChecked.
    // restorePractice can therefore check the item without passing through setExplainerShown,
    // while the window is still fitted again.
    connect(explainSteps_, &QAction::triggered, this, [this](bool checked) { practice().setExplainerShown(checked); });
    // Above the stated size the work page makes room for the explainer.
    connect(explainSteps_, &QAction::toggled, this, [this] {
        // At 100 percent fitOnScreen keeps no room for the explainer, so there is nothing to fit
        // anew.
        if (zoom_ != 100)
            fitOnScreen();
    });

    lockIfPreset({explainSteps_}, platform::UserSettings::Key::explainerShown);
    buildViewItems(menu);
    buildLanguageItems(menu);

    menu->addSeparator();
    pupilItem_ = menu->addAction(tr("P&upil..."));
    pupilItem_->setObjectName(QStringLiteral("mnuPupil"));
    connect(pupilItem_, &QAction::triggered, this, [this] { records().openPupilDialog(); });
    // On a school's computer, for the pupil signed in.
    signOutItem_ = menu->addAction(tr("Sign &Out"));
    signOutItem_->setObjectName(QStringLiteral("mnuSignOut"));
    // showPupil decides when this is seen, from whether the records session has a pupil signed in.
    signOutItem_->setVisible(false);
    connect(signOutItem_, &QAction::triggered, this, [this] { records().signOut(); });
    progressItem_ = menu->addAction(tr("P&rogress..."));
    progressItem_->setObjectName(QStringLiteral("mnuProgress"));
    // Enabled by showPupil as soon as a pupil is chosen, and disabled again when the name is
    // empty.
    progressItem_->setEnabled(false);
    connect(progressItem_, &QAction::triggered, this, [this] { records().openProgress(); });
    // For the teacher, when the records go to a class server.
    classItem_ = menu->addAction(tr("&Class..."));
    classItem_->setObjectName(QStringLiteral("mnuClass"));
    classItem_->setVisible(false);
    // The location is read at the click, not when the menu is built, so a later setRecordsLocation
    // is followed.
    connect(classItem_, &QAction::triggered, this, [this] { records().openClassWindow(recordsLocation_, false); });

    menu->addSeparator();
    QAction* worksheetItem = menu->addAction(tr("&Worksheet..."));
    worksheetItem->setObjectName(QStringLiteral("mnuWorksheet"));
    connect(worksheetItem, &QAction::triggered, this, [this] {
        // Asking for the current lesson makes the practice session if there is none yet. The
        // lesson's multipliers are what the worksheet dialog starts from.
        const int lesson = practice().currentLessonState().currentLesson();
        worksheet::WorksheetDialog dialog(this, practice::lessonByNumber(lesson).difficulty.multipliers, practiceSeed_);
        dialog.exec();
    });
}

practice::PracticeSession& TfMain::practice()
{
    // Made on first use, so that start-up does without it. Code that only wants to inform an
    // existing session tests practice_ instead of calling this. The seed is handed over here, so
    // setPracticeSeed must come earlier.
    if (!practice_) {
        practice_ = std::make_unique<practice::PracticeSession>(
            model_, this, explainSteps_,
            [this](int k) {
                // The product cells count from 1, as the positions in rules do; a position outside
                // the range gives no widget instead of reading past the cells.
                return k >= 1 && k <= workpage::kProductCells ? binding_->widget(model_.controls().ep[k]) : nullptr;
            },
            practiceSeed_);
        // Whichever session is made first, the lesson book arrives: here when the records came
        // first, otherwise through showPupil when a pupil is chosen.
        if (records_)
            practice_->setLessonBook(records_->lessonBook());
        // showZoom tells only a session that exists, so one made after the zoom changed has to be
        // told now.
        if (zoom_ != 100)
            practice_->setZoom(zoom_);
    }
    return *practice_;
}

records::RecordsSession& TfMain::records()
{
    // Made on first use, like practice(). The location and the opener are read from the members at
    // that moment, so setRecordsLocation and setRecordsOpener belong before the first call.
    if (!records_) {
        records::RecordsSession::Setup setup;
        setup.page = &model_;
        setup.mainWindow = this;
        // Gives 0 when no lesson is under way, and does not make a practice session just to find
        // that out.
        setup.lessonUnderWay = [this] { return practice_ && practice_->inLesson() ? practice_->lessonUnderWay() : 0; };
        setup.recordsLocation = recordsLocation_;
        // Unlike the callback for the lesson, this one makes the practice session if need be,
        // because the note has to be shown somewhere.
        setup.note = [this](const QString& note) { practice().showNote(note); };
        // The location stays the same; passing it again works out anew whether the Class item is
        // shown, since that depends on the role.
        setup.roleChanged = [this] { setRecordsLocation(recordsLocation_); };
        setup.title = app_settings::title();
        setup.openStore = recordsOpener_;
        records_ = std::make_unique<records::RecordsSession>(std::move(setup));
        // The session tells the window of changes by signal: a new pupil updates the menu and the
        // page, a new database the stored location and the Class item.
        connect(records_.get(), &records::RecordsSession::pupilChanged, this, &TfMain::showPupil);
        connect(records_.get(), &records::RecordsSession::databaseChanged, this, &TfMain::setRecordsLocation);
    }
    return *records_;
}

void TfMain::setRecordsLocation(const QString& file)
{
    // Stored before the item is decided, since the item's click reads it. isTeacherAt is asked
    // only about a server address, never about a file.
    recordsLocation_ = file;
    // Only the teacher's role has a class window; a pupil's computer reads
    // its pupils' records in Progress.
    classItem_->setVisible(records::isServerAddress(file) && records::isTeacherAt(file));
}

void TfMain::openClassWindow(const QString& address, bool alone)
{
    records().openClassWindow(address, alone);
}

void TfMain::choosePupil(const QString& name)
{
    records().choosePupil(name);
}

void TfMain::restorePupil()
{
    // With no name remembered, the records session is not even made.
    if (const QString name = records::rememberedPupil(); !name.isEmpty())
        records().choosePupil(name);
}

QString TfMain::pupil() const
{
    // Asking must not create the session; without one there is no pupil and the name is empty.
    return records_ ? records_->pupil() : QString();
}

void TfMain::showPupil(const QString& name)
{
    // Another pupil starts on a clear page and an empty explainer: nothing
    // of the one before stays in view.
    if (!shownPupil_.isEmpty() && name != shownPupil_) {
        // Going from pupil A to B, or from A to nobody, clears the page. Going from nobody to A
        // keeps it, so work begun before the name was chosen stays, and choosing A again changes
        // nothing.
        binding_->dispatch([this] { model_.ClearWorkPage(); });
        if (practice_)
            practice_->clearExplainer();
    }
    // Updated only after the comparison above, which needs the name of the pupil before.
    shownPupil_ = name;
    // The item names the pupil whose work is recorded; an ampersand in the
    // name is shown as one, not taken for a shortcut.
    QString escaped = name;
    // Only the name is doubled, so "A & B" becomes "A && B", while the ampersand of the item's own
    // text still marks its shortcut letter.
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    pupilItem_->setText(name.isEmpty() ? tr("P&upil...") : tr("P&upil: %1...").arg(escaped));
    progressItem_->setEnabled(!name.isEmpty());
    signOutItem_->setVisible(records_ && records_->signedIn());
    // The lessons are the new pupil's from now on (or the computer's).
    if (practice_)
        practice_->setLessonBook(records_ ? records_->lessonBook() : nullptr);
}

void TfMain::setPracticeSeed(std::uint32_t seed)
{
    // Used when the practice session is made and each time the worksheet dialog opens; a session
    // that already exists is not told of a later seed.
    practiceSeed_ = seed;
}

void TfMain::startLesson(int number)
{
    binding_->dispatch([this, number] { practice().startLesson(number); });
}

void TfMain::buildViewItems(QMenu* menu)
{
    // Needed for the notes on locked items and for the reason set when speech does not work, both
    // of which are tooltips.
    menu->setToolTipsVisible(true);
    readAloudItem_ = menu->addAction(tr("Read &Aloud"));
    readAloudItem_->setObjectName(QStringLiteral("mnuReadAloud"));
    readAloudItem_->setCheckable(true);
    // Connected to `triggered`, so only the user's own click saves the choice; showReadAloud's
    // setChecked does not come back here.
    connect(readAloudItem_, &QAction::triggered, this, &TfMain::setReadAloud);
    lockIfPreset({readAloudItem_}, platform::UserSettings::Key::readAloud);
    readAgainItem_ = menu->addAction(tr("Read A&gain"));
    readAgainItem_->setObjectName(QStringLiteral("mnuReadAgain"));
    readAgainItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // There is something to repeat only while reading aloud is on; showReadAloud keeps the two
    // items in step.
    readAgainItem_->setEnabled(false);
    connect(readAgainItem_, &QAction::triggered, this, [this] { readAloud().repeat(); });

    QMenu* zoomMenu = menu->addMenu(tr("&Zoom"));
    zoomMenu->setObjectName(QStringLiteral("mnuZoom"));
    zoomMenu->menuAction()->setObjectName(QStringLiteral("mnuZoomItem"));
    zoomMenu->setToolTipsVisible(true);
    // Ctrl++ and Ctrl+- step through the levels; Ctrl+= is Ctrl++ on
    // keyboards where + needs Shift.
    QAction* larger = zoomMenu->addAction(tr("Zoom &In"));
    larger->setObjectName(QStringLiteral("mnuZoomIn"));
    larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* smaller = zoomMenu->addAction(tr("Zoom &Out"));
    smaller->setObjectName(QStringLiteral("mnuZoomOut"));
    smaller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    // Moves one place along the levels and stops at either end. With n levels, a step up from
    // index n - 1 gives n, which is clamped back to n - 1, and setZoom then merely saves the level
    // already shown.
    const auto step = [this](int direction) {
        const auto* level = std::find(platform::kZoomLevels.begin(), platform::kZoomLevels.end(), zoom_);
        const auto index = std::clamp<std::ptrdiff_t>(level - platform::kZoomLevels.begin() + direction, 0,
                                                      std::ssize(platform::kZoomLevels) - 1);
        setZoom(platform::kZoomLevels[static_cast<std::size_t>(index)]);
    };
    // The lambda is captured by copy because the click comes long after this function has
    // returned.
    connect(larger, &QAction::triggered, this, [step] { step(1); });
    connect(smaller, &QAction::triggered, this, [step] { step(-1); });
    zoomMenu->addSeparator();
    // The group is exclusive, which is the default, so a click on one level unchecks the one
    // before.
    auto* levels = new QActionGroup(zoomMenu);
    for (int percent : platform::kZoomLevels) {
        QAction* item = zoomMenu->addAction(platform::percentText(percent));
        item->setObjectName(QStringLiteral("mnuZoom%1").arg(percent));
        // showZoom compares this number with the new zoom to find the item to check, so the
        // translated text need never be parsed.
        item->setData(percent);
        item->setCheckable(true);
        item->setChecked(percent == zoom_);
        levels->addAction(item);
        if (percent == 100)
            item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
        connect(item, &QAction::triggered, this, [this, percent] { setZoom(percent); });
        zoomItems_.push_back(item);
    }
    // The items have shortcuts that are used with the menu closed, so each one is disabled as well
    // as the entry that opens the submenu.
    std::vector<QAction*> zoomActions{zoomMenu->menuAction(), larger, smaller};
    zoomActions.insert(zoomActions.end(), zoomItems_.begin(), zoomItems_.end());
    lockIfPreset(zoomActions, platform::UserSettings::Key::zoom);
}

void TfMain::buildLanguageItems(QMenu* menu)
{
    QMenu* languageMenu = menu->addMenu(tr("&Tutor's Language"));
    languageMenu->setObjectName(QStringLiteral("mnuLanguage"));
    languageMenu->menuAction()->setObjectName(QStringLiteral("mnuLanguageItem"));
    languageMenu->setToolTipsVisible(true);
    lockIfPreset({languageMenu->menuAction()}, platform::UserSettings::Key::language);
    // Filled when first opened: each language's name is read from its
    // catalogue, which start-up need not load.
    connect(languageMenu, &QMenu::aboutToShow, this, [this, languageMenu] {
        // Filled once only: later openings find the items there and keep them, with the check mark
        // that the group maintains.
        if (!languageMenu->isEmpty())
            return;
        auto* choices = new QActionGroup(languageMenu);
        const QString chosen = platform::UserSettings::language();
        std::vector<QAction*> items;
        // Captures by reference, which holds only because it is used within this one call. The
        // click handler inside outlives the call and therefore copies the code.
        const auto add = [&](const QString& text, const QString& code) {
            QAction* item = languageMenu->addAction(text);
            item->setObjectName(QStringLiteral("mnuLanguage_%1").arg(code.isEmpty() ? QStringLiteral("auto") : code));
            item->setCheckable(true);
            // An empty code stands for following the computer. It is checked too when the stored
            // language has no catalogue: with "xx" stored and no catalogue for it, no other item
            // would be checked.
            item->setChecked(code == chosen || (code.isEmpty() && !platform::hasCatalogue(chosen)));
            choices->addAction(item);
            connect(item, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
            items.push_back(item);
        };
        add(tr("&Same as the Computer"), QString());
        languageMenu->addSeparator();
        for (const QString& code : platform::catalogueLanguages())
            add(platform::nativeLanguageName(code), code);
        // These items did not exist when the submenu's own entry was locked, so they are locked
        // here, once made.
        lockIfPreset(items, platform::UserSettings::Key::language);
    });
}

void TfMain::chooseLanguage(const QString& code)
{
    platform::UserSettings::setLanguage(code);
    // The windows keep the texts they were made with: the language changes
    // at the next start, as the note says.
    auto* note = new QMessageBox(
        QMessageBox::Information, QApplication::applicationDisplayName(),
        code.isEmpty() ? tr("The tutor will follow the computer's language when it starts "
                            "again.")
                       : tr("The tutor will speak %1 when it starts again.").arg(platform::nativeLanguageName(code)),
        QMessageBox::Ok, this);
    note->setObjectName(QStringLiteral("LanguageNote"));
    // open() returns at once, so the box cannot live on the stack; it is made on the heap and
    // deletes itself when closed.
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->open();
}

practice::ReadAloud& TfMain::readAloud()
{
    // Made at the first use of speech and owned by the window as its parent. The hint is fetched
    // through practice_ at the time of asking, so a practice session made later is found too, and
    // none is made for it.
    if (!readAloud_) {
        readAloud_ = new practice::ReadAloud(
            model_, speakerMaker_, [this] { return practice_ ? practice_->hintShown() : QString(); }, this);
        connect(readAloud_, &practice::ReadAloud::speechTrouble, this, [this](const QString& why) {
            // The item stays checked: the choice is kept for when speech
            // works. The pupil reads why in the explainer, once.
            readAloudItem_->setToolTip(why);
            // An empty reason only clears the tooltip; a note, which may make the practice
            // session, is shown just for a real one.
            if (!why.isEmpty())
                practice().showNote(why);
        });
    }
    return *readAloud_;
}

void TfMain::setSpeakerMaker(practice::ReadAloud::SpeakerMaker maker)
{
    speakerMaker_ = std::move(maker);
}

void TfMain::setRecordsOpener(
    std::function<std::unique_ptr<records::Store>(const QString& location, QString& error)> opener)
{
    recordsOpener_ = std::move(opener);
}

void TfMain::setReadAloud(bool on)
{
    // The way of the user's own choice: show it, then save it. At start-up restoreViewChoices
    // calls showReadAloud alone, so a value that was merely read is not written back.
    showReadAloud(on);
    platform::UserSettings::setReadAloud(on);
}

void TfMain::showReadAloud(bool on)
{
    readAloudItem_->setChecked(on);
    readAgainItem_->setEnabled(on);
    // Switching off what was never on makes no ReadAloud; once there is one, it is told of both on
    // and off.
    if (on || readAloud_)
        readAloud().setOn(on);
}

void TfMain::restoreViewChoices()
{
    // Applies the choices through the show functions, which do not save. A preset of the school is
    // therefore not copied into the pupil's own settings.
    const platform::UserSettings::ViewChoices choices = platform::UserSettings::viewChoices();
    if (choices.readAloud)
        showReadAloud(true);
    // A stored number that is not one of the levels is ignored; the steps of Zoom In and Zoom Out
    // look the current zoom up among the levels.
    if (choices.zoom != zoom_ && platform::isZoomLevel(choices.zoom))
        showZoom(choices.zoom);
}

void TfMain::setZoom(int percent)
{
    if (!platform::isZoomLevel(percent))
        return;
    // Choosing the level already shown skips the new layout but is still saved, so it counts as a
    // choice made.
    if (percent != zoom_)
        showZoom(percent);
    platform::UserSettings::setZoom(percent);
}

void TfMain::showZoom(int percent)
{
    // Set first, since fitOnScreen and framePlace below read it. The fitting comes last because it
    // measures the client after it has been resized.
    zoom_ = percent;
    platform::setViewZoom(percent);
    // Needed although the items form a group: a zoom from the shortcuts for in and out, or from
    // the settings, does not click the level's own item.
    for (QAction* item : zoomItems_)
        item->setChecked(item->data().toInt() == percent);
    // Scales the contents from the geometry remembered in the constructor; the client itself and
    // the margins of the pages are then set from their constants.
    zoomedClient_.apply(percent);
    client_->setFixedSize(platform::zoomed(kClientWidth, percent), platform::zoomed(kClientHeight, percent));
    const int margin = platform::zoomed(kPageMargin, percent);
    PageControl1->setContentsMargins(margin, margin, margin, margin);
    workView_->setZoom(percent);
    if (practice_)
        practice_->setZoom(percent);
    fitOnScreen();
}

// Sizes the window to its contents, or puts them in a scroll area when the screen is too small,
// then moves the window so that it fits. `from` replaces the window's present corner as the place
// to start from. Used after a change of zoom, when the explainer is toggled at a zoom, and when
// the window is shown.
void TfMain::fitOnScreen(std::optional<QPoint> from)
{
    // Taken before anything is resized, because the screen and the place to keep are those of the
    // window as it was. A hidden window has no frame to measure, so the place where it first opens
    // is assumed.
    const QRect onScreen = isVisible() ? QRect(from.value_or(frameGeometry().topLeft()), frameGeometry().size())
                                       : QRect(kFirstPosition, size());
    const QRect area = platform::availableAreaAt(onScreen.center());
    // What the window adds around the contents: the frame and the menu bar.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    // Above the stated size the contents make room for the explainer
    // beside them, and scroll.
    const int besideRoom = zoom_ != 100 && explainSteps_->isChecked() && !area.isEmpty()
        ? practice::ExplainWindow::roomBeside(zoom_, frame.width(), area)
        : 0;
    // The menu bar lies inside the window's geometry, so it is subtracted apart from the frame. An
    // area of 1024 x 768, a frame of 2 x 30 and a menu bar 22 high leave 1022 x 716 for the
    // contents when the explainer needs no room.
    const QSize room(area.width() - frame.width() - besideRoom,
                     area.height() - frame.height() - menuBar()->sizeHint().height());
    const QSize wanted = client_->size();
    // An empty area means that no screen is known to measure against; the contents then go in
    // whole, without a scroll area.
    const bool fits = area.isEmpty() || (wanted.width() <= room.width() && wanted.height() <= room.height());
    // Moving the contents in or out of the scroll area hides them a moment,
    // which takes the keyboard from the control that had it: it gets it back.
    const QPointer<QWidget> focused = client_->isAncestorOf(focusWidget()) ? focusWidget() : nullptr;
    // The client is taken out of the scroll area before that is deleted, since the scroll area
    // would delete its widget with it. Taking the central widget first also keeps setCentralWidget
    // from deleting the old one.
    if (fits && scroller_) {
        takeCentralWidget();
        scroller_->takeWidget();
        setCentralWidget(client_);
        client_->show();
        scroller_->deleteLater();
        scroller_ = nullptr;
    } else if (!fits) {
        // A scroll area already in place is kept and only given its new size below.
        if (!scroller_) {
            scroller_ = new QScrollArea;
            scroller_->setObjectName(QStringLiteral("ClientScroller"));
            scroller_->setFrameShape(QFrame::NoFrame);
            // The scroll area stays out of the tab order, so the keyboard goes to the controls of
            // the page and not to their container.
            scroller_->setFocusPolicy(Qt::NoFocus);
            // Releases the client from the window first; setCentralWidget deletes the central
            // widget it replaces.
            takeCentralWidget();
            scroller_->setWidget(client_);
            setCentralWidget(scroller_);
            // Taken out of the window, it was hidden; shown at once, not
            // when the window's layout gets to it.
            client_->show();
            scroller_->show();
        }
        // Room for a scroll bar across what does not fit.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
        // Contents of 884 x 1028 in a room of 1022 x 716 with a bar 16 wide: too high, so the
        // width grows to 900; not too wide, so the height stays. Cut to the room, the scroll area
        // is 900 x 716 and needs no bar across.
        QSize size = wanted;
        if (wanted.height() > room.height())
            size.rwidth() += bar;
        if (wanted.width() > room.width())
            size.rheight() += bar;
        scroller_->setFixedSize(size.boundedTo(room));
    }
    if (focused && !focused->hasFocus())
        focused->setFocus(Qt::OtherFocusReason);
    // Makes the layout take in the new sizes now and not at the next event, because size() is read
    // for the placing just below.
    layout()->activate();
    adjustSize();
    // A hidden window is only sized; showEvent places it.
    if (!isVisible())
        return;
    const QRect placed(framePlace(onScreen.topLeft(), size() + frame, area, besideRoom), size() + frame);
    move(placed.topLeft());
    // The explainer stands beside the window, so it follows once the new place is known.
    if (practice_)
        practice_->placeExplainer(placed);
}

// Finds the corner for a frame of this size: from the place given or the one kept before zooming,
// pushed into the area, then moved sideways if the explainer needs room.
QPoint TfMain::framePlace(QPoint place, const QSize& frame, const QRect& area, int besideRoom)
{
    // Back at the stated size, the window goes back where it was before the
    // zoom moved it.
    if (zoom_ == 100 && placeBeforeZoom_) {
        // The place is kept at the first step away from 100 percent and not at later ones, so
        // after several steps the return to 100 still leads to where the window began.
        place = *placeBeforeZoom_;
        placeBeforeZoom_.reset();
    } else if (zoom_ != 100 && !placeBeforeZoom_) {
        placeBeforeZoom_ = place;
    }
    QPoint fitted = platform::fitIntoArea(QRect(place, frame), area);
    // With an area 1280 wide from 0, a frame 700 wide at 283 and 320 needed, 297 is free on the
    // right and 283 on the left. Neither is enough, so the side with more gets it: x becomes 1280
    // - 320 - 700 = 260. If one side already has the room, the window stays.
    if (besideRoom > 0) {
        // Room for the explainer on one side, the side with more already.
        const int right = area.left() + area.width() - (fitted.x() + frame.width());
        const int left = fitted.x() - area.left();
        if (right < besideRoom && left < besideRoom)
            fitted.setX(right >= left ? area.left() + area.width() - besideRoom - frame.width()
                                      : area.left() + besideRoom);
    }
    return fitted;
}

void TfMain::restorePractice()
{
    // The explainer comes back when it was open at the end of the last run
    // (or the school presets it); nothing of it is written to the pupil's
    // own settings, so that a later preset still reaches them.
    if (practice::explainerWasShown()) {
        // Emits `toggled` but not `triggered`, so setExplainerShown is not reached and the
        // explainer is shown directly on the next line.
        explainSteps_->setChecked(true);
        practice().showExplainer(true);
    }
}

QWidget* TfMain::buildStoryPage()
{
    auto* page = new QWidget;
    // The size inside the margins: 442 - 8 = 434 wide and 514 - 8 = 506 high. The banner takes 216
    // of the height and the story box the remaining 290.
    const int width = PageControl1->contentsRect().width();
    const int height = PageControl1->contentsRect().height();

    auto* panel6 = new platform::TPanel(page, platform::Bevel::Raised, Qt::white);
    panel6->setObjectName(QStringLiteral("Panel6"));
    panel6->setAccessibleName(tr("Banner"));
    panel6->setGeometry(0, 0, width, kBannerHeight);
    // One pixel is left free at the top and the bottom for the raised edge, which the contents
    // would otherwise cover.
    const int inner = kBannerHeight - 2;

    // As wide as its picture, which is decoded only when the page is shown.
    constexpr int sideWidth = 125;
    auto* image2 = new platform::TPicture(panel6, platform::TPicture::Fit::Centre);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setAccessibleName(tr("A pencil writing a product"));
    image2->setGeometry(width - 1 - sideWidth, 1, sideWidth, inner);
    image2->setPictureFile(QStringLiteral(":/pictures/banner-side.jpg"));

    auto* panel5 = new platform::TPanel(panel6, platform::Bevel::None, kPaleYellow);
    panel5->setObjectName(QStringLiteral("Panel5"));
    panel5->setAccessibleName(tr("Banner"));
    // The width is 434 - 2 - 125 = 307. Starting at 1, the panel ends where the side picture
    // begins, at 434 - 1 - 125 = 308.
    panel5->setGeometry(1, 1, width - 2 - sideWidth, inner);

    auto* image1 = new platform::TPicture(panel5, platform::TPicture::Fit::Stretch);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setAccessibleName(tr("A worked multiplication on coloured tiles"));
    image1->setGeometry(0, 0, panel5->width(), 93);
    image1->setPictureFile(QStringLiteral(":/pictures/banner-top.jpg"));

    auto* panel4 = new platform::TPanel(panel5, platform::Bevel::None, Qt::white);
    panel4->setObjectName(QStringLiteral("Panel4"));
    panel4->setAccessibleName(tr("The maker"));
    // Fills what the top picture leaves: 214 - 93 = 121 high. A change to the picture's height has
    // to be made in both places.
    panel4->setGeometry(0, 93, panel5->width(), inner - 93);

    using Style = platform::TLabelStack::Style;
    const Style black{11, 13, false, false, Qt::black};
    const Style navy{11, 13, true, false, kNavy};
    const Style link{11, 13, true, true, kNavy};
    platform::TLabelStack stack(panel4, 0, 0, panel4->width());
    LabelOrvande = stack.add("LabelOrvande", maker::versionLine(), black);
    stack.add("Label12", QString(), black);
    stack.add("Label5", maker::slogan(), Style{11, 13, true, false, Qt::black});
    stack.add("Label4", QString::fromUtf8(maker::kFirstProductName), navy);
    LabelPelmarin = stack.add("LabelPelmarin", QString::fromUtf8(maker::kFirstProductAddress), link);
    stack.add("Label13", QString(), link);
    stack.add("Label6", QString::fromUtf8(maker::kSecondProductName), navy);
    LabelTessavor = stack.add("LabelTessavor", QString::fromUtf8(maker::kSecondProductAddress), link);
    LabelQuindle = stack.add("LabelQuindle", QString::fromUtf8(maker::kThirdProductName), link);
    LabelQuindle->hide();
    // The cast is not checked at run time, so these labels must go on being TClickLabels. Each
    // passes itself on, and LabelsClick tells them apart by pointer.
    for (QLabel* label : {LabelOrvande, LabelPelmarin, LabelTessavor, LabelQuindle})
        static_cast<platform::TClickLabel*>(label)->onClick = [this](QObject* l) { LabelsClick(l); };
    // The order is that of the model's storyLinks, since the loop below pairs them by index; a
    // link added here needs its control at the same index there.
    const std::array<std::pair<QLabel*, QString>, 3> links{{
        {LabelOrvande, makerLinkTarget(maker::kHomeAddress)},
        {LabelPelmarin, makerLinkTarget(maker::kFirstProductAddress)},
        {LabelTessavor, makerLinkTarget(maker::kSecondProductAddress)},
    }};
    for (std::size_t i = 0; i < links.size(); ++i) {
        QLabel* label = links[i].first;
        label->setAccessibleDescription(tr("Opens %1 in the web browser").arg(links[i].second));
        // The links follow the story in the tab order; Space or Return opens them.
        const forms::ControlId id = model_.controls().storyLinks[i];
        // The model's control gets the text of the label before the two are bound, so that both
        // hold the same text from the start.
        model_.form().setText(id, label->text().toStdString());
        binding_->bindWidget(id, label);
    }

    MemoStory = new platform::TPane(page);
    MemoStory->setAccessibleName(tr("The story"));
    MemoStory->setGeometry(0, kBannerHeight, width, height - kBannerHeight);
    // Tab leaves the story for the next control, as it would otherwise be kept by the text box and
    // stop a keyboard user there.
    MemoStory->setTabChangesFocus(true);
    MemoStory->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoStory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoStory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::setFixedColours(MemoStory, QPalette::Base, kPaleYellow);
    binding_->bindWidget(model_.controls().memoStory, MemoStory);
    return page;
}

void TfMain::loadStory()
{
    // The whole text and one line break; the box opens at the title.
    const QByteArray story = platform::builtInText(QStringLiteral("Story"));
    MemoStory->setPlainText(QString::fromUtf8(story) + QStringLiteral("\r\n"));
}

void TfMain::LabelsClick(QObject* label)
{
    if (label == LabelOrvande)
        platform::openWebAddress(makerLinkTarget(maker::kHomeAddress), this);
    if (label == LabelPelmarin)
        platform::openWebAddress(makerLinkTarget(maker::kFirstProductAddress), this);
    if (label == LabelTessavor)
        platform::openWebAddress(makerLinkTarget(maker::kSecondProductAddress), this);
    if (label == LabelQuindle)
        platform::openWebAddress(makerLinkTarget(maker::kThirdProductAddress), this);
}

void TfMain::mnuStoryPageClick()
{
    // Changes the page through the model's form, as FormCreate does, so that the model knows which
    // page is in front; the stacked widget is not switched here directly.
    binding_->dispatch([this] { model_.form().selectPage(model_.controls().story); });
}

void TfMain::mnuWorkPageClick()
{
    binding_->dispatch([this] { model_.form().selectPage(model_.controls().singleDigit); });
}

void TfMain::Contents1Click()
{
    // The viewer is made at the first request and then used again. The jump to the top is made
    // only when the help file could be shown.
    if (!helpViewer_)
        helpViewer_ = new platform::HelpViewer(this);
    if (helpViewer_->showContents(app_settings::helpFile()))
        helpViewer_->jumpToTopic(QStringLiteral("top"));
}

void TfMain::AboutClick()
{
    if (fAbout)
        fAbout->exec();
}

void TfMain::OfferGames()
{
    // The model calls this through the callback set in the constructor. exec() returns when the
    // dialog is closed, so practice hears of it only afterwards, and also when there is no dialog
    // to show.
    if (fCorrect)
        fCorrect->exec();
    if (practice_)
        practice_->correctDialogClosed();
}

void TfMain::showEvent(QShowEvent* event)
{
    if (!shownBefore_) {
        shownBefore_ = true;
        platform::placeOnScreen(this, kFirstPosition);
        // Once the frame is known: the frame at the stated place, and at a
        // zoom the contents sized to the room the frame leaves.
        platform::whenFramed(this, [this] {
            // A fit made before the frame was known may have kept a provisional place. Forgetting
            // it lets the fit below keep the stated one, to which a later return to 100 percent
            // then leads.
            placeBeforeZoom_.reset();
            if (zoom_ == 100)
                platform::placeOnScreen(this, kFirstPosition);
            else
                fitOnScreen(kFirstPosition);
        });
    }
    // Done at every show, not just the first, because at a zoom the room depends on the screen the
    // window is on now.
    if (zoom_ != 100)
        fitOnScreen();
    QMainWindow::showEvent(event);
}

void TfMain::showError(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, app_settings::title(),
                    QString::fromStdString(shell::errorBoxMessage(message)), QMessageBox::Ok, this);
    // The message can quote what the pupil typed, and a QMessageBox would otherwise guess whether
    // the text is markup. "'x' is not a valid integer value" is shown as it is, with the full stop
    // that errorBoxMessage adds.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("error"));
    box.exec();
}

void TfMain::runUserEvent(const std::function<void()>& event)
{
    // Only a HandlerError is caught; other exceptions pass through. What the event did before the
    // throw is not undone, only its remaining steps are dropped.
    try {
        event();
    } catch (const rules::HandlerError& error) {
        showError(error.what());
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/MainFormModel.h"
#include "platform/Zoom.h"
#include "practice/ReadAloud.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class TfAbout;
class TfCorrect;

namespace forms {
class QtFormBinding;
}
namespace platform {
class HelpViewer;
}
namespace practice {
class PracticeSession;
}
namespace records {
class RecordsSession;
class Store;
}  // namespace records
namespace workpage {
class WorkPageView;
}
class QAction;
class QMenuBar;

// The main window: menu bar, the page control with the Story page and the
// work page. The work page's handlers are those of the form model, which
// outlives the window; this class gives them real widgets.
class TfMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfMain(workpage::MainFormModel& model, QWidget* parent = nullptr);
    ~TfMain() override;

    workpage::MainFormModel& model() { return model_; }
    const workpage::MainFormModel& model() const { return model_; }

    // The dialogs are created after the main window and shown from it.
    void setDialogs(TfCorrect* correct, TfAbout* about);

    forms::QtFormBinding& binding() { return *binding_; }
    platform::HelpViewer* helpViewer() const { return helpViewer_; }

    // Practice: the seed of the problems posed (random without one), a
    // lesson to start, and the explainer as it was at the end of the last run.
    void setPracticeSeed(std::uint32_t seed);
    void startLesson(int number);
    void restorePractice();

    // Records: the file to keep them in or the class server to send them to
    // (empty for the file in the user's data folder), and the pupil to
    // choose; restorePupil() chooses the pupil of the last run, if there was
    // one. Without a pupil nothing is opened or recorded.
    void setRecordsLocation(const QString& file);
    void choosePupil(const QString& name);
    void restorePupil();
    // The teacher's view of the class on the server at `address`, as the
    // only window of the program when `alone`.
    void openClassWindow(const QString& address, bool alone);
    // The pupil chosen, empty for none.
    QString pupil() const;

    // Reading aloud and the zoom as the user left them in the last run.
    void restoreViewChoices();
    // Reads the advice aloud, or stops; remembered for the next run.
    void setReadAloud(bool on);
    // What reading aloud speaks through; the system's speech service
    // unless a test listens instead.
    void setSpeakerMaker(practice::ReadAloud::SpeakerMaker maker);
    // Opens the records in place of the records module from now on (tests
    // keep them in memory).
    void
    setRecordsOpener(std::function<std::unique_ptr<records::Store>(const QString& location, QString& error)> opener);
    // Shows the contents at `percent` (one of platform::kZoomLevels) of
    // their stated size; remembered for the next run.
    void setZoom(int percent);
    int zoom() const { return zoom_; }

    void mnuStoryPageClick();
    void mnuWorkPageClick();
    void Contents1Click();
    void AboutClick();
    void LabelsClick(QObject* label);

    // Shows a handler's error in the error box; the program carries on.
    void showError(const std::string& message);
    // Runs one user event: a handler that fails abandons the rest of it, and
    // its message is shown in the error box.
    void runUserEvent(const std::function<void()>& event);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The "Correct!" dialog, then the next problem of a lesson.
    void OfferGames();
    void FormCreate();
    void buildMenus();
    void buildPracticeMenu(QMenuBar* bar, QAction* before);
    // The practice session, made on first use.
    practice::PracticeSession& practice();
    // The records session, made on first use.
    records::RecordsSession& records();
    void showPupil(const QString& name);
    QWidget* buildStoryPage();
    void loadStory();
    void buildViewItems(QMenu* menu);
    void buildLanguageItems(QMenu* menu);
    // Remembers the language for the next start and says so.
    void chooseLanguage(const QString& code);
    practice::ReadAloud& readAloud();
    // Shows the choice without keeping it (setReadAloud, setZoom keep it).
    void showReadAloud(bool on);
    void showZoom(int percent);
    // The contents as large as they are, or in a scroll area the size of
    // the screen when they do not fit on it; the window then stays on screen,
    // placed from where it is (or `from`).
    void fitOnScreen(std::optional<QPoint> from = std::nullopt);
    // Where the window's frame (of `frame` size) goes, from `place`: on the
    // screen's `area`, with `besideRoom` free on one side for the explainer.
    QPoint framePlace(QPoint place, const QSize& frame, const QRect& area, int besideRoom);

    workpage::MainFormModel& model_;
    std::unique_ptr<forms::QtFormBinding> binding_;
    QStackedWidget* PageControl1 = nullptr;
    QPlainTextEdit* MemoStory = nullptr;
    QLabel* LabelOrvande = nullptr;
    QLabel* LabelPelmarin = nullptr;
    QLabel* LabelTessavor = nullptr;
    QLabel* LabelQuindle = nullptr;
    QPointer<TfCorrect> fCorrect;
    QPointer<TfAbout> fAbout;
    platform::HelpViewer* helpViewer_ = nullptr;
    bool shownBefore_ = false;
    QAction* explainSteps_ = nullptr;
    // Made on first use; they go before the binding and the widgets, while
    // what they use of this window is still whole (members go in reverse).
    std::unique_ptr<practice::PracticeSession> practice_;
    std::optional<std::uint32_t> practiceSeed_;
    QAction* pupilItem_ = nullptr;
    QAction* progressItem_ = nullptr;
    QAction* signOutItem_ = nullptr;
    QAction* classItem_ = nullptr;
    std::unique_ptr<records::RecordsSession> records_;
    QString recordsLocation_;
    // The pupil the menu names now.
    QString shownPupil_;
    // Reading aloud and the zoom.
    QAction* readAloudItem_ = nullptr;
    QAction* readAgainItem_ = nullptr;
    std::vector<QAction*> zoomItems_;
    practice::ReadAloud::SpeakerMaker speakerMaker_;
    std::function<std::unique_ptr<records::Store>(const QString& location, QString& error)> recordsOpener_;
    practice::ReadAloud* readAloud_ = nullptr;
    QWidget* client_ = nullptr;
    workpage::WorkPageView* workView_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QMetaObject::Connection followFocus_;
    platform::ZoomedWidgets zoomedClient_;
    int zoom_ = 100;
    // Where the window was at the stated size, before a zoom moved it.
    std::optional<QPoint> placeBeforeZoom_;
};

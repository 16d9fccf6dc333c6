// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workpage/TWorkPage.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class TfAbout;
class TfCorrect;

namespace forms {
class QtFormBinding;
}
namespace platform {
class HelpViewer;
}

// The main window: menu bar, the page control with the Story page and the
// work page. The work page's handlers come from TWorkPage; this class gives
// them real widgets.
class TfMain : public QMainWindow, public workpage::TWorkPage {
    Q_OBJECT

public:
    explicit TfMain(QWidget* parent = nullptr);
    ~TfMain() override;

    // The dialogs are created after the main window and shown from it.
    void setDialogs(TfCorrect* correct, TfAbout* about);

    forms::QtFormBinding& binding() { return *binding_; }
    platform::HelpViewer* helpViewer() const { return helpViewer_; }

    void mnuStoryPageClick();
    void mnuWorkPageClick();
    void Contents1Click();
    void AboutClick();
    void LabelsClick(QObject* label);

    // Shows a handler's error in the error box; the program carries on.
    void showError(const std::string& message);

protected:
    void OfferGames() override;

private:
    void FormCreate();
    void buildMenus();
    QWidget* buildStoryPage();
    void buildWorkPage(QWidget* page);
    void layoutLowerBand();
    void dragSplitter(int startHeight, int dy);
    void loadStory();

    std::unique_ptr<forms::QtFormBinding> binding_;
    QStackedWidget* PageControl1 = nullptr;
    QPlainTextEdit* MemoStory = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Splitter1 = nullptr;
    QLabel* LabelOrvande = nullptr;
    QLabel* LabelPelmarin = nullptr;
    QLabel* LabelTessavor = nullptr;
    QLabel* LabelQuindle = nullptr;
    QPointer<TfCorrect> fCorrect;
    QPointer<TfAbout> fAbout;
    platform::HelpViewer* helpViewer_ = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandLine.h"

#include <memory>

class QApplication;
class TfAbout;
class TfCorrect;
class TfMain;

namespace app {

// Application-wide settings made once per process: style, title, help file.
void configureApplication(QApplication& application);

// The program's three windows. The main window is created first and owns the
// two dialogs, which are created hidden and reused for every showing.
struct Windows {
    std::unique_ptr<TfMain> fMain;
    TfCorrect* fCorrect = nullptr;
    TfAbout* fAbout = nullptr;
};

Windows createWindows();

// Carries out the command line's options once the main window is shown
// (the practice seed, a lesson to start).
void applyOptions(const Windows& windows, const Options& options);

}  // namespace app

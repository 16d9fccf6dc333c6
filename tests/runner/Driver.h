// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWidget;
#include "shell/TfMain.h"

namespace scenario {

// Drives the program the way a user does: real mouse and key events sent
// through the window system layer, so that modal dialogs block the windows
// behind them and a click reaches the widget under the point. Each call
// returns an empty text on success, otherwise what went wrong.
class Driver : public QObject {
    Q_OBJECT

public:
    explicit Driver(QObject* parent = nullptr);
    ~Driver() override;

    void setMainWindow(TfMain* window);
    TfMain* mainWindow() const { return main_; }

    // The control named `name`: in the open modal dialog when there is one,
    // otherwise in the main window. fMain, fCorrect and fAbout are the windows.
    QWidget* find(const QString& name) const;
    QWidget* window(const QString& name) const;
    // A window of the program by its name, shown or not; nullptr when none was made.
    QWidget* anyWindow(const QString& name) const;

    // Makes the window that should have input active: the modal dialog, else
    // a window of the program's own that was activated when it opened (until
    // it closes or another window is clicked), else the main window. Does
    // nothing while a popup is open.
    void activateInputWindow();
    // Waits, the events going on, until no window of the program is busy
    // reading in the background (its "busy" property), at most a minute:
    // what a step started is over before the next step looks.
    void waitForBackgroundWork();

    // Carries out one input step of a scenario: menu, click, type, key,
    // paste or drag with its arguments.
    QString perform(const QStringList& words);

    QString menu(const QString& path);
    QString click(QWidget* control, bool atLeftEnd);
    QString typeCharacter(QChar character);
    QString key(const QString& keyName);
    QString paste(const QString& text);
    QString drag(QWidget* control, int dy);

    // The last web address the program asked the desktop to open, if any.
    QString lastOpened() const { return lastOpened_; }

public Q_SLOTS:
    void captureUrl(const QUrl& url);

protected:
    // Notes the window the program activates when it opens.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    QPointer<TfMain> main_;
    // The window of the program's own that has the keys (Progress, the class
    // window, the help viewer); never the explainer.
    QPointer<QWidget> keyWindow_;
    QString lastOpened_;
};

}  // namespace scenario

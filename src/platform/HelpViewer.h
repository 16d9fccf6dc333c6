// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QKeyEvent;
class QUrl;

namespace platform {

class HelpDocument;

// Where the program looks for a help file given by its bare name: beside the
// program, then in the installed data folder. Never the current folder.
QString locateHelpFile(const QString& fileName);

// A small help window of the program's own, not modal. It shows an HTML help
// file and jumps to one of its topics (an anchor).
//
// It trusts nothing in the file: only a regular file of at most
// kMaxHelpBytes is read, a page that nests its elements or tables more
// deeply than the limits, or has more table cells, is refused before it is
// laid out (which keeps the layout of any page shown short), pictures, style
// sheets and linked pages come only from the folder the help file was found
// in (and are size-checked the same way; a page's pictures together stay
// within kMaxPictureBytes), and a link elsewhere does nothing unless it is
// a web address, which opens in the desktop's browser.
class HelpViewer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString helpFile READ helpFile)
    Q_PROPERTY(QString topic READ topic)

public:
    static constexpr qint64 kMaxHelpBytes = 256 * 1024;
    static constexpr int kMaxElementDepth = 64;
    static constexpr int kMaxTableDepth = 4;
    static constexpr int kMaxTableCells = 1000;
    static constexpr int kMaxPictureSide = 4096;
    // The pixels of one page's pictures together, decoded.
    static constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the contents of the help file named `fileName` (found with
    // locateHelpFile); false, with a message in the window, when it cannot
    // be shown.
    bool showContents(const QString& fileName);
    // Shows the file at `path`, named `fileName` in messages; false, with a
    // message in the window, when it cannot be shown.
    bool showFile(const QString& path, const QString& fileName);
    // Shows the topic `topic` of the file shown.
    void jumpToTopic(const QString& topic);

    // The file shown (as it was asked for) and the topic; empty when none.
    QString helpFile() const { return helpFile_; }
    QString topic() const { return topic_; }
    // The text the window shows.
    QString shownText() const;

protected:
    // Escape closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMessage(const QString& message);
    void followLink(const QUrl& link);
    // Shows the window wholly on the screen; `activate`: and gives it the keys.
    void showOnScreen(bool activate);

    QTextBrowser* browser_;
    HelpDocument* document_;
    // The folder the help was found in: pages, pictures and style sheets
    // come only from there.
    QString folder_;
    QString helpFile_;
    QString topic_;
    bool shownBefore_ = false;
};

}  // namespace platform

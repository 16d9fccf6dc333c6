// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace platform {

// Where the program looks for a help file given by its bare name: beside the
// program, then in the installed data folder. Never the current folder.
QString locateHelpFile(const QString& fileName);

// A small help window of the program's own, not modal. It shows an HTML help
// file and jumps to one of its topics (an anchor).
class HelpViewer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString helpFile READ helpFile)
    Q_PROPERTY(QString topic READ topic)

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the contents of the file named `fileName`; false, with a message
    // in the window, when it cannot be read.
    bool showContents(const QString& fileName);
    // Shows the topic `topic` of the file shown.
    void jumpToTopic(const QString& topic);

    // The file shown (as it was asked for) and the topic; empty when none.
    QString helpFile() const { return helpFile_; }
    QString topic() const { return topic_; }

private:
    void showOnScreen();

    QTextBrowser* browser_;
    bool shownBefore_ = false;
    QString helpFile_;
    QString topic_;
};

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpViewer.h"

#include "InstallLayout.h"
#include "platform/ScreenFit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace platform {

QString locateHelpFile(const QString& fileName)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList candidates{
        programDir.filePath(fileName),
        programDir.filePath(QString::fromUtf8(install_layout::kDataFolderFromPrograms) + QLatin1Char('/') + fileName),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    return candidates.front();
}

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    // Closing the main window ends the program, also while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Zembrisk Help"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(520, 560);
}

bool HelpViewer::showContents(const QString& fileName)
{
    helpFile_.clear();
    topic_.clear();
    const QString path = locateHelpFile(fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        browser_->setPlainText(tr("The help file \"%1\" could not be opened.\n\n"
                                  "It should be installed beside the program or in its data folder.")
                                   .arg(fileName));
        showOnScreen();
        return false;
    }
    const QByteArray content = file.readAll();
    browser_->document()->setBaseUrl(QUrl::fromLocalFile(path));
    browser_->setHtml(QString::fromUtf8(content));
    helpFile_ = fileName;
    showOnScreen();
    return true;
}

void HelpViewer::showOnScreen()
{
    if (!isVisible() && !shownBefore_) {
        // The first showing: no larger than the screen, and wholly on it.
        shownBefore_ = true;
        const QRect area = availableAreaAt(pos());
        if (!area.isEmpty())
            resize(size().boundedTo(area.size()));
        show();
        placeOnScreen(this, frameGeometry().topLeft());
    } else {
        show();
    }
    raise();
}

void HelpViewer::jumpToTopic(const QString& topic)
{
    browser_->scrollToAnchor(topic);
    topic_ = topic;
}

}  // namespace platform

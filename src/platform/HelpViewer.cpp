// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpViewer.h"

#include "InstallLayout.h"
#include "platform/HtmlNesting.h"
#include "platform/Language.h"
#include "platform/ScreenFit.h"
#include "platform/WebOpener.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace platform {

namespace {

enum class ReadFailure { None, Missing, NotRegular, TooLarge };

// Reads a regular file of at most `limit` bytes. The file is opened without
// waiting (a FIFO or a device under the name never blocks) and checked on
// the open descriptor, so nothing else can be swapped in between.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, ReadFailure& failure)
{
    failure = ReadFailure::None;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure = ReadFailure::Missing;
        return std::nullopt;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        failure = ReadFailure::NotRegular;
        return std::nullopt;
    }
    if (status.st_size > limit) {
        ::close(fd);
        failure = ReadFailure::TooLarge;
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        failure = ReadFailure::Missing;
        return std::nullopt;
    }
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) {
        failure = ReadFailure::TooLarge;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

// The document of the help window. Every resource a page asks for (pictures,
// style sheets) is read through the same checks as the page itself, and only
// from the help folder. Nothing else is read: Qt's own fallback, which would
// open any local file a page names, is never reached.
class HelpDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

    void setFolder(const QString& folder) { folder_ = folder; }

    // The canonical path of `url` (resolved against the page shown) when it
    // names a file inside the help folder; empty otherwise.
    QString pathInFolder(const QUrl& url) const
    {
        if (folder_.isEmpty())
            return {};
        const QUrl resolved = baseUrl().resolved(url);
        if (!resolved.isLocalFile())
            return {};
        const QString path = QFileInfo(resolved.toLocalFile()).canonicalFilePath();
        if (path.isEmpty() || !path.startsWith(folder_ + QLatin1Char('/')))
            return {};
        return path;
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QVariant loaded = load(type, name);
        addResource(type, name, loaded);
        return loaded;
    }

private:
    QVariant load(int type, const QUrl& name) const
    {
        const QString path = pathInFolder(name);
        if (path.isEmpty())
            return {};
        ReadFailure failure = ReadFailure::None;
        const std::optional<QByteArray> bytes = readRegularFile(path, HelpViewer::kMaxHelpBytes, failure);
        if (!bytes)
            return {};
        if (type == QTextDocument::ImageResource) {
            QBuffer buffer;
            buffer.setData(*bytes);
            QImageReader reader(&buffer);
            const QSize size = reader.size();
            if (!size.isValid() || size.width() > HelpViewer::kMaxPictureSide
                || size.height() > HelpViewer::kMaxPictureSide)
                return {};
            return reader.read();
        }
        if (type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(*bytes);
        return {};
    }

    QString folder_;
};

QString locateHelpFile(const QString& fileName)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString dataFolder = QString::fromUtf8(install_layout::kDataFolderFromPrograms) + QLatin1Char('/');
    // The help in the language in use comes first, then the English one.
    QStringList candidates;
    if (const QString localised = localisedFileName(fileName); !localised.isEmpty())
        candidates << programDir.filePath(localised) << programDir.filePath(dataFolder + localised);
    candidates << programDir.filePath(fileName) << programDir.filePath(dataFolder + fileName);
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    return programDir.filePath(fileName);
}

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , browser_(new QTextBrowser(this))
    , document_(new HelpDocument(this))
{
    browser_->setDocument(document_);
    setObjectName(QStringLiteral("HelpViewer"));
    // Closing the main window ends the program, also while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Zembrisk Help"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are followed here, through the same checks as the file.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(520, 560);
}

bool HelpViewer::showContents(const QString& fileName)
{
    const QString path = locateHelpFile(fileName);
    return showFile(path, QFileInfo(path).fileName());
}

bool HelpViewer::showFile(const QString& path, const QString& fileName)
{
    helpFile_.clear();
    topic_.clear();
    document_->setFolder({});
    ReadFailure failure = ReadFailure::None;
    const std::optional<QByteArray> content = readRegularFile(path, kMaxHelpBytes, failure);
    const QString cannotOpen = tr("The help file \"%1\" could not be opened.").arg(fileName);
    switch (failure) {
    case ReadFailure::Missing:
        showMessage(cannotOpen + QStringLiteral("\n\n")
                    + tr("It should be installed beside the program or in its data folder."));
        return false;
    case ReadFailure::NotRegular:
        showMessage(cannotOpen + QStringLiteral("\n\n") + tr("It is not an ordinary file."));
        return false;
    case ReadFailure::TooLarge:
        showMessage(cannotOpen + QStringLiteral("\n\n") + tr("It is larger than %1 KB.").arg(kMaxHelpBytes / 1024));
        return false;
    case ReadFailure::None: break;
    }
    const QString html = QString::fromUtf8(*content);
    // Checked before anything is laid out: text layout recurses into nested
    // elements, and its time grows fast with nested tables and table cells.
    const HtmlLimits limits{kMaxElementDepth, kMaxTableDepth, kMaxTableCells};
    if (!withinLimits(htmlNesting(html, limits), limits)) {
        showMessage(tr("The help file \"%1\" could not be shown.").arg(fileName) + QStringLiteral("\n\n")
                    + tr("Its parts are nested more deeply than this viewer allows."));
        return false;
    }
    const QFileInfo info(path);
    document_->setFolder(info.canonicalPath());
    document_->setBaseUrl(QUrl::fromLocalFile(info.canonicalFilePath()));
    browser_->setHtml(html);
    helpFile_ = fileName;
    showOnScreen();
    return true;
}

void HelpViewer::showMessage(const QString& message)
{
    browser_->setPlainText(message);
    showOnScreen();
}

QString HelpViewer::shownText() const
{
    return browser_->toPlainText();
}

void HelpViewer::followLink(const QUrl& link)
{
    if (link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https")) {
        openWebAddress(link.toString(), this);
        return;
    }
    if (link.isRelative() && link.path().isEmpty()) {
        if (link.hasFragment())
            jumpToTopic(link.fragment());
        return;
    }
    const QString path = document_->pathInFolder(link);
    if (path.isEmpty())
        return;  // anything outside the help folder is not shown
    if (showFile(path, QFileInfo(path).fileName()) && link.hasFragment())
        jumpToTopic(link.fragment());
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

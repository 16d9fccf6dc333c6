// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpViewer.h"

#include "InstallLayout.h"
#include "platform/HtmlNesting.h"
#include "platform/Language.h"
#include "platform/ScreenFit.h"
#include "platform/WebOpener.h"
#include "platform/WindowKeys.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

enum class ReadFailure { None, Missing, NotRegular, TooLarge };

// Reads a regular file of at most `limit` bytes. The file is opened without
// waiting (a FIFO or a device under the name never blocks) and checked on
// the open descriptor, so nothing else can be swapped in between.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, ReadFailure& failure)
{
    failure = ReadFailure::None;
#if defined(Q_OS_UNIX)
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
#else
    // Elsewhere checked by name before reading (no FIFO blocks there).
    const QFileInfo info(path);
    if (!info.exists()) {
        failure = ReadFailure::Missing;
        return std::nullopt;
    }
    if (!info.isFile()) {
        failure = ReadFailure::NotRegular;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = ReadFailure::Missing;
        return std::nullopt;
    }
#endif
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

    // The pixels the page's pictures take once decoded, each picture counted
    // once however often and under whatever name the page shows it; -1 when
    // that passes `budget` bytes. Read from the pictures' headers only.
    qint64 pictureBytes(qint64 budget) const
    {
        QSet<QString> counted;
        qint64 total = 0;
        for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QString path = pathInFolder(QUrl(format.toImageFormat().name()));
                if (path.isEmpty() || counted.contains(path))
                    continue;
                counted.insert(path);
                // Read as every resource is: a regular file, never waited for.
                ReadFailure failure = ReadFailure::None;
                const std::optional<QByteArray> bytes = readRegularFile(path, HelpViewer::kMaxHelpBytes, failure);
                if (!bytes)
                    continue;
                QBuffer buffer;
                buffer.setData(*bytes);
                QImageReader reader(&buffer);
                const QSize size = reader.size();
                if (size.isValid())
                    total += qint64{size.width()} * size.height() * 4;
                if (total > budget)
                    return -1;
            }
        }
        return total;
    }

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
            // One picture shown under several names is decoded once, and
            // handed out as a pixmap, which the layout uses without a copy.
            if (const auto known = pictures_.constFind(path); known != pictures_.constEnd())
                return *known;
            QBuffer buffer;
            buffer.setData(*bytes);
            QImageReader reader(&buffer);
            const QSize size = reader.size();
            if (!size.isValid() || size.width() > HelpViewer::kMaxPictureSide
                || size.height() > HelpViewer::kMaxPictureSide)
                return {};
            const QPixmap picture = QPixmap::fromImage(reader.read());
            pictures_.insert(path, picture);
            return picture;
        }
        if (type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(*bytes);
        return {};
    }

    QString folder_;
    mutable QHash<QString, QPixmap> pictures_;
};

namespace {

// Whether the frames of a page as Qt built it, tables among them, stay within
// the limits: the layout's time grows with nested frames and table cells,
// and the text can spell a table in more ways than a scan of it would know.
bool framesWithinLimits(const QTextDocument& document, const HtmlLimits& limits)
{
    struct Open {
        QTextFrame* frame;
        int depth;
        int tables;
    };
    std::vector<Open> stack{{document.rootFrame(), 0, 0}};
    int cells = 0;
    while (!stack.empty()) {
        const Open open = stack.back();
        stack.pop_back();
        for (QTextFrame* child : open.frame->childFrames()) {
            const auto* table = qobject_cast<QTextTable*>(child);
            const int tables = open.tables + (table ? 1 : 0);
            if (table)
                cells += table->rows() * table->columns();
            if (open.depth + 1 > limits.elements || tables > limits.tables || cells > limits.cells)
                return false;
            stack.push_back({child, open.depth + 1, tables});
        }
    }
    return true;
}

// The folder a help file lies in as the program found it, its own links not
// followed.
QString folderOf(const QString& path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
}

}  // namespace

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
    folder_ = folderOf(path);
    return showFile(path, QFileInfo(path).fileName());
}

bool HelpViewer::showFile(const QString& path, const QString& fileName)
{
    helpFile_.clear();
    topic_.clear();
    document_->setFolder({});
    // The help folder is the one the program looked in; a file there that
    // is a link to somewhere else does not move it.
    if (folder_.isEmpty())
        folder_ = folderOf(path);
    const QString cannotOpen = tr("The help file \"%1\" could not be opened.").arg(fileName);
    const QString real = QFileInfo(path).canonicalFilePath();
    if (!real.isEmpty() && !real.startsWith(folder_ + QLatin1Char('/'))) {
        showMessage(cannotOpen + QStringLiteral("\n\n") + tr("It leads outside the help folder."));
        return false;
    }
    ReadFailure failure = ReadFailure::None;
    const std::optional<QByteArray> content = readRegularFile(path, kMaxHelpBytes, failure);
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
    const QString cannotShow = tr("The help file \"%1\" could not be shown.").arg(fileName);
    // Checked before anything is laid out: text layout recurses into nested
    // elements, and its time grows fast with nested tables and table cells.
    // The text is scanned first (which also keeps the parser's work small),
    // then the page as Qt built it, in a document no view lays out yet.
    const HtmlLimits limits{kMaxElementDepth, kMaxTableDepth, kMaxTableCells};
    auto page = std::make_unique<HelpDocument>(this);
    const bool scanned = withinLimits(htmlNesting(html, limits), limits);
    if (scanned) {
        page->setFolder(folder_);
        page->setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
        page->setHtml(html);
    }
    if (!scanned || !framesWithinLimits(*page, limits)) {
        showMessage(cannotShow + QStringLiteral("\n\n")
                    + tr("Its parts are nested more deeply than this viewer allows."));
        return false;
    }
    if (page->pictureBytes(kMaxPictureBytes) < 0) {
        showMessage(cannotShow + QStringLiteral("\n\n")
                    + tr("Its pictures together are larger than this viewer allows."));
        return false;
    }
    page->setDefaultStyleSheet(document_->defaultStyleSheet());
    page->setDefaultFont(document_->defaultFont());
    browser_->setDocument(page.get());
    delete document_;
    document_ = page.release();
    helpFile_ = fileName;
    showOnScreen(true);
    return true;
}

void HelpViewer::showMessage(const QString& message)
{
    browser_->setPlainText(message);
    // Only a message that there is no help to read: the keys stay where the
    // user was working.
    showOnScreen(false);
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

void HelpViewer::showOnScreen(bool activate)
{
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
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
    if (activate)
        activateWindow();  // asked for by the user: the keys go to the help now
}

void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    if (!answerWindowKeys(this, event))
        QWidget::keyPressEvent(event);
}

void HelpViewer::jumpToTopic(const QString& topic)
{
    browser_->scrollToAnchor(topic);
    topic_ = topic;
}

}  // namespace platform

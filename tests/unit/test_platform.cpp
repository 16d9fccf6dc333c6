// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in resources, the picture decoder and the help viewer.
#include "../support/SettingsFolders.h"
#include "app/Startup.h"
#include "core/UserSettings.h"
#include "platform/BuiltInText.h"
#include "platform/HelpViewer.h"
#include "platform/HtmlNesting.h"
#include "platform/Pictures.h"
#include "shell/TfMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A path that cannot be opened gives the same empty array as an empty file. No failure is reported
// here, so each test that reads a picture checks the bytes first, by size or by finding the frame
// marker.
QByteArray resource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the SOF marker of a JPEG: progressive coding and the component count.
bool progressiveWithThreeComponents(const QByteArray& data)
{
    // The search starts after the two-byte start marker. The bound i + 9 < size keeps the furthest
    // byte read, the component count, inside the data, so short or empty input simply ends the
    // loop.
    for (qsizetype i = 2; i + 9 < data.size(); ++i) {
        // The casts matter where char is signed: a stored 0xFF would otherwise compare as -1.
        // After the marker come two bytes of length, the sample precision at i + 4, height at i +
        // 5, width at i + 7 and the component count at i + 9. The first match decides the answer,
        // even if its precision or count is wrong.
        if (static_cast<unsigned char>(data[i]) == 0xFF && static_cast<unsigned char>(data[i + 1]) == 0xC2)
            return static_cast<unsigned char>(data[i + 4]) == 8 && data[i + 9] == 3;
    }
    // A baseline JPEG ends here, since its frame marker is FF C0 and not FF C2.
    return false;
}

}  // namespace

TEST(Pictures, BuiltInPicturesDecodeAtTheirSizes)
{
    const struct {
        const char* path;
        int width;
        int height;
    } pictures[] = {
        {":/pictures/correct.jpg", 170, 170},
        {":/pictures/correct_de.jpg", 170, 170},
        {":/pictures/banner-top.jpg", 300, 100},
        {":/pictures/banner-side.jpg", 125, 180},
    };
    // The coding is checked on the raw bytes and the size on the decoded image, so a picture saved
    // again as baseline fails even if it still decodes at the right size.
    for (const auto& picture : pictures) {
        const QByteArray data = resource(QString::fromLatin1(picture.path));
        ASSERT_FALSE(data.isEmpty()) << picture.path;
        EXPECT_TRUE(progressiveWithThreeComponents(data)) << picture.path;
        const QImage image = platform::decodeJpeg(data);
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << picture.path;
    }
}

TEST(Pictures, DamagedPicturesGiveAnEmptyImage)
{
    const QByteArray data = resource(QStringLiteral(":/pictures/correct.jpg"));
    ASSERT_GT(data.size(), 100);
    // Half the file keeps the beginning but loses the end of the picture data. The result has to
    // be null, not a picture with only its upper part filled.
    EXPECT_TRUE(platform::decodeJpeg(data.left(data.size() / 2)).isNull());
    EXPECT_TRUE(platform::decodeJpeg(data.left(10)).isNull());
    EXPECT_TRUE(platform::decodeJpeg(QByteArray("this is not a picture at all")).isNull());
    EXPECT_TRUE(platform::decodeJpeg(QByteArray()).isNull());
    QByteArray scrambled = data;
    // The first 20 bytes stay as they are, so the data still begins like a JPEG and the decoder
    // has to find the damage further in. XOR with a value other than zero changes each byte it
    // touches.
    for (qsizetype i = 20; i < scrambled.size(); i += 7)
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    EXPECT_TRUE(platform::decodeJpeg(scrambled).isNull());
    EXPECT_TRUE(platform::loadPicture(QStringLiteral(":/pictures/missing.jpg")).isNull());
}

TEST(Pictures, APictureDeclaringAHugeSizeIsRefusedUnread)
{
    QByteArray data = resource(QStringLiteral(":/pictures/correct.jpg"));
    // indexOf gives -1 when the marker is absent; the assertion below then stops the test before
    // any byte is written at a wrong offset.
    const qsizetype frame = data.indexOf(QByteArray("\xFF\xC2", 2));
    ASSERT_GT(frame, 0);
    // Height and width of the frame header: 16000 x 16000.
    for (qsizetype at : {frame + 5, frame + 7}) {
        // JPEG stores these numbers with the high byte first: 0x3E80 is 62 * 256 + 128 = 16000.
        // Only the declared size changes; the picture data behind it stays small.
        data[at] = static_cast<char>(0x3E);
        data[at + 1] = static_cast<char>(0x80);
    }
    // Static because the message handler must be a plain function pointer, and a lambda that
    // captures a local variable cannot become one. It is cleared since a static keeps its text if
    // the test runs again in the same process.
    static QString warning;
    warning.clear();
    // The handler holds for the whole process and keeps only the last message, so it is installed
    // just around the one call whose warning is wanted.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warning = message; });
    const QImage image = platform::decodeJpeg(data);
    // Put back before the checks, so that nothing printed later lands in the variable.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(image.isNull());
    // The null image alone would not tell a refusal for size from a failed decoding; the text of
    // the warning does.
    EXPECT_TRUE(warning.contains(QLatin1String("too large: 16000 x 16000"))) << qPrintable(warning);
}

TEST(StoryText, ResourceKeepsItsFormat)
{
    const QByteArray story = platform::builtInText(QStringLiteral("Story"));
    ASSERT_FALSE(story.isEmpty());
    // Only printable ASCII and line ends pass. A byte of 128 or more fails whether char is signed
    // (negative, so below 32) or unsigned (not below 127).
    for (char c : story)
        ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 32 && c < 127)) << int(c);
    ASSERT_TRUE(story.endsWith("\r\n"));
    // Three equal counts prove that each CR is followed by an LF and each LF preceded by a CR: a
    // lone one would raise its own count above the count of pairs.
    EXPECT_EQ(story.count("\r\n"), 32);
    EXPECT_EQ(story.count('\r'), 32);
    EXPECT_EQ(story.count('\n'), 32);
    EXPECT_TRUE(story.startsWith("The Story of the Zembrisk System.\r\n\r\n"));
    // Splitting at the LF leaves the CR on each piece, so the limit of 600 includes it. The last
    // piece is empty because the text ends with a line end.
    for (const QByteArray& line : story.split('\n'))
        EXPECT_LE(line.size(), 600);
    EXPECT_TRUE(platform::builtInText(QStringLiteral("NoSuchText")).isEmpty());
}

TEST(HelpViewer, MissingFileShowsItsOwnMessage)
{
    platform::HelpViewer viewer;
    // Failure is reported twice: by the return value for the caller, and by a window that opens
    // with the message for the reader.
    EXPECT_FALSE(viewer.showContents(QStringLiteral("NoSuchHelp.hlp")));
    EXPECT_TRUE(viewer.isVisible());
    const auto* browser = viewer.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(
        browser->toPlainText().startsWith(QStringLiteral("The help file \"NoSuchHelp.hlp\" could not be opened.")))
        << qPrintable(browser->toPlainText());
    EXPECT_TRUE(viewer.helpFile().isEmpty());
    // Qt leaves a window without this attribute out of account when it decides whether the last
    // window has closed, so an open help window does not keep the program running.
    EXPECT_FALSE(viewer.testAttribute(Qt::WA_QuitOnClose));
    // The lookup gives a full path even when no such file exists; the failure comes only when the
    // file is opened.
    EXPECT_TRUE(platform::locateHelpFile(QStringLiteral("NoSuchHelp.hlp")).endsWith(QStringLiteral("/NoSuchHelp.hlp")));
}

namespace {

// Repeats the opening and closing strings as wholes: depth 2 with div gives two opening tags, the
// inner text, then two closing tags. An opening string of several tags therefore needs a closing
// string with them in reverse order, as the table pair has.
QString nested(const QString& open, const QString& close, int depth, const QString& inner = QStringLiteral("x"))
{
    return QStringLiteral("<html><body>") + open.repeated(depth) + inner + close.repeated(depth)
        + QStringLiteral("</body></html>");
}

// Returns void because ASSERT_TRUE needs that. A failed open ends this helper and marks the test
// as failed, but the calling test goes on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Altered help files: each is refused with a message, or shown without
// reaching anything outside the help folder. None blocks, freezes or crashes.
TEST(HelpViewer, HostileFilesAreRefusedOrContained)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The help folder is a subfolder, so the temporary folder above it can hold files that exist
    // but lie outside what the viewer may reach.
    const QString folder = dir.path() + QStringLiteral("/help");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString page = folder + QStringLiteral("/Zk.hlp");
    const QString table = QStringLiteral("<table><tr><td>");
    const QString tableEnd = QStringLiteral("</td></tr></table>");
    // A picture as large as a picture may be: 64 MB decoded, a small file.
    const QString bigPicture = dir.filePath(QStringLiteral("big.png"));
    {
        // The constructor leaves the pixels uninitialised, so they are filled; one plain colour is
        // also what lets the PNG compress so well. The enclosing block frees the decoded image
        // before any viewer runs.
        QImage big(platform::HelpViewer::kMaxPictureSide, platform::HelpViewer::kMaxPictureSide, QImage::Format_RGB32);
        big.fill(Qt::white);
        ASSERT_TRUE(big.save(bigPicture));
    }
    // Each make function builds its files in an emptied folder just before its case runs. The
    // message is compared only as a beginning, so a case can stop at the general sentence or go on
    // to the reason.
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* message;  // the start of the message; empty when the page shows
    };
    const std::vector<Case> cases = {
        {"25 nested tables", [&] { write(page, nested(table, tableEnd, 25).toUtf8()); },
         "The help file \"Zk.hlp\" could not be shown."},
        {"3000 nested tables", [&] { write(page, nested(table, tableEnd, 3000).toUtf8()); },
         "The help file \"Zk.hlp\" could not be shown."},
        {"3000 nested blocks",
         [&] { write(page, nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 3000).toUtf8()); },
         "The help file \"Zk.hlp\" could not be shown."},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(page).constData(), 0600), 0); },
         "The help file \"Zk.hlp\" could not be opened.\n\nIt is not an ordinary file."},
        {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), page)); },
         "The help file \"Zk.hlp\" could not be opened.\n\nIt leads outside the help folder."},
        {"a link to a page outside the help folder",
         [&] {
             // The target is a valid small page, so size, nesting and file type give no cause to
             // refuse it. Only the place it leads to does.
             write(dir.filePath(QStringLiteral("elsewhere.hlp")), "<html><body><img src=\"secret.png\"></body></html>");
             ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere.hlp")), page));
         },
         "The help file \"Zk.hlp\" could not be opened.\n\nIt leads outside the help folder."},
        {"40 tables nested with a space after each <",
         [&] {
             // A space after the opening bracket must not hide a tag from the nesting check: the
             // expected message is the one about nesting, not a page shown as text.
             write(page,
                   nested(QStringLiteral("< table>< tr>< td>"), QStringLiteral("</td></tr></table>"), 40).toUtf8());
         },
         "The help file \"Zk.hlp\" could not be shown.\n\nIts parts are nested"},
        {"tables spelled in capitals and with attributes, 40 deep",
         [&] {
             // Capitals, a line break or tab after the tag name, and a space before the closing
             // bracket must all still be recognised as table tags.
             write(page,
                   nested(QStringLiteral("<TABLE\nborder=1><TR\t><TD >"), QStringLiteral("</TD></TR></TABLE>"), 40)
                       .toUtf8());
         },
         "The help file \"Zk.hlp\" could not be shown.\n\nIts parts are nested"},
        {"two large pictures",
         [&] {
             // Two separate files are needed: each has the largest side allowed, and only their
             // sum goes over the limit.
             ASSERT_TRUE(QFile::copy(bigPicture, folder + QStringLiteral("/big.png")));
             ASSERT_TRUE(QFile::copy(bigPicture, folder + QStringLiteral("/big2.png")));
             write(page, "<html><body><img src=\"big.png\"><img src=\"big2.png\"></body></html>");
         },
         "The help file \"Zk.hlp\" could not be shown.\n\nIts pictures together are larger"},
        {"a picture that is a FIFO",
         [&] {
             // Opening a FIFO for reading normally waits for a writer, and none ever comes here.
             // The picture has to be passed over while the page itself still shows.
             ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.png")).constData(), 0600), 0);
             write(page, "<html><body><img src=\"pipe.png\"><p>Safe</p></body></html>");
         },
         ""},
        {"one large picture named 60 times, under two spellings",
         [&] {
             // Sixty tags but one file. Were each tag or each spelling counted as a picture of its
             // own, the total would be refused like the two large pictures above; here the page
             // must show.
             ASSERT_TRUE(QFile::copy(bigPicture, folder + QStringLiteral("/big.png")));
             write(page,
                   "<html><body>" + QByteArray("<img src=\"big.png\" width=8><img src=\"./big.png\">").repeated(30)
                       + "</body></html>");
         },
         ""},
        {"a file over the size limit", [&] { write(page, QByteArray(platform::HelpViewer::kMaxHelpBytes + 1, ' ')); },
         "The help file \"Zk.hlp\" could not be opened.\n\nIt is larger than 256 KB."},
        {"pictures and a style sheet from /dev/zero",
         [&] {
             // Four ways to an endless device: a style sheet, an absolute path, a link inside the
             // help folder and a file address. The page is still shown, so each of them has to be
             // left out without being read to its end.
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/zero.png")));
             write(page,
                   "<html><head><link rel=\"stylesheet\" href=\"/dev/zero\"></head><body>"
                   "<img src=\"/dev/zero\"><img src=\"zero.png\"><img src=\"file:///dev/zero\">"
                   "<p>Safe</p></body></html>");
         },
         ""},
        {"sensible nesting",
         [&] { write(page, nested(table, tableEnd, 3, QStringLiteral("<ul><li>a<li>b</ul>")).toUtf8()); }, ""},
    };
    for (const Case& c : cases) {
        // QDir::System is needed to list the FIFOs and the links to devices. Left in place, they
        // would make the next mkfifo, link or copy fail, and writing the page would follow an old
        // link to its target. Removing a link leaves its target alone.
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            QFile::remove(folder + QLatin1Char('/') + name);
        c.make();
        // A new viewer for each case, so no page, picture or message carries over from the one
        // before.
        platform::HelpViewer viewer;
        const bool shown = viewer.showFile(page, QStringLiteral("Zk.hlp"));
        EXPECT_EQ(shown, std::string(c.message).empty()) << c.what;
        if (shown) {
            // Laid out whole; a picture named twice is one picture.
            QTextDocument* document = viewer.findChild<QTextBrowser*>()->document();
            // Asking for the size forces the whole layout, not just the visible part, so a picture
            // that blocks or a page too costly to lay out would show itself here.
            document->size();
            const QVariant once = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("big.png")));
            const QVariant again = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("./big.png")));
            // True for just one of the pages that show, the one naming a picture 60 times; the
            // page with two large pictures is refused and never gets here.
            if (QFile::exists(folder + QStringLiteral("/big.png"))) {
                ASSERT_TRUE(once.isValid() && again.isValid()) << c.what;
                // Equal cache keys mean that both pixmaps share the same data, so the second
                // spelling did not decode the picture again.
                EXPECT_EQ(once.value<QPixmap>().cacheKey(), again.value<QPixmap>().cacheKey()) << c.what;
            }
        }
        if (!shown) {
            EXPECT_TRUE(viewer.shownText().startsWith(QString::fromUtf8(c.message)))
                << c.what << ": " << qPrintable(viewer.shownText());
            // A refused file must not remain as the current help file, although its message is on
            // display.
            EXPECT_TRUE(viewer.helpFile().isEmpty()) << c.what;
        }
    }
}

TEST(HelpViewer, LinksReachOnlyTheHelpFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A real file beside the help folder, so that ../secret.txt would succeed if the viewer
    // followed it; a missing file would prove nothing.
    write(dir.filePath(QStringLiteral("secret.txt")), "not for the help viewer");
    const QString folder = dir.path() + QStringLiteral("/help");
    ASSERT_TRUE(QDir().mkpath(folder));
    write(folder + QStringLiteral("/Zk.hlp"), "<html><body><a name=\"top\"></a><p>Main page</p></body></html>");
    write(folder + QStringLiteral("/more.hlp"), "<html><body><a name=\"rules\"></a><p>More help</p></body></html>");
    platform::HelpViewer viewer;
    ASSERT_TRUE(viewer.showFile(folder + QStringLiteral("/Zk.hlp"), QStringLiteral("Zk.hlp")));
    auto* browser = viewer.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    for (const char* outside : {"file:///etc/passwd", "../secret.txt", "/etc/passwd", "ftp://example.org/x"}) {
        // Emitting the signal stands for a click, without having to find the link on the page. The
        // page contains no such links, but the viewer gets the same address as it would from one.
        Q_EMIT browser->anchorClicked(QUrl(QString::fromLatin1(outside)));
        EXPECT_EQ(viewer.shownText(), QStringLiteral("Main page")) << outside;
    }
    // The part before # chooses the page and the part after it becomes the topic. This also shows
    // that the refusals above did not stop links from working.
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("more.hlp#rules")));
    EXPECT_EQ(viewer.shownText(), QStringLiteral("More help"));
    EXPECT_EQ(viewer.topic(), QStringLiteral("rules"));
}

TEST(HtmlNesting, CountsAsABrowserBuildsThePage)
{
    // Elements and tables are the deepest nesting reached, while cells are a total over the page.
    // Two tables side by side with three cells and one give tables 1 and cells 4.
    struct Case {
        const char* html;
        int elements;
        int tables;
        int cells;
    };
    // End tags may be missing: a new p or li closes the one before it, so three paragraphs in a
    // row are 1 deep, and a list inside a list item is ul, li, ul, li, which is 4. Tags in
    // comments, scripts and quoted attributes do not count, nor does a bare < in text.
    const std::vector<Case> cases = {
        {"<p>a<p>b<p>c", 1, 0, 0},
        {"<ul><li>a<li>b<li><ul><li>c</ul></ul>", 4, 0, 0},
        {"<table><tr><td>a<td>b<tr><td>c</table><table><tr><td>d</table>", 3, 1, 4},
        {"<div><br><img src=x><hr/><span/></div>", 1, 0, 0},
        {"<div><!-- <div><div> --><script>if (a<b) {}</script></div>", 2, 0, 0},
        {"<div title=\"a>b\"><b>x</b></div>", 2, 0, 0},
        {"<DIV><div></Div></div>", 2, 0, 0},
        {"<!DOCTYPE html><html><body>x</body></html>", 2, 0, 0},
        {"a < b and c > d", 0, 0, 0},
    };
    // Far above what the cases reach, so no count is cut short by a limit.
    const platform::HtmlLimits roomy{100, 100, 100};
    for (const Case& c : cases) {
        const platform::HtmlNesting found = platform::htmlNesting(QString::fromLatin1(c.html), roomy);
        EXPECT_EQ(found.elements, c.elements) << c.html;
        EXPECT_EQ(found.tables, c.tables) << c.html;
        EXPECT_EQ(found.cells, c.cells) << c.html;
    }
    // Scanning stops just past a limit, however deep the page goes.
    const QString deep = QStringLiteral("<div>").repeated(100000);
    // With a limit of 64 elements the count stops at 65, the first value that proves the limit
    // broken, and not at 100000.
    EXPECT_EQ(platform::htmlNesting(deep, {64, 4, 1000}).elements, 65);
}

// What an administrator presets for every user in XDG_CONFIG_DIRS holds
// until the user chooses otherwise; the user's own file is the only one
// written.
TEST(UserSettings, PresetsForEveryUserHoldUntilTheUserChooses)
{
    const support::SettingsFolders folders;
    folders.preset("practice.ini", QStringLiteral("[explainer]\nshown=true\n[interface]\nlanguage=de\n"));
    folders.preset("records.ini", QStringLiteral("[records]\nclassServer=postgresql://pc01@school/class4b\n"));

    EXPECT_TRUE(platform::UserSettings::explainerShown());
    EXPECT_EQ(platform::UserSettings::language(), QStringLiteral("de"));
    EXPECT_EQ(platform::UserSettings::classServer(), QStringLiteral("postgresql://pc01@school/class4b"));
    // Nothing is preset for the pupil, so the answer is an empty string.
    EXPECT_EQ(platform::UserSettings::pupil(), QString());
    // The user's own choice wins, the preset stays as it was.
    platform::UserSettings::setExplainerShown(false);
    // An empty server is a choice too: it has to be stored and hide the preset, not be taken for
    // no choice at all.
    platform::UserSettings::setClassServer(QString());
    EXPECT_FALSE(platform::UserSettings::explainerShown());
    EXPECT_EQ(platform::UserSettings::classServer(), QString());
    EXPECT_EQ(platform::UserSettings::language(), QStringLiteral("de"));
    // Opened directly, past UserSettings, to see what the preset file itself holds after the
    // user's change.
    QSettings kept(folders.presetFile("practice.ini"), QSettings::IniFormat);
    EXPECT_TRUE(kept.value(QStringLiteral("explainer/shown")).toBool());
}

// Choices the presets lock hold over what the user chose before, are never
// written for the user, and their menu items are disabled saying why; a
// [locked] group in the user's own file locks nothing.
TEST(UserSettings, ChoicesThePresetsLockHoldAndCannotBeChanged)
{
    using namespace platform::UserSettings;
    const support::SettingsFolders folders;
    // For each disputed key the user's value differs from the preset, for example zoom 200 against
    // 150, so the value read back tells which file won.
    folders.user("practice.ini",
                 QStringLiteral("[explainer]\nshown=false\n[interface]\nzoom=200\nreadAloud=true\n"
                                "[locked]\nkeys=interface/readAloud\n"));
    folders.user("records.ini", QStringLiteral("[records]\nclassServer=postgresql://pc09@home/mine\n"));
    // The locked keys form one list separated by commas, and the space after the comma must not
    // become part of the second key.
    folders.preset("practice.ini",
                   QStringLiteral("[explainer]\nshown=true\n[interface]\nzoom=150\nreadAloud=false\n"
                                  "[locked]\nkeys=interface/zoom, explainer/shown\n"));
    folders.preset("records.ini",
                   QStringLiteral("[records]\nclassServer=postgresql://pc01@school/class4b\n"
                                  "[locked]\nkeys=records/classServer\n"));
    const struct {
        const char* key;
        bool locked;
    } cases[] = {{Key::zoom, true},
                 {Key::explainerShown, true},
                 {Key::classServer, true},
                 {Key::readAloud, false},
                 {Key::language, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isLocked(c.key), c.locked) << c.key;
    EXPECT_EQ(viewChoices().zoom, 150);
    EXPECT_TRUE(viewChoices().readAloud);  // not locked: the user's own
    EXPECT_TRUE(explainerShown());
    EXPECT_EQ(classServer(), QStringLiteral("postgresql://pc01@school/class4b"));

    // Three of these four setters meet a lock and must do nothing; the one for reading aloud is
    // free and must work.
    setZoom(125);
    setExplainerShown(false);
    setClassServer(QString());
    setReadAloud(false);
    EXPECT_EQ(viewChoices().zoom, 150);
    EXPECT_TRUE(explainerShown());
    EXPECT_EQ(classServer(), QStringLiteral("postgresql://pc01@school/class4b"));
    const QSettings practice(folders.userFile("practice.ini"), QSettings::IniFormat);
    // Still 200: neither the refused 125 nor the preset's 150 was written over the user's earlier
    // choice, which is there if the lock is ever lifted.
    EXPECT_EQ(practice.value(QStringLiteral("interface/zoom")).toInt(), 200);
    EXPECT_FALSE(practice.value(QStringLiteral("interface/readAloud")).toBool());  // written: not locked

    app::Windows windows = app::createWindows();
    windows.fMain->restoreViewChoices();
    windows.fMain->restorePractice();
    for (const char* name : {"mnuExplainSteps", "mnuZoomItem", "mnuZoomIn", "mnuZoomOut", "mnuZoom150"}) {
        const auto* item = windows.fMain->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_FALSE(item->isEnabled()) << name;
        EXPECT_EQ(item->toolTip(), lockedNote()) << name;
    }
    EXPECT_TRUE(windows.fMain->findChild<QAction*>(QStringLiteral("mnuExplainSteps"))->isChecked());
    EXPECT_TRUE(windows.fMain->findChild<QAction*>(QStringLiteral("mnuZoom150"))->isChecked());
    // Kept open: its own close button cannot take away what the item cannot bring back.
    auto* explainer = windows.fMain->findChild<QWidget*>(QStringLiteral("fExplain"));
    ASSERT_NE(explainer, nullptr);
    // close returns false when the window refuses the close event, so the window must still be
    // visible afterwards.
    EXPECT_FALSE(explainer->close());
    EXPECT_TRUE(explainer->isVisible());
    EXPECT_TRUE(windows.fMain->findChild<QAction*>(QStringLiteral("mnuReadAloud"))->isEnabled());
}

// The Practice menu lists the languages by their own names; the one chosen
// is remembered for the next start (the windows keep theirs, and a note says
// so), "Same as the Computer" lets the school's preset hold again, and a
// locked language cannot be chosen.
TEST(UserSettings, TheLanguageChosenInThePracticeMenuHoldsFromTheNextStart)
{
    using namespace platform::UserSettings;
    const support::SettingsFolders folders;
    folders.preset("practice.ini", QStringLiteral("[interface]\nlanguage=de\n"));
    {
        app::Windows windows = app::createWindows();
        auto* menu = windows.fMain->findChild<QMenu*>(QStringLiteral("mnuLanguage"));
        ASSERT_NE(menu, nullptr);
        Q_EMIT menu->aboutToShow();  // as when the pupil opens it
        QStringList names;
        for (const QAction* item : menu->actions()) {
            // Separators are actions as well, and would add empty names to the list.
            if (!item->isSeparator())
                names.append(item->text());
        }
        EXPECT_EQ(names,
                  (QStringList{QStringLiteral("&Same as the Computer"), QStringLiteral("Deutsch"),
                               QStringLiteral("English"), QStringLiteral("Español"), QStringLiteral("Français"),
                               QStringLiteral("Italiano"), QStringLiteral("Nederlands"), QStringLiteral("Polski"),
                               QStringLiteral("Português (Brasil)")}));
        // The user has chosen nothing yet; the mark comes from the preset.
        EXPECT_TRUE(windows.fMain->findChild<QAction*>(QStringLiteral("mnuLanguage_de"))->isChecked());

        windows.fMain->findChild<QAction*>(QStringLiteral("mnuLanguage_fr"))->trigger();
        EXPECT_EQ(language(), QStringLiteral("fr"));
        // The note must not block: trigger has already returned while it is still open, which is
        // why it can be found and closed here.
        auto* note = windows.fMain->findChild<QMessageBox*>(QStringLiteral("LanguageNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(QStringLiteral("Français"))) << qPrintable(note->text());
        note->close();

        windows.fMain->findChild<QAction*>(QStringLiteral("mnuLanguage_auto"))->trigger();
        EXPECT_EQ(language(), QStringLiteral("de"));  // the preset again
        // Following the computer removes the stored key. Writing the present language instead
        // would give the same answer today but hide a later preset.
        EXPECT_FALSE(QSettings(folders.userFile("practice.ini"), QSettings::IniFormat)
                         .contains(QStringLiteral("interface/language")));
    }
    // The language stays de and only the lock is new, so the disabled items can only come from the
    // lock.
    folders.preset("practice.ini", QStringLiteral("[interface]\nlanguage=de\n[locked]\nkeys=interface/language\n"));
    app::Windows windows = app::createWindows();
    Q_EMIT windows.fMain->findChild<QMenu*>(QStringLiteral("mnuLanguage"))->aboutToShow();
    for (const char* name : {"mnuLanguageItem", "mnuLanguage_auto", "mnuLanguage_fr"})
        EXPECT_FALSE(windows.fMain->findChild<QAction*>(QLatin1String(name))->isEnabled()) << name;
}

// A start that follows a preset writes nothing to the user's own settings,
// so that the school's later preset still reaches the user.
TEST(UserSettings, AStartThatFollowsAPresetWritesNothingForTheUser)
{
    const support::SettingsFolders folders;
    // Both values are tried, so a check mark that merely kept its initial state would fail one of
    // the two rounds.
    for (const bool shown : {true, false}) {
        folders.preset("practice.ini", QStringLiteral("[explainer]\nshown=%1\n").arg(shown ? "true" : "false"));
        app::Windows windows = app::createWindows();
        windows.fMain->restorePractice();
        EXPECT_EQ(windows.fMain->findChild<QAction*>(QStringLiteral("mnuExplainSteps"))->isChecked(), shown);
        // Restoring the check mark must not count as a choice. Even a stored value equal to the
        // preset would win over the next one, and the second round would then still see true.
        EXPECT_FALSE(QFileInfo::exists(folders.userFile("practice.ini"))) << shown;
    }
}

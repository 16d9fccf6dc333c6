// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in resources, the picture decoder and the help viewer.
#include "platform/BuiltInText.h"
#include "platform/HelpViewer.h"
#include "platform/JpegDecoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

QByteArray resource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the SOF marker of a JPEG: progressive coding and the component count.
bool progressiveWithThreeComponents(const QByteArray& data)
{
    for (qsizetype i = 2; i + 9 < data.size(); ++i) {
        if (static_cast<unsigned char>(data[i]) == 0xFF && static_cast<unsigned char>(data[i + 1]) == 0xC2)
            return static_cast<unsigned char>(data[i + 4]) == 8 && data[i + 9] == 3;
    }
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
        {":/pictures/banner-top.jpg", 300, 100},
        {":/pictures/banner-side.jpg", 125, 180},
    };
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
    EXPECT_TRUE(platform::decodeJpeg(data.left(data.size() / 2)).isNull());
    EXPECT_TRUE(platform::decodeJpeg(data.left(10)).isNull());
    EXPECT_TRUE(platform::decodeJpeg(QByteArray("this is not a picture at all")).isNull());
    EXPECT_TRUE(platform::decodeJpeg(QByteArray()).isNull());
    QByteArray scrambled = data;
    for (qsizetype i = 20; i < scrambled.size(); i += 7)
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    EXPECT_TRUE(platform::decodeJpeg(scrambled).isNull());
    EXPECT_TRUE(platform::loadPicture(QStringLiteral(":/pictures/missing.jpg")).isNull());
}

TEST(StoryText, ResourceKeepsItsFormat)
{
    const QByteArray story = platform::builtInText(QStringLiteral("Story"));
    ASSERT_FALSE(story.isEmpty());
    for (char c : story)
        ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 32 && c < 127)) << int(c);
    ASSERT_TRUE(story.endsWith("\r\n"));
    EXPECT_EQ(story.count("\r\n"), 32);
    EXPECT_EQ(story.count('\r'), 32);
    EXPECT_EQ(story.count('\n'), 32);
    EXPECT_TRUE(story.startsWith("The Story of the Zembrisk System.\r\n\r\n"));
    for (const QByteArray& line : story.split('\n'))
        EXPECT_LE(line.size(), 600);
    EXPECT_TRUE(platform::builtInText(QStringLiteral("NoSuchText")).isEmpty());
}

TEST(HelpViewer, MissingFileShowsItsOwnMessage)
{
    platform::HelpViewer viewer;
    EXPECT_FALSE(viewer.showContents(QStringLiteral("NoSuchHelp.hlp")));
    EXPECT_TRUE(viewer.isVisible());
    const auto* browser = viewer.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(
        browser->toPlainText().startsWith(QStringLiteral("The help file \"NoSuchHelp.hlp\" could not be opened.")))
        << qPrintable(browser->toPlainText());
    EXPECT_TRUE(viewer.helpFile().isEmpty());
    EXPECT_FALSE(viewer.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(platform::locateHelpFile(QStringLiteral("NoSuchHelp.hlp")).endsWith(QStringLiteral("/NoSuchHelp.hlp")));
}

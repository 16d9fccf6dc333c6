// SPDX-License-Identifier: GPL-3.0-or-later
// Files written for the user and the settings: whole or not at all, only onto
// a regular file, and never over a file that could not be read.
#include "../support/Unprivileged.h"
#include "core/OutputFile.h"
#include "core/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lowers the largest file this process may write, as a full disk would stop
// it; the signal that would end the process is ignored, so writes fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

TEST(OutputFile, OnlyARegularFileOrANewNameIsWritten)
{
    QTemporaryDir dir;
    const auto path = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    writeFile(path("regular"), "old");
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    QDir().mkpath(path("folder"));
    QFile::link(path("fifo"), path("link-to-fifo"));
    QFile::link(path("regular"), path("link-to-regular"));
    QFile::link(path("nothing"), path("dangling"));
    const struct {
        const char* name;
        bool written;
    } cases[] = {
        {"new", true},           {"regular", true}, {"link-to-regular", true}, {"fifo", false},
        {"link-to-fifo", false}, {"folder", false}, {"dangling", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString reason;
        EXPECT_EQ(platform::writeWholeFile(path(c.name), "new", reason), c.written) << reason.toStdString();
        EXPECT_EQ(reason.isEmpty(), c.written);
    }
    EXPECT_EQ(contents(path("regular")), "new");
    EXPECT_TRUE(QFileInfo(path("link-to-regular")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("dangling")).isSymLink());
    EXPECT_FALSE(QFile::exists(path("nothing")));
    EXPECT_FALSE(platform::whyFileCannotBeWritten(QString()).isEmpty());
}

TEST(OutputFile, AWriteCutShortLeavesTheOldFileOrNone)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.csv"));
    const QString old = dir.filePath(QStringLiteral("old.csv"));
    writeFile(old, "the old export\n");
    const QByteArray large(11199, 'x');
    {
        const FileSizeLimit limit(4096);
        QString reason;
        EXPECT_FALSE(platform::writeWholeFile(fresh, large, reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(platform::writeWholeFile(old, large, reason));
    }
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(contents(old), "the old export\n");
    // No half-written temporary file is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.csv")});
}

TEST(SettingsFile, AFileThatCannotBeReadIsNotWrittenOver)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("practice.ini"));
    writeFile(file, "[explainer]\nshown=true\n[lessons]\ndone=1, 2, 3\n");
    ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0200), 0);  // written, not read
    chmod(QFile::encodeName(dir.path()).constData(), 0777);
    EXPECT_TRUE(support::asUnprivilegedUser(
        [&file] { return !platform::saveSetting(file, QStringLiteral("explainer/shown"), false); }));
    chmod(QFile::encodeName(file).constData(), 0600);
    EXPECT_EQ(contents(file), "[explainer]\nshown=true\n[lessons]\ndone=1, 2, 3\n");

    // A folder that cannot be written: not saved, and said so.
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    chmod(QFile::encodeName(locked).constData(), 0555);
    EXPECT_TRUE(support::asUnprivilegedUser([&locked] {
        return !platform::saveSetting(locked + QStringLiteral("/records.ini"), QStringLiteral("pupil/name"),
                                      QStringLiteral("Ada"));
    }));
    EXPECT_TRUE(platform::saveSetting(dir.filePath(QStringLiteral("records.ini")), QStringLiteral("pupil/name"),
                                      QStringLiteral("Ada")));
    EXPECT_EQ(QSettings(dir.filePath(QStringLiteral("records.ini")), QSettings::IniFormat)
                  .value(QStringLiteral("pupil/name"))
                  .toString(),
              QStringLiteral("Ada"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace support {

// A user's settings folder and an administrator's presets folder of their
// own, for as long as the object lives.
class SettingsFolders {
public:
    SettingsFolders()
        : configHome_(qgetenv("XDG_CONFIG_HOME"))
        , configDirs_(qgetenv("XDG_CONFIG_DIRS"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(user_.path()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(presets_.path() + QStringLiteral(":/nonexistent")));
        // The program's folder below either, as the user's is named.
        folder_
            = QDir(user_.path()).relativeFilePath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QDir(presets_.path()).mkpath(folder_);
    }
    ~SettingsFolders()
    {
        qputenv("XDG_CONFIG_HOME", configHome_);
        if (configDirs_.isNull())
            qunsetenv("XDG_CONFIG_DIRS");
        else
            qputenv("XDG_CONFIG_DIRS", configDirs_);
    }
    SettingsFolders(const SettingsFolders&) = delete;
    SettingsFolders& operator=(const SettingsFolders&) = delete;

    QString presetFile(const char* file) const
    {
        return QDir(presets_.path()).filePath(folder_ + QLatin1Char('/') + QLatin1String(file));
    }
    QString userFile(const char* file) const
    {
        return QDir(user_.path()).filePath(folder_ + QLatin1Char('/') + QLatin1String(file));
    }
    void preset(const char* file, const QString& text) const { write(presetFile(file), text); }
    // The user's own file, as an earlier run left it.
    void user(const char* file, const QString& text) const { write(userFile(file), text); }

private:
    static void write(const QString& path, const QString& text)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(text.toUtf8());
    }

    const QByteArray configHome_;
    const QByteArray configDirs_;
    const QTemporaryDir user_;
    const QTemporaryDir presets_;
    QString folder_;
};

}  // namespace support

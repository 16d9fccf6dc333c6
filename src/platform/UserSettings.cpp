// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserSettings.h"

#include "platform/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace platform::UserSettings {
namespace {

QString file(const char* name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') + QLatin1String(name);
}

QString practiceFile()
{
    return file("practice.ini");
}

QString recordsFile()
{
    return file("records.ini");
}

QVariant read(const QString& settingsFile, const QString& key)
{
    // Asked at every start: without a settings file there is nothing to read.
    if (!QFileInfo::exists(settingsFile))
        return {};
    return QSettings(settingsFile, QSettings::IniFormat).value(key);
}

std::vector<int> numbers(const QVariant& value)
{
    std::vector<int> list;
    for (const QVariant& item : value.toList()) {
        bool ok = false;
        const int number = item.toInt(&ok);
        if (ok)
            list.push_back(number);
    }
    return list;
}

QVariantList variants(const std::vector<int>& list)
{
    QVariantList variants;
    for (int n : list)
        variants.append(n);
    return variants;
}

}  // namespace

bool explainerShown()
{
    return read(practiceFile(), QStringLiteral("explainer/shown")).toBool();
}

void setExplainerShown(bool shown)
{
    SaveSetting(practiceFile(), QStringLiteral("explainer/shown"), shown);
}

Lessons computerLessons()
{
    return {numbers(read(practiceFile(), QStringLiteral("lessons/done"))),
            numbers(read(practiceFile(), QStringLiteral("lessons/passed"))),
            read(practiceFile(), QStringLiteral("lessons/current")).toInt()};
}

void setLessonsDone(const std::vector<int>& done)
{
    SaveSetting(practiceFile(), QStringLiteral("lessons/done"), variants(done));
}

void setLessonsPassed(const std::vector<int>& passed)
{
    SaveSetting(practiceFile(), QStringLiteral("lessons/passed"), variants(passed));
}

void setCurrentLesson(int lesson)
{
    SaveSetting(practiceFile(), QStringLiteral("lessons/current"), lesson);
}

QString pupil()
{
    return read(recordsFile(), QStringLiteral("pupil/name")).toString();
}

void setPupil(const QString& name)
{
    SaveSetting(recordsFile(), QStringLiteral("pupil/name"), name);
}

QString classServer()
{
    return read(recordsFile(), QStringLiteral("records/classServer")).toString();
}

void setClassServer(const QString& address)
{
    SaveSetting(recordsFile(), QStringLiteral("records/classServer"), address);
}

}  // namespace platform::UserSettings

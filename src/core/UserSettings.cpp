// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UserSettings.h"

#include "core/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <initializer_list>

namespace platform::UserSettings {
namespace {

// The settings files are named by what they hold.
constexpr const char* kPractice = "practice.ini";
constexpr const char* kRecords = "records.ini";

// Where the user's own choices are written.
QString userFile(const char* name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') + QLatin1String(name);
}

// The values of `keys`, each from the first file that has it: the user's
// own, then the presets an administrator put in the folders of
// XDG_CONFIG_DIRS (/etc/xdg/zembrisk/ for every user of the computer).
std::vector<QVariant> readAll(const char* name, std::initializer_list<const char*> keys)
{
    std::vector<QVariant> values(keys.size());
    std::vector<bool> found(keys.size(), false);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation)) {
        // Asked at every start: a file that is not there has nothing to read.
        const QString settingsFile = folder + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo::exists(settingsFile))
            continue;
        const QSettings settings(settingsFile, QSettings::IniFormat);
        std::size_t n = 0;
        for (const char* key : keys) {
            if (!found[n] && settings.contains(QLatin1String(key))) {
                values[n] = settings.value(QLatin1String(key));
                found[n] = true;
            }
            ++n;
        }
    }
    return values;
}

QVariant read(const char* name, const char* key)
{
    return readAll(name, {key}).front();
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
    return read(kPractice, "explainer/shown").toBool();
}

QString language()
{
    return read(kPractice, "interface/language").toString();
}

void setExplainerShown(bool shown)
{
    saveSetting(userFile(kPractice), QStringLiteral("explainer/shown"), shown);
}

ViewChoices viewChoices()
{
    const std::vector<QVariant> values = readAll(kPractice, {"interface/readAloud", "interface/zoom"});
    return {values[0].toBool(), values[1].toInt()};
}

void setReadAloud(bool on)
{
    saveSetting(userFile(kPractice), QStringLiteral("interface/readAloud"), on);
}

void setZoom(int percent)
{
    saveSetting(userFile(kPractice), QStringLiteral("interface/zoom"), percent);
}

Lessons computerLessons()
{
    const std::vector<QVariant> values = readAll(kPractice, {"lessons/done", "lessons/passed", "lessons/current"});
    return {numbers(values[0]), numbers(values[1]), values[2].toInt()};
}

void setLessonsDone(const std::vector<int>& done)
{
    saveSetting(userFile(kPractice), QStringLiteral("lessons/done"), variants(done));
}

void setLessonsPassed(const std::vector<int>& passed)
{
    saveSetting(userFile(kPractice), QStringLiteral("lessons/passed"), variants(passed));
}

void setCurrentLesson(int lesson)
{
    saveSetting(userFile(kPractice), QStringLiteral("lessons/current"), lesson);
}

QString pupil()
{
    return read(kRecords, "pupil/name").toString();
}

void setPupil(const QString& name)
{
    saveSetting(userFile(kRecords), QStringLiteral("pupil/name"), name);
}

QString classServer()
{
    return read(kRecords, "records/classServer").toString();
}

void setClassServer(const QString& address)
{
    saveSetting(userFile(kRecords), QStringLiteral("records/classServer"), address);
}

QString teacherServer()
{
    return read(kRecords, "records/teacherServer").toString();
}

void setTeacherServer(const QString& address)
{
    saveSetting(userFile(kRecords), QStringLiteral("records/teacherServer"), address);
}

}  // namespace platform::UserSettings

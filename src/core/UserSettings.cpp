// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UserSettings.h"

#include "core/SettingsFile.h"

#include <QCoreApplication>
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

// The keys the presets lock: those of [locked] keys=... in either settings
// file in the folders of XDG_CONFIG_DIRS, never in the user's own.
QStringList lockedKeys()
{
    QStringList locked;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation)) {
        if (folder == own)
            continue;
        for (const char* name : {kPractice, kRecords}) {
            const QString settingsFile = folder + QLatin1Char('/') + QLatin1String(name);
            if (!QFileInfo::exists(settingsFile))
                continue;
            const QSettings settings(settingsFile, QSettings::IniFormat);
            for (const QString& key : settings.value(QStringLiteral("locked/keys")).toStringList())
                locked.append(key.trimmed());
        }
    }
    return locked;
}

// The values of `keys`, each from the first file that has it: the user's
// own (unless the presets lock the key), then the presets an administrator
// put in the folders of XDG_CONFIG_DIRS (/etc/xdg/zembrisk/ for every user
// of the computer).
std::vector<QVariant> readAll(const char* name, std::initializer_list<const char*> keys)
{
    std::vector<QVariant> values(keys.size());
    std::vector<bool> found(keys.size(), false);
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QStringList locked = lockedKeys();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation)) {
        // Asked at every start: a file that is not there has nothing to read.
        const QString settingsFile = folder + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo::exists(settingsFile))
            continue;
        const QSettings settings(settingsFile, QSettings::IniFormat);
        std::size_t n = 0;
        for (const char* key : keys) {
            const bool ignored = folder == own && locked.contains(QLatin1String(key));
            if (!found[n] && !ignored && settings.contains(QLatin1String(key))) {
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

// Writes the user's choice, unless the presets lock it.
void save(const char* name, const char* key, const QVariant& value)
{
    if (!isLocked(key))
        saveSetting(userFile(name), QLatin1String(key), value);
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

bool isLocked(const char* key)
{
    return lockedKeys().contains(QLatin1String(key));
}

QString lockedNote()
{
    return QCoreApplication::translate("platform", "Your school has set this on this computer.");
}

bool explainerShown()
{
    return read(kPractice, Key::explainerShown).toBool();
}

QString language()
{
    return read(kPractice, Key::language).toString();
}

void setLanguage(const QString& code)
{
    // The environment's (or the school's preset): no choice of the user's.
    save(kPractice, Key::language, code.isEmpty() ? QVariant() : QVariant(code));
}

void setExplainerShown(bool shown)
{
    save(kPractice, Key::explainerShown, shown);
}

ViewChoices viewChoices()
{
    const std::vector<QVariant> values = readAll(kPractice, {Key::readAloud, Key::zoom});
    return {values[0].toBool(), values[1].toInt()};
}

void setReadAloud(bool on)
{
    save(kPractice, Key::readAloud, on);
}

void setZoom(int percent)
{
    save(kPractice, Key::zoom, percent);
}

Lessons computerLessons()
{
    const std::vector<QVariant> values = readAll(kPractice, {"lessons/done", "lessons/passed", "lessons/current"});
    return {numbers(values[0]), numbers(values[1]), values[2].toInt()};
}

void setLessonsDone(const std::vector<int>& done)
{
    save(kPractice, "lessons/done", variants(done));
}

void setLessonsPassed(const std::vector<int>& passed)
{
    save(kPractice, "lessons/passed", variants(passed));
}

void setCurrentLesson(int lesson)
{
    save(kPractice, "lessons/current", lesson);
}

QString pupil()
{
    return read(kRecords, "pupil/name").toString();
}

void setPupil(const QString& name)
{
    save(kRecords, "pupil/name", name);
}

QString classServer()
{
    return read(kRecords, Key::classServer).toString();
}

void setClassServer(const QString& address)
{
    save(kRecords, Key::classServer, address);
}

QString className()
{
    return read(kRecords, Key::className).toString();
}

void setClassName(const QString& name)
{
    save(kRecords, Key::className, name);
}

int keepPupilDays()
{
    constexpr int kDefault = 30;
    bool number = false;
    const int days = read(kRecords, "records/keepPupilDays").toInt(&number);
    return number && days >= 1 && days <= 3650 ? days : kDefault;
}

int signOutMinutes()
{
    constexpr int kDefault = 20;
    bool number = false;
    const int minutes = read(kRecords, "records/signOutMinutes").toInt(&number);
    return number && minutes >= 1 && minutes <= 480 ? minutes : kDefault;
}

QString teacherServer()
{
    return read(kRecords, "records/teacherServer").toString();
}

void setTeacherServer(const QString& address)
{
    save(kRecords, "records/teacherServer", address);
}

}  // namespace platform::UserSettings

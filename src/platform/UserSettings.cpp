// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserSettings.h"

#include "platform/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <initializer_list>

namespace platform::UserSettings {
namespace {

// Keeps the program's settings in two INI files in the user's configuration folder: one for
// practice progress, one for the pupil's name and the server addresses. Getters open the file anew
// and keep no copy in memory, so they see what the setters last saved. Reading goes through
// readAll(), writing through saveSetting(). A missing file or key gives an invalid QVariant, which
// turns into false, 0, an empty text or an empty list.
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

// The values of `keys` in the settings file, read once.
std::vector<QVariant> readAll(const QString& settingsFile, std::initializer_list<const char*> keys)
{
    // Asked at every start: without a settings file there is nothing to read.
    std::vector<QVariant> values(keys.size());
    if (!QFileInfo::exists(settingsFile))
        return values;
    const QSettings settings(settingsFile, QSettings::IniFormat);
    std::size_t n = 0;
    for (const char* key : keys)
        values[n++] = settings.value(QLatin1String(key));
    // The values stand in the order of the keys, with an invalid one for a key that is not there.
    return values;
}

QVariant read(const QString& settingsFile, const char* key)
{
    // front() needs one element at least: readAll() returns as many values as keys, even without a
    // file.
    return readAll(settingsFile, {key}).front();
}

std::vector<int> numbers(const QVariant& value)
{
    std::vector<int> list;
    // An INI file keeps numbers as text, so each item is converted back. Items that are no number
    // are dropped: 3, x, 5 gives 3 and 5. An invalid value gives an empty list.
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
    return read(practiceFile(), "explainer/shown").toBool();
}

void setExplainerShown(bool shown)
{
    saveSetting(practiceFile(), QStringLiteral("explainer/shown"), shown);
}

Lessons computerLessons()
{
    // Three values from one opening of the file; the indexes below follow the order of these keys.
    const std::vector<QVariant> values = readAll(practiceFile(), {"lessons/done", "lessons/passed", "lessons/current"});
    return {numbers(values[0]), numbers(values[1]), values[2].toInt()};
}

void setLessonsDone(const std::vector<int>& done)
{
    saveSetting(practiceFile(), QStringLiteral("lessons/done"), variants(done));
}

void setLessonsPassed(const std::vector<int>& passed)
{
    saveSetting(practiceFile(), QStringLiteral("lessons/passed"), variants(passed));
}

void setCurrentLesson(int lesson)
{
    saveSetting(practiceFile(), QStringLiteral("lessons/current"), lesson);
}

QString pupil()
{
    return read(recordsFile(), "pupil/name").toString();
}

void setPupil(const QString& name)
{
    saveSetting(recordsFile(), QStringLiteral("pupil/name"), name);
}

QString classServer()
{
    return read(recordsFile(), "records/classServer").toString();
}

void setClassServer(const QString& address)
{
    saveSetting(recordsFile(), QStringLiteral("records/classServer"), address);
}

QString teacherServer()
{
    return read(recordsFile(), "records/teacherServer").toString();
}

void setTeacherServer(const QString& address)
{
    saveSetting(recordsFile(), QStringLiteral("records/teacherServer"), address);
}

}  // namespace platform::UserSettings

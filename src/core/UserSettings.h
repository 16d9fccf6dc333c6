// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <QString>

#include <vector>

namespace platform {

// The user's choices kept between runs in the user's settings folder:
// practice.ini (the explainer, the lessons of the computer without a pupil,
// the interface language, reading aloud and the zoom) and records.ini (the pupil chosen last, the class
// server). Each is read from the file as it is now, not as it was when the
// program started, and written at once (see saveSetting: a file that cannot
// be read is never written over). A key the user's file does not have is
// read from the same file in the folders of XDG_CONFIG_DIRS
// (/etc/xdg/zembrisk/), where an administrator presets it for every user.
//
// A preset file may also lock choices, so that the user cannot change them:
//   [locked]
//   keys=records/classServer, interface/language
// A locked choice is read from the presets only (a value the user's own file
// kept from before is not used) and never written for the user; the windows
// show its control disabled, saying why (lockedNote).
namespace UserSettings {

// The choices a preset may lock, by their keys in the settings files.
namespace Key {
inline constexpr const char* explainerShown = "explainer/shown";
inline constexpr const char* language = "interface/language";
inline constexpr const char* readAloud = "interface/readAloud";
inline constexpr const char* zoom = "interface/zoom";
inline constexpr const char* classServer = "records/classServer";
// The class of a school's server this computer works with (a preset names
// the class that always uses the room).
inline constexpr const char* className = "records/className";
}  // namespace Key

// Whether the presets lock the choice of that key.
ZEMBRISK_CORE_EXPORT bool isLocked(const char* key);
// Said beside a locked choice's control.
ZEMBRISK_CORE_EXPORT QString lockedNote();

ZEMBRISK_CORE_EXPORT bool explainerShown();
ZEMBRISK_CORE_EXPORT void setExplainerShown(bool shown);
// The language of the texts ("de"), as written (the caller checks it);
// empty for the environment's.
ZEMBRISK_CORE_EXPORT QString language();
// Chooses the language for the next start; empty for none of the user's
// own (the school's preset, else the environment's).
ZEMBRISK_CORE_EXPORT void setLanguage(const QString& code);
// How the user left the main window: whether the tutor reads its advice
// aloud, and its zoom in percent as written (the caller checks it; 0 when
// none was chosen). Read together, once at start-up.
struct ViewChoices {
    bool readAloud = false;
    int zoom = 0;
};
ZEMBRISK_CORE_EXPORT ViewChoices viewChoices();
ZEMBRISK_CORE_EXPORT void setReadAloud(bool on);
ZEMBRISK_CORE_EXPORT void setZoom(int percent);

// The lessons of the computer, used without a pupil: numbers as written,
// for the caller to check.
struct Lessons {
    std::vector<int> done;
    std::vector<int> passed;
    int current = 0;
};
ZEMBRISK_CORE_EXPORT Lessons computerLessons();
ZEMBRISK_CORE_EXPORT void setLessonsDone(const std::vector<int>& done);
ZEMBRISK_CORE_EXPORT void setLessonsPassed(const std::vector<int>& passed);
ZEMBRISK_CORE_EXPORT void setCurrentLesson(int lesson);

ZEMBRISK_CORE_EXPORT QString pupil();
ZEMBRISK_CORE_EXPORT void setPupil(const QString& name);
// What was written as the class server; the caller checks it is an address.
ZEMBRISK_CORE_EXPORT QString classServer();
ZEMBRISK_CORE_EXPORT void setClassServer(const QString& address);
// The class of a school's server chosen last; empty for the school's only class.
ZEMBRISK_CORE_EXPORT QString className();
ZEMBRISK_CORE_EXPORT void setClassName(const QString& name);
// The class server at which this computer last connected as the teacher's
// role; empty for none.
ZEMBRISK_CORE_EXPORT QString teacherServer();
ZEMBRISK_CORE_EXPORT void setTeacherServer(const QString& address);
// How many days a school's computer keeps the copy of a pupil's records
// after the pupil last worked on it (`records/keepPupilDays`, a preset's
// as a rule): 30 unless it names a whole number from 1 to 3650.
ZEMBRISK_CORE_EXPORT int keepPupilDays();
// How many minutes without a key or a click sign a pupil out on a school's
// computer (`records/signOutMinutes`): 20 unless it names a whole number
// from 1 to 480.
ZEMBRISK_CORE_EXPORT int signOutMinutes();

}  // namespace UserSettings

}  // namespace platform

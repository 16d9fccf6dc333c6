// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Reads an environment variable; empty when it is not set.
using Environment = std::function<QString(const char* name)>;

// The language of the texts: `requested` (--language) when given, otherwise
// the first of LANGUAGE (a list such as "fr:de"), LC_ALL, LC_MESSAGES and LANG
// that is set. Codes such as "de_AT.UTF-8@euro" are read as "de_AT", then
// "de". The result is a language `hasCatalogue` accepts, or "en" for English,
// which is also what a language without a catalogue, "C" and "POSIX" give.
QString chooseLanguage(const QString& requested, const Environment& environment,
                       const std::function<bool(const QString& code)>& hasCatalogue);

// Whether a --language value has the form of a language code ("de", "pt_BR",
// "de_DE.UTF-8"), so that it can be looked up safely.
bool isLanguageCode(const QString& code);

// Whether the program carries a catalogue for the language, such as "de".
bool hasCatalogue(const QString& code);

// The languages the program carries, English among them ("de", "en", ...).
QStringList catalogueLanguages();

// A language's name in that language, as a pupil who reads it would look
// for it in a list: "Deutsch", "English", "Español", "Français".
QString nativeLanguageName(const QString& code);

// Shows every text from now on in the language (one with a catalogue, or
// "en"): the program's catalogue, the toolkit's own and the rules' texts.
// Windows made before keep their texts.
void useLanguage(const QString& code);

// The language in use, "en" until useLanguage() is called.
QString uiLanguage();

// A file's name in the language in use: "Zk.hlp" gives "Zk_de.hlp" in German;
// empty for English.
QString localisedFileName(const QString& fileName);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <string>
#include <string_view>
#include <vector>

// Marks a text for the translation catalogue where it is written down, for
// tables that are translated later, when the text is shown. It stays the
// English text; the catalogue tool reads the context and the text from here.
#define ZK_TRANSLATABLE(context, text) text

namespace rules {

// Gives a text in the pupil's language: the context and English text in, the
// translation (UTF-8) out, or the English text when there is none.
using Translator = std::string (*)(std::string_view context, std::string_view text);

// Installed by the program once it knows the language; none gives English.
ZEMBRISK_CORE_EXPORT void setTranslator(Translator translator);

// The text in the pupil's language. An empty text stays empty.
ZEMBRISK_CORE_EXPORT std::string translated(std::string_view context, std::string_view text);

// The pattern with %1, %2, ... replaced by the values in turn, the way a
// translated pattern may place them in another order.
ZEMBRISK_CORE_EXPORT std::string filled(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace rules

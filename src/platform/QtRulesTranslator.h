// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Translation.h"

#include <QCoreApplication>

#include <string>
#include <string_view>

namespace forms {

// The rules' texts through the catalogues installed in the application, in
// every part of the program that carries its own copy of the rules (the
// program and each module); English while no catalogue is installed.
inline std::string qtTranslated(std::string_view context, std::string_view text)
{
    const std::string contextText(context);
    const std::string sourceText(text);
    return QCoreApplication::translate(contextText.c_str(), sourceText.c_str()).toStdString();
}

inline void translateRulesWithQt()
{
    rules::setTranslator(&qtTranslated);
}

}  // namespace forms

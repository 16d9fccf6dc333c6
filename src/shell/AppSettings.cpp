// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppSettings.h"

namespace app_settings {

namespace {

// The string is created on the first call, so it can be used even during static initialization
// elsewhere. It stays empty until setTitle assigns it.
QString& titleStorage()
{
    static QString value;
    return value;
}

QString& helpFileStorage()
{
    static QString value;
    return value;
}

}  // namespace

QString title()
{
    return titleStorage();
}

void setTitle(const QString& title)
{
    titleStorage() = title;
}

QString helpFile()
{
    return helpFileStorage();
}

void setHelpFile(const QString& fileName)
{
    helpFileStorage() = fileName;
}

}  // namespace app_settings

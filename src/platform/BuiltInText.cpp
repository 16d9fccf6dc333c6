// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BuiltInText.h"

#include "platform/Language.h"

#include <QFile>

namespace platform {

QByteArray builtInText(const QString& name)
{
    // The text in the language in use when there is one, otherwise in English.
    const QString localised = localisedFileName(name);
    QFile file(QStringLiteral(":/text/") + name);
    if (!localised.isEmpty() && QFile::exists(QStringLiteral(":/text/") + localised))
        file.setFileName(QStringLiteral(":/text/") + localised);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BuiltInText.h"

#include <QFile>

namespace platform {

QByteArray builtInText(const QString& name)
{
    QFile file(QStringLiteral(":/text/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace platform

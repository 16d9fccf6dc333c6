// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The bytes of the built-in text resource named `name`, exactly as stored;
// empty when there is none.
QByteArray builtInText(const QString& name);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MakerInfo.h"

#include <QString>

// Where a maker's link leads: the page's address followed by its document name.
inline QString makerLinkTarget(const char* address)
{
    return QString::fromUtf8(address) + QLatin1String(maker::kDocumentName);
}

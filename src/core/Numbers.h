// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <QString>

class QDate;
class QDateTime;

namespace platform {

// A whole percentage as the interface language writes it: "75%", "75 %".
ZEMBRISK_CORE_EXPORT QString percentText(int percent);
// A day, and a day with its time, in the short form of the interface
// language, always with the year's four digits ("18/12/2026", "18.12.2026").
ZEMBRISK_CORE_EXPORT QString shortDate(const QDate& date);
ZEMBRISK_CORE_EXPORT QString shortDateTime(const QDateTime& moment);

}  // namespace platform

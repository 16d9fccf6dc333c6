// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include <QString>

namespace platform {

// A whole percentage as the interface language writes it: "75%", "75 %".
ZEMBRISK_CORE_EXPORT QString percentText(int percent);

}  // namespace platform

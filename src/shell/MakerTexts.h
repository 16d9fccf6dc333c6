// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace maker {

// The maker's lines on the Story page and in the About dialog, in the
// interface language when they are the build's default texts; a packager's
// own texts (see the README) are shown as they were set.
QString versionLine();
QString slogan();
QString contact();

}  // namespace maker

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Settings fixed at start-up: the application title (the caption of error
// boxes) and the help file, a bare name that the help viewer locates.
namespace app_settings {

QString title();
void setTitle(const QString& title);
QString helpFile();
void setHelpFile(const QString& fileName);

}  // namespace app_settings

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// Decodes a JPEG (baseline or progressive, colour or grey) with libjpeg.
// A truncated or corrupt picture gives a null image and a warning; it never
// ends the program.
QImage decodeJpeg(const QByteArray& data);

// Reads and decodes a picture built into the program (a Qt resource path).
QImage loadPicture(const QString& resourcePath);

}  // namespace platform

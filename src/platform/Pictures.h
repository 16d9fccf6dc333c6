// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// The longest side a picture may declare; larger ones are refused unread.
inline constexpr unsigned kMaxPictureSide = 4096;

// Decodes a JPEG (baseline or progressive, colour or grey) with Qt's reader.
// A truncated or corrupt picture, or one larger than kMaxPictureSide in
// either direction, gives a null image and a warning; it never ends the
// program.
QImage decodeJpeg(const QByteArray& data);

// Reads and decodes a picture built into the program (a Qt resource path).
QImage loadPicture(const QString& resourcePath);

}  // namespace platform

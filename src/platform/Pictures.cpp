// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMessageLogContext>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Qt's JPEG reader shows a damaged picture as far as it could read it and
// only warns (a truncated file, corrupt data): those warnings are caught
// here while a picture is read, so that damage gives no picture at all.
QtMessageHandler passedOn = nullptr;
QString firstDamage;

void noteDamage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0) {
        if (firstDamage.isEmpty())
            firstDamage = message;
        return;
    }
    if (passedOn)
        passedOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

QImage decodeJpeg(const QByteArray& data)
{
    if (data.isEmpty()) {
        qWarning("zembrisk: empty picture");
        return {};
    }
    // Four bytes a pixel at the largest side allowed, and no more.
    QImageReader::setAllocationLimit(static_cast<int>(kMaxPictureSide * kMaxPictureSide * 4 / (1024 * 1024)));
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "jpeg");
    // Refused before any memory is taken for the pixels.
    const QSize size = reader.size();
    if (size.width() > static_cast<int>(kMaxPictureSide) || size.height() > static_cast<int>(kMaxPictureSide)) {
        qWarning("zembrisk: picture too large: %d x %d", size.width(), size.height());
        return {};
    }
    // The pictures are small and shown at their own size: the faster
    // decoding a quality below 50 asks for looks the same there.
    reader.setQuality(49);
    firstDamage.clear();
    passedOn = qInstallMessageHandler(noteDamage);
    QImage image = reader.read();
    qInstallMessageHandler(passedOn);
    passedOn = nullptr;
    if (image.isNull()) {
        qWarning("zembrisk: cannot decode picture: %s", qPrintable(reader.errorString()));
        return {};
    }
    if (!firstDamage.isEmpty()) {
        qWarning("zembrisk: damaged picture: %s", qPrintable(firstDamage));
        return {};
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage loadPicture(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("zembrisk: picture %s is missing", qPrintable(resourcePath));
        return {};
    }
    return decodeJpeg(file.readAll());
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JpegDecoder.h"

#include <QFile>
#include <QtGlobal>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace platform {

namespace {

// libjpeg's own error handler ends the process; this one jumps back to the decoder.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool warned;
    char firstWarning[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr info, int level)
{
    // level < 0 is a warning such as premature end of data: the picture is damaged.
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && !manager->warned) {
        manager->warned = true;
        (*info->err->format_message)(info, manager->firstWarning);
    }
}

void warn(j_common_ptr info, const char* what)
{
    char text[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, text);
    qWarning("zembrisk: %s: %s", what, text);
}

// Everything that must survive a longjmp lives here, outside the decoding frame.
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    QImage image;
};

bool decodeInto(Decoding& d, const QByteArray& data)
{
    if (setjmp(d.errors.jump)) {
        warn(reinterpret_cast<j_common_ptr>(&d.info), "cannot decode picture");
        return false;
    }
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.info, TRUE);
    // Refused before any memory is taken for the pixels.
    if (d.info.image_width > kMaxPictureSide || d.info.image_height > kMaxPictureSide) {
        qWarning("zembrisk: picture too large: %u x %u", d.info.image_width, d.info.image_height);
        return false;
    }
    d.info.out_color_space = JCS_EXT_RGBX;
    // The pictures are small and shown at their own size: the fast inverse
    // DCT and plain upsampling look the same there and decode much faster.
    d.info.dct_method = JDCT_IFAST;
    d.info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&d.info);
    d.image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                     QImage::Format_RGBX8888);
    if (d.image.isNull()) {
        qWarning("zembrisk: picture too large");
        return false;
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.image.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    if (d.errors.warned) {
        qWarning("zembrisk: damaged picture: %s", d.errors.firstWarning);
        return false;
    }
    return true;
}

}  // namespace

QImage decodeJpeg(const QByteArray& data)
{
    if (data.isEmpty()) {
        qWarning("zembrisk: empty picture");
        return {};
    }
    Decoding d;
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = onError;
    d.errors.base.emit_message = onMessage;
    const bool ok = decodeInto(d, data);
    jpeg_destroy_decompress(&d.info);
    return ok ? d.image.convertToFormat(QImage::Format_RGB32) : QImage();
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

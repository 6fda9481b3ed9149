/*
 * Turns a built-in resource of raw pixels into a QImage, checking its header and exact length
 * before copying any pixels.
 */
#include "RawPicture.h"

#include <QResource>

#include <cstdint>
#include <cstring>

namespace gx5 {

QImage ReadRawPicture(const QString& resourcePath) {
    const QByteArray bytes = QResource(resourcePath).uncompressedData();
    std::uint32_t header[3] = {};
    // A missing resource gives no bytes and ends here too, before the 12-byte header is read.
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(header, bytes.constData(), sizeof header);
    const auto format = static_cast<QImage::Format>(header[2]);
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return {};
    // Both formats take four bytes a pixel, so rows have no padding: 10 by 2 pixels need 80 bytes,
    // 92 with the header. Impossible sizes give a null image, caught below.
    QImage picture(static_cast<int>(header[0]), static_cast<int>(header[1]), format);
    const qsizetype pixelBytes = picture.sizeInBytes();
    if (picture.isNull() || bytes.size() != qsizetype(sizeof header) + pixelBytes)
        return {};
    // Copied rather than wrapped: a resource's bytes need not be aligned as QImage wants them.
    std::memcpy(picture.bits(), bytes.constData() + sizeof header, std::size_t(pixelBytes));
    return picture;
}

} // namespace gx5

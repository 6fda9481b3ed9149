#pragma once

#include <QImage>
#include <QString>

namespace gx5 {

// The lamps and the program icon are built into the program undecoded: three 32-bit numbers
// in the machine's byte order (width, height, QImage::Format, either RGB32 or
// ARGB32_Premultiplied), then the rows of four-byte pixels. Decoding PNGs, and Qt's search of
// its image plugins before the first, was a noticeable part of the start-up.
//
// The picture stored at resourcePath, or a null image if none is there or it is malformed.
QImage ReadRawPicture(const QString& resourcePath);

} // namespace gx5

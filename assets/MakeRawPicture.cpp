// Turns a picture into the form the program shows without decoding anything (see
// painting/RawPicture.h). Run by the build for the lamps and the program icon.
// Usage: gx5_make_raw_picture IN.png OUT.raw opaque|translucent
#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4 ||
        (std::strcmp(argv[3], "opaque") != 0 && std::strcmp(argv[3], "translucent") != 0)) {
        std::fprintf(stderr, "usage: %s IN.png OUT.raw opaque|translucent\n", argv[0]);
        return 2;
    }
    // Opaque pictures stay in the format that is copied, not blended, when drawn.
    const QImage::Format format = std::strcmp(argv[3], "opaque") == 0
                                      ? QImage::Format_RGB32
                                      : QImage::Format_ARGB32_Premultiplied;
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(format);
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const std::uint32_t header[3] = {static_cast<std::uint32_t>(picture.width()),
                                     static_cast<std::uint32_t>(picture.height()),
                                     static_cast<std::uint32_t>(format)};
    QFile out(QString::fromLocal8Bit(argv[2]));
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   out.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header;
    const qsizetype rowBytes = qsizetype(picture.width()) * 4;
    for (int row = 0; written && row < picture.height(); ++row)
        written = out.write(reinterpret_cast<const char*>(picture.constScanLine(row)), rowBytes) ==
                  rowBytes;
    if (!written || !out.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}

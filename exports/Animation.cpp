#include "Animation.h"

#include <QPainter>

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace gx5 {

namespace {

constexpr int kCubeLevels = 6; // a 6 x 6 x 6 colour cube, the rest of 256 black

bool StepLit(TFlashPattern pattern, int frame) {
    return IsStepLit(pattern, frame % kStepCount + 1);
}

int CubeLevel(int channel) {
    return (channel * (kCubeLevels - 1) + 127) / 255;
}

GifByteType PaletteIndex(QRgb pixel) {
    return static_cast<GifByteType>(CubeLevel(qRed(pixel)) * kCubeLevels * kCubeLevels +
                                    CubeLevel(qGreen(pixel)) * kCubeLevels +
                                    CubeLevel(qBlue(pixel)));
}

int WriteToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

[[noreturn]] void FailGif(int error) {
    const char* reason = GifErrorString(error);
    throw TExportError(reason ? reason : "GIF encoder failed");
}

// The part of the frame that differs from the previous one: the lamps that changed.
QRect ChangedArea(const TLampLayout& layout, std::array<bool, 3> before, std::array<bool, 3> now) {
    QRect area;
    for (std::size_t lamp = 0; lamp < 3; ++lamp) {
        if (before[lamp] != now[lamp])
            area |= QRect(layout.lamps[lamp].at, layout.lamps[lamp].picture.size());
    }
    return area.isEmpty() ? QRect(0, 0, 1, 1) : area.intersected(QRect(QPoint(), layout.frameSize));
}

} // namespace

QImage LampFrame(const TLampLayout& layout, bool flash1Lit, bool flash2Lit) {
    QImage frame(layout.frameSize, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    const std::array<bool, 3> lit = {flash1Lit, flash2Lit, flash1Lit};
    for (std::size_t lamp = 0; lamp < 3; ++lamp) {
        if (lit[lamp])
            painter.drawImage(layout.lamps[lamp].at, layout.lamps[lamp].picture);
    }
    return frame;
}

std::vector<int> GifDelays(int steps, int speedDivisor) {
    std::vector<int> delays;
    const int stepTenthsOfMs = kStepMilliseconds * 10 * speedDivisor; // exact, in units of 0.1 ms
    long long endedBefore = 0;
    for (int step = 1; step <= steps; ++step) {
        // Where step `step` ends, rounded to the nearest hundredth (100 units of 0.1 ms).
        const long long ends = (static_cast<long long>(step) * stepTenthsOfMs + 50) / 100;
        delays.push_back(static_cast<int>(ends - endedBefore));
        endedBefore = ends;
    }
    return delays;
}

QByteArray EncodeGif(const TLampLayout& layout, TFlashPattern flash1, TFlashPattern flash2,
                     int speedDivisor) {
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteToBuffer, &error);
    if (!gif)
        FailGif(error);
    auto close = [](GifFileType* file) {
        int ignored = 0;
        EGifCloseFile(file, &ignored);
    };
    std::unique_ptr<GifFileType, decltype(close)> owned(gif, close);

    GifColorType colours[256] = {};
    for (int index = 0; index < kCubeLevels * kCubeLevels * kCubeLevels; ++index) {
        const auto level = [](int step) {
            return static_cast<GifByteType>(step * 255 / (kCubeLevels - 1));
        };
        colours[index] = {level(index / (kCubeLevels * kCubeLevels)),
                          level(index / kCubeLevels % kCubeLevels), level(index % kCubeLevels)};
    }
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> palette(
        GifMakeMapObject(256, colours), &GifFreeMapObject);
    EGifSetGifVersion(gif, true);
    const int width = layout.frameSize.width();
    const int height = layout.frameSize.height();
    if (EGifPutScreenDesc(gif, width, height, 8, 0, palette.get()) == GIF_ERROR)
        FailGif(gif->Error);
    // Loops for ever.
    const GifByteType loop[3] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 3, loop) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif) == GIF_ERROR)
        FailGif(gif->Error);

    const int frames = kExportCycles * kStepCount;
    const std::vector<int> delays = GifDelays(frames, speedDivisor);
    std::array<bool, 3> shown{};
    std::vector<GifByteType> line(static_cast<std::size_t>(width));
    for (int frame = 0; frame < frames; ++frame) {
        const bool lit1 = StepLit(flash1, frame);
        const bool lit2 = StepLit(flash2, frame);
        const std::array<bool, 3> now = {lit1, lit2, lit1};
        const QRect area =
            frame == 0 ? QRect(QPoint(), layout.frameSize) : ChangedArea(layout, shown, now);
        shown = now;
        const QImage image = LampFrame(layout, lit1, lit2);

        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = delays[static_cast<std::size_t>(frame)];
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
                GIF_ERROR ||
            EGifPutImageDesc(gif, area.left(), area.top(), area.width(), area.height(), false,
                             nullptr) == GIF_ERROR)
            FailGif(gif->Error);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < area.width(); ++x)
                line[static_cast<std::size_t>(x)] = PaletteIndex(pixels[area.left() + x]);
            if (EGifPutLine(gif, line.data(), area.width()) == GIF_ERROR)
                FailGif(gif->Error);
        }
    }
    GifFileType* closing = owned.release();
    if (EGifCloseFile(closing, &error) == GIF_ERROR)
        FailGif(error);
    return bytes;
}

QByteArray EncodeWebP(const TLampLayout& layout, TFlashPattern flash1, TFlashPattern flash2,
                      int speedDivisor) {
    const int width = layout.frameSize.width();
    const int height = layout.frameSize.height();
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options))
        throw TExportError("WebP encoder version mismatch");
    options.anim_params.loop_count = 0; // for ever
    options.anim_params.bgcolor = 0xFF000000;
    std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> encoder(
        WebPAnimEncoderNew(width, height, &options), &WebPAnimEncoderDelete);
    WebPConfig config;
    if (!encoder || !WebPConfigInit(&config))
        throw TExportError("WebP encoder could not start");
    config.lossless = 1;
    config.quality = 50; // effort, for lossless
    const int stepMs = kStepMilliseconds * speedDivisor;
    for (int frame = 0; frame < kStepCount; ++frame) {
        const QImage image = LampFrame(layout, StepLit(flash1, frame), StepLit(flash2, frame));
        WebPPicture picture;
        if (!WebPPictureInit(&picture))
            throw TExportError("WebP encoder version mismatch");
        picture.use_argb = 1;
        picture.width = width;
        picture.height = height;
        // Qt's RGB32 is B, G, R, A in memory on a little-endian machine.
        const bool imported = WebPPictureImportBGRA(&picture, image.constBits(),
                                                    static_cast<int>(image.bytesPerLine()));
        const bool added =
            imported && WebPAnimEncoderAdd(encoder.get(), &picture, frame * stepMs, &config);
        WebPPictureFree(&picture);
        if (!added)
            throw TExportError(WebPAnimEncoderGetError(encoder.get()));
    }
    WebPAnimEncoderAdd(encoder.get(), nullptr, kStepCount * stepMs, nullptr);
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(encoder.get(), &data))
        throw TExportError(WebPAnimEncoderGetError(encoder.get()));
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
    WebPDataClear(&data);
    return bytes;
}

} // namespace gx5

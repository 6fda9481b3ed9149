/*
 * Encodes one cycle of 16 equally sized frames as an endlessly looping GIF or WebP, returned as
 * bytes; failures are thrown as TExportError. For GIF, the rectangles that change between
 * neighbouring frames are found first, then one palette is made from the first frame and those
 * rectangles, and then each frame after the first is written as just its changed rectangle over
 * the picture before it. The GIF holds kExportCycles cycles, reusing compressed pictures but
 * giving each frame its own delay. WebP hands whole frames with time stamps to libwebp's animation
 * encoder and holds a single cycle.
 */
#include "Animation.h"

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace gx5 {

namespace {

// The frames are quantized into 255 colours; the last index leaves a pixel as it was.
constexpr int kColours = 255;
constexpr GifByteType kUnchanged = 255;

// Both encoders call this first, because the later code relies on it: cycle.front() needs a frame,
// ChangedArea walks two images with one width and height, and Line reads each pixel as a 32-bit
// QRgb.
void CheckCycle(const std::vector<QImage>& cycle) {
    if (cycle.size() != static_cast<std::size_t>(kStepCount))
        throw TExportError("an animation takes one frame for each of the 16 steps");
    for (const QImage& frame : cycle) {
        if (frame.isNull() || frame.size() != cycle.front().size() ||
            frame.format() != QImage::Format_RGB32)
            throw TExportError("the frames of an animation differ in size or format");
    }
}

// giflib calls this for its output, with UserData being the QByteArray given to EGifOpen. It must
// return the full length, since giflib takes any other count as a failed write.
int WriteToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// GifErrorString gives null for a code it does not know, hence the fallback text.
[[noreturn]] void FailGif(int error) {
    const char* reason = GifErrorString(error);
    throw TExportError(reason ? reason : "GIF encoder failed");
}

const QRgb* Line(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// The smallest rectangle holding every pixel that differs; empty when none does.
QRect ChangedArea(const QImage& before, const QImage& now) {
    const int width = now.width();
    const std::size_t lineBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    // Left starts past the last column and right before the first, so the first differing row
    // replaces both. If row 3 differs in columns 2 to 5 and row 6 in 4 to 7, the result spans
    // columns 2 to 7 and rows 3 to 6.
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < now.height(); ++y) {
        const QRgb* a = Line(before, y);
        const QRgb* b = Line(now, y);
        if (std::memcmp(a, b, lineBytes) == 0)
            continue;
        top = top < 0 ? y : top;
        bottom = y;
        int x = 0;
        // Neither this scan nor the one from the right needs a bound: memcmp has found a
        // difference in this row, so both stop at a differing pixel.
        while (a[x] == b[x])
            ++x;
        left = std::min(left, x);
        x = width - 1;
        while (a[x] == b[x])
            --x;
        right = std::max(right, x);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// giflib's median cut places colours by their top five bits of red, green and blue, so every
// colour with the same such key gets the same index.
int Key(QRgb pixel) {
    // Red 200, green 100, blue 50 become 25, 12 and 6, and the key is 25 * 1024 + 12 * 32 + 6 =
    // 25990. The largest key is 32767, which fits the 1 << 15 entries of indexOfKey.
    return (qRed(pixel) >> 3) << 10 | (qGreen(pixel) >> 3) << 5 | (qBlue(pixel) >> 3);
}

// The palette for every pixel of the cycle, and the index of each key.
struct TPalette {
    std::array<GifColorType, 256> colours{};
    // A key that no sampled pixel had stays at index 0. EncodeGif looks up only pixels of the
    // first frame or pixels that changed, and MakePalette has sampled all of those.
    std::vector<GifByteType> indexOfKey = std::vector<GifByteType>(1 << 15);

    GifByteType operator()(QRgb pixel) const {
        return indexOfKey[static_cast<std::size_t>(Key(pixel))];
    }
};

// Made from what the cycle shows: its first frame whole and, for each later frame, the part
// that changed (every other pixel is one already counted).
TPalette MakePalette(const std::vector<QImage>& cycle, const std::vector<QRect>& changed) {
    std::vector<GifByteType> red;
    std::vector<GifByteType> green;
    std::vector<GifByteType> blue;
    // An empty rectangle adds nothing, since its bottom lies above its top.
    const auto take = [&](const QImage& frame, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb* pixels = Line(frame, y);
            for (int x = area.left(); x <= area.right(); ++x) {
                red.push_back(static_cast<GifByteType>(qRed(pixels[x])));
                green.push_back(static_cast<GifByteType>(qGreen(pixels[x])));
                blue.push_back(static_cast<GifByteType>(qBlue(pixels[x])));
            }
        }
    };
    take(cycle.front(), cycle.front().rect());
    for (std::size_t frame = 1; frame < cycle.size(); ++frame)
        take(cycle[frame], changed[frame]);

    TPalette palette;
    std::vector<GifByteType> indices(red.size());
    // Asking for at most 255 colours keeps index 255 out of the pixels' indices, free to serve as
    // kUnchanged.
    int size = kColours;
    // The samples are passed as an image one row high, because the quantizer needs only the
    // colours and not their places.
    if (GifQuantizeBuffer(static_cast<unsigned>(red.size()), 1, &size, red.data(), green.data(),
                          blue.data(), indices.data(), palette.colours.data()) == GIF_ERROR)
        throw TExportError("GIF palette could not be made");
    // The cut keeps five bits of each colour; the mean of the pixels themselves is exact.
    std::array<std::array<unsigned long long, 4>, 256> sums{};
    // Adds up red, green, blue and a pixel count for each index. Pixels that share a key share an
    // index, so writing indexOfKey again stores the same value.
    for (std::size_t at = 0; at < indices.size(); ++at) {
        auto& sum = sums[indices[at]];
        sum[0] += red[at];
        sum[1] += green[at];
        sum[2] += blue[at];
        ++sum[3];
        palette.indexOfKey[static_cast<std::size_t>(Key(qRgb(red[at], green[at], blue[at])))] =
            indices[at];
    }
    for (std::size_t index = 0; index < sums.size(); ++index) {
        const auto& sum = sums[index];
        // An index without pixels would divide by zero, so it keeps the colour the quantizer left
        // there.
        if (sum[3] == 0)
            continue;
        // Adding half the count rounds to the nearest: for 10, 10, 11 and 11 the sum is 42, and
        // (42 + 2) / 4 gives 11.
        const auto mean = [&](int channel) {
            return static_cast<GifByteType>((sum[static_cast<std::size_t>(channel)] + sum[3] / 2) /
                                            sum[3]);
        };
        palette.colours[index] = {mean(0), mean(1), mean(2)};
    }
    return palette;
}

} // namespace

// Returns each step's delay in hundredths of a second, as GIF stores it. Each end is rounded from
// the start of the animation and the delay is the difference of two ends, so rounding errors do
// not add up. If a step lasted 125 ms, the ends would be 13, 25, 38 and 50 and the delays 13, 12,
// 13 and 12.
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

QByteArray EncodeGif(const std::vector<QImage>& cycle, int speedDivisor) {
    CheckCycle(cycle);
    // changed[n]: what differs between the frame before n (the last, for the first) and n.
    std::vector<QRect> changed;
    // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero:
    // frame 0 is compared with frame 15, which precedes it when the cycle repeats.
    for (std::size_t frame = 0; frame < cycle.size(); ++frame)
        changed.push_back(
            ChangedArea(cycle[(frame + cycle.size() - 1) % cycle.size()], cycle[frame]));
    const TPalette palette = MakePalette(cycle, changed);

    // Declared before the GIF handle so that it is destroyed after it: closing the handle still
    // writes into these bytes, even when an exception unwinds.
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
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> colourMap(
        GifMakeMapObject(256, palette.colours.data()), &GifFreeMapObject);
    // Must come before the screen descriptor, which writes the version into the header; the
    // extensions used below belong to GIF89a.
    EGifSetGifVersion(gif, true);
    const int width = cycle.front().width();
    const int height = cycle.front().height();
    if (!colourMap || EGifPutScreenDesc(gif, width, height, 8, 0, colourMap.get()) == GIF_ERROR)
        FailGif(gif->Error);
    // Loops for ever.
    const GifByteType loop[3] = {1, 0, 0};
    // The 11 bytes name the extension; the next block holds a 1 and then the repeat count in two
    // bytes, where 0 means without end.
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 3, loop) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif) == GIF_ERROR)
        FailGif(gif->Error);

    const int steps = static_cast<int>(cycle.size());
    const int frames = kExportCycles * steps;
    // Computed over all cycles, not one, so the rounding carries on across the seam. The same step
    // can therefore have different delays in different cycles.
    const std::vector<int> delays = GifDelays(frames, speedDivisor);
    // A frame's picture is the same in every cycle after the first frame, so it is compressed
    // once and its bytes written again.
    std::vector<std::optional<QByteArray>> written(cycle.size());
    std::vector<GifByteType> line(static_cast<std::size_t>(width));
    for (int frame = 0; frame < frames; ++frame) {
        const auto step = static_cast<std::size_t>(frame % steps);
        GraphicsControlBlock control{};
        // Each picture must stay on screen, since the next frame draws only what changes. The
        // first frame has nothing beneath it and so gets no transparent index.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = delays[static_cast<std::size_t>(frame)];
        control.TransparentColor = frame == 0 ? NO_TRANSPARENT_COLOR : kUnchanged;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
            GIF_ERROR)
            FailGif(gif->Error);
        // Only the picture is reused; the control block with this frame's delay has just been
        // written. The bytes can be appended behind giflib's back because a picture is complete
        // once its last line is put.
        if (frame > 0 && written[step]) {
            bytes.append(*written[step]);
            continue;
        }
        const QImage& now = cycle[step];
        const QImage& before = cycle[(step + cycle.size() - 1) % cycle.size()];
        QRect area = frame == 0 ? now.rect() : changed[step];
        if (area.isEmpty())
            area = QRect(0, 0, 1, 1); // a frame must hold a pixel; this one stays as it was
        const qsizetype start = bytes.size();
        if (EGifPutImageDesc(gif, area.left(), area.top(), area.width(), area.height(), false,
                             nullptr) == GIF_ERROR)
            FailGif(gif->Error);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb* pixels = Line(now, y);
            const QRgb* previous = Line(before, y);
            for (int x = 0; x < area.width(); ++x) {
                const QRgb pixel = pixels[area.left() + x];
                // Pixels are compared by their exact colour, not by palette index. An unchanged
                // pixel inside the rectangle becomes transparent and shows the earlier frame.
                line[static_cast<std::size_t>(x)] =
                    frame > 0 && pixel == previous[area.left() + x] ? kUnchanged : palette(pixel);
            }
            if (EGifPutLine(gif, line.data(), area.width()) == GIF_ERROR)
                FailGif(gif->Error);
        }
        // The first frame is drawn whole, so its bytes are not kept. Step 0 is stored when it next
        // comes round, as its difference from step 15.
        if (frame > 0)
            written[step] = bytes.mid(start);
    }
    // Released first so that the deleter does not close the handle a second time. Closing writes
    // the GIF's trailer and frees the handle, so its error comes through the variable and not
    // through gif->Error.
    GifFileType* closing = owned.release();
    if (EGifCloseFile(closing, &error) == GIF_ERROR)
        FailGif(error);
    return bytes;
}

QByteArray EncodeWebP(const std::vector<QImage>& cycle, int speedDivisor) {
    CheckCycle(cycle);
    const int width = cycle.front().width();
    const int height = cycle.front().height();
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
    for (std::size_t frame = 0; frame < cycle.size(); ++frame) {
        const QImage& image = cycle[frame];
        WebPPicture picture;
        if (!WebPPictureInit(&picture))
            throw TExportError("WebP encoder version mismatch");
        // Lossless coding works on ARGB pixels, so this must be set before the import fills the
        // picture.
        picture.use_argb = 1;
        picture.width = width;
        picture.height = height;
        // Qt's RGB32 is B, G, R, A in memory on a little-endian machine.
        const bool imported = WebPPictureImportBGRA(&picture, image.constBits(),
                                                    static_cast<int>(image.bytesPerLine()));
        // The time given is when the frame starts: with steps of 100 ms, frame 3 starts at 300. A
        // failed import skips the call.
        const bool added =
            imported &&
            WebPAnimEncoderAdd(encoder.get(), &picture, static_cast<int>(frame) * stepMs, &config);
        // Freed before the result is examined, so that the throw below does not leak the picture.
        WebPPictureFree(&picture);
        if (!added)
            throw TExportError(WebPAnimEncoderGetError(encoder.get()));
    }
    // A null frame marks the end of the animation, which gives the last frame its full step;
    // otherwise libwebp would have to estimate that duration.
    WebPAnimEncoderAdd(encoder.get(), nullptr, static_cast<int>(cycle.size()) * stepMs, nullptr);
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(encoder.get(), &data))
        throw TExportError(WebPAnimEncoderGetError(encoder.get()));
    // Copies the data, because WebPDataClear frees libwebp's own buffer.
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
    WebPDataClear(&data);
    return bytes;
}

} // namespace gx5

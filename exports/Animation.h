#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>
#include <stdexcept>
#include <vector>

#include "model/FlashPattern.h"

namespace gx5 {

// The three strobe lamps as the window shows them: its own pictures at their own places, on
// black. Lamp 0 is Flash 1's left lamp, 1 Flash 2's, 2 Flash 1's right lamp.
struct TLampLayout {
    struct TLamp {
        QImage picture;
        QPoint at; // top-left corner within the frame
    };
    std::array<TLamp, 3> lamps;
    QSize frameSize;
};

// An export that could not be made; what() says why in a few words.
class TExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One frame: the lamps lit as given, dark ones leaving black.
QImage LampFrame(const TLampLayout& layout, bool flash1Lit, bool flash2Lit);

// Cycles of the sequence, one frame per step from step 1, looping forever; a step lasts
// 62 ms times speedDivisor (1, 2, 4 or 8).
inline constexpr int kExportCycles = 5;

// GIF delays are whole hundredths of a second: the steps' delays, 6 or 7 hundredths at
// normal speed, spread so that every step ends as close as can be to its exact time and the
// whole animation lasts exactly its steps' time.
std::vector<int> GifDelays(int steps, int speedDivisor);

// An animated GIF (giflib) with a small fixed palette and no dithering; each frame after the
// first holds only the lamps that changed. Throws TExportError.
QByteArray EncodeGif(const TLampLayout& layout, TFlashPattern flash1, TFlashPattern flash2,
                     int speedDivisor);

// A lossless animated WebP (libwebp), where 62 ms is exact. Throws TExportError.
QByteArray EncodeWebP(const TLampLayout& layout, TFlashPattern flash1, TFlashPattern flash2,
                      int speedDivisor);

} // namespace gx5

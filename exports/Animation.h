#pragma once

#include <QByteArray>
#include <QImage>

#include <stdexcept>
#include <vector>

#include "painting/AnimationFrames.h"

namespace gx5 {

// An export that could not be made; what() says why in a few words.
class TExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cycles of the sequence, one frame per step from step 1, looping forever; a step lasts
// 62 ms times speedDivisor (1, 2, 4 or 8).
inline constexpr int kExportCycles = 5;

// GIF delays are whole hundredths of a second: the steps' delays, 6 or 7 hundredths at
// normal speed, spread so that every step ends as close as can be to its exact time and the
// whole animation lasts exactly its steps' time.
std::vector<int> GifDelays(int steps, int speedDivisor);

// Both encoders take one cycle: sixteen frames of one size, step 1 first (SequenceCycle, or
// the Set Overview's). Both throw TExportError.

// An animated GIF (giflib) of kExportCycles cycles. Its palette is made for the frames by
// giflib's median cut, each colour then set to the mean of the pixels it stands for, so flat
// colours stay exact and a soft glow fades without rings. Each frame after the first holds
// only the part that changed, what stayed being transparent.
QByteArray EncodeGif(const std::vector<QImage>& cycle, int speedDivisor);

// A lossless animated WebP (libwebp) of one cycle, where 62 ms is exact.
QByteArray EncodeWebP(const std::vector<QImage>& cycle, int speedDivisor);

} // namespace gx5

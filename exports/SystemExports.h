#pragma once

#include <QImage>

#include <vector>

#include "model/LightSystem.h"

namespace gx5 {

struct TLampLayout;

// What an observer in the piece sees at a step of the shared clock: the lamps of every unit
// there side by side, each named under its picture (a free unit at offset 0); a black picture
// where no unit is seen.
QImage SeenFrame(const TLampLayout& layout, const std::vector<TSystemUnit>& units,
                 const TSystemPiece& piece, int step);

// The frames of a cycle of the shared clock as an observer in a direction (degrees clockwise
// from straight ahead) sees the system: the lamps of every unit seen there side by side, each
// named, playing at its offset (a free unit at 0), and a caption naming the direction and
// its piece.
std::vector<QImage> SystemAnimationCycle(const std::vector<TSystemUnit>& units, double direction);

} // namespace gx5

#pragma once

#include <QImage>

#include <vector>

#include "model/LightSystem.h"

namespace gx5 {

// The frames of a cycle of the shared clock as an observer in a direction (degrees clockwise
// from straight ahead) sees the system: the lamps of every unit seen there side by side, each
// named, playing at its offset (a free unit at 0), and a caption naming the direction and
// its piece.
std::vector<QImage> SystemAnimationCycle(const std::vector<TSystemUnit>& units, double direction);

} // namespace gx5

#pragma once

#include <QImage>
#include <QRect>

#include "AnimationFrames.h"
#include "model/UnitLayout.h"

namespace gx5 {

// A place of the client area as Qt draws it.
inline QRect Rect(const TBox& box) {
    return {box.left, box.top, box.width, box.height};
}

// A lamp's picture as built into the program: drawn at twice the size for dense screens.
QImage LampPicture(const TUnitLamp& lamp, bool dense);

// The lamps as the client area lays them out, steady ones and strobes, each picture clipped
// to its box, for the animations.
TLampLayout UnitLampLayout();

} // namespace gx5

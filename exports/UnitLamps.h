#pragma once

#include <QImage>
#include <QRect>

#include <span>

#include "AnimationFrames.h"

namespace gx5 {

// One of the six pictures of the unit's lamps, as the window lays them out.
struct TUnitLamp {
    const char* name;           // the window's name for it: "Image5"
    QRect box;                  // in the client area
    const char* file;           // the picture, in assets/ and among the built-in pictures
    const char* accessibleName; // translated in the context "gx5::TClientArea"
    TLampRole role;
};

// The lamps in drawing order: a later picture lies over an earlier one.
std::span<const TUnitLamp> UnitLamps();

// A lamp's picture as built into the program: drawn at twice the size for dense screens.
QImage LampPicture(const TUnitLamp& lamp, bool dense);

// The lamps as the client area lays them out, steady ones and strobes, each picture clipped
// to its box, for the animations.
TLampLayout UnitLampLayout();

} // namespace gx5

#pragma once

#include "FlashPattern.h"

namespace gx5 {

// The whole-row edits. Rotations wrap around: rotating left moves step 2 to step 1 and step 1
// to step 16; rotating right the other way. Invert flips every step; Clear darkens all.
enum class TRowTool { RotateLeft, RotateRight, Invert, Clear };

TStepRow ApplyRowTool(TRowTool tool, const TStepRow& row);

} // namespace gx5

#pragma once

#include <Qt>

#include <optional>

#include "model/RowTools.h"

namespace gx5 {

// What a key does on a step box: the boxes are a grid, Left and Right move along the row, Up
// and Down to the other row at the same step; Ctrl+Left and Ctrl+Right rotate the box's row.
struct TStepGridKey {
    std::optional<TRowTool> rotate = std::nullopt; // the row's tool to use
    std::optional<int> focus = std::nullopt;       // else the box to move to
};

// The answer for a key on box index (0 to 31), or neither when the box keeps the key.
TStepGridKey StepGridKeyFor(int index, int key, Qt::KeyboardModifiers modifiers);

} // namespace gx5

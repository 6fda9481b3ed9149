/*
 * Turns a key press on a step box into a rotation or a new box index by arithmetic alone, touching
 * no widget.
 */
#include "StepGrid.h"

#include "model/FlashPattern.h"

namespace gx5 {

TStepGridKey StepGridKeyFor(int index, int key, Qt::KeyboardModifiers modifiers) {
    const int step = index % kStepCount;
    const bool left = key == Qt::Key_Left;
    const bool right = key == Qt::Key_Right;
    if (modifiers == Qt::ControlModifier && (left || right))
        return {.rotate = left ? TRowTool::RotateLeft : TRowTool::RotateRight};
    // Arrow keys of the numeric keypad arrive with KeypadModifier set.
    if (modifiers != Qt::NoModifier && modifiers != Qt::KeypadModifier)
        return {};
    // At a row's end the box itself is the answer: Left on 16 gives 16, not 15.
    if (left)
        return {.focus = step > 0 ? index - 1 : index};
    if (right)
        return {.focus = step < kStepCount - 1 ? index + 1 : index};
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        return {.focus = index < kStepCount ? index + kStepCount : index - kStepCount};
    return {};
}

} // namespace gx5

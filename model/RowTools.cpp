/*
 * Applies one whole-row edit to a copy of the row, so the caller's row stays as it was.
 */
#include "RowTools.h"

#include <algorithm>

namespace gx5 {

TStepRow ApplyRowTool(TRowTool tool, const TStepRow& row) {
    TStepRow result = row;
    switch (tool) {
    case TRowTool::RotateLeft:
        // std::rotate makes its middle argument the new first step.
        std::rotate(result.begin(), result.begin() + 1, result.end());
        break;
    case TRowTool::RotateRight:
        std::rotate(result.begin(), result.end() - 1, result.end());
        break;
    case TRowTool::Invert:
        for (bool& step : result)
            step = !step;
        break;
    case TRowTool::Clear:
        result.fill(false);
        break;
    }
    return result;
}

} // namespace gx5

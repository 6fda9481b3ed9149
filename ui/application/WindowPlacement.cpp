/*
 * Computes a window's opening position by limiting each axis separately.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace gx5 {

QPoint FittedWindowPosition(QPoint preferred, QSize size, const QRect& available) {
    const auto fit = [](int at, int length, int start, int end) {
        // For a range of 0 to 800, a length of 300 and a wish of 700 this gives 500. max() comes
        // last, so start wins when the length exceeds the range.
        return std::max(start, std::min(at, end - length));
    };
    return {
        fit(preferred.x(), size.width(), available.left(), available.left() + available.width()),
        fit(preferred.y(), size.height(), available.top(), available.top() + available.height())};
}

} // namespace gx5

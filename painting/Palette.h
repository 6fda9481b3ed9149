#pragma once

#include <QColor>

namespace gx5 {

// The unit's lime: lit steps, the playing step, chosen indicators and focus, wherever they are
// drawn (the window, the overview, its animation and the web page's style).
inline const QColor kLime(0, 255, 0);
// The playing-step marks' dim lime, under a step not playing.
inline const QColor kDimLime(0, 72, 0);

} // namespace gx5

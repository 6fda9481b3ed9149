#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace gx5 {

// Where a window of this size opens: at the preferred corner when the whole window fits the
// available area there, otherwise moved just enough to fit (never resized); a window larger
// than the area keeps its top-left corner inside it.
QPoint FittedWindowPosition(QPoint preferred, QSize size, const QRect& available);

} // namespace gx5

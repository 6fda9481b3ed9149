#pragma once

#include <QProxyStyle>

namespace gx5 {

// The look of the step boxes and buttons on the black client area, over the application's
// style: a check box indicator that fits the 13-pixel-high step boxes whole at every scale,
// and a lime focus frame on the focused box or button, plainly visible on black.
class TStepBoxStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace gx5

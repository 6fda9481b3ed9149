/*
 * Adjusts the application's style by calling the base class and then painting on top of it. Only
 * the indicator size and the focus rectangle of check boxes are replaced outright; other requests
 * pass through unchanged.
 */
#include "StepBoxStyle.h"

#include <QCheckBox>
#include <QPainter>
#include <QStyleOption>

#include "painting/Palette.h"

namespace gx5 {

namespace {

// As high as the step boxes themselves, so no edge of the indicator is cut off.
constexpr int kIndicatorSide = 13;

void DrawFocusFrame(QPainter* painter, const QRect& rect) {
    // The caller goes on using this painter, so its pen, brush and render hints are put back
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(kLime, 1));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than its rectangle each way: for a 13 by 13
    // indicator, 12 by 12 is passed and 13 by 13 is covered.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace

int TStepBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
        return kIndicatorSide;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void TStepBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect && qobject_cast<const QCheckBox*>(widget))
        return; // the indicator's own frame shows the focus instead
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Drawn after the base style, which would otherwise paint over the frame.
    if (element == PE_IndicatorCheckBox && (option->state & State_HasFocus))
        DrawFocusFrame(painter, option->rect);
}

void TStepBoxStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus))
        DrawFocusFrame(painter, option->rect.adjusted(2, 2, -2, -2));
}

} // namespace gx5

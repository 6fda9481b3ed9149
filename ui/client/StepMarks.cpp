#include "StepMarks.h"

#include <QPaintEvent>
#include <QCoreApplication>
#include <QPainter>

#include "painting/Palette.h"

namespace gx5 {

namespace {

// Under a check box's indicator, which sits at the left of its 13-pixel-wide box.
constexpr int kMarkInset = 2;
constexpr int kMarkWidth = 9;

} // namespace

TStepMarks::TStepMarks(const std::array<int, 16>& columnLefts, QWidget* parent)
    : QWidget(parent), m_columnLefts(columnLefts) {
    setObjectName(QStringLiteral("StepMarks"));
    setAccessibleName(QCoreApplication::translate("gx5::TStepMarks", "Playing step"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Paints every pixel itself, so a tick repaints two small marks and nothing beneath them.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStepMarks::ShowStep(int step) {
    if (step == m_step)
        return;
    if (m_step > 0)
        update(MarkRect(m_step));
    m_step = step;
    if (m_step > 0)
        update(MarkRect(m_step));
    setAccessibleDescription(
        step > 0 ? QCoreApplication::translate("gx5::TStepMarks", "Step %1").arg(step) : QString());
}

QRect TStepMarks::MarkRect(int step) const {
    return {m_columnLefts[static_cast<std::size_t>(step - 1)] + kMarkInset, 0, kMarkWidth,
            height()};
}

void TStepMarks::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    for (int step = 1; step <= 16; ++step) {
        if (event->rect().intersects(MarkRect(step)))
            painter.fillRect(MarkRect(step), step == m_step ? kLime : kDimLime);
    }
}

} // namespace gx5

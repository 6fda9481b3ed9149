#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "model/LightSystem.h"

namespace gx5 {

// The system seen from above: each piece of the circle coloured by its verdict (green passes,
// red fails, grey is a direction no unit lights, blue is lit with no rule chosen), straight
// ahead at the top, and the direction the observer looks from as a line. A click turns the
// direction there.
class TSystemView final : public QWidget {
public:
    explicit TSystemView(QWidget* parent = nullptr);

    void Show(std::vector<TSystemPiece> pieces, std::vector<TSystemVerdict> verdicts,
              double direction);
    std::function<void(double degrees)> directionChosen;

    QSize sizeHint() const override { return {220, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<TSystemPiece> m_pieces;
    std::vector<TSystemVerdict> m_verdicts;
    double m_direction = 0;
};

} // namespace gx5

#pragma once

#include <QWidget>

#include <array>

namespace gx5 {

// A row of sixteen small marks, one under each step column, that shows which step the lamps
// show now: that one lit lime, the others dim. Step 0 lights none.
class TStepMarks final : public QWidget {
public:
    // columnLefts: the left edge of each step's column, relative to this widget.
    TStepMarks(const std::array<int, 16>& columnLefts, QWidget* parent);

    void ShowStep(int step);
    int Step() const { return m_step; }

    // Where step k's mark is drawn (1 to 16), for tests and painting alike.
    QRect MarkRect(int step) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int, 16> m_columnLefts;
    int m_step = 0;
};

} // namespace gx5

/*
 * Draws a circle of sectors coloured by their verdicts, with an arrow for straight ahead and a
 * line for the observer's direction, and turns a click into a direction. Show stores what
 * paintEvent draws. A click changes nothing here: it calls directionChosen, and the line moves at
 * the next Show.
 */
#include "SystemView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace gx5 {

namespace {

// Our degrees run clockwise from the top; Qt's counter-clockwise from three o'clock.
int QtAngle(double degrees) {
    // Qt counts in sixteenths of a degree: 0 gives 1440, twelve o'clock, and 90 gives 0, three
    // o'clock.
    return static_cast<int>(std::lround((90.0 - degrees) * 16));
}

} // namespace

TSystemView::TSystemView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(160, 160);
    setFocusPolicy(Qt::NoFocus); // the direction's dial takes the keys
}

void TSystemView::Show(std::vector<TSystemPiece> pieces, std::vector<TSystemVerdict> verdicts,
                       double direction) {
    m_pieces = std::move(pieces);
    m_verdicts = std::move(verdicts);
    m_direction = direction;
    update();
}

void TSystemView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::black);
    // Leaves 8 pixels on each side for the direction's dot, which sits 4 pixels outside the circle
    // with a radius of 4.
    const int side = std::min(width(), height()) - 16;
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    for (const TSystemPiece& piece : m_pieces) {
        // Grey stays for a piece without units, blue for one without a verdict. If several
        // verdicts match, the last decides.
        QColor colour(0x33, 0x33, 0x33);
        if (!piece.units.empty()) {
            colour = QColor(0x22, 0x55, 0x99);
            for (const TSystemVerdict& verdict : m_verdicts) {
                if (verdict.sector == piece.sector.Written())
                    colour = verdict.pass ? QColor(0x22, 0x99, 0x33) : QColor(0xcc, 0x33, 0x33);
            }
        }
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(colour);
        // The negative span runs clockwise, as our degrees do.
        painter.drawPie(circle, QtAngle(piece.sector.from), -piece.sector.Width() * 16);
    }
    // Straight ahead, and the observer's direction.
    const QPointF centre = circle.center();
    const double radius = side / 2.0;
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::white);
    QPainterPath ahead;
    ahead.moveTo(centre + QPointF(0, -12));
    ahead.lineTo(centre + QPointF(-7, 8));
    ahead.lineTo(centre + QPointF(7, 8));
    ahead.closeSubpath();
    painter.drawPath(ahead);
    const double angle = m_direction * std::numbers::pi / 180;
    // Screen y grows downwards, hence the minus: 0 points up, 90 right.
    const QPointF end = centre + QPointF(std::sin(angle), -std::cos(angle)) * (radius + 4);
    painter.setPen(QPen(QColor(0xff, 0xff, 0x00), 3));
    painter.drawLine(centre, end);
    painter.drawEllipse(end, 4, 4);
}

void TSystemView::mousePressEvent(QMouseEvent* event) {
    const QPointF from = event->position() - QPointF(width() / 2.0, height() / 2.0);
    // The reverse of the painting's sine and cosine: a click straight left gives -90, made 270
    // below.
    double degrees = std::atan2(from.x(), -from.y()) * 180 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360;
    if (directionChosen)
        directionChosen(std::round(degrees));
}

} // namespace gx5

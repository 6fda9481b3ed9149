/*
 * Draws what an observer in one direction sees of a system over a cycle. SystemAnimationCycle
 * finds the piece for the direction and prepares the layout and caption once, then has SeenFrame
 * draw the row of units for each step and adds the caption to it. Nothing is kept between calls.
 */
#include "SystemExports.h"

#include <QCoreApplication>
#include <QPainter>

#include "SetExports.h"
#include "painting/AnimationFrames.h"
#include "painting/UnitLamps.h"

namespace gx5 {

namespace {

QString Caption(const TSystemPiece& piece, double direction) {
    const QString degrees = QString::number(direction, 'f', direction == int(direction) ? 0 : 1);
    if (piece.units.empty())
        return QCoreApplication::translate("gx5::TSystemExports",
                                           "Seen from %1° (%2): no unit lights this direction")
            .arg(degrees, QString::fromStdString(piece.sector.Written()));
    return QCoreApplication::translate("gx5::TSystemExports", "Seen from %1° (%2)")
        .arg(degrees, QString::fromStdString(piece.sector.Written()));
}

} // namespace

QImage SeenFrame(const TLampLayout& layout, const std::vector<TSystemUnit>& units,
                 const TSystemPiece& piece, int step) {
    std::vector<QImage> seen;
    // The piece holds indexes into units, so it has to come from this same list.
    for (int index : piece.units) {
        const TSystemUnit& unit = units[static_cast<std::size_t>(index)];
        const auto channels = ChannelsOnTheSharedClock(unit, unit.offset.value_or(0));
        seen.push_back(SequenceFrame(layout, IsStepLit(channels[0], step), IsStepLit(channels[1], step),
                                     VisibleText(QString::fromStdString(unit.name))));
    }
    // The row below takes its height from the first picture, so an empty list has to leave here.
    if (seen.empty()) {
        const QRect area = LampArea(layout);
        QImage dark(area.width(), area.height() + kCaptionHeight, QImage::Format_RGB32);
        dark.fill(Qt::black);
        return dark;
    }
    int width = 0;
    for (const QImage& one : seen)
        width += one.width();
    QImage row(width, seen.front().height(), QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    row.fill(Qt::black);
    QPainter painter(&row);
    int left = 0;
    for (const QImage& one : seen) {
        painter.drawImage(left, 0, one);
        left += one.width();
    }
    return row;
}

std::vector<QImage> SystemAnimationCycle(const std::vector<TSystemUnit>& units, double direction) {
    // Kept in a variable because piece may refer into it for the whole loop.
    const std::vector<TSystemPiece> pieces = SystemPieces(units);
    const TSystemPiece& piece = PieceAt(pieces, direction);
    const TLampLayout layout = UnitLampLayout();
    const QString caption = Caption(piece, direction);
    std::vector<QImage> frames;
    // Steps count from 1, so frames[0] shows step 1 and the last frame shows step kStepCount.
    for (int step = 1; step <= kStepCount; ++step)
        frames.push_back(WithCaption(SeenFrame(layout, units, piece, step), caption));
    return frames;
}

} // namespace gx5

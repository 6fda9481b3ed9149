/*
 * Draws the frames of a flash animation from a layout of lamp pictures, and composes their
 * caption. SequenceCycle calls SequenceFrame once a step; that sizes the image by LampArea, draws
 * the lit lamps and the names, and lets WithCaption add the strip below. Every function works from
 * its arguments alone.
 */
#include "AnimationFrames.h"
#include "i18n/Tr.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TAnimation";

constexpr int kMargin = 6;
constexpr int kNameHeight = 14;
constexpr int kNamePixelSize = 11;
const QColor kNameColour(150, 150, 150);
const QColor kStripColour(28, 28, 28);
const QColor kCaptionColour(230, 230, 230);

QFont SmallFont() {
    QFont font;
    font.setPixelSize(kNamePixelSize);
    return font;
}

// Under the lamp's picture, centred on it, wide enough for its name.
QRect NameRect(const TLampLayout::TLamp& lamp) {
    const int width = QFontMetrics(SmallFont()).horizontalAdvance(LampName(lamp.role)) + 4;
    const QRect picture(lamp.at, lamp.picture.size());
    // QRect::bottom() is the last row inside the picture, so + 2 leaves one row free: a picture at
    // top 10 and 20 high has bottom 29, and the name starts at 31.
    return {picture.center().x() - width / 2, picture.bottom() + 2, width, kNameHeight};
}

bool Flashes(const TLampLayout::TLamp& lamp) {
    return lamp.role != TLampRole::Steady;
}

} // namespace

QString LampName(TLampRole role) {
    // Any role but Flash1 is named 2, so callers ask Flashes first to keep steady lamps out.
    return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TAnimation", "Flash %1"))
        .arg(role == TLampRole::Flash1 ? 1 : 2);
}

QRect LampArea(const TLampLayout& layout) {
    QRect area;
    for (const TLampLayout::TLamp& lamp : layout.lamps) {
        // Uniting with the null rectangle of the start gives the other one, so the first lamp sets
        // the area.
        area |= QRect(lamp.at, lamp.picture.size());
        if (Flashes(lamp))
            area |= NameRect(lamp);
    }
    return area.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

QImage SequenceFrame(const TLampLayout& layout, bool flash1Lit, bool flash2Lit,
                     const QString& caption) {
    // Depends on the layout and not on which lamps are lit, so the frames of a cycle all have the
    // same size.
    const QRect area = LampArea(layout);
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // Moves the area's corner to the image's 0, 0, so that lamps and names are drawn in layout
    // coordinates.
    painter.translate(-area.topLeft());
    for (const TLampLayout::TLamp& lamp : layout.lamps) {
        const bool lit = lamp.role == TLampRole::Steady ||
                         (lamp.role == TLampRole::Flash1 ? flash1Lit : flash2Lit);
        if (!lit)
            continue;
        // Light adds to what it falls on: the strobe's black leaves the lamp body as it is.
        painter.setCompositionMode(Flashes(lamp) ? QPainter::CompositionMode_Screen
                                                 : QPainter::CompositionMode_SourceOver);
        painter.drawImage(lamp.at, lamp.picture);
    }
    // Back to plain painting, or the names would be blended with the lamps under them.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(SmallFont());
    painter.setPen(kNameColour);
    // A second pass, after all pictures, so that no lamp covers a name; an unlit lamp is named
    // too.
    for (const TLampLayout::TLamp& lamp : layout.lamps) {
        if (Flashes(lamp))
            painter.drawText(NameRect(lamp), Qt::AlignCenter, LampName(lamp.role));
    }
    painter.end();
    return WithCaption(picture, caption);
}

std::vector<QImage> SequenceCycle(const TLampLayout& layout, TFlashPattern flash1,
                                  TFlashPattern flash2, const QString& caption) {
    std::vector<QImage> frames;
    // Steps count from 1, so frame 0 shows step 1.
    for (int step = 1; step <= kStepCount; ++step)
        frames.push_back(
            SequenceFrame(layout, IsStepLit(flash1, step), IsStepLit(flash2, step), caption));
    return frames;
}

QImage WithCaption(const QImage& picture, const QString& caption) {
    // A new QImage has undefined pixels; the picture and the strip together cover all of them.
    QImage frame(picture.width(), picture.height() + kCaptionHeight, QImage::Format_RGB32);
    QPainter painter(&frame);
    painter.drawImage(0, 0, picture);
    const QRect strip(0, picture.height(), picture.width(), kCaptionHeight);
    painter.fillRect(strip, kStripColour);
    painter.setFont(SmallFont());
    painter.setPen(kCaptionColour);
    const QRect text = strip.adjusted(kMargin, 0, -kMargin, 0);
    // Cutting the middle keeps the sequence at the start and the speed at the end readable when a
    // long Set name does not fit.
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(caption, Qt::ElideMiddle, text.width()));
    return frame;
}

QString AnimationCaption(int sequence, const QString& setName, int speedDivisor) {
    QStringList parts;
    // A negative sequence means there is none to name, and the caption starts with the Set.
    if (sequence >= 0)
        parts << Tr(kContext, QT_TRANSLATE_NOOP("gx5::TAnimation", "Sequence %1")).arg(sequence);
    parts << (setName.isEmpty() ? Tr(kContext, QT_TRANSLATE_NOOP("gx5::TAnimation", "not saved"))
                                : setName);
    // The divisor stretches the step: at 1/4 speed each one lasts four times kStepMilliseconds.
    const int stepMs = kStepMilliseconds * speedDivisor;
    parts << (speedDivisor == 1
                  ? Tr(kContext, QT_TRANSLATE_NOOP("gx5::TAnimation", "normal speed, %1 ms a step"))
                        .arg(stepMs)
                  : Tr(kContext, QT_TRANSLATE_NOOP("gx5::TAnimation", "1/%1 speed, %2 ms a step"))
                        .arg(speedDivisor)
                        .arg(stepMs));
    return parts.join(QStringLiteral("  \u00b7  "));
}

} // namespace gx5

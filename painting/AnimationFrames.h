#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

#include "model/FlashPattern.h"
#include "model/UnitLayout.h"

namespace gx5 {

// The unit's lamps as the window lays them out: its own pictures at their own places, in
// drawing order (a later one lies over an earlier one).
struct TLampLayout {
    struct TLamp {
        QImage picture;
        QPoint at; // top-left corner, in the window's coordinates
        TLampRole role = TLampRole::Steady;
    };
    std::vector<TLamp> lamps;
};

// The name written under a strobe, translated: "Flash 1" or "Flash 2".
QString LampName(TLampRole role);

// Where a frame of the lamps lies in the layout's coordinates: every lamp and the name of
// each flashing one under it, with a margin. The caption strip comes below it.
QRect LampArea(const TLampLayout& layout);
// The height of the caption strip under every animation's picture.
inline constexpr int kCaptionHeight = 20;

// One frame: the steady lamps, the strobes of the lit channels over them, each strobe named
// with its channel, and the caption strip. A strobe's picture is light on black and is added
// as light is, so its black never darkens the lamp body under it.
QImage SequenceFrame(const TLampLayout& layout, bool flash1Lit, bool flash2Lit,
                     const QString& caption);

// The sixteen frames of a cycle, step 1 first.
std::vector<QImage> SequenceCycle(const TLampLayout& layout, TFlashPattern flash1,
                                  TFlashPattern flash2, const QString& caption);

// The picture with the caption strip below it, as every animation ends.
QImage WithCaption(const QImage& picture, const QString& caption);

// The caption's words, translated: "Sequence 3  ·  Set.txt  ·  normal speed, 62 ms a step".
// A sequence below 0 is left out (the whole Set); an empty name reads "not saved".
QString AnimationCaption(int sequence, const QString& setName, int speedDivisor);

} // namespace gx5

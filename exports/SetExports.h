#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

#include "PatternSheet.h"
#include "model/FlashPattern.h"
#include "model/SequenceSet.h"

namespace gx5 {

// What the exports of a Set are made of, the same from the window and from the command line.

// The sheet of a Set, its texts decoded as the slot fields show them.
TSheet SheetOf(const TSequenceSet& set, const QString& fileName);

// An animation's caption (AnimationCaption) with the Set's file name made visible as it is:
// a control character or a direction mark in it is written as its code, so the name cannot
// turn the caption around.
QString AnimationCaptionOf(int sequence, const QString& setName, int speedDivisor);

// The frames of a sequence's animation: the window's lamps and a caption naming the
// sequence, the Set's file (its name only) and the speed.
std::vector<QImage> SequenceAnimationCycle(int sequence, const QString& setName,
                                           TFlashPattern flash1, TFlashPattern flash2,
                                           int speedDivisor);


// A name made visible as it is: its control characters and direction marks written as codes.
QString VisibleText(const QString& text);

} // namespace gx5

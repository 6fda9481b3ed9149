#pragma once

#include <QString>

#include "exports/Animation.h"
#include "exports/PatternSheet.h"

class QWidget;

namespace gx5 {

class TSetFileActions;

// The sheet of a Set, its texts decoded as the slot fields show them.
TSheet SheetOf(const TSequenceSet& set, const QString& fileName);

// File > Export > Animation…: a GIF or WebP of one cycle's frames at the given speed. The
// dialog proposes proposedName in folder, the Set's own file's, when there is one.
void ExportAnimation(TSetFileActions& files, const QString& folder, const QString& proposedName,
                     const std::vector<QImage>& cycle, int speedDivisor);
// File > Export > Pattern Sheet (PDF)…, proposed in folder as the animation is.
void ExportSheet(TSetFileActions& files, const QString& folder, const TSheet& sheet);
// File > Export > Web Page…: the web edition as one HTML file with the Set inside, named
// after its file (fileName, or none), proposed in folder as the sheet is.
void ExportPage(TSetFileActions& files, const QString& folder, const TSequenceSet& set,
                const QString& fileName);
// The page's bytes for a Set and its file's name.
QByteArray PageOf(const TSequenceSet& set, const QString& fileName);
// File > Print…: the sheet through a print preview.
void PrintSheet(QWidget* parent, const TSheet& sheet);

// An animation's caption (AnimationCaption) with the Set's file name made visible as it is:
// a control character or a direction mark in it is written as its code, so the name cannot
// turn the caption around.
QString AnimationCaptionOf(int sequence, const QString& setName, int speedDivisor);

// The frames of a sequence's animation: the window's lamps and a caption naming the
// sequence, the Set's file (its name only) and the speed.
std::vector<QImage> SequenceAnimationCycle(int sequence, const QString& setName,
                                           TFlashPattern flash1, TFlashPattern flash2,
                                           int speedDivisor);

// The bytes of an animation for a file name ending in .gif or .webp (any case). Throws
// TExportError for any other name.
QByteArray AnimationFor(const QString& path, const std::vector<QImage>& cycle, int speedDivisor);

} // namespace gx5

#pragma once

#include <QString>

#include "exports/Animation.h"
#include "exports/PatternSheet.h"

class QWidget;

namespace gx5 {

class TSetFileActions;

// The sheet of a Set, its texts decoded as the slot fields show them.
TSheet SheetOf(const TSequenceSet& set, const QString& fileName);

// File > Export > Animation…: a GIF or WebP of the two patterns at the given speed. The
// dialog proposes its name in folder, the Set's own file's, when there is one.
void ExportAnimation(TSetFileActions& files, const QString& folder, TFlashPattern flash1,
                     TFlashPattern flash2, int speedDivisor);
// File > Export > Pattern Sheet (PDF)…, proposed in folder as the animation is.
void ExportSheet(TSetFileActions& files, const QString& folder, const TSheet& sheet);
// File > Print…: the sheet through a print preview.
void PrintSheet(QWidget* parent, const TSheet& sheet);

// The bytes of an animation for a file name ending in .gif or .webp (any case). Throws
// TExportError for any other name.
QByteArray AnimationFor(const QString& path, TFlashPattern flash1, TFlashPattern flash2,
                        int speedDivisor);

} // namespace gx5

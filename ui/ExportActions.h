#pragma once

#include <QString>

#include "exports/Animation.h"
#include "exports/PatternSheet.h"

class QWidget;

namespace gx5 {

class TSetFileActions;

// The sheet of a Set, its texts decoded as the slot fields show them.
TSheet SheetOf(const TSequenceSet& set, const QString& fileName);

// File > Export > Animation…: a GIF or WebP of the two patterns at the given speed.
void ExportAnimation(TSetFileActions& files, TFlashPattern flash1, TFlashPattern flash2,
                     int speedDivisor);
// File > Export > Pattern Sheet (PDF)….
void ExportSheet(TSetFileActions& files, const TSheet& sheet);
// File > Print…: the sheet through a print preview.
void PrintSheet(QWidget* parent, const TSheet& sheet);

// The bytes of an animation for a file name ending in .gif or .webp (any case). Throws
// TExportError for any other name.
QByteArray AnimationFor(const QString& path, TFlashPattern flash1, TFlashPattern flash2,
                        int speedDivisor);

} // namespace gx5

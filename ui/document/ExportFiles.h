#pragma once

#include <QString>

#include "exports/Animation.h"
#include "exports/PatternSheet.h"
#include "exports/SetExports.h"

class QWidget;

namespace gx5 {

class TSetFiles;

// File > Export > Animation…: a GIF or WebP of one cycle's frames at the given speed. The
// dialog proposes base with the first suffix ("Sequence.gif") in folder, the Set's own file's
// when there is one.
void ExportAnimation(TSetFiles& files, const QString& folder, const QString& base,
                     const std::vector<QImage>& cycle, int speedDivisor);
// File > Export > Pattern Sheet (PDF)…, proposed in folder as the animation is.
void ExportSheet(TSetFiles& files, const QString& folder, const TSheet& sheet);
// File > Export > Web Page…: the web edition as one HTML file with the Set inside, named
// after its file (fileName, or none), proposed in folder as the sheet is.
// The web site, into a folder the user chooses: the page with the Set inside, its manifest,
// its offline worker and its icons.
void ExportSite(TSetFiles& files, const TSequenceSet& set, const QString& fileName);
void ExportPage(TSetFiles& files, const QString& folder, const TSequenceSet& set,
                const QString& fileName);
// File > Print…: the sheet through a print preview.
void PrintSheet(QWidget* parent, const TSheet& sheet);

} // namespace gx5

#pragma once

#include <QByteArray>
#include <QDate>
#include <QPageSize>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

#include "model/PatternRules.h"
#include "model/SequenceFigures.h"
#include "model/SequenceSet.h"

class QLocale;
class QPainter;
class QRectF;
class QSizeF;

namespace gx5 {

// What one printed page of a Set shows.
struct TSheet {
    QString fileName; // the set file's name, or empty for a Set never saved
    QDate date;
    TSequenceSet set;
    // A slot text's bytes as the user reads them (the slot fields' code page; Latin-1 unless
    // told).
    std::function<QString(std::string_view)> decode = [](std::string_view text) {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    };
    // The rule whose verdicts the sheet prints beside the figures, or none.
    const TPatternRule* rule = nullptr;
};

// A4, or Letter where the locale measures in inches.
QPageSize SheetPageSize(const QLocale& locale);

// Draws the sheet into page (in the painter's units, 1/72 inch): the title, the file's name
// and the date, then for each sequence its two rows as sixteen cells grouped by four, its slot
// texts and its figures. Everything written is text, so it can be searched and copied.
void PaintSheet(QPainter& painter, const QRectF& page, const TSheet& sheet);

// The sheet on a page of a device of the given resolution in dots per inch (a printer, the
// print preview), whose painter is fresh: scaled from the sheet's points to the device's dots.
void PaintSheetPage(QPainter& painter, qreal resolution, const QSizeF& pagePoints,
                    const TSheet& sheet);

// The sheet as a one-page PDF in the page size of the given locale.
QByteArray WritePdfSheet(const TSheet& sheet, const QLocale& locale);

} // namespace gx5

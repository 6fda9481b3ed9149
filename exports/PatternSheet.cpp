/*
 * Paints the sheet of a Set and wraps it for two kinds of output. The drawing is in PaintSheet,
 * which works in points from the top of the page down, using small helpers for cell positions,
 * font sizes and verdict texts. WritePdfSheet gives it a device where one unit is already a point,
 * while PaintSheetPage scales a finer device to points first. Both reach the same layout code, so
 * a change of spacing or wording there shows in print and in the PDF alike.
 */
#include "PatternSheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include "painting/ShownFigures.h"
#include "i18n/ProgramIdentity.h"
#include "i18n/Tr.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TPatternSheet";

// These lengths are in points, as is the rest of the layout. The pitch includes the cell, so 13
// less 11 leaves 2 points between neighbours.
constexpr qreal kMargin = 40;
constexpr qreal kCell = 11;
constexpr qreal kCellPitch = 13;
constexpr qreal kGroupGap = 6;
constexpr int kLongestShownText = 48;

// Step 1 to 16's cell in a row at top, grouped by four as the step boxes are.
QRectF CellRect(qreal left, qreal top, int step) {
    // The first 50 points of a row hold its label. Step 5 is column 4, one whole group in, so it
    // starts at left + 50 + 52 + 6 = left + 108.
    const int column = step - 1;
    return {left + 50 + column * kCellPitch + (column / 4) * kGroupGap, top, kCell, kCell};
}

// Where the texts right of the cells begin.
qreal TextLeft(qreal left) {
    // Sixteen steps in four groups have three gaps between them: 50 + 208 + 18 + 14 puts the texts
    // at left + 290. This must follow CellRect when the spacing changes.
    return left + 50 + kStepCount * kCellPitch + 3 * kGroupGap + 14;
}

// A font of the given size in the sheet's units, points, whatever the device's resolution: Qt
// sizes a font by the device's dots per inch, while the painter's own units are points already
// (scaled to the device's dots by the painter), so the device's part is taken back out.
QFont Font(const QPainter& painter, qreal points, bool bold = false, bool fixed = false) {
    QFont font(fixed ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    // At 600 dots per inch, 18 points are asked for as 2.16, which Qt turns back into 18 units
    // (2.16 * 600 / 72). Without a device, or with a resolution of zero, 72 leaves the size as
    // given.
    font.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 72));
    font.setBold(bold);
    return font;
}

// "warning: pass (2.02 a second, within 1.0 to 4.0)".
QString VerdictText(const TPatternRule& rule, const TRuleVerdict& verdict) {
    // Both values go into one arg call, so a "%2" inside a rule's name is printed as it stands and
    // not taken for the reason's place.
    return Tr(kContext, verdict.pass ? QT_TRANSLATE_NOOP("gx5::TPatternSheet", "%1: pass (%2)")
                                     : QT_TRANSLATE_NOOP("gx5::TPatternSheet", "%1: fail (%2)"))
        .arg(QString::fromStdString(rule.name), QString::fromStdString(verdict.reason));
}

// A text of 48 characters stays whole; one of 49 keeps its first 47 and gets the ellipsis as its
// 48th.
QString Shown(const QString& text) {
    return text.size() > kLongestShownText ? text.left(kLongestShownText - 1) + QChar(0x2026)
                                           : text;
}

} // namespace

QPageSize SheetPageSize(const QLocale& locale) {
    // Only the American system gets Letter: a British locale, imperial in Qt's terms too, gets A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

void PaintSheet(QPainter& painter, const QRectF& page, const TSheet& sheet) {
    // Pen, brush and font change many times below; the restore at the end gives the caller's back.
    painter.save();
    painter.setPen(Qt::black);
    qreal y = page.top() + kMargin;
    const qreal left = page.left() + kMargin;
    const qreal width = page.width() - 2 * kMargin;

    painter.setFont(Font(painter, 18, true));
    painter.drawText(
        QRectF(left, y, width, 26), Qt::AlignLeft | Qt::AlignVCenter,
        Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "GX-5 Light Unit: flash sequences")));
    y += 28;
    painter.setFont(Font(painter, 10));
    painter.drawText(
        QRectF(left, y, width, 14), Qt::AlignLeft | Qt::AlignVCenter,
        sheet.fileName.isEmpty()
            ? Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "Set not saved in a file"))
            : Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "Set file: %1"))
                  .arg(sheet.fileName));
    y += 14;
    painter.drawText(QRectF(left, y, width, 14), Qt::AlignLeft | Qt::AlignVCenter,
                     Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "Date: %1"))
                         .arg(QLocale().toString(sheet.date, QLocale::LongFormat)));
    y += 22;

    // The steps' numbers over the cells' columns, and the time the unit gives them.
    painter.setFont(Font(painter, 7));
    // Each number's box is 2 points wider than its cell on both sides, giving two-digit numbers 15
    // points while they stay centred over the column.
    for (int step = 1; step <= kStepCount; ++step)
        painter.drawText(CellRect(left, y, step).adjusted(-2, 0, 2, 0), Qt::AlignCenter,
                         QString::number(step));
    painter.drawText(
        QRectF(TextLeft(left), y, width - (TextLeft(left) - left), kCell),
        Qt::AlignLeft | Qt::AlignVCenter,
        Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "%1 ms a step, %2 ms a cycle"))
            .arg(kStepMilliseconds)
            .arg(kCycleMilliseconds));
    y += 16;

    // The sequences share what the heading leaves. With the page's top at 0, y is 120 here, so an
    // A4 page 842 points high has 682 points to divide.
    const qreal rowHeight = (page.bottom() - kMargin - y) / kSequenceCount;
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        const qreal top = y + rowHeight * sequence;
        painter.setPen(QColor(180, 180, 180));
        painter.drawLine(QPointF(left, top), QPointF(left + width, top));
        painter.setPen(Qt::black);
        painter.setFont(Font(painter, 12, true));
        painter.drawText(
            QRectF(left, top + 4, 90, 16), Qt::AlignLeft | Qt::AlignVCenter,
            Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "Sequence %1")).arg(sequence));
        const std::string& flash1 = sheet.set.Text(sequence, TChannel::Flash1);
        const std::string& flash2 = sheet.set.Text(sequence, TChannel::Flash2);
        const TSequenceFigures figures = SequenceFigures(flash1, flash2);
        // Without a rule this stays empty, so the two loops over it never run and sheet.rule is
        // not dereferenced when null.
        const std::vector<TRuleVerdict> verdicts =
            sheet.rule ? CheckSequence(figures, sequence, *sheet.rule)
                       : std::vector<TRuleVerdict>();
        for (const TRuleVerdict& verdict : verdicts) {
            // A rule of both channels together: its verdict beside the sequence's title.
            if (!verdict.channel) {
                painter.setFont(Font(painter, 8));
                painter.drawText(
                    QRectF(left + 100, top + 4, width - 100, 16), Qt::AlignLeft | Qt::AlignVCenter,
                    Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "Both channels: %1"))
                        .arg(VerdictText(*sheet.rule, verdict)));
            }
        }
        // Each channel draws in two places: its cells 24 points below the sequence's top and its
        // figures 58 below. Flash 2 follows 16 points lower in the first and 11 lower in the
        // second, at 40 and 69.
        for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
            const std::size_t index = ChannelIndex(channel);
            const qreal rowTop = top + 24 + 16 * static_cast<qreal>(index);
            painter.setFont(Font(painter, 9));
            painter.drawText(
                QRectF(left, rowTop, 50, kCell), Qt::AlignLeft | Qt::AlignVCenter,
                Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "Flash %1")).arg(index + 1));
            for (int step = 1; step <= kStepCount; ++step) {
                // The cells are filled from the pattern as played, not from the characters of the
                // slot text, which is printed beside them.
                painter.setBrush(IsStepLit(figures.played[index], step) ? QBrush(Qt::black)
                                                                        : QBrush(Qt::NoBrush));
                painter.drawRect(CellRect(left, rowTop, step));
            }
            const qreal textLeft = TextLeft(left);
            painter.setFont(Font(painter, 9, false, true));
            // The text is decoded before Shown shortens it, so the limit counts characters of the
            // QString and not bytes. decode must hold a function: calling an empty std::function
            // throws.
            const QString text = sheet.decode(index == 0 ? flash1 : flash2);
            painter.drawText(
                QRectF(textLeft, rowTop - 2, 170, kCell + 4), Qt::AlignLeft | Qt::AlignVCenter,
                text.isEmpty() ? Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "(empty)"))
                               : Shown(text));
            QString note = figures.parses[index]
                               ? ChannelFiguresText(figures.channels[index])
                               : Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet",
                                                                "does not parse: plays dark"));
            for (const TRuleVerdict& verdict : verdicts) {
                // A verdict on both channels has no channel and so equals neither, which keeps it
                // out of these lines; it is already beside the title.
                if (verdict.channel == ChannelAt(index))
                    note += QStringLiteral("  \u00b7  ") + VerdictText(*sheet.rule, verdict);
            }
            painter.setFont(Font(painter, 8));
            // The note goes in last, so no later arg call searches its per cent signs for a place
            // to fill.
            painter.drawText(
                QRectF(left + 50, top + 58 + 11 * static_cast<qreal>(index), width - 50, 11),
                Qt::AlignLeft | Qt::AlignVCenter,
                Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "Flash %1: %2"))
                    .arg(index + 1)
                    .arg(note));
        }
    }
    painter.restore();
}

void PaintSheetPage(QPainter& painter, qreal resolution, const QSizeF& pagePoints,
                    const TSheet& sheet) {
    // At 600 dots per inch the scale is 8.33, and the 18-unit title becomes 150 dots high. The
    // scale is multiplied into the painter's transform and not undone, so a second call on the
    // same painter would scale twice.
    const qreal scale = resolution / 72.0;
    painter.scale(scale, scale);
    PaintSheet(painter, QRectF(QPointF(), pagePoints), sheet);
}

QByteArray WritePdfSheet(const TSheet& sheet, const QLocale& locale) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the painter first and the writer after it, so the PDF is complete in
        // bytes before they are returned.
        QPdfWriter writer(&buffer);
        writer.setPageSize(SheetPageSize(locale));
        // No margins here, because PaintSheet keeps its own within the full page.
        writer.setPageMargins(QMarginsF());
        // At 72 dots per inch a painter unit is a point, so the sheet needs no scaling.
        writer.setResolution(72);
        writer.setTitle(Tr(
            kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "GX-5 Light Unit: flash sequences")));
        writer.setCreator(kProgramTitle);
        QPainter painter(&writer);
        PaintSheet(painter, QRectF(QPointF(), writer.pageLayout().fullRectPoints().size()), sheet);
    }
    return bytes;
}

} // namespace gx5

/*
 * Draws the Set Overview and puts the same facts into words for tooltips and screen readers. Read
 * fills the shared model; the painting, text and tooltip methods only look at it, so Read has to
 * come before them. The static rectangle functions keep the layout in one coordinate system,
 * measured from the header's top-left corner, and both painting and the tooltips' hit tests use
 * them. PaintRow draws one sequence and leaves the figures' column to PaintComparison while
 * another Set is compared. Frame puts the header and the rows together for one step, and Cycle
 * lines up the frames of an animation.
 */
#include "OverviewPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "AnimationFrames.h"
#include "ShownFigures.h"
#include "Palette.h"
#include "i18n/Tr.h"
#include "model/CodePage.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TSetOverview";

// The left edges count from the picture's edge, the tops from the row's. Across, the lamps end at
// 86, the cells run from 100 to 290 and the text starts at 302. Down, the cells take 9 to 19 and
// 22 to 32 and the mark 35 to 38, all inside a row of 50. A wider pitch or gap must still end
// before kTextLeft.
constexpr int kNumberLeft = 10;
constexpr int kLampLeft = 36;
constexpr int kLampPitch = 18;
constexpr int kLampSide = 14;
constexpr int kCellLeft = 100;
constexpr int kCellPitch = 11;
constexpr int kGroupGap = 5; // between groups of four steps, as the step boxes are grouped
constexpr int kCellSide = 10;
constexpr int kFlash1Top = 9;
constexpr int kFlash2Top = 22;
constexpr int kMarkTop = 35;
constexpr int kMarkHeight = 3;

const QColor kDarkCell(48, 48, 48);
const QColor kSelectedRow(0, 44, 0);
const QColor kLampLit(255, 255, 225);
const QColor kLampDark(44, 44, 44);
// Red is kept for texts that do not parse. Amber marks what deserves a look: a rate outside the
// warning rule, rows not applied, and steps that differ from the other Set.
const QColor kProblem(255, 90, 90);
const QColor kHint(255, 191, 0);
const QColor kText(230, 230, 230);
const QColor kQuiet(150, 150, 150);

// A slot's bytes go through the code page conversion first, because fromStdString takes its input
// as UTF-8.
QString SlotText(const std::string& bytes) {
    return QString::fromStdString(SlotTextToUtf8(bytes));
}

} // namespace

QRect TOverviewPicture::RowRect(int sequence) {
    return {0, kHeaderHeight + kRowHeight * sequence, kWidth, kRowHeight};
}

// Steps count from 1 and columns from 0. The integer division adds a gap after every fourth step:
// step 4 starts at 100 + 33 + 0 = 133, step 5 at 100 + 44 + 5 = 149, and step 16 at 100 + 165 + 15
// = 280.
QRect TOverviewPicture::CellRect(int sequence, TChannel channel, int step) {
    const int column = step - 1;
    return {kCellLeft + column * kCellPitch + (column / 4) * kGroupGap,
            RowRect(sequence).top() + (channel == TChannel::Flash1 ? kFlash1Top : kFlash2Top),
            kCellSide, kCellSide};
}

// The left edge comes from the Flash 1 cell, so the mark stays under its column if the pitch or
// the gaps change. Both channels share their columns, so either would do.
QRect TOverviewPicture::MarkRect(int sequence, int step) {
    const QRect cell = CellRect(sequence, TChannel::Flash1, step);
    return {cell.left(), RowRect(sequence).top() + kMarkTop, kCellSide, kMarkHeight};
}

QRect TOverviewPicture::LampRect(int sequence, int lamp) {
    return {kLampLeft + lamp * kLampPitch, RowRect(sequence).top() + (kRowHeight - kLampSide) / 2,
            kLampSide, kLampSide};
}

// The three lines start 4, 18 and 32 below the row's top and the last ends at 46, inside the row's
// 50. They do not overlap, so a point lies in one of them at most. The width, 600 - 302 - 6 = 292,
// is also the one ShownLine shortens to.
QRect TOverviewPicture::TextLineRect(int sequence, int line) {
    constexpr int kLineHeight = 14;
    return {kTextLeft, RowRect(sequence).top() + 4 + kLineHeight * line, kWidth - kTextLeft - 6,
            kLineHeight};
}

QColor TOverviewPicture::LitCellColour() {
    return kLime;
}

QColor TOverviewPicture::DarkCellColour() {
    return kDarkCell;
}

QColor TOverviewPicture::MarkColour() {
    return kLime;
}

TOverviewPicture::TOverviewPicture(const QFont& font) : m_font(font) {}

// The one method here that changes the model. The returned flags tell a window which rows to paint
// again; a caller that paints everything, as OverviewAnimationCycle does, can ignore them.
std::array<bool, kSequenceCount> TOverviewPicture::Read(const TSequenceSet& set,
                                                        const std::optional<TOverviewEdit>& edit,
                                                        const TPatternRule* rule,
                                                        const std::optional<TSequenceSet>& other,
                                                        const QString& otherName) {
    return m_model.Read(set, edit, rule, other, otherName.toStdString());
}

bool TOverviewPicture::PlaysDifferently(int sequence) const {
    return m_model.PlaysDifferently(sequence);
}

// Looks at the pattern as played, not at the text's characters, so the position in a short text is
// not the step: "OOOO" plays like "------------OOOO" and lights steps 13 to 16.
bool TOverviewPicture::IsLit(int sequence, TChannel channel, int step) const {
    return IsStepLit(Row(sequence).figures.played[ChannelIndex(channel)], step);
}

// Step 0 means nothing has played yet and must be caught first, since the steps of a pattern start
// at 1. The outer two lamps both follow Flash 1: with only Flash 1 lit the result is true, false,
// true.
std::array<bool, 3> TOverviewPicture::LampsAt(int sequence, int step) const {
    if (step == 0)
        return {false, false, false};
    const bool flash1 = IsLit(sequence, TChannel::Flash1, step);
    return {flash1, IsLit(sequence, TChannel::Flash2, step), flash1};
}

void TOverviewPicture::PaintHeader(QPainter& painter, const QRegion& region, bool picture) const {
    const QRect header(0, 0, kWidth, kHeaderHeight);
    if (!region.intersects(header))
        return;
    painter.fillRect(header, Qt::black);
    painter.setPen(kQuiet);
    painter.drawText(QRect(kNumberLeft, 0, 80, kHeaderHeight), Qt::AlignVCenter,
                     Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview", "Sequence")));
    painter.drawText(
        QRect(kCellLeft, 0, 190, kHeaderHeight), Qt::AlignVCenter,
        Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview", "Flash 1 and Flash 2, steps 1-16")));
    if (!IsComparing())
        painter.drawText(QRect(kTextLeft, 0, kWidth - kTextLeft, kHeaderHeight), Qt::AlignVCenter,
                         Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview", "Figures")));
    if (!picture)
        return;
    // A picture has no controls: what they hold is written where they are.
    const QRect right(kTextLeft, 0, kWidth - kTextLeft - 6, kHeaderHeight);
    // Stays empty without a comparison and a rule, and then nothing visible is drawn. The text is
    // shortened in the middle, so that both the other Set's name at the start and the rule at the
    // end keep a part. It is measured with m_font, so the painter must carry that font too.
    QStringList words;
    if (IsComparing())
        words << Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview", "compared with %1"))
                     .arg(QString::fromStdString(m_model.OtherName()));
    if (Rule())
        words << RuleChoiceText(*Rule());
    painter.drawText(right, Qt::AlignVCenter | Qt::AlignRight,
                     QFontMetrics(m_font).elidedText(words.join(QStringLiteral("  \u00b7  ")),
                                                     Qt::ElideMiddle, right.width()));
}

// The fill is needed because a new QImage holds undefined pixels, and header and rows end at 24 +
// 8 * 50 = 424 of the 430 pixels in height. The font is set before any painting, since the header
// and the lines of text rely on finding m_font in the painter.
QImage TOverviewPicture::Frame(int step) const {
    QImage frame(kWidth, kHeight, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    painter.setFont(m_font);
    const QRegion whole(frame.rect());
    PaintHeader(painter, whole, true);
    for (int sequence = 0; sequence < kSequenceCount; ++sequence)
        PaintRow(painter, whole, sequence, step, LampsAt(sequence, step), false);
    return frame;
}

std::vector<QImage> TOverviewPicture::Cycle(const QString& caption) const {
    std::vector<QImage> frames;
    for (int step = 1; step <= kStepCount; ++step)
        frames.push_back(WithCaption(Frame(step), caption));
    return frames;
}

// The caller sets m_font on the painter beforehand: the lines of text are shortened to its
// measure, and the font is set here only after the number. The lamps come as an argument, apart
// from step, so they can show something else than the marked step.
void TOverviewPicture::PaintRow(QPainter& painter, const QRegion& region, int sequence, int step,
                                std::array<bool, 3> lamps, bool selected) const {
    const QRect row = RowRect(sequence);
    const TRow& shown = Row(sequence);
    const QColor ground = selected ? kSelectedRow : QColor(Qt::black);
    // Clears only where the region and the row overlap. Filling the whole row would wipe out texts
    // and cells that the tests below then skip as untouched.
    for (const QRect& part : region) {
        if (part.intersects(row))
            painter.fillRect(part & row, ground);
    }
    if (selected)
        painter.fillRect(QRect(row.left(), row.top(), 3, row.height()), kLime);

    // One bad text is enough to colour the number red, because it keeps the whole sequence dark,
    // not just its own channel.
    const bool parses = shown.figures.parses[0] && shown.figures.parses[1];
    const QRect numberBox(kNumberLeft, row.top(), 22, row.height());
    if (region.intersects(numberBox)) {
        QFont number = m_font;
        number.setPixelSize(16);
        number.setBold(true);
        painter.setFont(number);
        painter.setPen(parses ? kText : kProblem);
        painter.drawText(numberBox, Qt::AlignVCenter, QString::number(sequence));
        painter.setFont(m_font);
    }

    // Smoothing is for the round lamps only. It is switched off again before the cells and marks.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (int lamp = 0; lamp < 3; ++lamp) {
        const QRect box = LampRect(sequence, lamp);
        if (!region.intersects(box))
            continue;
        painter.setBrush(lamps[static_cast<std::size_t>(lamp)] ? kLampLit : kLampDark);
        // Drawn one pixel inside the box, so the smoothed edge stays within the rectangle that was
        // tested against the region.
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    for (int cellStep = 1; cellStep <= kStepCount; ++cellStep) {
        for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
            const QRect cell = CellRect(sequence, channel, cellStep);
            if (region.intersects(cell))
                painter.fillRect(cell, IsLit(sequence, channel, cellStep) ? kLime : kDarkCell);
        }
        // A mark that is not playing is painted in the row's ground colour, which removes the one
        // left by the step before. When step goes from 4 to 5, the region has to cover both marks.
        const QRect mark = MarkRect(sequence, cellStep);
        if (region.intersects(mark))
            painter.fillRect(mark, cellStep == step ? kLime : ground);
    }

    // From here on everything lies in the figures' column, so a tick that touches only lamps and
    // marks ends here and skips the costly texts. Anything drawn left of kTextLeft belongs above
    // this return.
    const QRect text(kTextLeft, row.top(), kWidth - kTextLeft, row.height());
    if (!region.intersects(text))
        return;
    if (IsComparing())
        return PaintComparison(painter, sequence);
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
        painter.setPen(shown.outsideWarningRule[ChannelIndex(channel)] ? kHint : kText);
        const int line = static_cast<int>(ChannelIndex(channel));
        painter.drawText(TextLineRect(sequence, line), Qt::AlignVCenter, ShownLine(sequence, line));
    }
    // A text that does not parse outranks rows not applied, so a row with both shows its note in
    // red.
    painter.setPen(!parses ? kProblem : (shown.unapplied ? kHint : kQuiet));
    painter.drawText(TextLineRect(sequence, 2), Qt::AlignVCenter, ShownLine(sequence, 2));
}

// The other Set's rows in the figures' column, cell under cell as the own rows are drawn: a
// step lit as in the own row in lime, a step that differs in amber (lit) or outlined (dark).
void TOverviewPicture::PaintComparison(QPainter& painter, int sequence) const {
    // Needs a comparison in progress, which PaintRow checks before calling. Both texts are handed
    // over together because a bad one darkens the other channel as well.
    const auto played = PlayedPatterns(m_model.Other().Text(sequence, TChannel::Flash1),
                                       m_model.Other().Text(sequence, TChannel::Flash2));
    // Moves the cells by 302 - 100 = 202 pixels, so step 1 lands at 302 and step 16 ends at 492,
    // in the same grouping as the own row.
    const QPoint shift(kTextLeft - kCellLeft, 0);
    painter.setBrush(Qt::NoBrush); // an outline only, whatever the lamps left
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
        for (int step = 1; step <= kStepCount; ++step) {
            const QRect cell = CellRect(sequence, channel, step).translated(shift);
            const bool lit = IsStepLit(played[ChannelIndex(channel)], step);
            const bool same = lit == IsLit(sequence, channel, step);
            painter.fillRect(cell, lit ? (same ? kLime : kHint) : kDarkCell);
            if (!same && !lit) {
                painter.setPen(kHint);
                // An outline one pixel wide reaches one pixel beyond its rectangle to the right
                // and below, so the 10-pixel cell is drawn as 9 to stay inside its own square.
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
    const bool differs = PlaysDifferently(sequence);
    painter.setPen(differs ? kHint : kQuiet);
    painter.drawText(TextLineRect(sequence, 2).adjusted(0, 4, 0, 4), Qt::AlignVCenter,
                     QFontMetrics(m_font).elidedText(ComparisonText(sequence), Qt::ElideRight,
                                                     TextLineRect(sequence, 2).width()));
    if (differs)
        painter.fillRect(QRect(kWidth - 4, RowRect(sequence).top(), 4, kRowHeight), kHint);
}

QString TOverviewPicture::ComparisonText(int sequence) const {
    return QString::fromStdString(m_model.ComparisonText(QtWords(), sequence));
}

QString TOverviewPicture::WholeLine(int sequence, int line) const {
    return line < 2 ? FiguresLine(sequence, line == 0 ? TChannel::Flash1 : TChannel::Flash2)
                    : NoteLine(sequence);
}

// Gives back the whole line unchanged when it fits, which is how ToolTip finds out whether
// anything was cut off.
QString TOverviewPicture::ShownLine(int sequence, int line) const {
    // Too long for its place (a long note, a long translation): shortened visibly, and whole
    // in the tooltip and in what a screen reader reads.
    return QFontMetrics(m_font).elidedText(WholeLine(sequence, line), Qt::ElideRight,
                                           TextLineRect(sequence, line).width());
}

QString TOverviewPicture::FiguresLine(int sequence, TChannel channel) const {
    return QString::fromStdString(m_model.FiguresLine(QtWords(), sequence, channel));
}

QStringList TOverviewPicture::VerdictLines(int sequence, const QString& format) const {
    QStringList lines;
    for (const TRuleVerdict& verdict : Row(sequence).verdicts)
        lines << format.arg(QString::fromStdString(VerdictChannel(verdict)),
                            QString::fromStdString(
                                TOverviewModel::ResultWord(QtWords(), verdict.pass)),
                            QString::fromStdString(verdict.reason));
    return lines;
}

// Joins the parts with semicolons: both channels with their steps, the note, the comparison if
// there is one, and the verdicts. Without a rule the list of verdicts is empty and adds nothing.
QString TOverviewPicture::SequenceDescription(int sequence) const {
    const TRow& row = Row(sequence);
    QStringList parts;
    // Steps as the canonical slot text writes them: "O" lit, "-" dark, step 1 first.
    const auto steps = [](TFlashPattern pattern) {
        return QString::fromStdString(PatternToText(pattern));
    };
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2})
        parts << QStringLiteral("%1 (%2)").arg(FiguresLine(sequence, channel),
                                               steps(row.figures.played[ChannelIndex(channel)]));
    parts << NoteLine(sequence);
    if (IsComparing()) {
        const auto played = PlayedPatterns(m_model.Other().Text(sequence, TChannel::Flash1),
                                           m_model.Other().Text(sequence, TChannel::Flash2));
        parts << ComparisonText(sequence) +
                     QStringLiteral(" (%1, %2)").arg(steps(played[0]), steps(played[1]));
    }
    parts << VerdictLines(sequence, QStringLiteral("%1 %2 (%3)"));
    return parts.join(QStringLiteral("; "));
}

QString TOverviewPicture::NoteLine(int sequence) const {
    return QString::fromStdString(m_model.NoteLine(QtWords(), sequence));
}

// The point is in the picture's coordinates, as the rectangle functions give them, not counted
// from the row's top.
QString TOverviewPicture::ToolTip(int sequence, QPoint at) const {
    if (IsComparing() && at.x() >= kTextLeft) {
        // The other Set's texts, and the figures the comparison draws over.
        return QStringLiteral("%1\n%2: %3\n%4: %5\n\n%6\n%7")
            .arg(ComparisonText(sequence),
                 Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview", "Flash %1")).arg(1),
                 SlotText(m_model.Other().Text(sequence, TChannel::Flash1)),
                 Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview", "Flash %1")).arg(2),
                 SlotText(m_model.Other().Text(sequence, TChannel::Flash2)),
                 FiguresLine(sequence, TChannel::Flash1), FiguresLine(sequence, TChannel::Flash2));
    }
    QString tip = HelpText(sequence, at);
    // Where the line under the pointer was shortened, its full wording goes first and the help
    // follows after an empty line.
    for (int line = 0; line < 3; ++line) {
        if (TextLineRect(sequence, line).contains(at) &&
            ShownLine(sequence, line) != WholeLine(sequence, line))
            tip = tip.isEmpty() ? WholeLine(sequence, line)
                                : WholeLine(sequence, line) + QStringLiteral("\n\n") + tip;
    }
    return tip;
}

// The first case that applies wins: the verdicts on the note line, then a text that does not
// parse, then the rate hint, then rows not applied. The parse and unapplied messages answer
// anywhere in the row, the other two only in the figures' column. An empty string means there is
// nothing to explain.
QString TOverviewPicture::HelpText(int sequence, QPoint at) const {
    const TRow& row = Row(sequence);
    if (Rule() && at.x() >= kTextLeft && at.y() >= TextLineRect(sequence, 2).top()) {
        // The note line: the rule's verdicts, each with its reason.
        QStringList lines{QStringLiteral("%1 (%2): %3")
                              .arg(QString::fromStdString(Rule()->name),
                                   RuleWords(*Rule(), Rule()->source),
                                   QString::fromStdString(Rule()->Numbers()))};
        lines << VerdictLines(sequence, QStringLiteral("%1: %2, %3"));
        return lines.join(QLatin1Char('\n'));
    }
    if (!(row.figures.parses[0] && row.figures.parses[1]))
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview",
                                              "A text that starts with \"$\" must go on with one "
                                              "to eight hexadecimal digits (0-9, A-F). Until it "
                                              "does, the whole sequence plays dark."));
    // Above the second line's top the point belongs to Flash 1, and everything lower counts as
    // Flash 2, the note line included when no rule has answered for it.
    const int channel = at.y() < TextLineRect(sequence, 1).top() ? 0 : 1;
    if (at.x() >= kTextLeft && row.outsideWarningRule[static_cast<std::size_t>(channel)])
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview",
                                              "Warning lamps commonly flash 1 to 4 times a "
                                              "second; this is a hint only."));
    if (row.unapplied)
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview",
                                              "The rows differ from the Set: Apply stores them, "
                                              "choosing another sequence drops them."));
    return {};
}

std::vector<QImage> OverviewAnimationCycle(const TSequenceSet& set, const QString& caption) {
    QFont font;
    // Sized in pixels, because the lines of text have a fixed height of 14 pixels whatever the
    // screen's resolution.
    font.setPixelSize(11);
    TOverviewPicture picture(font);
    picture.Read(set, std::nullopt, nullptr, std::nullopt, QString());
    return picture.Cycle(caption);
}

} // namespace gx5

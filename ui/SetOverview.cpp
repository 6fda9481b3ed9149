/*
 * Paints a fixed-size window with a row per sequence and answers clicks, keys, tooltips and screen
 * readers from the same cached rows. ReadRows fills m_rows from the editor, and the painting and
 * text methods read that cache, so changed steps appear only after ShowSet. ShowStep compares the
 * player's step and lamps with those last shown and repaints just the differences. Choosing a
 * sequence goes out through the m_choose callback and changes nothing cached here. A comparison
 * adds a copy of a second Set, whose differences ReadRows works out anew each time.
 */
#include "SetOverview.h"

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>
#include <utility>

#include "CodePage.h"
#include "RecentFiles.h"
#include "exports/AnimationFrames.h"
#include "exports/FigureWords.h"

namespace gx5 {

namespace {

constexpr int kWidth = 600;
constexpr int kHeaderHeight = 24;
constexpr int kRowHeight = 50;
// With eight sequences this is 24 + 8 * 50 + 6 = 430 pixels; the last 6 are the strip under the
// rows that paintEvent fills black.
constexpr int kHeight = kHeaderHeight + kSequenceCount * kRowHeight + 6;

constexpr int kNumberLeft = 10;
constexpr int kLampLeft = 36;
// The third lamp ends at 36 + 2 * 18 + 14 = 86, which leaves 14 pixels before the cells at 100.
constexpr int kLampPitch = 18;
constexpr int kLampSide = 14;
constexpr int kCellLeft = 100;
constexpr int kCellPitch = 11;
constexpr int kGroupGap = 5; // between groups of four steps, as the step boxes are grouped
constexpr int kCellSide = 10;
// Offsets from the top of a row: the cells take pixels 9 to 18 and 22 to 31, the step mark 35 to
// 37, all within the row's 50.
constexpr int kFlash1Top = 9;
constexpr int kFlash2Top = 22;
constexpr int kMarkTop = 35;
constexpr int kMarkHeight = 3;
// Step 16 starts at 100 + 15 * 11 + 3 * 5 = 280 and is 10 wide, so 12 pixels stay free between the
// cells and the text.
constexpr int kTextLeft = 302;

const QColor kLime(0, 255, 0);
const QColor kDarkCell(48, 48, 48);
const QColor kSelectedRow(0, 44, 0);
const QColor kLampLit(255, 255, 225);
const QColor kLampDark(44, 44, 44);
const QColor kProblem(255, 90, 90);
const QColor kHint(255, 191, 0);
const QColor kText(230, 230, 230);
const QColor kQuiet(150, 150, 150);

const QString kRuleSetting = QStringLiteral("overviewRule");

// There is no range check: a negative sequence would become a huge index, so callers pass 0 to
// kSequenceCount - 1.
std::size_t Index(int sequence) {
    return static_cast<std::size_t>(sequence);
}

} // namespace

// Editor and player are kept as references, so both must outlive the window. The chooser is filled
// and set before its signal is connected, so opening the window neither writes the setting nor
// reads the rows twice. ReadRows comes last because it checks the rows against m_rule.
TSetOverview::TSetOverview(const TStepEditor& editor, const TFlashPlayer& player, TChoose choose,
                           QWidget* parent, std::optional<QString> rule)
    : QWidget(parent, Qt::Window), m_editor(editor), m_player(player), m_choose(std::move(choose)) {
    setObjectName(QStringLiteral("SetOverview"));
    setWindowTitle(tr("Set Overview"));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    // Paints every pixel itself, so a tick repaints small lamps and marks and nothing else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    m_ruleChooser = new QComboBox(this);
    m_ruleChooser->setObjectName(QStringLiteral("RuleChooser"));
    m_ruleChooser->setGeometry(kWidth - 158, 2, 154, kHeaderHeight - 4);
    m_ruleChooser->setAccessibleName(tr("Rule"));
    m_ruleChooser->setToolTip(tr("Check each sequence against the numbers of a rule for lamps. "
                                 "A check of the figures, not a certification."));
    // Each entry carries its keyword as item data, apart from the label shown, so RuleName and
    // findData do not depend on how the label is worded.
    m_ruleChooser->addItem(tr("No rule"), QString());
    for (const TPatternRule& rule : PatternRules())
        m_ruleChooser->addItem(
            QStringLiteral("%1 (%2)").arg(QLatin1String(rule.name), QLatin1String(rule.source)),
            QLatin1String(rule.name));
    // A rule passed in wins over the remembered one. A name that is not in the list gives -1,
    // which max turns into 0, the "No rule" entry.
    const int chosen = m_ruleChooser->findData(rule ? *rule : ReadSetting(kRuleSetting));
    m_ruleChooser->setCurrentIndex(std::max(chosen, 0));
    m_rule = FindPatternRule(RuleName().toStdString());
    // Also runs for ChooseRule, since setCurrentIndex emits this signal when the index changes.
    // m_rule must be set before ShowSet, which works out the verdicts from it.
    connect(m_ruleChooser, &QComboBox::currentIndexChanged, this, [this] {
        m_rule = FindPatternRule(RuleName().toStdString());
        WriteSetting(kRuleSetting, RuleName());
        ShowSet();
    });
    m_endComparison = new QPushButton(tr("End Comparison"), this);
    m_endComparison->setObjectName(QStringLiteral("EndComparison"));
    // Takes the place of the header's "Figures", which PaintHeader leaves out during a comparison.
    // It ends at 302 + 128 = 430, 12 pixels before the chooser at 442.
    m_endComparison->setGeometry(kTextLeft, 2, 128, kHeaderHeight - 4);
    m_endComparison->hide();
    connect(m_endComparison, &QPushButton::clicked, this, &TSetOverview::EndComparison);
    ReadRows();
}

// Keeps its own copy of the other Set, so the caller's need not live on. ShowSet must come after
// m_other is set, because ReadRows works out the differences from it.
void TSetOverview::CompareWith(const TSequenceSet& other, const QString& fileName) {
    m_other = other;
    m_otherName = fileName;
    setWindowTitle(tr("Set Overview \u2014 compared with %1").arg(fileName));
    m_endComparison->show();
    ShowSet();
}

void TSetOverview::EndComparison() {
    m_other.reset();
    m_otherName.clear();
    m_differences.clear();
    setWindowTitle(tr("Set Overview"));
    m_endComparison->hide();
    // The clicked button may have held the focus, and hiding it lets Qt pass the focus on, for
    // example to the chooser. Taking it back keeps the digit and arrow keys working on the rows.
    setFocus();
    ShowSet();
}

bool TSetOverview::PlaysDifferently(int sequence) const {
    // The qualifier picks the free function; the bare name would find this one-argument member
    // instead. Without a comparison m_differences is empty.
    return gx5::PlaysDifferently(m_differences, sequence);
}

QString TSetOverview::RememberedRule() {
    return ReadSetting(kRuleSetting);
}

QString TSetOverview::RuleName() const {
    return m_ruleChooser->currentData().toString();
}

// An unknown name falls back to "No rule". The work is done by the chooser's signal, so choosing
// the rule that is already set neither stores nor reads anything again.
void TSetOverview::ChooseRule(const QString& name) {
    m_ruleChooser->setCurrentIndex(std::max(m_ruleChooser->findData(name), 0));
}

// Row 3 starts at 24 + 50 * 3 = 174. Rows touch without overlapping, so a point lies in one row at
// most.
QRect TSetOverview::RowRect(int sequence) {
    return {0, kHeaderHeight + kRowHeight * sequence, kWidth, kRowHeight};
}

// The whole-number division adds one gap after each four steps: step 6 is column 5, so its left
// edge is 100 + 5 * 11 + 1 * 5 = 160.
QRect TSetOverview::CellRect(int sequence, TChannel channel, int step) {
    const int column = step - 1;
    return {kCellLeft + column * kCellPitch + (column / 4) * kGroupGap,
            RowRect(sequence).top() + (channel == TChannel::Flash1 ? kFlash1Top : kFlash2Top),
            kCellSide, kCellSide};
}

QRect TSetOverview::MarkRect(int sequence, int step) {
    // The left edge is taken from the cell, so a mark stays under its column if the cell spacing
    // changes.
    const QRect cell = CellRect(sequence, TChannel::Flash1, step);
    return {cell.left(), RowRect(sequence).top() + kMarkTop, kCellSide, kMarkHeight};
}

// Centred in the row's height: (50 - 14) / 2 = 18 pixels above and below. Lamp 2 starts at 36 + 2
// * 18 = 72.
QRect TSetOverview::LampRect(int sequence, int lamp) {
    return {kLampLeft + lamp * kLampPitch, RowRect(sequence).top() + (kRowHeight - kLampSide) / 2,
            kLampSide, kLampSide};
}

QColor TSetOverview::LitCellColour() {
    return kLime;
}

QColor TSetOverview::DarkCellColour() {
    return kDarkCell;
}

QColor TSetOverview::MarkColour() {
    return kLime;
}

void TSetOverview::ShowSet() {
    ReadRows();
    update();
}

// Queues only the places that differ from what was last shown. Going from step 4 to 5 adds two
// marks per row, the old one to be wiped and the new one to be drawn.
void TSetOverview::ShowStep() {
    QRegion changed;
    const int step = m_player.ShownStep();
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        if (step != m_shownStep) {
            // Step 0 means that no step is shown. It has no mark, and MarkRect would put one to
            // the left of the first cell.
            if (m_shownStep > 0)
                changed += MarkRect(sequence, m_shownStep);
            if (step > 0)
                changed += MarkRect(sequence, step);
        }
        // Checked even when the step has stayed the same, because the selected row's lamps come
        // from the player's own lamp state and not from the step.
        const std::array<bool, 3> lamps = LampsLit(sequence);
        for (int lamp = 0; lamp < 3; ++lamp) {
            if (lamps[static_cast<std::size_t>(lamp)] !=
                m_shownLamps[Index(sequence)][static_cast<std::size_t>(lamp)])
                changed += LampRect(sequence, lamp);
        }
        m_shownLamps[Index(sequence)] = lamps;
    }
    // Stored only after the loop, since every row needs the old step to wipe its mark.
    m_shownStep = step;
    if (!changed.isEmpty())
        update(changed);
}

// Refreshes all that is cached: figures, verdicts, shown lamps and step, and differences. It
// paints nothing itself; ShowSet adds the repaint, and the constructor needs none.
void TSetOverview::ReadRows() {
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        const std::string& flash1 = m_editor.Set().Text(sequence, TChannel::Flash1);
        const std::string& flash2 = m_editor.Set().Text(sequence, TChannel::Flash2);
        TRow& row = m_rows[Index(sequence)];
        if (sequence == m_editor.Selection()) {
            // What the player plays: the rows being edited, with the Set's verdict on its texts.
            row.figures = SequenceFigures(m_editor.RowText(TChannel::Flash1),
                                          m_editor.RowText(TChannel::Flash2));
            // Only parses is replaced; the figures and played steps stay those of the edited rows.
            // A Set text that does not parse is thus still reported while its sequence is
            // selected.
            row.figures.parses = SequenceFigures(flash1, flash2).parses;
            row.unapplied = m_editor.HasUnappliedSteps();
        } else {
            row.figures = SequenceFigures(flash1, flash2);
            row.unapplied = false;
        }
        // Done whatever rule is chosen, as the hint does not depend on the chooser. The result is
        // dereferenced at once, so a rule with the keyword "warning" must stay in the table, and
        // its first two verdicts must be those of Flash 1 and Flash 2, in that order.
        const auto warning = CheckSequence(row.figures, sequence, *FindPatternRule("warning"));
        for (std::size_t channel = 0; channel < 2; ++channel)
            row.outsideWarningRule[channel] =
                row.figures.parses[0] && row.figures.parses[1] && !warning[channel].pass;
        row.verdicts =
            m_rule ? CheckSequence(row.figures, sequence, *m_rule) : std::vector<TRuleVerdict>();
        // Needs the row's figures set above, because LampsLit reads them through IsLit. Keeping
        // the result here gives the next ShowStep the right state to compare with.
        m_shownLamps[Index(sequence)] = LampsLit(sequence);
    }
    m_shownStep = m_player.ShownStep();
    // Compares the texts stored in the Set, not the rows being edited, so an edit counts as a
    // difference only once the Set holds it.
    m_differences =
        m_other ? CompareSets(m_editor.Set(), *m_other) : std::vector<TChannelDifference>();
    ShowVerdictsToAssistiveTools();
}

void TSetOverview::ShowVerdictsToAssistiveTools() {
    // What a sighted user reads beside the figures and in the tooltips, for a screen reader.
    QStringList lines;
    // With m_rule in the condition the loop does not run when no rule is chosen, and the
    // description set below is then empty.
    for (int sequence = 0; m_rule && sequence < kSequenceCount; ++sequence) {
        const TRow& row = m_rows[Index(sequence)];
        QStringList verdicts;
        for (const TRuleVerdict& verdict : row.verdicts)
            verdicts << QStringLiteral("%1 %2 (%3)")
                            .arg(QString::fromStdString(verdict.channel),
                                 verdict.pass ? tr("pass") : tr("fail"),
                                 QString::fromStdString(verdict.reason));
        lines << tr("Sequence %1: %2").arg(sequence).arg(verdicts.join(QStringLiteral("; ")));
    }
    setAccessibleDescription(m_rule ? QStringLiteral("%1: %2").arg(QLatin1String(m_rule->name),
                                                                   lines.join(QStringLiteral(". ")))
                                    : QString());
    // Each sequence's item reads its text when asked; a listening screen reader learns that
    // it may have changed. Not at a tick: the steps played are not in it.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    // The sequences are taken as the last children, after those of the window's own controls: with
    // ten children the first sequence is child 10 - 8 = 2. A null interface gives 0 here and also
    // stops the loop.
    const int firstSequence = list ? list->childCount() - kSequenceCount : 0;
    for (int sequence = 0; list && sequence < kSequenceCount; ++sequence) {
        if (QAccessibleInterface* item = list->child(firstSequence + sequence)) {
            QAccessibleEvent changed(item, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

// Reads the cached patterns, so the answer is that of the last ReadRows. Steps count from 1.
bool TSetOverview::IsLit(int sequence, TChannel channel, int step) const {
    return IsStepLit(m_rows[Index(sequence)].figures.played[ChannelIndex(channel)], step);
}

// Lamps 0 and 2 both show Flash 1, so its state is given twice. The selected row takes its lamps
// from the player, the others from their cached patterns at the player's step.
std::array<bool, 3> TSetOverview::LampsLit(int sequence) const {
    const int step = m_player.ShownStep();
    if (sequence == m_editor.Selection())
        return {m_player.IsFlash1Lit(), m_player.IsFlash2Lit(), m_player.IsFlash1Lit()};
    // Before any step is shown the rows that are not selected are dark, and IsLit is not asked
    // about a step outside 1 to 16.
    if (step == 0)
        return {false, false, false};
    const bool flash1 = IsLit(sequence, TChannel::Flash1, step);
    return {flash1, IsLit(sequence, TChannel::Flash2, step), flash1};
}

void TSetOverview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The exact region, not its bounding rectangle: lamps and marks at opposite ends of the window
    // would together span the rows' texts and have them all drawn at each tick.
    const QRegion& region = event->region();
    PaintHeader(painter, region, false);
    // Starts at 424, just below the last row. Its height reaches past the window's edge, where the
    // painter clips it.
    const QRect footer(0, RowRect(kSequenceCount - 1).bottom() + 1, kWidth, kHeight);
    if (region.intersects(footer))
        painter.fillRect(footer, Qt::black);
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        if (region.intersects(RowRect(sequence)))
            PaintRow(painter, region, sequence, m_player.ShownStep(), LampsLit(sequence),
                     sequence == m_editor.Selection());
    }
}

void TSetOverview::PaintHeader(QPainter& painter, const QRegion& region, bool picture) const {
    const QRect header(0, 0, kWidth, kHeaderHeight);
    if (!region.intersects(header))
        return;
    painter.fillRect(header, Qt::black);
    painter.setPen(kQuiet);
    painter.drawText(QRect(kNumberLeft, 0, 80, kHeaderHeight), Qt::AlignVCenter, tr("Sequence"));
    painter.drawText(QRect(kCellLeft, 0, 190, kHeaderHeight), Qt::AlignVCenter,
                     tr("Flash 1 and Flash 2, steps 1-16"));
    // During a comparison this place belongs to the End Comparison button, or in a picture to the
    // other file's name.
    if (!IsComparing())
        painter.drawText(QRect(kTextLeft, 0, kWidth - kTextLeft, kHeaderHeight), Qt::AlignVCenter,
                         tr("Figures"));
    if (!picture)
        return;
    // A picture has no controls: what they hold is written where they are.
    const QRect right(kTextLeft, 0, kWidth - kTextLeft - 6, kHeaderHeight);
    QStringList words;
    if (IsComparing())
        words << tr("compared with %1").arg(m_otherName);
    if (m_rule)
        words << m_ruleChooser->currentText();
    // Shortened in the middle, so the start of the file name and the end of the rule's label both
    // stay readable.
    painter.drawText(right, Qt::AlignVCenter | Qt::AlignRight,
                     fontMetrics().elidedText(words.join(QStringLiteral("  \u00b7  ")),
                                              Qt::ElideMiddle, right.width()));
}

// Does not ask the player for anything: the lamps follow from the cached patterns at the step
// given, for the selected sequence too. That sequence still shows its edited rows, as ReadRows
// cached them, only without the highlight.
QImage TSetOverview::AnimationFrame(int step) const {
    QImage frame(kWidth, kHeight, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    // A painter on an image does not start with the window's font, yet the texts are shortened to
    // fit by that font's measures.
    painter.setFont(font());
    const QRegion whole(frame.rect());
    PaintHeader(painter, whole, true);
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        const bool flash1 = IsLit(sequence, TChannel::Flash1, step);
        PaintRow(painter, whole, sequence, step,
                 {flash1, IsLit(sequence, TChannel::Flash2, step), flash1}, false);
    }
    return frame;
}

std::vector<QImage> TSetOverview::AnimationCycle(const QString& caption) const {
    std::vector<QImage> frames;
    for (int step = 1; step <= kStepCount; ++step)
        frames.push_back(WithCaption(AnimationFrame(step), caption));
    return frames;
}

// Paints only what the region touches: on a tick that is a few lamps and marks, not the rows'
// texts, which cost more to draw than everything else together.
void TSetOverview::PaintRow(QPainter& painter, const QRegion& region, int sequence, int step,
                            std::array<bool, 3> lamps, bool selected) const {
    const QRect row = RowRect(sequence);
    const TRow& shown = m_rows[Index(sequence)];
    const QColor ground = selected ? kSelectedRow : QColor(Qt::black);
    // Qt does not clear the background of this window, so the ground has to be laid first. Without
    // it the smoothed edges of a lamp would blend with the lamp drawn there before.
    for (const QRect& part : region) {
        if (part.intersects(row))
            painter.fillRect(part & row, ground);
    }
    if (selected)
        painter.fillRect(QRect(row.left(), row.top(), 3, row.height()), kLime);

    // One bad text is enough to turn the number red, as HelpText says that the whole sequence then
    // plays dark.
    const bool parses = shown.figures.parses[0] && shown.figures.parses[1];
    const QRect numberBox(kNumberLeft, row.top(), 22, row.height());
    if (region.intersects(numberBox)) {
        QFont number = font();
        number.setPixelSize(16);
        number.setBold(true);
        painter.setFont(number);
        painter.setPen(parses ? kText : kProblem);
        painter.drawText(numberBox, Qt::AlignVCenter, QString::number(sequence));
        // Back to the small font, in which the text lines below are drawn and measured.
        painter.setFont(font());
    }

    // Smoothing is for the round lamps only. It is switched off again below so that cells and
    // marks keep sharp edges.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (int lamp = 0; lamp < 3; ++lamp) {
        const QRect box = LampRect(sequence, lamp);
        if (!region.intersects(box))
            continue;
        painter.setBrush(lamps[static_cast<std::size_t>(lamp)] ? kLampLit : kLampDark);
        // One pixel in from each side keeps the smoothed edge inside LampRect, the area that
        // ShowStep has repainted.
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    for (int cellStep = 1; cellStep <= kStepCount; ++cellStep) {
        for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
            const QRect cell = CellRect(sequence, channel, cellStep);
            if (region.intersects(cell))
                painter.fillRect(cell, IsLit(sequence, channel, cellStep) ? kLime : kDarkCell);
        }
        const QRect mark = MarkRect(sequence, cellStep);
        // Every other mark is painted in the ground colour, which wipes the one of the step
        // before. With step 0 no mark is lit.
        if (region.intersects(mark))
            painter.fillRect(mark, cellStep == step ? kLime : ground);
    }

    // At a tick the region holds only lamps and marks, so the method ends here, before the texts
    // are put together and measured.
    const QRect text(kTextLeft, row.top(), kWidth - kTextLeft, row.height());
    if (!region.intersects(text))
        return;
    if (IsComparing())
        return PaintComparison(painter, sequence);
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
        // The amber goes with the "!" that FiguresLine adds for the same flag, so the hint does
        // not rest on colour alone.
        painter.setPen(shown.outsideWarningRule[ChannelIndex(channel)] ? kHint : kText);
        const int line = static_cast<int>(ChannelIndex(channel));
        painter.drawText(TextLineRect(sequence, line), Qt::AlignVCenter, ShownLine(sequence, line));
    }
    // A text that does not parse outranks edits not yet applied when both are true.
    painter.setPen(!parses ? kProblem : (shown.unapplied ? kHint : kQuiet));
    painter.drawText(TextLineRect(sequence, 2), Qt::AlignVCenter, ShownLine(sequence, 2));
}

// The other Set's rows in the figures' column, cell under cell as the own rows are drawn: a
// step lit as in the own row in lime, a step that differs in amber (lit) or outlined (dark).
void TSetOverview::PaintComparison(QPainter& painter, int sequence) const {
    // Dereferences m_other, so this may be called only while comparing, as PaintRow does.
    const auto played = PlayedPatterns(m_other->Text(sequence, TChannel::Flash1),
                                       m_other->Text(sequence, TChannel::Flash2));
    // Moves a cell 302 - 100 = 202 pixels to the right: step 1 lands at 302 and step 16 at 482,
    // ending well before the window's edge at 600.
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
                // A one-pixel outline is drawn one pixel wider and higher than its rectangle, so
                // the rectangle is cut by one to stay within the cell.
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
    const bool differs = PlaysDifferently(sequence);
    painter.setPen(differs ? kHint : kQuiet);
    // The third line normally starts 32 pixels down the row, right under the Flash 2 cells. Moved
    // down by 4 it takes pixels 36 to 49, the last that the row has.
    painter.drawText(TextLineRect(sequence, 2).adjusted(0, 4, 0, 4), Qt::AlignVCenter,
                     fontMetrics().elidedText(ComparisonText(sequence), Qt::ElideRight,
                                              TextLineRect(sequence, 2).width()));
    // A bar down the right edge, so that a differing row can be found without reading its verdict.
    if (differs)
        painter.fillRect(QRect(kWidth - 4, RowRect(sequence).top(), 4, kRowHeight), kHint);
}

// "plays differently", "same steps, other text" or "the same", with the other file's name.
QString TSetOverview::ComparisonText(int sequence) const {
    bool textsDiffer = false;
    for (const TChannelDifference& entry : m_differences)
        textsDiffer = textsDiffer || entry.sequence == sequence;
    // The order of the tests matters: a sequence that plays differently is asked about first, so a
    // mere entry in the differences is left to mean that only the texts differ.
    const QString verdict = PlaysDifferently(sequence) ? tr("\u2260 plays differently in %1")
                            : textsDiffer              ? tr("= same steps as %1, other text")
                                                       : tr("= the same as in %1");
    return verdict.arg(m_otherName);
}

// The three lines start 4, 18 and 32 pixels below the row's top and are 600 - 302 - 6 = 292 wide.
// Drawing, shortening and the tooltip all use this rectangle, so they agree on what fits.
QRect TSetOverview::TextLineRect(int sequence, int line) {
    constexpr int kLineHeight = 14;
    return {kTextLeft, RowRect(sequence).top() + 4 + kLineHeight * line, kWidth - kTextLeft - 6,
            kLineHeight};
}

QString TSetOverview::WholeLine(int sequence, int line) const {
    return line < 2 ? FiguresLine(sequence, line == 0 ? TChannel::Flash1 : TChannel::Flash2)
                    : NoteLine(sequence);
}

QString TSetOverview::ShownLine(int sequence, int line) const {
    // Too long for its place (a long note, a long translation): shortened visibly, and whole
    // in the tooltip and in what a screen reader reads.
    return fontMetrics().elidedText(WholeLine(sequence, line), Qt::ElideRight,
                                    TextLineRect(sequence, line).width());
}

QString TSetOverview::FiguresLine(int sequence, TChannel channel) const {
    const TRow& row = m_rows[Index(sequence)];
    // Channels count from 0 in the cache but from 1 in the text, hence the + 1.
    QString line = ChannelFiguresLine(static_cast<int>(ChannelIndex(channel)) + 1,
                                      row.figures.channels[ChannelIndex(channel)]);
    if (row.outsideWarningRule[ChannelIndex(channel)])
        line += QStringLiteral("  !");
    return line;
}

// Joins whole lines, not the shortened ones, so nothing is lost to a listener. The order is Flash
// 1, Flash 2, the note line, then the comparison and the verdicts if there are any.
QString TSetOverview::SequenceDescription(int sequence) const {
    const TRow& row = m_rows[Index(sequence)];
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
        const auto played = PlayedPatterns(m_other->Text(sequence, TChannel::Flash1),
                                           m_other->Text(sequence, TChannel::Flash2));
        parts << ComparisonText(sequence) +
                     QStringLiteral(" (%1, %2)").arg(steps(played[0]), steps(played[1]));
    }
    for (const TRuleVerdict& verdict : row.verdicts)
        parts << QStringLiteral("%1 %2 (%3)")
                     .arg(QString::fromStdString(verdict.channel),
                          verdict.pass ? tr("pass") : tr("fail"),
                          QString::fromStdString(verdict.reason));
    return parts.join(QStringLiteral("; "));
}

int TSetOverview::Selection() const {
    return m_editor.Selection();
}

// Goes through the same callback as a click or a key; the number is passed on unchecked.
void TSetOverview::Choose(int sequence) {
    m_choose(sequence);
}

QString TSetOverview::NoteLine(int sequence) const {
    const TRow& row = m_rows[Index(sequence)];
    QStringList notes;
    if (m_rule)
        notes << (AllPass(row.verdicts) ? QStringLiteral("\u2714 ") : QStringLiteral("\u2716 ")) +
                     QLatin1String(m_rule->name);
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
        if (!row.figures.parses[ChannelIndex(channel)])
            // The figures' line above already says the channel is dark.
            notes << tr("\u2716 Flash %1 text does not parse").arg(ChannelIndex(channel) + 1);
    }
    // With a rule its verdict is already in the list, so a count of 1, or 0 without a rule, means
    // that both texts parse. Only then is the channels' relation given. "Not applied" has to be
    // added after this test, or it would push the relation out.
    if (notes.size() == (m_rule ? 1 : 0))
        notes << RelationText(row.figures.relation);
    if (row.unapplied)
        notes << tr("not applied");
    return notes.join(QStringLiteral("  \u00b7  "));
}

QString TSetOverview::ToolTip(int sequence, QPoint at) const {
    // All values go into a single call of arg, which fills the places in one pass, so a "%1"
    // within a file name or a slot text stays as it is.
    if (IsComparing() && at.x() >= kTextLeft) {
        // The other Set's texts, and the figures the comparison draws over.
        return QStringLiteral("%1\n%2: %3\n%4: %5\n\n%6\n%7")
            .arg(ComparisonText(sequence), tr("Flash %1").arg(1),
                 DecodeSlotText(m_other->Text(sequence, TChannel::Flash1)), tr("Flash %1").arg(2),
                 DecodeSlotText(m_other->Text(sequence, TChannel::Flash2)),
                 FiguresLine(sequence, TChannel::Flash1), FiguresLine(sequence, TChannel::Flash2));
    }
    // The help for the place comes first to hand, but a shortened line under the pointer is put in
    // full above it. The three line rectangles do not overlap, so at most one is added.
    QString tip = HelpText(sequence, at);
    for (int line = 0; line < 3; ++line) {
        if (TextLineRect(sequence, line).contains(at) &&
            ShownLine(sequence, line) != WholeLine(sequence, line))
            tip = tip.isEmpty() ? WholeLine(sequence, line)
                                : WholeLine(sequence, line) + QStringLiteral("\n\n") + tip;
    }
    return tip;
}

// The point is in window coordinates and must lie in the sequence's row. The first case that fits
// wins: verdicts on the note line, a text that does not parse, the warning hint, and last the
// edits not applied.
QString TSetOverview::HelpText(int sequence, QPoint at) const {
    const TRow& row = m_rows[Index(sequence)];
    if (m_rule && at.x() >= kTextLeft && at.y() >= TextLineRect(sequence, 2).top()) {
        // The note line: the rule's verdicts, each with its reason.
        QStringList lines{QStringLiteral("%1 (%2): %3")
                              .arg(QLatin1String(m_rule->name), QLatin1String(m_rule->source),
                                   QLatin1String(m_rule->numbers))};
        for (const TRuleVerdict& verdict : row.verdicts)
            lines << QStringLiteral("%1: %2, %3")
                         .arg(QString::fromStdString(verdict.channel),
                              verdict.pass ? tr("pass") : tr("fail"),
                              QString::fromStdString(verdict.reason));
        return lines.join(QLatin1Char('\n'));
    }
    if (!(row.figures.parses[0] && row.figures.parses[1]))
        return tr("A text that starts with \"$\" must go on with one to eight hexadecimal "
                  "digits (0-9, A-F). Until it does, the whole sequence plays dark.");
    // The top of the second line, 18 pixels down the row, divides the channels. Without a rule the
    // note line also counts as Flash 2 here, since the case above has not caught it.
    const int channel = at.y() < TextLineRect(sequence, 1).top() ? 0 : 1;
    if (at.x() >= kTextLeft && row.outsideWarningRule[static_cast<std::size_t>(channel)])
        return tr("Warning lamps commonly flash 1 to 4 times a second; this is a hint only.");
    if (row.unapplied)
        return tr("The rows differ from the Set: Apply stores them, choosing another sequence "
                  "drops them.");
    // An empty text makes event hide the tooltip.
    return {};
}

// Does not look at which button was pressed, so a right click chooses its row too. Clicks on the
// header or the strip below the rows go on to QWidget.
void TSetOverview::mousePressEvent(QMouseEvent* event) {
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        if (RowRect(sequence).contains(event->position().toPoint()))
            return m_choose(sequence);
    }
    QWidget::mousePressEvent(event);
}

void TSetOverview::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Digits on the number pad carry KeypadModifier and must work as well. With Ctrl, Alt or Shift
    // the key is left to QWidget.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        // The key codes of the digits follow one another, so the difference is the sequence
        // number. Key_7 is written out and has to change along with kSequenceCount.
        if (key >= Qt::Key_0 && key <= Qt::Key_7)
            return m_choose(key - Qt::Key_0);
        if (key == Qt::Key_Up && m_editor.Selection() > 0)
            return m_choose(m_editor.Selection() - 1);
        if (key == Qt::Key_Down && m_editor.Selection() < kSequenceCount - 1)
            return m_choose(m_editor.Selection() + 1);
        // At the first or last row the arrow has nowhere to go; it is used up here and not passed
        // on to the parent.
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return;
        if (key == Qt::Key_Escape && IsComparing())
            return EndComparison();
    }
    QWidget::keyPressEvent(event);
}

void TSetOverview::contextMenuEvent(QContextMenuEvent* event) {
    if (m_contextActions.isEmpty())
        return QWidget::contextMenuEvent(event);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("OverviewMenu"));
    // popup returns at once, so the menu outlives this method and has to delete itself when it
    // closes. It does not own the actions, which stay usable for the next menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(m_contextActions);
    menu->popup(event->globalPos());
}

bool TSetOverview::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString text;
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            if (RowRect(sequence).contains(help->pos()))
                text = ToolTip(sequence, help->pos());
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Reports the event as handled even without a text, so QWidget does not go on to show a
        // tooltip of its own.
        return true;
    }
    return QWidget::event(event);
}

// Runs for each hide event, which Qt also sends when the program hides the window. The base class
// goes first, so receivers of the signal find its handling done.
void TSetOverview::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit hidden();
}

// Sets up a player, an editor and an overview of its own and drops them on return. The overview is
// a QWidget, so a QApplication must exist even though nothing is shown. The order of the
// declarations matters: each object refers to those above it and is destroyed before them.
std::vector<QImage> OverviewAnimationCycle(const TSequenceSet& set, const QString& caption) {
    // Nothing plays: the frames are painted step by step, not at a tick.
    class TNoTicks final : public TTickSource {
        void Start() override {}
        void Stop() override {}
        void SetInterval(int) override {}
    } ticks;
    TFlashPlayer player(ticks);
    TStepEditor editor(player);
    editor.Set() = set;
    // Selected after the Set is in place, because the overview takes the selected sequence's
    // figures from the editor's rows, not from the Set.
    editor.SelectSequence(0);
    // Passing a rule, even an empty one, keeps the constructor from using the remembered setting,
    // which would otherwise show up in the frames. The editor must be ready by now, since the
    // constructor reads the rows.
    const TSetOverview overview(
        editor, player, [](int) {}, nullptr, QString());
    return overview.AnimationCycle(caption);
}

QPoint OverviewPosition(const QRect& mainFrame, QSize overviewSize, const QRect& available) {
    constexpr int kGap = 8;
    // QRect's right and bottom name the last pixel inside, so one is added to get the first one
    // beyond.
    const int screenRight = available.right() + 1;
    const int screenBottom = available.bottom() + 1;
    // Lines the top up with the main window as far as the screen allows. The inner max keeps the
    // upper limit from falling below the lower one, which std::clamp does not permit: with 400
    // pixels of height for an overview of 430 the limit would be -30, and becomes 0.
    const int top = std::clamp(mainFrame.top(), available.top(),
                               std::max(available.top(), screenBottom - overviewSize.height()));
    const int left = std::clamp(mainFrame.left(), available.left(),
                                std::max(available.left(), screenRight - overviewSize.width()));
    if (mainFrame.right() + kGap + overviewSize.width() <= available.right() + 1)
        return {mainFrame.right() + 1 + kGap, top};
    // A frame starting at 700 on a screen starting at 0 gives 700 - 8 - 600 = 92, so the overview
    // opens there.
    if (mainFrame.left() - kGap - overviewSize.width() >= available.left())
        return {mainFrame.left() - kGap - overviewSize.width(), top};
    if (mainFrame.bottom() + 1 + kGap + overviewSize.height() <= screenBottom)
        return {left, mainFrame.bottom() + 1 + kGap};
    if (mainFrame.top() - kGap - overviewSize.height() >= available.top())
        return {left, mainFrame.top() - kGap - overviewSize.height()};
    // No room anywhere: at the screen's edge where it covers the least of the main window.
    const int rightEdge = std::max(available.left(), screenRight - overviewSize.width());
    // Counts the covered columns at each edge. On a screen 1000 wide with the main window at 100
    // to 899 the right edge position is 400 and covers 900 - 400 = 500; the left one covers 600 -
    // 100 = 500 too, and a tie goes to the right.
    const int coveredAtRight = std::max(0, mainFrame.right() + 1 - rightEdge);
    const int coveredAtLeft =
        std::max(0, available.left() + overviewSize.width() - mainFrame.left());
    return {coveredAtLeft < coveredAtRight ? available.left() : rightEdge, top};
}

} // namespace gx5

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/OverviewModel.h"
#include "model/PatternRules.h"
#include "model/SequenceFigures.h"
#include "model/SequenceSet.h"
#include "model/SetComparison.h"

class QPainter;

namespace gx5 {

// The Set Overview as a picture: one row for each of the eight sequences with its number,
// three small lamps, its two rows of steps with the playing step marked, and its figures,
// checked against a rule and held against another Set where asked. The overview's window and
// its animation, in the window and on the command line, paint with this one class, which needs
// no widgets.
class TOverviewPicture {
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeaderHeight = 24;
    static constexpr int kRowHeight = 50;
    static constexpr int kHeight = kHeaderHeight + kSequenceCount * kRowHeight + 6;
    // Where the figures' column starts.
    static constexpr int kTextLeft = 302;

    // Where things are drawn, for painting and for tests alike. Steps are 1 to 16.
    static QRect RowRect(int sequence);
    static QRect CellRect(int sequence, TChannel channel, int step);
    static QRect MarkRect(int sequence, int step);
    static QRect LampRect(int sequence, int lamp); // 0 Flash 1 left, 1 Flash 2, 2 Flash 1 right
    // A sequence's lines of text: 0 and 1 its channels' figures, 2 its note line.
    static QRect TextLineRect(int sequence, int line);

    static QColor LitCellColour();
    static QColor DarkCellColour();
    static QColor MarkColour();

    explicit TOverviewPicture(const QFont& font);

    // Reads what each sequence plays and says: the Set's texts, or the edited rows for the
    // edited sequence; the rule's verdicts (none for a null rule), and the differences from
    // other (none when null), a Set read from the file otherName. Returns which rows now
    // show something else than before, all of them when the rule or the comparison changed.
    std::array<bool, kSequenceCount> Read(const TSequenceSet& set,
                                          const std::optional<TOverviewEdit>& edit,
                                          const TPatternRule* rule,
                                          const std::optional<TSequenceSet>& other,
                                          const QString& otherName);

    const TPatternRule* Rule() const { return m_model.Rule(); }
    bool IsComparing() const { return m_model.IsComparing(); }
    // What the picture shows, in words, for the window and the page alike.
    const TOverviewModel& Model() const { return m_model; }
    // Whether sequence plays differently in the other Set; false when not comparing.
    bool PlaysDifferently(int sequence) const;
    bool IsLit(int sequence, TChannel channel, int step) const;
    // The three lamps of a sequence at a step, as the Set plays it (all dark before step 1).
    std::array<bool, 3> LampsAt(int sequence, int step) const;

    // Paints only what the region touches: on a tick that is a few lamps and marks, not the
    // rows' texts, which cost more to draw than everything else together. A picture has no
    // controls: the header then writes out what they hold.
    void PaintHeader(QPainter& painter, const QRegion& region, bool picture) const;
    void PaintRow(QPainter& painter, const QRegion& region, int sequence, int step,
                  std::array<bool, 3> lamps, bool selected) const;
    // All eight sequences at a step (1 to 16): the step marked, their lamps lit as it says, no
    // sequence highlighted.
    QImage Frame(int step) const;
    // Its sixteen steps, each with the caption strip under it, for an animation.
    std::vector<QImage> Cycle(const QString& caption) const;

    // The words: a channel's figures as its line shows them, the note line under them
    // (how the channels relate, and what to look at), a line as drawn in its place (whole, or
    // shortened with "…"), the comparison's verdict, and the whole sequence as a screen reader
    // reads it.
    QString FiguresLine(int sequence, TChannel channel) const;
    QString NoteLine(int sequence) const;
    QString WholeLine(int sequence, int line) const;
    QString ShownLine(int sequence, int line) const;
    QString ComparisonText(int sequence) const;
    QString SequenceDescription(int sequence) const;
    // The rule's verdicts on a sequence, each with its reason, one a line.
    QStringList VerdictLines(int sequence, const QString& format) const;
    // The tooltip's words for a point of a sequence's row.
    QString HelpText(int sequence, QPoint at) const;
    QString ToolTip(int sequence, QPoint at) const;

private:
    using TRow = TOverviewModel::TRow;
    const TRow& Row(int sequence) const { return m_model.Row(sequence); }
    void PaintComparison(QPainter& painter, int sequence) const;

    QFont m_font;
    TOverviewModel m_model;
};

// The overview's animation of a Set as saved, checked against no rule: for an export from the
// command line.
std::vector<QImage> OverviewAnimationCycle(const TSequenceSet& set, const QString& caption);

} // namespace gx5

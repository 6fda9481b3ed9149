#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QPushButton;

#include "model/PatternRules.h"
#include "model/SequenceFigures.h"
#include "model/SetComparison.h"
#include "model/StepEditor.h"
#include "playback/FlashPlayer.h"

namespace gx5 {

// The whole Set at a glance, in a window of its own: one row for each of the eight sequences,
// each with its number, three small lamps playing it, its two rows of steps with the playing
// step marked, and its figures. All eight play in step with the main window's player; the
// selected sequence shows the rows being edited and is highlighted. A click on a row, or the
// keys 0 to 7, Up and Down, choose a sequence as the selector does.
//
// It only shows what the editor and the player hold; the window tells it when to look again.
class TSetOverview final : public QWidget {
    Q_OBJECT

public:
    using TChoose = std::function<void(int sequence)>;

    // Checks against rule, a keyword of PatternRules() or empty for none; by default against
    // the rule remembered in the settings.
    TSetOverview(const TStepEditor& editor, const TFlashPlayer& player, TChoose choose,
                 QWidget* parent, std::optional<QString> rule = std::nullopt);

    // The Set, the selection or the rows changed: figures and rows are read again.
    void ShowSet();
    // A tick or a single step: only the lamps and the step marks are painted again.
    void ShowStep();

    // Where things are drawn, for painting and for tests alike. Steps are 1 to 16.
    static QRect RowRect(int sequence);
    static QRect CellRect(int sequence, TChannel channel, int step);
    static QRect MarkRect(int sequence, int step);
    static QRect LampRect(int sequence, int lamp); // 0 Flash 1 left, 1 Flash 2, 2 Flash 1 right
    // A sequence's lines of text: 0 and 1 its channels' figures, 2 its note line.
    static QRect TextLineRect(int sequence, int line);

    // The overview as a picture, all eight sequences at a step (1 to 16): the step marked,
    // their lamps lit as it says, no sequence highlighted, the header's controls written out.
    QImage AnimationFrame(int step) const;
    // Its sixteen steps, each with the caption strip under it, for an animation.
    std::vector<QImage> AnimationCycle(const QString& caption) const;

    // The line under a sequence's figures: how its channels relate, and what to look at
    // ("does not parse", "not applied").
    QString NoteLine(int sequence) const;
    // The rule each sequence is checked against (its chooser in the header, remembered in the
    // settings): a keyword of PatternRules(), or empty for none.
    QString RuleName() const;
    void ChooseRule(const QString& name);
    // The rule remembered in the settings, for a sheet printed while the overview is closed.
    static QString RememberedRule();

    // Holds the Set against another, read from the set file fileName: each sequence that
    // plays differently is marked, and the other Set's rows are drawn beside its own, in the
    // figures' column (the figures stay in the tooltips and what a screen reader reads). Ends
    // with its End Comparison button or Esc. Nothing of the Set changes.
    void CompareWith(const TSequenceSet& other, const QString& fileName);
    void EndComparison();
    bool IsComparing() const { return m_other.has_value(); }
    // Whether sequence plays differently in the other Set; false when not comparing.
    bool PlaysDifferently(int sequence) const;

    // A channel's figures as its line shows them.
    QString FiguresLine(int sequence, TChannel channel) const;
    // A line of text as drawn in its place: whole, or shortened with "…" where it is too long.
    QString ShownLine(int sequence, int line) const;

    // The commands of its context menu (the Menu key or a right click).
    void SetContextActions(const QList<QAction*>& actions) { m_contextActions = actions; }

    // A sequence as a screen reader reads it: its two rows as steps ("O" lit, "-" dark), their
    // figures, its note line and its verdicts under the rule.
    QString SequenceDescription(int sequence) const;
    int Selection() const;
    // As a click on the sequence's row.
    void Choose(int sequence);

    // The colours a test reads back.
    static QColor LitCellColour();
    static QColor DarkCellColour();
    static QColor MarkColour();

signals:
    // The window was closed or hidden by the user.
    void hidden();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What sequence n plays now: the Set's texts, or the edited rows for the selection.
    struct TRow {
        TSequenceFigures figures;
        bool unapplied = false;
        std::array<bool, 2> outsideWarningRule{}; // a channel that parses and fails "warning"
        std::vector<TRuleVerdict> verdicts;       // under the chosen rule, if any
    };
    void ReadRows();
    void ShowVerdictsToAssistiveTools();
    bool IsLit(int sequence, TChannel channel, int step) const;
    std::array<bool, 3> LampsLit(int sequence) const;
    void PaintHeader(QPainter& painter, const QRegion& region, bool picture) const;
    void PaintRow(QPainter& painter, const QRegion& region, int sequence, int step,
                  std::array<bool, 3> lamps, bool selected) const;
    void PaintComparison(QPainter& painter, int sequence) const;
    QString ComparisonText(int sequence) const;
    QString WholeLine(int sequence, int line) const;
    QString ToolTip(int sequence, QPoint at) const;
    QString HelpText(int sequence, QPoint at) const;

    const TStepEditor& m_editor;
    const TFlashPlayer& m_player;
    TChoose m_choose;
    std::array<TRow, kSequenceCount> m_rows;
    const TPatternRule* m_rule = nullptr;
    QComboBox* m_ruleChooser = nullptr;
    int m_shownStep = 0;
    std::array<std::array<bool, 3>, kSequenceCount> m_shownLamps{};
    std::optional<TSequenceSet> m_other;
    QString m_otherName;
    std::vector<TChannelDifference> m_differences;
    QPushButton* m_endComparison = nullptr;
    QList<QAction*> m_contextActions;
};

// The overview's animation of a Set, as AnimationCycle makes it, with no window shown and
// checked against no rule: for an export from the command line.
std::vector<QImage> OverviewAnimationCycle(const TSequenceSet& set, const QString& caption);

// Where the overview opens: beside the main window's frame, to its right where the screen has
// room, else to its left, below or above it; on a screen too small for any of these, at the
// left or right edge, whichever covers less of the main window.
QPoint OverviewPosition(const QRect& mainFrame, QSize overviewSize, const QRect& available);

} // namespace gx5

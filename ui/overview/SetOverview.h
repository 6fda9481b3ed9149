#pragma once

#include <QComboBox>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QPushButton;
class QTimer;

#include "painting/OverviewPicture.h"
#include "model/PatternRules.h"
#include "model/SequenceFigures.h"
#include "model/SetComparison.h"
#include "model/StepEditor.h"
#include "playback/FlashPlayer.h"

namespace gx5 {

// A combo box whose closed face shows its text shortened with "…" where it is too long for
// it, at any font size; the list shows every line whole.
class TElidingComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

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
    ~TSetOverview() override;

    // The Set, the selection or the rows changed: figures and rows are read again.
    void ShowSet();
    // A tick or a single step: only the lamps and the step marks are painted again.
    void ShowStep();

    // Where things are drawn, for painting and for tests alike. Steps are 1 to 16.
    static QRect RowRect(int sequence) { return TOverviewPicture::RowRect(sequence); }
    static QRect CellRect(int sequence, TChannel channel, int step) {
        return TOverviewPicture::CellRect(sequence, channel, step);
    }
    static QRect MarkRect(int sequence, int step) {
        return TOverviewPicture::MarkRect(sequence, step);
    }
    static QRect LampRect(int sequence, int lamp) {
        return TOverviewPicture::LampRect(sequence, lamp);
    }
    static QRect TextLineRect(int sequence, int line) {
        return TOverviewPicture::TextLineRect(sequence, line);
    }

    // The overview as a picture, all eight sequences at a step (1 to 16): the step marked,
    // their lamps lit as it says, no sequence highlighted, the header's controls written out.
    QImage AnimationFrame(int step) const { return m_picture.Frame(step); }
    // Its sixteen steps, each with the caption strip under it, for an animation.
    std::vector<QImage> AnimationCycle(const QString& caption) const {
        return m_picture.Cycle(caption);
    }

    // The line under a sequence's figures: how its channels relate, and what to look at
    // ("does not parse", "not applied").
    QString NoteLine(int sequence) const { return m_picture.NoteLine(sequence); }
    // The rule each sequence is checked against (its chooser in the header, remembered in the
    // settings): a keyword of PatternRules(), or empty for none.
    QString RuleName() const;
    void ChooseRule(const QString& name);
    // The rule checked against, built-in or from the rules file; null for none.
    const TPatternRule* Rule() const { return m_rule; }
    // "Rules From File…" asks with chooser for a file of rules; a file that does not read is
    // refused whole, its faults (a line each, "rules.txt:4: …") said through report.
    void SetRulesFileChooser(std::function<std::optional<QString>()> chooser,
                             std::function<void(const QString& faults)> report) {
        m_chooseRulesFile = std::move(chooser);
        m_reportRulesFaults = std::move(report);
    }
    // The rule remembered in the settings, for a sheet printed while the overview is closed.
    static QString RememberedRule();

    // Holds the Set against another, read from the set file fileName: each sequence that
    // plays differently is marked, and the other Set's rows are drawn beside its own, in the
    // figures' column (the figures stay in the tooltips and what a screen reader reads). Ends
    // with its End Comparison button or Esc. Nothing of the Set changes.
    void CompareWith(const TSequenceSet& other, const QString& fileName);
    void EndComparison();
    bool IsComparing() const { return m_picture.IsComparing(); }
    // Whether sequence plays differently in the other Set; false when not comparing.
    bool PlaysDifferently(int sequence) const { return m_picture.PlaysDifferently(sequence); }

    // A channel's figures as its line shows them.
    QString FiguresLine(int sequence, TChannel channel) const {
        return m_picture.FiguresLine(sequence, channel);
    }
    // A line of text as drawn in its place: whole, or shortened with "…" where it is too long.
    QString ShownLine(int sequence, int line) const { return m_picture.ShownLine(sequence, line); }

    // The commands of its context menu (the Menu key or a right click).
    void SetContextActions(const QList<QAction*>& actions) { m_contextActions = actions; }

    // A sequence as a screen reader reads it: its two rows as steps ("O" lit, "-" dark), their
    // figures, its note line and its verdicts under the rule.
    QString SequenceDescription(int sequence) const {
        return m_picture.SequenceDescription(sequence);
    }
    int Selection() const;
    // As a click on the sequence's row.
    void Choose(int sequence);

    // The colours a test reads back.
    static QColor LitCellColour() { return TOverviewPicture::LitCellColour(); }
    static QColor DarkCellColour() { return TOverviewPicture::DarkCellColour(); }
    static QColor MarkColour() { return TOverviewPicture::MarkColour(); }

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
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes the rule chosen into the settings, once the choice has settled.
    void RememberRule();
    // The rules offered: the built-in ones, then those of the rules file.
    void TakeFileRules(std::vector<TPatternRule> fileRules);
    static TRuleBook ReadRulesFile(const QString& path);
    void FillRuleChooser(const QString& chosen);
    void ShowRuleTip();
    void ChooseRulesFile();

    // Reads the rows again; returns which show something else now.
    std::array<bool, kSequenceCount> ReadRows();
    void ShowVerdictsToAssistiveTools();
    std::array<bool, 3> LampsLit(int sequence) const;

    const TStepEditor& m_editor;
    const TFlashPlayer& m_player;
    TChoose m_choose;
    TOverviewPicture m_picture;
    const TPatternRule* m_rule = nullptr;
    QComboBox* m_ruleChooser = nullptr;
    QTimer* m_ruleSettles = nullptr;   // runs from a change of rule until it is remembered
    QString m_rememberedRule;          // what the settings hold
    QString m_shownRuleName;           // the rule chosen before "Rules From File…" was
    QString m_rulesFile;               // the rules file chosen last
    std::vector<TPatternRule> m_rules; // what m_rule points into
    std::function<std::optional<QString>()> m_chooseRulesFile;
    std::function<void(const QString&)> m_reportRulesFaults;
    int m_shownStep = 0;
    int m_shownSelection = -1; // the highlighted row, as last read
    std::array<std::array<bool, 3>, kSequenceCount> m_shownLamps{};
    std::optional<TSequenceSet> m_other;
    QString m_otherName;
    QPushButton* m_endComparison = nullptr;
    QList<QAction*> m_contextActions;
};

// Where the overview opens: beside the main window's frame, to its right where the screen has
// room, else to its left, below or above it; on a screen too small for any of these, at the
// left or right edge, whichever covers less of the main window.
QPoint OverviewPosition(const QRect& mainFrame, QSize overviewSize, const QRect& available);

// Moves the overview, not yet shown, to OverviewPosition beside the main window.
void PlaceBeside(TSetOverview& overview, const QWidget& mainWindow);

} // namespace gx5

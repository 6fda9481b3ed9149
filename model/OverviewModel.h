#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FigureWords.h"
#include "PatternRules.h"
#include "SequenceFigures.h"
#include "SequenceSet.h"
#include "SetComparison.h"

namespace gx5 {

// The rows being edited, which the selected sequence plays instead of its texts.
struct TOverviewEdit {
    int sequence = 0;
    std::string flash1; // as canonical texts
    std::string flash2;
    bool unapplied = false;
};

// What the Set Overview says of each of the eight sequences, made once for every front end:
// the window paints it, the page shows it as text, the exports draw it. Each sequence's
// figures (of its texts, or of the rows being edited), its verdicts under a rule, whether a
// channel is outside the warning rule, and how it compares with another Set; and the lines
// that say them, in the words handed in.
class TOverviewModel {
public:
    struct TRow {
        TSequenceFigures figures;
        bool unapplied = false;
        std::array<bool, 2> outsideWarningRule{}; // a channel that parses and fails "warning"
        std::vector<TRuleVerdict> verdicts;       // under the rule, if any

        // Whether the row shows the same: its figures follow from what it plays.
        bool ShowsAlike(const TRow& other) const {
            return figures.parses == other.figures.parses &&
                   figures.played == other.figures.played && unapplied == other.unapplied &&
                   verdicts == other.verdicts;
        }
    };

    // Reads what each sequence plays and says: the Set's texts, or the edited rows for the
    // edited sequence; the rule's verdicts (none for a null rule), and the differences from
    // other (none when null), a Set read from the file otherName. Returns which rows now
    // show something else than before, all of them when the rule or the comparison changed.
    std::array<bool, kSequenceCount> Read(const TSequenceSet& set,
                                          const std::optional<TOverviewEdit>& edit,
                                          const TPatternRule* rule,
                                          const std::optional<TSequenceSet>& other,
                                          const std::string& otherName);

    const TRow& Row(int sequence) const;
    const TPatternRule* Rule() const { return m_rule; }
    bool IsComparing() const { return m_other.has_value(); }
    const TSequenceSet& Other() const { return *m_other; }
    const std::string& OtherName() const { return m_otherName; }
    // Whether sequence plays differently in the other Set; false when not comparing.
    bool PlaysDifferently(int sequence) const;

    // A channel's figures line, with "  !" where it is outside the warning rule:
    // "Flash 1: 2 pulses, 1 flash, 1.01/s, 12.5 % lit".
    std::string FiguresLine(const TWordBook& words, int sequence, TChannel channel) const;
    // A channel as a screen reader says it: "Flash 1: steps 1 and 9 lit; 2 flashes, 2.02 a
    // second".
    std::string SpokenLine(const TWordBook& words, int sequence, TChannel channel) const;
    // The note under them: the rule's mark and name, texts that do not parse, or how the
    // channels relate and their effective intensity; "not applied" for rows being edited.
    std::string NoteLine(const TWordBook& words, int sequence) const;
    // "≠ plays differently in NAME", "= same steps as NAME, other text" or "= the same as in
    // NAME"; empty when not comparing.
    std::string ComparisonText(const TWordBook& words, int sequence) const;
    // The overview's title: "Set Overview", or "Set Overview — compared with NAME".
    std::string Title(const TWordBook& words) const;
    static std::string TitleComparedWith(const TWordBook& words, const std::string& otherName);
    // "pass" or "fail", as a verdict line says it.
    static std::string ResultWord(const TWordBook& words, bool pass);

private:
    struct TSetFigures {
        std::array<std::shared_ptr<const std::string>, 2> texts;
        TSequenceFigures figures;
    };
    // The figures of a sequence's texts in the Set, kept with the texts they were worked out
    // from: a huge Set is read again after each edit, and only a text that changed is parsed.
    const TSequenceFigures& SetFigures(const TSequenceSet& set, int sequence);

    std::array<TRow, kSequenceCount> m_rows;
    std::array<TSetFigures, kSequenceCount> m_setFigures;
    const TPatternRule* m_rule = nullptr;
    std::optional<TSequenceSet> m_other;
    std::string m_otherName;
    std::vector<TChannelDifference> m_differences;
};

} // namespace gx5

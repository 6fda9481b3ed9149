#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "FlashPattern.h"
#include "PlaybackControl.h"
#include "RowTools.h"
#include "SequenceSet.h"

namespace gx5 {

// Everything an edit can change: the Set, the selection and both rows. Cheap to copy, since
// the Set shares its texts between copies.
struct TEditorState {
    TSequenceSet set;
    int selection = 0;
    std::array<TStepRow, 2> rows{}; // by ChannelIndex

    friend bool operator==(const TEditorState&, const TEditorState&) = default;
};

// The Set, the selected sequence and the two step rows being edited. Every operation leaves the
// player showing what the editor shows. The rows are a working copy: only ApplySteps writes
// them back into the Set.
class TStepEditor {
public:
    // Starts with the default Set, sequence 0 selected and both rows dark; the window's start-up
    // then selects sequence 0 to fill the rows and load the player.
    explicit TStepEditor(TPlaybackControl& player);

    const TSequenceSet& Set() const { return m_state.set; }
    TSequenceSet& Set() { return m_state.set; }

    int Selection() const { return m_state.selection; }
    const TStepRow& Row(TChannel channel) const;

    // Makes n the selection and reloads both rows and the player from its two texts. When
    // either text fails to parse, both channels go dark; the texts stay as they are.
    void SelectSequence(int sequence);

    // Sets one step (1 to 16) of a row. The player hears of it only through StepsChanged.
    void SetStep(TChannel channel, int step, bool lit);

    // Restarts the player on the rows as they are now. The Set is not touched.
    void StepsChanged();

    // Stores both rows as canonical texts into the selected sequence. The player is paused
    // around the change and resumes in the phase it had reached.
    void ApplySteps();

    // Whole-row edits. Like ticking boxes they change only the rows and restart the player.
    void UseRowTool(TChannel channel, TRowTool tool);
    void SwapRows();
    // Reads a slot text into a row. A text that does not parse changes nothing: returns false.
    bool PasteRow(TChannel channel, std::string_view text);

    // The row as a canonical 16-character text.
    std::string RowText(TChannel channel) const;

    // Replaces the selected sequence's two texts, then shows it as selecting it would.
    void PasteSequence(std::string_view flash1, std::string_view flash2);

    // True while the rows differ from what SelectSequence would read from the selected
    // sequence's texts: "Apply" would change the Set, choosing a sequence would lose them.
    bool HasUnappliedSteps() const;

    // The whole state, and putting one back. Restoring sets the selection without reading the
    // Set (that would overwrite the restored rows) and restarts the player on the rows.
    const TEditorState& State() const { return m_state; }
    void Restore(const TEditorState& state);

private:
    TStepRow& MutableRow(TChannel channel);
    // What the Set plays for a sequence, worked out again only when its texts changed: asking
    // whether steps are applied must not parse megabytes of text at every key.
    const std::array<TFlashPattern, 2>& SetPatterns(int sequence) const;

    TPlaybackControl& m_player;
    TEditorState m_state;
    struct TPlayedTexts {
        std::array<std::shared_ptr<const std::string>, 2> texts;
        std::array<TFlashPattern, 2> patterns{};
    };
    mutable TPlayedTexts m_played;
};

} // namespace gx5

#pragma once

#include <array>

#include "FlashPattern.h"
#include "PlaybackControl.h"
#include "SequenceSet.h"

namespace gx5 {

// The Set, the selected sequence and the two step rows being edited. Every operation leaves the
// player showing what the editor shows. The rows are a working copy: only ApplySteps writes
// them back into the Set.
class TStepEditor {
public:
    // Starts with the default Set, sequence 0 selected and both rows dark; the window's start-up
    // then selects sequence 0 to fill the rows and load the player.
    explicit TStepEditor(TPlaybackControl& player);

    const TSequenceSet& Set() const { return m_set; }
    TSequenceSet& Set() { return m_set; }

    int Selection() const { return m_selection; }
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

private:
    TStepRow& MutableRow(TChannel channel);

    TPlaybackControl& m_player;
    TSequenceSet m_set;
    int m_selection = 0;
    std::array<TStepRow, 2> m_rows{};
};

} // namespace gx5

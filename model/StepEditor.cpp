/*
 * Keeps a Set, a selection and two step rows in one state and reloads the player when that state
 * changes what it should show. Texts flow from the Set through SetPatterns into the rows and the
 * player; row edits go to the player through StepsChanged, and ApplySteps carries them back into
 * the Set. The words parsed last are cached and shared by selecting and by the check for unapplied
 * steps.
 */
#include "StepEditor.h"

#include <cassert>
#include <utility>

namespace gx5 {

TStepEditor::TStepEditor(TPlaybackControl& player) : m_player(player) {}

const std::array<TFlashPattern, 2>& TStepEditor::SetPatterns(int sequence) const {
    const std::array<std::shared_ptr<const std::string>, 2> texts = {
        m_state.set.HeldText(sequence, TChannel::Flash1),
        m_state.set.HeldText(sequence, TChannel::Flash2)};
    // Compares the pointers, not the characters. The cache holds the old texts alive, so a new
    // text cannot turn up at a remembered address.
    if (texts != m_played.texts) {
        m_played.patterns = PlayedPatterns(*texts[0], *texts[1]);
        m_played.texts = texts;
    }
    return m_played.patterns;
}

const TStepRow& TStepEditor::Row(TChannel channel) const {
    return m_state.rows[ChannelIndex(channel)];
}

TStepRow& TStepEditor::MutableRow(TChannel channel) {
    return m_state.rows[ChannelIndex(channel)];
}

void TStepEditor::SelectSequence(int sequence) {
    assert(sequence >= 0 && sequence < kSequenceCount);
    m_state.selection = sequence;
    // A copy, because the returned reference points into the cache, which the next call may
    // overwrite.
    const auto patterns = SetPatterns(sequence);
    MutableRow(TChannel::Flash1) = PatternToSteps(patterns[0]);
    MutableRow(TChannel::Flash2) = PatternToSteps(patterns[1]);
    m_player.Restart(patterns[0], patterns[1]);
}

void TStepEditor::SetStep(TChannel channel, int step, bool lit) {
    assert(step >= 1 && step <= kStepCount);
    // Steps count from 1, so step 16 is index 15.
    MutableRow(channel)[static_cast<std::size_t>(step - 1)] = lit;
}

void TStepEditor::StepsChanged() {
    m_player.Restart(StepsToPattern(Row(TChannel::Flash1)), StepsToPattern(Row(TChannel::Flash2)));
}

void TStepEditor::ApplySteps() {
    m_player.Pause();
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2})
        m_state.set.SetText(m_state.selection, channel, RowText(channel));
    m_player.Resume();
}

void TStepEditor::UseRowTool(TChannel channel, TRowTool tool) {
    MutableRow(channel) = ApplyRowTool(tool, Row(channel));
    StepsChanged();
}

void TStepEditor::SwapRows() {
    std::swap(MutableRow(TChannel::Flash1), MutableRow(TChannel::Flash2));
    StepsChanged();
}

bool TStepEditor::PasteRow(TChannel channel, std::string_view text) {
    const auto pattern = TextToPattern(text);
    if (!pattern)
        return false;
    // Reached only by a text that parsed, so a refused one leaves row and player alone. "OO" gives
    // 0x0003, lighting steps 15 and 16.
    MutableRow(channel) = PatternToSteps(*pattern);
    StepsChanged();
    return true;
}

std::string TStepEditor::RowText(TChannel channel) const {
    return PatternToText(StepsToPattern(Row(channel)));
}

void TStepEditor::PasteSequence(std::string_view flash1, std::string_view flash2) {
    m_state.set.SetText(m_state.selection, TChannel::Flash1, flash1);
    m_state.set.SetText(m_state.selection, TChannel::Flash2, flash2);
    SelectSequence(m_state.selection);
}

bool TStepEditor::HasUnappliedSteps() const {
    const auto& patterns = SetPatterns(m_state.selection);
    return StepsToPattern(Row(TChannel::Flash1)) != patterns[0] ||
           StepsToPattern(Row(TChannel::Flash2)) != patterns[1];
}

void TStepEditor::Restore(const TEditorState& state) {
    assert(state.selection >= 0 && state.selection < kSequenceCount);
    m_state = state;
    StepsChanged();
}

} // namespace gx5

#include "StepEditor.h"

#include <cassert>

namespace gx5 {

namespace {

std::size_t RowIndex(TChannel channel) {
    return channel == TChannel::Flash1 ? 0 : 1;
}

} // namespace

TStepEditor::TStepEditor(TPlaybackControl& player) : m_player(player) {}

const TStepRow& TStepEditor::Row(TChannel channel) const {
    return m_rows[RowIndex(channel)];
}

TStepRow& TStepEditor::MutableRow(TChannel channel) {
    return m_rows[RowIndex(channel)];
}

void TStepEditor::SelectSequence(int sequence) {
    assert(sequence >= 0 && sequence < kSequenceCount);
    m_selection = sequence;
    const auto flash1 = TextToPattern(m_set.Text(sequence, TChannel::Flash1));
    const auto flash2 = TextToPattern(m_set.Text(sequence, TChannel::Flash2));
    // One bad text darkens the whole sequence, the good channel included.
    const bool bothParse = flash1.has_value() && flash2.has_value();
    const TFlashPattern pattern1 = bothParse ? *flash1 : 0;
    const TFlashPattern pattern2 = bothParse ? *flash2 : 0;
    MutableRow(TChannel::Flash1) = PatternToSteps(pattern1);
    MutableRow(TChannel::Flash2) = PatternToSteps(pattern2);
    m_player.Restart(pattern1, pattern2);
}

void TStepEditor::SetStep(TChannel channel, int step, bool lit) {
    assert(step >= 1 && step <= kStepCount);
    MutableRow(channel)[static_cast<std::size_t>(step - 1)] = lit;
}

void TStepEditor::StepsChanged() {
    m_player.Restart(StepsToPattern(Row(TChannel::Flash1)), StepsToPattern(Row(TChannel::Flash2)));
}

void TStepEditor::ApplySteps() {
    m_player.Pause();
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2})
        m_set.SetText(m_selection, channel, PatternToText(StepsToPattern(Row(channel))));
    m_player.Resume();
}

} // namespace gx5

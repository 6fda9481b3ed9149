#include "SetSession.h"

#include <algorithm>
#include <utility>

#include "model/PatternLibrary.h"
#include "setfile/SetFileFormat.h"

namespace gx5 {

namespace {

// The signatures that files of other kinds start with: a picture, a document, an archive or a
// program picked by mistake. A set file read by the desktop's rules may hold any byte, so only
// a whole signature counts; no set file starts with one.
bool IsOtherKindOfFile(std::string_view bytes) {
    static constexpr std::string_view kSignatures[] = {
        std::string_view("\x89PNG\r\n\x1a\n", 8),
        "GIF87a",
        "GIF89a",
        "\xff\xd8\xff",
        "%PDF-",
        "PK\x03\x04",
        "\x7f"
        "ELF",
        "\x1f\x8b",
        "7z\xbc\xaf\x27\x1c",
        std::string_view("MZ\x90\0", 4),
        std::string_view("SQLite format 3\0", 16),
        "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1",
        "\xff\xfe", // UTF-16 text, which the unit's single-byte files never are
        "\xfe\xff",
    };
    for (const std::string_view signature : kSignatures) {
        if (bytes.substr(0, signature.size()) == signature)
            return true;
    }
    // A RIFF container: WebP, WAVE, AVI.
    return bytes.substr(0, 4) == "RIFF" && bytes.size() >= 12;
}

TStepRow RowOf(std::string_view text) {
    return PatternToSteps(TextToPattern(text).value_or(0));
}

} // namespace

TSetSession::TSetSession(TTickSource& ticks)
    : m_player(ticks), m_editor(m_player), m_edits(m_editor) {
    m_editor.SelectSequence(0);
    m_savedSet = m_editor.Set();
}

void TSetSession::AddObserver(TSessionObserver& observer) {
    m_observers.push_back(&observer);
}

void TSetSession::RemoveObserver(TSessionObserver& observer) {
    std::erase(m_observers, &observer);
}

void TSetSession::Notify(TChanges changes) {
    if (changes.IsEmpty())
        return;
    // A copy: an observer may go away while it is told.
    const std::vector<TSessionObserver*> observers = m_observers;
    for (TSessionObserver* observer : observers)
        observer->SessionChanged(changes);
}

TChanges TSetSession::ChangesBetween(const TEditorState& before, const TEditorState& after) {
    TChanges changes;
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
            // Texts are never changed where they are held, so the same pointer is the same
            // text; a new one may still hold the same bytes (Apply writes a text anew).
            const auto& was = before.set.HeldText(sequence, channel);
            const auto& is = after.set.HeldText(sequence, channel);
            if (was != is && *was != *is)
                changes = changes | TChange::Texts;
        }
    }
    if (before.selection != after.selection)
        changes = changes | TChange::Selection;
    if (before.rows != after.rows)
        changes = changes | TChange::Rows;
    return changes;
}

bool TSetSession::Edit(std::string stepName, const std::function<void(TStepEditor&)>& change,
                       TMerge merge) {
    const TEditorState before = m_editor.State();
    const bool wasModified = IsModified();
    const bool changed = m_edits.Edit(std::move(stepName), change, merge);
    TChanges changes = ChangesBetween(before, m_editor.State());
    if (changed)
        changes = changes | TChange::History;
    if (IsModified() != wasModified)
        changes = changes | TChange::File;
    Notify(changes);
    return changed;
}

bool TSetSession::Select(int sequence, std::string stepName) {
    return Edit(
        std::move(stepName), [&](TStepEditor& editor) { editor.SelectSequence(sequence); },
        TMerge::Selection);
}

bool TSetSession::SetStep(TChannel channel, int step, bool lit, std::string stepName) {
    return Edit(std::move(stepName), [&](TStepEditor& editor) {
        editor.SetStep(channel, step, lit);
        editor.StepsChanged();
    });
}

bool TSetSession::Apply(std::string stepName) {
    return Edit(std::move(stepName), [](TStepEditor& editor) { editor.ApplySteps(); });
}

bool TSetSession::UseRowTool(TChannel channel, TRowTool tool, std::string stepName) {
    return Edit(std::move(stepName),
                [&](TStepEditor& editor) { editor.UseRowTool(channel, tool); });
}

bool TSetSession::SwapRows(std::string stepName) {
    return Edit(std::move(stepName), [](TStepEditor& editor) { editor.SwapRows(); });
}

bool TSetSession::UsePattern(int index, std::string stepName) {
    const auto patterns = PatternLibrary();
    if (index < 0 || static_cast<std::size_t>(index) >= patterns.size())
        return false;
    const TNamedPattern& pattern = patterns[static_cast<std::size_t>(index)];
    return Edit(std::move(stepName), [&](TStepEditor& editor) {
        editor.PasteRow(TChannel::Flash1, pattern.flash1);
        editor.PasteRow(TChannel::Flash2, pattern.flash2);
    });
}

bool TSetSession::PasteRow(TChannel channel, std::string_view text, std::string stepName) {
    return Edit(std::move(stepName),
                [&](TStepEditor& editor) { editor.PasteRow(channel, text); });
}

bool TSetSession::PasteSequence(std::string_view flash1, std::string_view flash2,
                                std::string stepName) {
    return Edit(std::move(stepName),
                [&](TStepEditor& editor) { editor.PasteSequence(flash1, flash2); });
}

bool TSetSession::Undo() {
    return MoveInHistory(&TEditSession::Undo);
}

bool TSetSession::Redo() {
    return MoveInHistory(&TEditSession::Redo);
}

bool TSetSession::MoveInHistory(bool (TEditSession::*move)()) {
    const TEditorState before = m_editor.State();
    const bool wasModified = IsModified();
    if (!(m_edits.*move)())
        return false;
    TChanges changes = ChangesBetween(before, m_editor.State()) | TChange::History;
    if (IsModified() != wasModified)
        changes = changes | TChange::File;
    Notify(changes);
    return true;
}

void TSetSession::SetSpeed(TSpeed speed) {
    if (speed == m_player.Speed())
        return;
    m_player.SetSpeed(speed);
    Notify(TChange::Playback);
}

void TSetSession::Hold(bool held) {
    if (held == m_player.IsHeld())
        return;
    if (held)
        m_player.Hold();
    else
        m_player.Release();
    Notify(TChange::Playback);
}

void TSetSession::StepForward() {
    m_player.StepForward();
    Notify(TChange::Playback);
}

void TSetSession::StepBack() {
    m_player.StepBack();
    Notify(TChange::Playback);
}

void TSetSession::Load(TSlotTexts texts, std::string fileName, std::string stepName) {
    const TEditorState before = m_editor.State();
    const bool changed = m_edits.Edit(std::move(stepName), [&](TStepEditor& editor) {
        editor.Set().ReplaceSlotTexts(std::move(texts));
    });
    m_savedSet = m_editor.Set();
    m_fileName = std::move(fileName);
    TChanges changes = ChangesBetween(before, m_editor.State()) | TChange::File;
    if (changed)
        changes = changes | TChange::History;
    Notify(changes);
}

TLoadRefusal LoadRefusalOf(std::string_view bytes) {
    TSetFileReader reader;
    reader.Feed(bytes.substr(0, kLoadBudgetBytes));
    if (!reader.IsComplete() && bytes.size() > kLoadBudgetBytes)
        return TLoadRefusal::TooLarge;
    if (IsOtherKindOfFile(bytes))
        return TLoadRefusal::NotSetFile;
    return TLoadRefusal::None;
}

TLoadRefusal TSetSession::LoadFileBytes(std::string_view bytes, std::string fileName,
                                        std::string stepName) {
    if (const TLoadRefusal refusal = LoadRefusalOf(bytes); refusal != TLoadRefusal::None)
        return refusal;
    Load(ReadSetFile(bytes.substr(0, kLoadBudgetBytes)), std::move(fileName), std::move(stepName));
    return TLoadRefusal::None;
}

void TSetSession::StartUnsaved(TSlotTexts texts, std::string fileName) {
    Start(std::move(texts), std::move(fileName));
    TSlotTexts none;
    m_savedSet.ReplaceSlotTexts(none);
    Notify(TChange::File);
}

void TSetSession::Start(TSlotTexts texts, std::string fileName) {
    const TEditorState before = m_editor.State();
    m_editor.Set().ReplaceSlotTexts(std::move(texts));
    m_fileName = std::move(fileName);
    Begin(before);
}

void TSetSession::StartHere() {
    Begin(m_editor.State());
}

void TSetSession::Begin(const TEditorState& before) {
    m_editor.SelectSequence(m_editor.Selection());
    m_edits.Clear();
    m_savedSet = m_editor.Set();
    Notify(ChangesBetween(before, m_editor.State()) | TChange::File | TChange::History);
}

void TSetSession::Saved(std::string fileName) {
    m_savedSet = m_editor.Set();
    m_fileName = std::move(fileName);
    Notify(TChange::File);
}

void TSetSession::Resume(const TSequenceSet& set, const TSequenceSet& saved,
                         std::string fileName, int selection, std::string_view flash1Row,
                         std::string_view flash2Row) {
    const TEditorState before = m_editor.State();
    TEditorState state;
    state.set = set;
    state.selection = selection >= 0 && selection < kSequenceCount ? selection : 0;
    state.rows[ChannelIndex(TChannel::Flash1)] = RowOf(flash1Row);
    state.rows[ChannelIndex(TChannel::Flash2)] = RowOf(flash2Row);
    m_editor.Restore(state);
    m_edits.Clear();
    m_savedSet = saved;
    m_fileName = std::move(fileName);
    Notify(ChangesBetween(before, m_editor.State()) | TChange::File | TChange::History);
}

std::string TSetSession::SetFileBytes() const {
    return WriteSetFile(m_editor.Set().SlotTexts());
}

std::string TSetSession::SavedFileBytes() const {
    return WriteSetFile(m_savedSet.SlotTexts());
}

} // namespace gx5

/*
 * Keeps the Set being edited, its undo history, its player and its file name together, and tells
 * the observers what each operation touched. The named edits go through Edit, and Undo and Redo
 * through MoveInHistory; both copy the editor's state first, act, and compare the two states to
 * find what to tell. Load is an undo step that also replaces the saved Set, while the Start
 * methods and Resume clear the history. The player's operations stay outside the history.
 * IsModified rests on m_savedSet and m_inNoFile, so these are set before the observers hear of a
 * change of File.
 */
#include "SetSession.h"

#include <algorithm>
#include <utility>

#include "model/PatternLibrary.h"
#include "model/TextEscapes.h"
#include "model/Translatable.h"
#include "setfile/SetFileFormat.h"

namespace gx5 {

namespace {

// Text that cannot be read as a pattern gives the row of pattern 0, so resuming does not fail on
// it.
TStepRow RowOf(std::string_view text) {
    return PatternToSteps(TextToPattern(text).value_or(0));
}

// Where undo step names are kept translated, beside the window's other words.
constexpr const char* kStepContext = "gx5::TForm1";

// The name alone: a desktop holds the file's absolute path, shown by its last part; the page
// holds a bare name, which may hold a "/" that came in a link.
std::string_view BaseName(std::string_view name) {
    // "/sets/Set1.txt" gives "Set1.txt", while "a/b.txt" stays whole because it does not start
    // with "/". That first "/" also ensures that find_last_of finds one.
    return name.starts_with('/') ? name.substr(name.find_last_of('/') + 1) : name;
}

} // namespace

// The editor is built on the player and the history on the editor, so the header must declare the
// three members in this order. The first selection goes straight to the editor and so leaves
// nothing to undo.
TSetSession::TSetSession(TTickSource& ticks)
    : m_player(ticks), m_editor(m_player), m_edits(m_editor) {
    m_editor.SelectSequence(0);
    m_savedSet = m_editor.Set();
}

// Only the pointer is kept: an observer must be removed before it is destroyed, and one added
// twice is told twice.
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
    // The copy also means that an observer added during this round is first told at the next
    // change.
    for (TSessionObserver* observer : observers)
        observer->SessionChanged(changes);
}

// Finds only Texts, Selection and Rows; the callers add File, History and Playback, which the
// editor's state does not show.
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

// History is told when the undo history reports a change, File only when IsModified flips: the
// edit that first makes a saved Set differ tells File, a further one does not. Both values from
// before must be taken ahead of the edit.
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

std::string TSetSession::StepName(const char* source) const {
    return m_words.translate(kStepContext, source, -1);
}

std::string TSetSession::ChannelName(TChannel channel) const {
    return Filled(m_words.translate("gx5::TClientArea",
                                    GX5_TRANSLATABLE("gx5::TClientArea", "Flash %1"), -1),
                  {std::to_string(ChannelIndex(channel) + 1)});
}

// Must list the same commands as the cases of Run, which returns false for a command it does not
// know.
bool TSetSession::RunsItself(TCommand command) {
    switch (command) {
    case TCommand::Undo:
    case TCommand::Redo:
    case TCommand::Apply:
    case TCommand::SwapRows:
    case TCommand::NormalSpeed:
    case TCommand::HalfSpeed:
    case TCommand::QuarterSpeed:
    case TCommand::EighthSpeed:
    case TCommand::Hold:
    case TCommand::StepForward:
    case TCommand::StepBack:
        return true;
    default:
        return false;
    }
}

// SetSpeed and Hold return nothing, so their result is found by comparing speed and hold with the
// values taken here: NormalSpeed at normal speed returns false.
bool TSetSession::Run(TCommand command) {
    const TSpeed speed = m_player.Speed();
    const bool held = m_player.IsHeld();
    switch (command) {
    case TCommand::Undo:
        return Undo();
    case TCommand::Redo:
        return Redo();
    case TCommand::Apply:
        return Apply();
    case TCommand::SwapRows:
        return SwapRows();
    case TCommand::NormalSpeed:
        SetSpeed(TSpeed::Normal);
        break;
    case TCommand::HalfSpeed:
        SetSpeed(TSpeed::Half);
        break;
    case TCommand::QuarterSpeed:
        SetSpeed(TSpeed::Quarter);
        break;
    case TCommand::EighthSpeed:
        SetSpeed(TSpeed::Eighth);
        break;
    case TCommand::Hold:
        Hold(!held);
        break;
    case TCommand::StepForward:
        if (!held)
            return false;
        // Returns at once, because the comparison at the end looks only at speed and hold and
        // would miss a step by hand.
        StepForward();
        return true;
    case TCommand::StepBack:
        if (!held)
            return false;
        StepBack();
        return true;
    default:
        return false;
    }
    return m_player.Speed() != speed || m_player.IsHeld() != held;
}

TCommandState TSetSession::State(TCommand command, TViewState view) const {
    return CommandState(command, m_edits, m_player, view);
}

bool TSetSession::Select(int sequence) {
    return Edit(
        StepName(GX5_TRANSLATABLE("gx5::TForm1", "Select Sequence")),
        [&](TStepEditor& editor) { editor.SelectSequence(sequence); }, TMerge::Selection);
}

bool TSetSession::SetStep(TChannel channel, int step, bool lit) {
    return Edit(StepName(GX5_TRANSLATABLE("gx5::TForm1", "Toggle Step")),
                [&](TStepEditor& editor) {
                    editor.SetStep(channel, step, lit);
                    editor.StepsChanged();
                });
}

bool TSetSession::Apply() {
    return Edit(StepName(GX5_TRANSLATABLE("gx5::TForm1", "Apply")),
                [](TStepEditor& editor) { editor.ApplySteps(); });
}

// The "%1 %2" pattern is itself translated, so a language may put the channel before the tool. A
// new tool needs its row in RowCommands for its name to be found.
bool TSetSession::UseRowTool(TChannel channel, TRowTool tool) {
    const char* toolName = "";
    for (const TRowCommand& row : RowCommands()) {
        if (row.tool == tool)
            toolName = row.stepName;
    }
    std::string name = Filled(StepName(GX5_TRANSLATABLE("gx5::TForm1", "%1 %2")),
                              {StepName(toolName), ChannelName(channel)});
    return Edit(std::move(name), [&](TStepEditor& editor) { editor.UseRowTool(channel, tool); });
}

bool TSetSession::SwapRows() {
    return Edit(StepName(GX5_TRANSLATABLE("gx5::TForm1", "Swap Flash 1 and Flash 2")),
                [](TStepEditor& editor) { editor.SwapRows(); });
}

bool TSetSession::UsePattern(int index) {
    const auto patterns = PatternLibrary();
    // The negative test comes first, since a negative index would turn into a huge one in the
    // cast.
    if (index < 0 || static_cast<std::size_t>(index) >= patterns.size())
        return false;
    const TNamedPattern& pattern = patterns[static_cast<std::size_t>(index)];
    std::string name = Filled(StepName(GX5_TRANSLATABLE("gx5::TForm1", "Pattern %1")),
                              {m_words.translate("gx5::TPatterns", pattern.name, -1)});
    // Both rows are pasted in one edit, so a single Undo takes both back.
    return Edit(std::move(name), [&](TStepEditor& editor) {
        editor.PasteRow(TChannel::Flash1, pattern.flash1);
        editor.PasteRow(TChannel::Flash2, pattern.flash2);
    });
}

bool TSetSession::PasteRow(TChannel channel, std::string_view text) {
    std::string name = Filled(StepName(GX5_TRANSLATABLE("gx5::TForm1", "Paste into %1")),
                              {ChannelName(channel)});
    return Edit(std::move(name), [&](TStepEditor& editor) { editor.PasteRow(channel, text); });
}

bool TSetSession::PasteSequence(std::string_view flash1, std::string_view flash2) {
    return Edit(StepName(GX5_TRANSLATABLE("gx5::TForm1", "Paste Sequence")),
                [&](TStepEditor& editor) { editor.PasteSequence(flash1, flash2); });
}

bool TSetSession::Undo() {
    return MoveInHistory(&TUndoableEditing::Undo);
}

bool TSetSession::Redo() {
    return MoveInHistory(&TUndoableEditing::Redo);
}

// Returns false and tells nobody when there is no step to take. Undoing back to the saved texts
// clears IsModified, which is why File may change here too.
bool TSetSession::MoveInHistory(bool (TUndoableEditing::*move)()) {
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

// Uses the history directly instead of Edit, so that the saved Set and the name are replaced
// before anyone is told. File is always told, since the name may change though the texts do not.
// Undoing a load that changed the texts leaves the Set modified.
void TSetSession::Load(TSlotTexts texts, std::string fileName) {
    const TEditorState before = m_editor.State();
    const bool changed = m_edits.Edit(StepName(GX5_TRANSLATABLE("gx5::TForm1", "Load Set")),
                                      [&](TStepEditor& editor) {
        editor.Set().ReplaceSlotTexts(std::move(texts));
    });
    m_savedSet = m_editor.Set();
    m_inNoFile = false;
    m_fileName = std::move(fileName);
    TChanges changes = ChangesBetween(before, m_editor.State()) | TChange::File;
    if (changed)
        changes = changes | TChange::History;
    Notify(changes);
}

// The verdict is given on all the bytes, but at most kLoadBudgetBytes of them are read into the
// Set.
TFileVerdict TSetSession::LoadFileBytes(std::string_view bytes, std::string fileName) {
    const TFileVerdict verdict = JudgeFileBytes(bytes);
    if (verdict == TFileVerdict::Set)
        Load(ReadSetFile(bytes.substr(0, kLoadBudgetBytes)), std::move(fileName));
    return verdict;
}

// Start clears m_inNoFile and makes the new texts the saved ones, so both are overridden after it.
// The observers are told twice, the second time with the Set modified.
void TSetSession::StartUnsaved(TSlotTexts texts, std::string fileName) {
    Start(std::move(texts), std::move(fileName));
    // Saved nowhere: what was saved is no Set at all, which is what a front end keeps with it.
    TSlotTexts none;
    m_savedSet.ReplaceSlotTexts(none);
    m_inNoFile = true;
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
    // Choosing the same sequence again reads its present texts into the rows, as the Set may have
    // been replaced beneath them.
    m_editor.SelectSequence(m_editor.Selection());
    m_edits.Clear();
    m_savedSet = m_editor.Set();
    m_inNoFile = false;
    Notify(ChangesBetween(before, m_editor.State()) | TChange::File | TChange::History);
}

// Writes nothing itself; the front end calls it after writing the file. The history stays, so an
// Undo past a save can make the Set modified again.
void TSetSession::Saved(std::string fileName) {
    m_savedSet = m_editor.Set();
    m_inNoFile = false;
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
    // Restores the rows as given and does not go through Begin, which would read the sequence over
    // them and lose steps not yet applied.
    m_editor.Restore(state);
    m_edits.Clear();
    m_savedSet = saved;
    m_inNoFile = false;
    m_fileName = std::move(fileName);
    Notify(ChangesBetween(before, m_editor.State()) | TChange::File | TChange::History);
}

std::string TSetSession::ProposedFileName() const {
    return m_fileName.empty() ? std::string(kDefaultSetFileName) : m_fileName;
}

std::string TSetSession::ShownFileName() const {
    return EscapedText(BaseName(m_fileName), TEscapes::Display);
}

// For a modified "Set1.txt", Star gives "*Set1.txt — GX-5 Simulator" and Placeholder "Set1.txt[*]
// — GX-5 Simulator". With a file the placeholder is there even when nothing is modified; without
// one it is added only to a modified Set.
std::string TSetSession::Caption(TModifiedMark mark) const {
    constexpr std::string_view kTitle = "GX-5 Simulator";
    const bool placeholder = mark == TModifiedMark::Placeholder;
    std::string caption = !placeholder && IsModified() ? "*" : "";
    if (m_fileName.empty())
        return (caption += kTitle) += placeholder && IsModified() ? "[*]" : "";
    caption += ShownFileName();
    if (placeholder)
        caption += "[*]";
    return (caption += " \u2014 ") += kTitle;
}

// Takes the Set alone, so steps not yet applied are not in the bytes.
std::string TSetSession::SetFileBytes() const {
    return WriteSetFile(m_editor.Set().SlotTexts());
}

std::string TSetSession::SavedFileBytes() const {
    return WriteSetFile(m_savedSet.SlotTexts());
}

} // namespace gx5

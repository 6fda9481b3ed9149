/*
 * Runs one editing session for the web page by passing each call on to the step editor, the undo
 * session, the player and the set file reader and writer. User edits go through m_session.Edit
 * under a caller-supplied name, which is what makes them undoable, while Open and Resume change
 * the editor directly and then clear the history. Whether the Set is modified is never tracked by
 * a flag: the Set is written out as file bytes and compared with m_savedBytes. So whatever makes
 * the current Set the saved one must refresh m_savedBytes after the Set has changed.
 */
#include "WebSession.h"

#include <utility>

#include "model/PatternLibrary.h"
#include "setfile/CodePage.h"
#include "setfile/SetFileFormat.h"

namespace gx5 {

namespace {

TSlotTexts Texts(const TSequenceSet& set) {
    TSlotTexts texts;
    for (int slot = 0; slot < kSlotCount; ++slot)
        texts[static_cast<std::size_t>(slot)] = set.Text(slot);
    return texts;
}

// The signatures that files of other kinds start with: a picture, a document, an archive or a
// program picked by mistake. A set file read by the desktop's rules may hold any byte, so only
// a whole signature counts; no set file starts with one.
bool IsOtherKindOfFile(std::string_view bytes) {
    // Entries holding a NUL are built with an explicit length, since a plain literal would end at
    // the first NUL and match too much. "\x7f" and "ELF" are separate literals because E is a hex
    // digit and would be taken into the escape.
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
        // substr clamps to what is there, so a file shorter than the signature compares unequal
        // instead of reading past its end.
        if (bytes.substr(0, signature.size()) == signature)
            return true;
    }
    // A RIFF container: WebP, WAVE, AVI.
    return bytes.substr(0, 4) == "RIFF" && bytes.size() >= 12;
}

} // namespace

// Each member is handed a reference to one declared before it, so the declaration order in the
// class matters. The tick callback reaches m_player through this, because the player does not
// exist yet when m_ticks is built.
TWebSession::TWebSession()
    : m_ticks([this] { m_player.Tick(); }), m_player(m_ticks), m_editor(m_player),
      m_session(m_editor) {
    // As the window starts: sequence 0 chosen and playing, nothing to undo or save.
    m_editor.SelectSequence(0);
    // Without this baseline m_savedBytes would be empty and a fresh session would count as
    // modified.
    m_savedBytes = SetFileBytes();
}

void TWebSession::SetNow(double milliseconds) {
    m_ticks.SetNow(milliseconds);
}

void TWebSession::AdvanceTo(double milliseconds) {
    m_ticks.AdvanceTo(milliseconds);
}

// Passes TMerge::Selection, where the other edits here leave Edit's merge argument at its default.
bool TWebSession::Select(int sequence, const std::string& name) {
    return m_session.Edit(
        name, [&](TStepEditor& editor) { editor.SelectSequence(sequence); }, TMerge::Selection);
}

// Steps count from 1 to 16. StepsChanged has to follow the change inside the same edit; it is what
// restarts the player on the new row.
bool TWebSession::SetStep(TChannel channel, int step, bool lit, const std::string& name) {
    return m_session.Edit(name, [&](TStepEditor& editor) {
        editor.SetStep(channel, step, lit);
        editor.StepsChanged();
    });
}

bool TWebSession::Apply(const std::string& name) {
    return m_session.Edit(name, [](TStepEditor& editor) { editor.ApplySteps(); });
}

bool TWebSession::UseRowTool(TChannel channel, TRowTool tool, const std::string& name) {
    return m_session.Edit(name, [&](TStepEditor& editor) { editor.UseRowTool(channel, tool); });
}

bool TWebSession::SwapRows(const std::string& name) {
    return m_session.Edit(name, [](TStepEditor& editor) { editor.SwapRows(); });
}

bool TWebSession::UsePattern(int index, const std::string& name) {
    const auto patterns = PatternLibrary();
    // Checked before Edit, so a bad index returns false and leaves no undo step. The sign test
    // comes first because a negative index would turn into a huge std::size_t.
    if (index < 0 || static_cast<std::size_t>(index) >= patterns.size())
        return false;
    const TNamedPattern& pattern = patterns[static_cast<std::size_t>(index)];
    // Both rows are pasted within one Edit, so a single undo takes back the whole pattern.
    return m_session.Edit(name, [&](TStepEditor& editor) {
        editor.PasteRow(TChannel::Flash1, pattern.flash1);
        editor.PasteRow(TChannel::Flash2, pattern.flash2);
    });
}

bool TWebSession::PasteRow(TChannel channel, std::string_view utf8, const std::string& name) {
    // Converting before splitting turns the text into slot code page bytes, one per character.
    // Only the first line is asked for; the rest of the clipboard is dropped.
    const TSlotTexts lines = ReadTextLines(Utf8ToSlotText(utf8), 1);
    return m_session.Edit(name, [&](TStepEditor& editor) { editor.PasteRow(channel, lines[0]); });
}

bool TWebSession::PasteSequence(std::string_view utf8, const std::string& name) {
    const TSlotTexts lines = ReadTextLines(Utf8ToSlotText(utf8), 2);
    return m_session.Edit(name,
                          [&](TStepEditor& editor) { editor.PasteSequence(lines[0], lines[1]); });
}

std::string TWebSession::RowClipboardText(TChannel channel) const {
    return m_editor.RowText(channel);
}

std::string TWebSession::SequenceClipboardText() const {
    return SlotTextToUtf8(SequenceText(m_editor.Set(), m_editor.Selection()));
}

TLoadRefusal TWebSession::Load(std::string_view bytes, const std::string& fileName,
                               const std::string& stepName) {
    TSetFileReader reader;
    const std::string_view budget = bytes.substr(0, kLoadBudgetBytes);
    reader.Feed(budget);
    // An incomplete file is refused only if bytes were left unread; one of exactly
    // kLoadBudgetBytes or less is taken as it stands. This test runs before the signature test, so
    // a large picture may be reported as TooLarge.
    if (!reader.IsComplete() && bytes.size() > kLoadBudgetBytes)
        return TLoadRefusal::TooLarge;
    if (IsOtherKindOfFile(bytes))
        return TLoadRefusal::NotSetFile;
    TSlotTexts texts = reader.Texts();
    m_session.Edit(stepName,
                   [&](TStepEditor& editor) { editor.Set().ReplaceSlotTexts(std::move(texts)); });
    m_fileName = fileName;
    // Taken from the Set and not from the incoming bytes, which may be laid out differently: "O\n"
    // is a valid file but is written back as sixteen lines. Keeping the input would make such a
    // Set look modified at once.
    m_savedBytes = SetFileBytes();
    return TLoadRefusal::None;
}

void TWebSession::Open(std::string_view bytes, const std::string& fileName) {
    m_editor.Set().ReplaceSlotTexts(ReadSetFile(bytes));
    m_editor.SelectSequence(0);
    // Cleared last, so that undo cannot reach back to the Set that was there before.
    m_session.Clear();
    m_fileName = fileName;
    m_savedBytes = SetFileBytes();
}

std::string TWebSession::Save() {
    m_savedBytes = SetFileBytes();
    return m_savedBytes;
}

std::string TWebSession::SetFileBytes() const {
    return WriteSetFile(Texts(m_editor.Set()));
}

std::string TWebSession::FileName() const {
    return m_fileName.empty() ? "Set1.txt" : m_fileName;
}

bool TWebSession::IsModified() const {
    // Compares contents, so undoing or reversing an edit back to the saved texts makes the Set
    // unmodified again.
    return SetFileBytes() != m_savedBytes;
}

void TWebSession::Resume(std::string_view setBytes, std::string savedBytes,
                         const std::string& fileName, int selection, std::string_view flash1Row,
                         std::string_view flash2Row) {
    TEditorState state;
    state.set.ReplaceSlotTexts(ReadSetFile(setBytes));
    // Kept values may be out of range or unreadable: a bad selection falls back to sequence 0, and
    // a row that does not parse becomes pattern 0.
    state.selection = selection >= 0 && selection < kSequenceCount ? selection : 0;
    const auto row = [](std::string_view text) {
        return PatternToSteps(TextToPattern(text).value_or(0));
    };
    state.rows[ChannelIndex(TChannel::Flash1)] = row(flash1Row);
    state.rows[ChannelIndex(TChannel::Flash2)] = row(flash2Row);
    m_editor.Restore(state);
    m_session.Clear();
    m_fileName = fileName;
    // Takes the kept bytes instead of recomputing them, so changes not saved before the page
    // closed still count as modified.
    m_savedBytes = std::move(savedBytes);
}

} // namespace gx5

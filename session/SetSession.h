#pragma once

#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "model/UndoableEditing.h"
#include "model/FigureWords.h"
#include "model/StepEditor.h"
#include "playback/FlashPlayer.h"
#include "session/CommandTable.h"
#include "setfile/FileVerdict.h"

namespace gx5 {

// The most characters a paste takes from the clipboard: far beyond any pattern, and small
// enough that a paste never stops the lamps.
inline constexpr std::size_t kLongestPaste = std::size_t{1} << 20;

} // namespace gx5

namespace gx5 {

// What a change of the session touched, so that each view redraws only that.
enum class TChange : unsigned {
    Texts = 1u << 0,     // a slot text of the Set
    Rows = 1u << 1,      // the rows being edited
    Selection = 1u << 2, // the sequence chosen
    Playback = 1u << 3,  // the speed, hold, or the step shown when stepped by hand
    File = 1u << 4,      // the Set's file name, or whether the Set differs from its file
    History = 1u << 5,   // what Undo and Redo would do
};
// Some of the TChange bits. Its operators are found only with a TChanges beside them, so they
// hide no other operator | of the namespace (Qt's Ctrl | key among them).
class TChanges {
public:
    constexpr TChanges() = default;
    constexpr TChanges(TChange change) : m_bits(static_cast<unsigned>(change)) {}
    static constexpr TChanges FromBits(unsigned bits) {
        TChanges changes;
        changes.m_bits = bits;
        return changes;
    }
    static constexpr TChanges All() { return FromBits(~0u); }

    constexpr bool Touches(TChange change) const {
        return (m_bits & static_cast<unsigned>(change)) != 0;
    }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    constexpr unsigned Bits() const { return m_bits; }

    friend constexpr TChanges operator|(TChanges a, TChanges b) {
        return FromBits(a.m_bits | b.m_bits);
    }
    friend constexpr bool operator==(TChanges, TChanges) = default;

private:
    unsigned m_bits = 0;
};

// A view of the session, told after each change what it touched.
class TSessionObserver {
public:
    virtual ~TSessionObserver() = default;
    virtual void SessionChanged(TChanges changes) = 0;
};

// One editing session for every front end, the window and the web page alike: the Set with
// its editor and the rows being edited, the undo history, the player, and the Set as a
// document (its file's name, the Set as last loaded or saved, whether it differs). Every
// operation tells the observers what it touched, and names its own undo step in the words it
// was given; slot texts are bytes in the slot code page; names are UTF-8.
class TSetSession {
public:
    // ticks: the player's clock (a timer in the window, the frame clock in the page). The
    // session starts as the program does: the default Set, sequence 0 chosen and playing,
    // nothing to undo, nothing modified.
    explicit TSetSession(TTickSource& ticks);

    const TStepEditor& Editor() const { return m_editor; }
    const TSequenceSet& Set() const { return m_editor.Set(); }
    const TFlashPlayer& Player() const { return m_player; }
    const TUndoableEditing& Edits() const { return m_edits; }

    void AddObserver(TSessionObserver& observer);
    void RemoveObserver(TSessionObserver& observer);

    // The words the session names its undo steps in: the front end's language (the program's
    // English until told). A step keeps the name it was given when it was made.
    void SetWords(TWordBook words) { m_words = std::move(words); }
    const TWordBook& Words() const { return m_words; }

    // Whether a command is one the session runs itself (no dialog, no clipboard, no view of the
    // front end's): Undo, Redo, Apply, Swap, the speeds, Hold and the steps by hand.
    static bool RunsItself(TCommand command);
    // Runs such a command; Hold holds or releases. Returns whether anything changed.
    bool Run(TCommand command);
    // Whether a command can run now, its mark, and for Undo and Redo the step they would take.
    TCommandState State(TCommand command, TViewState view) const;

    // Edits: each one undo step, named by the session; each returns whether anything changed.
    bool Select(int sequence);
    bool SetStep(TChannel channel, int step, bool lit);
    bool Apply();
    bool UseRowTool(TChannel channel, TRowTool tool);
    bool SwapRows();
    // One of PatternLibrary()'s patterns into both rows, not applied.
    bool UsePattern(int index);
    // Slot texts as the clipboard carries them, already in the slot code page.
    bool PasteRow(TChannel channel, std::string_view text);
    bool PasteSequence(std::string_view flash1, std::string_view flash2);
    bool Undo();
    bool Redo();

    // The player, driven by the front end's clock and commands.
    void Tick() { m_player.Tick(); }
    void SetSpeed(TSpeed speed);
    void Hold(bool held);
    void StepForward();
    void StepBack();

    // The Set as a document. A load replaces the Set as one undo step and is then what was
    // last loaded; fileName is the file's name as the front end shows it.
    void Load(TSlotTexts texts, std::string fileName);
    // The same from a file's bytes, as every front end judges them (JudgeFileBytes): a file
    // that is no Set, or too large, changes nothing and is said in the verdict's words.
    TFileVerdict LoadFileBytes(std::string_view bytes, std::string fileName);
    // The session starts here, on these texts (a file given at start-up, or a page's own
    // Set): the selected sequence read into the rows, nothing to undo, nothing modified.
    void Start(TSlotTexts texts, std::string fileName);
    // The same on texts that came from elsewhere (a shared link): saved in no file yet, so
    // the Set counts as modified until it is saved.
    void StartUnsaved(TSlotTexts texts, std::string fileName);
    // The same on the Set as it stands, when the program has just built its window.
    void StartHere();
    // The Set as it stands has been written to fileName.
    void Saved(std::string fileName);
    // Puts back a session kept by a front end: the Set, what was last saved, the file name,
    // the selection and the rows. The history starts there.
    void Resume(const TSequenceSet& set, const TSequenceSet& saved, std::string fileName,
                int selection, std::string_view flash1Row, std::string_view flash2Row);

    // The file's name, empty for a Set that never had one.
    const std::string& FileName() const { return m_fileName; }
    // The name a save proposes: the file's own name, or "Set1.txt" for a Set that has none.
    std::string ProposedFileName() const;
    // The file's name as every front end shows it: the name alone (no folder), control
    // characters and direction marks as their codes; empty without a file.
    std::string ShownFileName() const;
    // The caption of the window and the page: "GX-5 Simulator" until the Set has a file, then
    // "NAME — GX-5 Simulator"; while the Set differs from its file, "*" first (Star), or
    // nothing but "[*]" where a desktop window draws its own mark (Placeholder).
    enum class TModifiedMark { Star, Placeholder };
    std::string Caption(TModifiedMark mark = TModifiedMark::Star) const;
    const TSequenceSet& SavedSet() const { return m_savedSet; }
    // Whether the Set differs from what was last loaded or saved (or started with).
    bool IsModified() const { return m_inNoFile || !(m_editor.Set() == m_savedSet); }
    // A modified Set, or steps that are not applied: closing would lose them.
    bool HasWorkToLose() const { return IsModified() || m_editor.HasUnappliedSteps(); }
    // Work done on the Set since the session started on it: steps not applied, an edit to
    // undo, or changes from before its start. A Set that came from elsewhere is unsaved by
    // itself, which is no work yet: what another Set shown in its place would hide.
    bool HasWorkSinceStart() const {
        return m_editor.HasUnappliedSteps() || m_edits.CanUndo() || (IsModified() && !m_inNoFile);
    }
    // The Set as a set file's bytes, as Save writes them, and what was last saved.
    std::string SetFileBytes() const;
    std::string SavedFileBytes() const;

private:
    bool Edit(std::string stepName, const std::function<void(TStepEditor&)>& change,
              TMerge merge = TMerge::Never);
    // A step's name in the session's words: source in the context the translations keep it.
    std::string StepName(const char* source) const;
    std::string ChannelName(TChannel channel) const;
    // An undo or a redo, and what it touched.
    bool MoveInHistory(bool (TUndoableEditing::*move)());
    // What differs between two states of the editor.
    static TChanges ChangesBetween(const TEditorState& before, const TEditorState& after);
    void Notify(TChanges changes);
    // The selected sequence read into the rows, the history cleared, the Set the saved one.
    void Begin(const TEditorState& before);

    TFlashPlayer m_player;
    TStepEditor m_editor;
    TUndoableEditing m_edits;
    TSequenceSet m_savedSet;
    std::string m_fileName;
    // Started on texts from elsewhere and not saved since: modified, whatever its texts.
    bool m_inNoFile = false;
    TWordBook m_words = EnglishWords();
    std::vector<TSessionObserver*> m_observers;
};

} // namespace gx5

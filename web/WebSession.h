#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/EditSession.h"
#include "model/StepEditor.h"
#include "playback/ElapsedTicks.h"
#include "playback/FlashPlayer.h"

namespace gx5 {

// Why a file was not loaded.
enum class TLoadRefusal {
    None,
    TooLarge,   // its first sixteen lines do not end within kLoadBudgetBytes
    NotSetFile, // it starts as a picture, a document, an archive or a program does
};

// Everything the web page shows and edits, in one object the page's script drives: the Set
// with its editor and undo, the player on the page's clock, and the Set as a document (its
// file name and the bytes last loaded or saved). Texts for people are UTF-8; slot texts and
// set files are bytes in the slot code page.
class TWebSession {
public:
    TWebSession();

    // The page's clock, in milliseconds: set before every operation, advanced every frame.
    void SetNow(double milliseconds);
    void AdvanceTo(double milliseconds);

    const TStepEditor& Editor() const { return m_editor; }
    const TFlashPlayer& Player() const { return m_player; }
    TEditSession& Session() { return m_session; }
    TFlashPlayer& Player() { return m_player; }

    // An edit through the session, named in the page's words.
    bool Select(int sequence, const std::string& name);
    bool SetStep(TChannel channel, int step, bool lit, const std::string& name);
    bool Apply(const std::string& name);
    bool UseRowTool(TChannel channel, TRowTool tool, const std::string& name);
    bool SwapRows(const std::string& name);
    bool UsePattern(int index, const std::string& name);
    // Pastes read the clipboard's UTF-8 text as the desktop reads its clipboard.
    bool PasteRow(TChannel channel, std::string_view utf8, const std::string& name);
    bool PasteSequence(std::string_view utf8, const std::string& name);
    // What Copy puts on the clipboard, in UTF-8.
    std::string RowClipboardText(TChannel channel) const;
    std::string SequenceClipboardText() const;

    // A set file's bytes, read by the desktop's rules; the Set is replaced (one undo step)
    // only when it is not refused. The name is the file's, for the page and for saving.
    TLoadRefusal Load(std::string_view bytes, const std::string& fileName,
                      const std::string& stepName);
    // Starts the session on a Set given with the page (an exported page's own Set): sequence 0
    // chosen, nothing to undo, nothing modified.
    void Open(std::string_view bytes, const std::string& fileName);
    // The bytes "Save Set" writes, CR LF and all, and from then on what counts as saved.
    std::string Save();
    std::string SetFileBytes() const;
    // The file's name, or "Set1.txt" for a Set that has none.
    std::string FileName() const;
    bool HasFileName() const { return !m_fileName.empty(); }
    bool IsModified() const;

    // Puts back a session kept in the browser's storage: the Set, what was saved, the file
    // name, the selection and the rows. The history starts there.
    void Resume(std::string_view setBytes, std::string savedBytes, const std::string& fileName,
                int selection, std::string_view flash1Row, std::string_view flash2Row);
    const std::string& SavedBytes() const { return m_savedBytes; }

private:
    TElapsedTicks m_ticks;
    TFlashPlayer m_player;
    TStepEditor m_editor;
    TEditSession m_session;
    std::string m_fileName;
    std::string m_savedBytes; // the Set as last loaded or saved, or as the page started
};

} // namespace gx5

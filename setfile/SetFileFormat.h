#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/SequenceSet.h"

namespace gx5 {

// The most a load reads: the first sixteen lines of a set file must end within it. Far above
// any real Set, and it keeps a load and a later save within a few hundred MB of memory.
inline constexpr std::size_t kLoadBudgetBytes = std::size_t{64} << 20;

// The name a Set that has no file is saved under at first.
inline constexpr std::string_view kDefaultSetFileName = "Set1.txt";

// A set file is the sixteen slot texts in file order, one a line, each written exactly as held
// and ended by CR LF. A Set of canonical texts gives 16 x 18 = 288 bytes.
std::string WriteSetFile(const TSlotTexts& texts);

// Reads a set file in pieces of any size, stopping after the sixteenth line, so a file's bytes
// beyond its first sixteen lines are never looked at. Rules for files from anywhere:
// - a line ends at LF or CR LF; the last line needs no line end;
// - a CR not followed by LF is dropped from the text (so no text ever holds a CR);
// - a 0x1A byte, unless it is the file's very first byte, ends its line's text and the rest
//   of that line is skipped; as the first byte it is an ordinary character;
// - a NUL cuts the text: only what stands before it is kept;
// - lines that the file lacks are empty texts.
// Both ordinary bytes and the bytes skipped after a NUL or a 0x1A are taken a run at a time, so
// a long line costs one copy and a long skipped run costs one search.
class TSetFileReader {
public:
    // Takes the next bytes of the file. Returns true once all sixteen lines are read: further
    // bytes are not wanted and would be ignored.
    bool Feed(std::string_view bytes);

    bool IsComplete() const { return m_line == kSlotCount; }
    // Whether a NUL byte stood in what was read, which a slot text never holds.
    bool HeldNul() const { return m_heldNul; }

    // The texts read so far; a line in progress counts as the file's last line.
    const TSlotTexts& Texts() const { return m_texts; }

private:
    // Skip: the line's text has ended (at a NUL or a 0x1A); its bytes up to the LF are dropped.
    enum class TLineState { Text, Skip };

    void EndLine();

    TSlotTexts m_texts;
    int m_line = 0;
    bool m_atFileStart = true;
    bool m_heldNul = false;
    TLineState m_state = TLineState::Text;
};

// The whole file at once.
TSlotTexts ReadSetFile(std::string_view bytes);

// Slot texts as plain text, as the clipboard carries them: the first `count` lines of a text,
// read by the rules above, and a sequence as its Flash 1 and Flash 2 texts on two lines.
TSlotTexts ReadTextLines(std::string_view bytes, int count);
std::string SequenceText(const TSequenceSet& set, int sequence);

} // namespace gx5

#pragma once

#include <string>
#include <string_view>

#include "model/FigureWords.h"
#include "SetFileFormat.h"

namespace gx5 {

// Whether a file's bytes are a Set: the one answer the window, the page and the command line
// give for the same file.
enum class TFileVerdict {
    Set,
    TooLarge,   // its first sixteen lines do not end within kLoadBudgetBytes
    NotSetFile, // what is read of it holds a NUL byte, which no slot text ever holds
};

// The verdict on a file read so far: reader fed with at most kLoadBudgetBytes of it, and
// whether more bytes followed those.
TFileVerdict JudgeRead(const TSetFileReader& reader, bool moreThanBudget);
// The verdict on a file's bytes (all of them, or the first kLoadBudgetBytes and one more).
TFileVerdict JudgeFileBytes(std::string_view bytes);

// Why such a file is not a Set, in the user's words: "its first 16 lines are longer than 64
// MiB"; empty for a Set.
std::string FileVerdictReason(const TWordBook& words, TFileVerdict verdict);
// The sentence a front end says for it: "NAME was not loaded: REASON."
std::string NotLoadedSentence(const TWordBook& words, TFileVerdict verdict,
                              std::string_view shownName);

// What the window says when it has loaded such a file as the set file's rules read it, each
// line cut at its first NUL: "NAME: REASON. Its lines were read up to ...".
std::string ReadUpToNulSentence(const TWordBook& words, std::string_view shownName);

} // namespace gx5

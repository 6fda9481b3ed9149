#pragma once

#include <QtGlobal>

#include <optional>
#include <string>

#include "setfile/SetFileFormat.h"

namespace gx5 {

// The clipboard carries slot texts as plain text in the slot fields' code page, so patterns
// travel to and from any editor.

// The most characters a paste takes from the clipboard: far beyond any pattern, and small
// enough that a paste never stops the lamps.
inline constexpr qsizetype kLongestClipboardText = qsizetype{1} << 20;

// The clipboard's first `count` lines as slot texts, read by the set file's line rules; only
// those lines are converted. Nothing when the clipboard holds more than kLongestClipboardText
// characters.
std::optional<TSlotTexts> ClipboardLines(int count);

// Puts slot text bytes (lines separated by "\n") on the clipboard.
void PutOnClipboard(const std::string& bytes);

} // namespace gx5

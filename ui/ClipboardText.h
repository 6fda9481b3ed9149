#pragma once

#include <string>

#include "setfile/SetFileFormat.h"

namespace gx5 {

// The clipboard carries slot texts as plain text in the slot fields' code page, so patterns
// travel to and from any editor.

// The clipboard's first `count` lines as slot texts, read by the set file's line rules.
TSlotTexts ClipboardLines(int count);

// Puts slot text bytes (lines separated by "\n") on the clipboard.
void PutOnClipboard(const std::string& bytes);

} // namespace gx5

#pragma once

#include <string>
#include <string_view>

namespace gx5 {

// Slot texts are bytes, one character each in the Central European code page (Windows-1250),
// on screen, on the clipboard and in set files alike. Every byte has a character, so a text
// read and written again keeps its bytes; a character the code page lacks becomes "?".

char16_t SlotCharToUnicode(char byte);
char UnicodeToSlotChar(char32_t character);

// The same for whole texts in UTF-8. A byte sequence that is not UTF-8 becomes one "?" a byte.
std::string SlotTextToUtf8(std::string_view bytes);
std::string Utf8ToSlotText(std::string_view utf8);

// Whether bytes are UTF-8 throughout.
bool IsUtf8(std::string_view bytes);

// A file name's bytes as a name to show and to save under: UTF-8 as it is; a name that is not
// UTF-8 was most likely written in the unit's code page (an older Windows), and is read in it,
// so "Plze\xf2.txt" is "Plzeň.txt", not "Plze?.txt".
std::string FileNameToUtf8(std::string_view nativeName);

} // namespace gx5

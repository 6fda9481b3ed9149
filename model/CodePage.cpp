#include "CodePage.h"

#include <array>
#include <vector>
#include <utility>

namespace gx5 {

namespace {

// Bytes 0x80 to 0xFF of Windows-1250 as Unicode. The five bytes the code page leaves unused
// (0x81, 0x83, 0x88, 0x90, 0x98) stand for the C1 controls of the same value, as the usual
// converters take them, so every byte survives a round trip.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Made when first needed, on the heap: a compiler that works the table out ahead would
// otherwise carry all 64 KiB of it in the program (and in the web page).
const std::vector<char>& FromUnicode() {
    static const auto table = [] {
        std::vector<char> fromUnicode(0x10000, '?');
        for (unsigned byte = 0; byte < 0x80; ++byte)
            fromUnicode[byte] = static_cast<char>(byte);
        for (unsigned byte = 0x80; byte < 0x100; ++byte)
            fromUnicode[kUpperHalf[byte - 0x80]] = static_cast<char>(byte);
        return fromUnicode;
    }();
    return table;
}

void AppendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

} // namespace

char16_t SlotCharToUnicode(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x80 ? char16_t{value} : kUpperHalf[value - 0x80u];
}

char UnicodeToSlotChar(char32_t character) {
    return character < 0x10000 ? FromUnicode()[character] : '?';
}

std::string SlotTextToUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes)
        AppendUtf8(utf8, SlotCharToUnicode(byte));
    return utf8;
}

namespace {

// The UTF-8 character at utf8[at]: its code and length, or a length of 0 where the bytes there
// are no character (a stray byte, a sequence cut short, an overlong form or a surrogate).
std::pair<char32_t, std::size_t> Utf8CharacterAt(std::string_view utf8, std::size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                                                             : 0;
    if (length == 0 || at + length > utf8.size())
        return {lead, 0};
    if (length == 1)
        return {lead, 1};
    char32_t character = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : lead & 0x1Fu;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if ((next & 0xC0) != 0x80)
            return {lead, 0};
        character = (character << 6) | (next & 0x3Fu);
    }
    if ((length == 3 && (character < 0x800 || (character >= 0xD800 && character < 0xE000))) ||
        (length == 4 && (character < 0x10000 || character > 0x10FFFF)))
        return {lead, 0};
    return {character, length};
}

} // namespace

std::string Utf8ToSlotText(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [character, length] = Utf8CharacterAt(utf8, at);
        // Not a character: one "?" for the lead byte.
        bytes.push_back(length > 0 ? UnicodeToSlotChar(character) : '?');
        at += length > 0 ? length : 1;
    }
    return bytes;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8CharacterAt(bytes, at).second;
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string FileNameToUtf8(std::string_view nativeName) {
    return IsUtf8(nativeName) ? std::string(nativeName) : SlotTextToUtf8(nativeName);
}

} // namespace gx5

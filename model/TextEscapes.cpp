/*
 * Rewrites a text one character at a time, putting printable codes in place of controls.
 * EscapedText asks CharacterAt for the character at each position and its length in bytes, picks
 * the code by audience, and moves on by that length, so a malformed sequence is passed one byte at
 * a time. Nothing is kept between calls.
 */
#include "TextEscapes.h"

#include <cstdio>
#include <utility>

namespace gx5 {

namespace {

// The character at utf8[at] and its length in bytes; a byte that starts no character is
// taken alone, as itself.
std::pair<char32_t, std::size_t> CharacterAt(std::string_view utf8, std::size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // 0xC0 and 0xC1 could only begin overlong forms, and a lead above 0xF4 would pass U+10FFFF, so
    // both count as single bytes, as do continuation bytes without a lead.
    const std::size_t length = lead < 0xC2 || lead > 0xF4 ? 1
                               : lead < 0xE0              ? 2
                               : lead < 0xF0              ? 3
                                                          : 4;
    if (length == 1 || at + length > utf8.size())
        return {lead, 1};
    // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. C2 9B
    // gives 0x02, then 0x02 << 6 | 0x1B = 0x9B.
    char32_t character = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if ((next & 0xC0) != 0x80)
            return {lead, 1};
        character = (character << 6) | (next & 0x3Fu);
    }
    return {character, length};
}

bool TurnsDirection(char32_t c) {
    return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

std::string Code(const char* format, unsigned value) {
    char code[12];
    std::snprintf(code, sizeof code, format, value);
    return code;
}

} // namespace

std::string EscapedText(std::string_view utf8, TEscapes escapes) {
    const bool report = escapes != TEscapes::Display;
    std::string escaped;
    escaped.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [c, length] = CharacterAt(utf8, at);
        // The length tells U+0085 written in two bytes from a lone byte 0x85, since c is 0x85 for
        // both.
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F && (length == 2 || c == 0x7F));
        const bool stray = length == 1 && c >= 0x80;
        if (c == '\t')
            escaped += "\\t";
        else if (c == '\n')
            escaped += "\\n";
        else if (report && c == '\r')
            escaped += "\\r";
        else if (report && c == '\\')
            escaped += "\\\\";
        else if (report && control && c < 0x80)
            escaped += Code("\\x%02x", static_cast<unsigned>(c));
        else if (report && stray && (c <= 0x9F || escapes == TEscapes::Argument))
            escaped += Code("\\x%02x", static_cast<unsigned>(c));
        else if (control || (!report && TurnsDirection(c)))
            escaped += Code("\\u%04x", static_cast<unsigned>(c));
        else
            escaped.append(utf8.substr(at, length));
        at += length;
    }
    return escaped;
}

} // namespace gx5

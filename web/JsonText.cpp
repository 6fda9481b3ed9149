/*
 * Writes a text as a quoted JSON string, for values and, through Key, for member names, escaping
 * what JSON forbids raw.
 */
#include "JsonText.h"

namespace gx5 {

TJsonText& TJsonText::String(std::string_view text) {
    Comma();
    m_text += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (byte < 0x20) {
            m_text += "\\u00";
            m_text += "0123456789abcdef"[byte >> 4];
            m_text += "0123456789abcdef"[byte & 15];
        } else {
            m_text += c; // UTF-8 passes as it is
        }
    }
    m_text += '"';
    return *this;
}

} // namespace gx5

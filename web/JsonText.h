#pragma once

#include <string>
#include <type_traits>
#include <string_view>

namespace gx5 {

// JSON text written in order, for the page to parse in one call: far smaller in the
// WebAssembly than building the script's objects member by member across the boundary.
class TJsonText {
public:
    TJsonText& Open(char bracket) {
        Comma();
        m_text += bracket;
        m_first = true;
        return *this;
    }
    TJsonText& Close(char bracket) {
        m_text += bracket;
        m_first = false;
        return *this;
    }
    // A member's name, inside an object; its value comes next.
    TJsonText& Key(std::string_view name) {
        String(name);
        m_text += ':';
        m_first = true;
        return *this;
    }
    TJsonText& String(std::string_view text);
    TJsonText& Integer(long long value) {
        Comma();
        m_text += std::to_string(value);
        return *this;
    }
    TJsonText& Bool(bool value) {
        Comma();
        m_text += value ? "true" : "false";
        return *this;
    }
    template <typename T>
    TJsonText& Member(std::string_view name, const T& value) {
        Key(name);
        if constexpr (std::is_same_v<T, bool>)
            return Bool(value);
        else if constexpr (std::is_integral_v<T>)
            return Integer(static_cast<long long>(value));
        else
            return String(value);
    }
    const std::string& Text() const { return m_text; }

private:
    void Comma() {
        if (!m_first)
            m_text += ',';
        m_first = false;
    }
    std::string m_text;
    bool m_first = true;
};

} // namespace gx5

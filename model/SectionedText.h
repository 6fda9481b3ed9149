#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace gx5 {

// A line of a text written in sections, as rules and system files are: "[name]" then
// "key = value" lines.
struct TSectionedLine {
    enum class TKind { Section, Setting, Other };
    int number = 0;          // from 1
    TKind kind = TKind::Other;
    std::string_view text;   // the whole line, trimmed
    std::string_view name;   // a section's name, trimmed; a setting's key
    std::string_view value;  // a setting's value, trimmed
    bool closed = false;     // a section's line ends with "]"
};

// The lines that say something: blank lines and lines starting with "#" or ";" are skipped,
// and so is a UTF-8 byte order mark, which some editors put first in every file.
std::vector<TSectionedLine> SectionedLines(std::string_view text);

// A whole number written in digits alone, from 0 to highest (at most 9999), or none.
std::optional<int> WholeNumber(std::string_view text, int highest);

// Without spaces, tabs and carriage returns at either end.
std::string_view Trimmed(std::string_view text);

} // namespace gx5

/*
 * Splits a text into numbered, classified lines for a reader to interpret, and supplies the
 * trimming and number parsing that go with it. Names, values and lines are views into the caller's
 * text, which must outlive them.
 */
#include "SectionedText.h"

namespace gx5 {

std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<int> WholeNumber(std::string_view text, int highest) {
    // Four digits at most keep value from overflowing; leading zeros count, so 00012 is refused.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= highest ? std::optional<int>(value) : std::nullopt;
}

std::vector<TSectionedLine> SectionedLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<TSectionedLine> lines;
    int number = 0;
    while (!text.empty()) {
        // Counted before any skip, so numbers match the lines of the file.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // A last line without a newline ends the loop here; npos + 1 would wrap to 0 and repeat it
        // forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        TSectionedLine read;
        read.number = number;
        read.text = line;
        if (line.front() == '[') {
            read.kind = TSectionedLine::TKind::Section;
            read.closed = line.size() > 1 && line.back() == ']';
            read.name = Trimmed(line.substr(1, line.size() - 1 - (read.closed ? 1 : 0)));
        } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            read.kind = TSectionedLine::TKind::Setting;
            // Split at the first equals sign, so a value may contain more.
            read.name = Trimmed(line.substr(0, equals));
            read.value = Trimmed(line.substr(equals + 1));
        }
        lines.push_back(read);
    }
    return lines;
}

} // namespace gx5

#pragma once

#include <string>
#include <string_view>

namespace gx5 {

// For whom a text is escaped.
enum class TEscapes {
    // A field of a line for scripts: tab, line ends and backslash as \t, \n, \r and \\, every
    // other C0 control and DEL as \xNN, a C1 control as \u00NN, and a byte 0x80 to 0x9F that
    // starts no character (a C1 control to an 8-bit terminal) as \xNN. Other bytes that are
    // not UTF-8 stay as they are: a file name is the file system's bytes.
    ReportField,
    // An argument quoted in a message: as a report field, and every byte that is not part of a
    // UTF-8 character as \xNN, so that the message is UTF-8 whatever the argument was.
    Argument,
    // A name shown to people: tab and line feed as \t and \n, every other control and each mark
    // that turns the direction of the text around it as \uNNNN; a backslash stays.
    Display,
};

// A UTF-8 text with its controls written as their codes, so that no text can steer the
// terminal it is read on, or turn a caption or a menu around. The one escaper of the program.
std::string EscapedText(std::string_view utf8, TEscapes escapes);

} // namespace gx5

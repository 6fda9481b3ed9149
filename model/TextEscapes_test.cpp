#include "TextEscapes.h"

#include <gtest/gtest.h>

#include <string>

namespace gx5 {
namespace {

TEST(TextEscapes, ControlsAreWrittenAsTheirCodesForScriptsAndForPeople) {
    const struct {
        std::string text;
        std::string forScripts;
        std::string forPeople;
    } cases[] = {
        {"O-O-", "O-O-", "O-O-"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd", "a\\tb\\nc\\u000dd"},
        {"back\\slash", "back\\\\slash", "back\\slash"},
        {"\x1b[31mred", "\\x1b[31mred", "\\u001b[31mred"},
        {"del\x7f", "del\\x7f", "del\\u007f"},
        {"csi\xc2\x9b", "csi\\u009b", "csi\\u009b"},      // U+009B, a C1 control
        {"\xc2\xa0nbsp", "\xc2\xa0nbsp", "\xc2\xa0nbsp"}, // U+00A0 is no control
        {"name\xe2\x80\xae"
         "Alarm",
         "name\xe2\x80\xae"
         "Alarm",
         "name\\u202e"
         "Alarm"}, // RLO
        {"\xe2\x81\xa6x\xe2\x80\x8f", "\xe2\x81\xa6x\xe2\x80\x8f", "\\u2066x\\u200f"},
        {"\xc5\x99\xc3\xad", "\xc5\x99\xc3\xad", "\xc5\x99\xc3\xad"}, // Czech letters
        {"lone\x85", "lone\x85", "lone\x85"}, // not UTF-8: a byte of its own, left as it is
        {"\xc0\x80", "\xc0\x80", "\xc0\x80"}, // overlong: no NUL hides in it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapedText(c.text, TEscapes::ReportField), c.forScripts) << c.text;
        EXPECT_EQ(EscapedText(c.text, TEscapes::Display), c.forPeople) << c.text;
    }
}

} // namespace
} // namespace gx5

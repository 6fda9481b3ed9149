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
        // A lone 0x80 to 0x9F is a C1 control to an 8-bit terminal (0x9B is CSI)...
        {"lone\x85", "lone\\x85", "lone\x85"},
        {"\x9b" "2J", "\\x9b" "2J", "\x9b" "2J"},
        {"\x80\x9f", "\\x80\\x9f", "\x80\x9f"}, // the first and the last of them
        // ...other bytes that are not UTF-8 are a name's own bytes, left as they are.
        {"Plze\xf2.txt", "Plze\xf2.txt", "Plze\xf2.txt"},
        {"\xc0\x80", "\xc0\\x80", "\xc0\x80"}, // overlong: no NUL hides in it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapedText(c.text, TEscapes::ReportField), c.forScripts) << c.text;
        EXPECT_EQ(EscapedText(c.text, TEscapes::Display), c.forPeople) << c.text;
    }
}

TEST(TextEscapes, AnArgumentInAMessageIsUtf8WhateverItsBytes) {
    const struct {
        std::string argument;
        std::string shown;
    } cases[] = {
        {"Plze\xf2.txt", "Plze\\xf2.txt"},               // Windows-1250, not UTF-8
        {"Plze\xc5\x88.txt", "Plze\xc5\x88.txt"},         // UTF-8 stays
        {"b\x1b]0;owned\a\x1b[2J\nx", "b\\x1b]0;owned\\x07\\x1b[2J\\nx"},
        {"back\\slash", "back\\\\slash"},
        {"\xc0\x80\xff", "\\xc0\\x80\\xff"},
        {"\xe2\x80", "\\xe2\\x80"}, // a character cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapedText(c.argument, TEscapes::Argument), c.shown) << c.argument;
}

} // namespace
} // namespace gx5

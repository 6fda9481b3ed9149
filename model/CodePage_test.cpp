#include "CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace gx5 {
namespace {

TEST(CodePage, SlotTextsAndUtf8BothWays) {
    const struct {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"O-O-----O-------", "O-O-----O-------"},
        {"", ""},
        {std::string("a\0\x7f", 3), std::string("a\0\x7f", 3)},
        {"\xec\xe8\x9a\x8a\xf8\xfe", "ěčšŠřţ"},
        {"\x80\x84\x93", "€„“"},
        {"O\x81O", "O\u0081O"}, // an unused byte keeps its number as a C1 control
        {"\xff\xa0", "˙\u00a0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SlotTextToUtf8(c.bytes), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToSlotText(c.utf8), c.bytes) << c.utf8;
    }
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string single(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToSlotText(SlotTextToUtf8(single)), single) << byte;
    }
}

TEST(CodePage, WhatTheCodePageLacksOrIsNotUtf8BecomesOneQuestionMark) {
    const struct {
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"O→O", "O?O"},
        {"O\U0001F600O", "O?O"},
        {"O\xffO", "O?O"},           // not UTF-8 at all
        {"O\xc3", "O?"},             // cut short at the end
        {"O\xc0\xafO", "O??O"},      // overlong
        {"O\xed\xa0\x80O", "O???O"}, // a surrogate
        {"\xc3\xa9", "\xe9"},        // é
        {"\xf8\x80\x80", "???"},     // no lead byte of UTF-8 at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToSlotText(c.utf8), c.bytes) << c.utf8;
}

TEST(CodePage, ACharacterCutShortByTheEndOfTheTextIsNone) {
    const std::string bytes = "a\xc3\xa9"; // é, of which only the lead byte is in the view
    EXPECT_FALSE(IsUtf8(std::string_view(bytes).substr(0, 2)));
    EXPECT_TRUE(IsUtf8(bytes));
    EXPECT_EQ(Utf8ToSlotText(std::string_view(bytes).substr(0, 2)), "a?");
}

TEST(CodePage, AFileNameIsUtf8OrReadInTheCodePage) {
    const struct {
        std::string nativeName;
        std::string shown;
    } cases[] = {
        {"Alarm.txt", "Alarm.txt"},
        {"Plze\xc5\x88.txt", "Plze\xc5\x88.txt"}, // UTF-8 stays
        {"Plze\xf2.txt", "Plze\xc5\x88.txt"},     // Windows-1250 ň
        {"\xe8\xed\xf9.txt", "\xc4\x8d\xc3\xad\xc5\xaf.txt"}, // číů, none of it UTF-8
        {"a\xc3", "a\xc4\x82"}, // cut short: the whole name is the code page's (Ă)
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileNameToUtf8(c.nativeName), c.shown) << c.nativeName;
}

} // namespace
} // namespace gx5

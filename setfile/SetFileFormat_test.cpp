/*
 * Checks the reading and writing of sixteen-line set files, and the shorter texts of one or two
 * lines that go through the clipboard. One table of byte strings and expected texts drives the
 * reader twice, first in one call and then one byte at a time, so both ways must agree. The writer
 * is checked by exact sizes and offsets, and by reading its output back.
 */
#include "SetFileFormat.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace gx5 {
namespace {

using namespace std::string_literals;

// The sixteen texts of a file whose first lines are given; the rest are empty.
TSlotTexts Texts(std::initializer_list<std::string> firstLines) {
    TSlotTexts texts;
    std::size_t i = 0;
    for (const auto& line : firstLines)
        texts[i++] = line;
    return texts;
}

// Both ends are included and each line gets the end, the last one too. A final line without an end
// is therefore appended by the caller, as in Lines(1, 15, "\n") + "L16".
std::string Lines(int first, int last, const std::string& end) {
    std::string bytes;
    for (int i = first; i <= last; ++i)
        bytes += "L" + std::to_string(i) + end;
    return bytes;
}

// Slot i - 1 holds "L" and i, matching what Lines writes. The count may not pass sixteen, even
// where more lines are fed.
TSlotTexts NumberedTexts(int count) {
    TSlotTexts texts;
    for (int i = 1; i <= count; ++i)
        texts[static_cast<std::size_t>(i - 1)] = "L" + std::to_string(i);
    return texts;
}

struct TReadCase {
    const char* name;
    std::string bytes;
    TSlotTexts expected;
};

// Inputs holding a NUL need the s suffix, since a plain literal would end at the first NUL when
// made into a std::string. "AB\x1A" stands apart from "CD" because a hex escape takes every hex
// digit that follows it.
const TReadCase kReadCases[] = {
    {"crlf", "O---\r\n--O-\r\n", Texts({"O---", "--O-"})},
    {"lf only", "O---\n--O-\n", Texts({"O---", "--O-"})},
    {"last line without end", "A\r\nB", Texts({"A", "B"})},
    {"lone cr is dropped", "A\rB\r\nC\r", Texts({"AB", "C"})},
    {"cr cr lf", "A\r\r\nB", Texts({"A", "B"})},
    {"0x1A ends the text, rest of line skipped",
     "AB\x1A"
     "CD\r\nE\r\n",
     Texts({"AB", "E"})},
    {"0x1A skips its own line end only", "A\x1A\r\nB\nC", Texts({"A", "B", "C"})},
    {"0x1A at a later line start", "A\r\n\x1AXYZ\r\nC\r\n", Texts({"A", "", "C"})},
    {"0x1A as the first byte is a character", "\x1AO\r\nB", Texts({"\x1AO", "B"})},
    {"second 0x1A in a line", "A\x1Ax\x1Ay\nB", Texts({"A", "B"})},
    {"nul cuts the text", "AB\0CD\r\nE"s, Texts({"AB", "E"})},
    {"nul then 0x1A", "A\0B\x1A\nC"s, Texts({"A", "C"})},
    {"nul at line start", "\0\nC"s, Texts({"", "C"})},
    {"three lines", "L1\r\nL2\r\nL3\r\n", NumberedTexts(3)},
    {"empty file", "", Texts({})},
    {"twenty lines", Lines(1, 20, "\r\n"), NumberedTexts(16)},
    {"sixteen lines then 0x1A", Lines(1, 16, "\r\n") + "\x1A", NumberedTexts(16)},
    {"sixteenth line without end", Lines(1, 15, "\n") + "L16", NumberedTexts(16)},
    {"hex forms verbatim", "$8000\r\n$zz\r\n", Texts({"$8000", "$zz"})},
    {"odd bytes verbatim", "\xFF\xD8 \t-o0\r\n", Texts({"\xFF\xD8 \t-o0"})},
    {"long line", std::string(100'000, 'O') + "\nB", Texts({std::string(100'000, 'O'), "B"})},
};

TEST(SetFileReaderTest, ReadsEveryFixtureWhole) {
    for (const auto& c : kReadCases)
        EXPECT_EQ(ReadSetFile(c.bytes), c.expected) << c.name;
}

// The loader feeds the file in chunks; a rule that looks across a chunk boundary would break.
TEST(SetFileReaderTest, ReadsEveryFixtureByteByByte) {
    for (const auto& c : kReadCases) {
        TSetFileReader reader;
        // The result of Feed is ignored here, so the twenty-line case goes on feeding after the
        // sixteenth line, which must leave the texts unchanged.
        for (char byte : c.bytes)
            reader.Feed(std::string_view(&byte, 1));
        EXPECT_EQ(reader.Texts(), c.expected) << c.name;
    }
}

TEST(SetFileReaderTest, WantsNothingAfterTheSixteenthLine) {
    TSetFileReader reader;
    EXPECT_FALSE(reader.Feed(Lines(1, 15, "\r\n")));
    EXPECT_FALSE(reader.IsComplete());
    // This chunk ends line sixteen and also carries a seventeenth, which must be dropped.
    EXPECT_TRUE(reader.Feed("L16\r\nL17\r\n"));
    EXPECT_TRUE(reader.Feed("more"));
    EXPECT_EQ(reader.Texts(), NumberedTexts(16));
}

TEST(SetFileWriterTest, WritesTheDefaultSetAs288BytesOfCrLfLines) {
    const std::string bytes = WriteSetFile(TSequenceSet().SlotTexts());
    // Sixteen lines of 16 characters plus CR LF: 16 * 18 = 288, so the last line starts at 15 * 18
    // = 270.
    EXPECT_EQ(bytes.size(), 288u);
    EXPECT_EQ(bytes.substr(0, 36), "O---------------\r\n--O-------------\r\n");
    EXPECT_EQ(bytes.substr(270), "----OOO-----OOO-\r\n");
}

TEST(SetFileWriterTest, WritesTextsUnconvertedAndReadsThemBack) {
    const TSlotTexts texts =
        Texts({"$8000", "", "O", "\xFF\xD8 x", "OOOOOOOOOOOOOOOOOOOO", "$", "x\x7F"});
    const std::string bytes = WriteSetFile(texts);
    // 7 + 2 + 3 bytes: an empty text still writes its line end, or the later texts would move up a
    // slot.
    EXPECT_EQ(bytes.substr(0, 12), "$8000\r\n\r\nO\r\n");
    EXPECT_EQ(ReadSetFile(bytes), texts);
}

TEST(TextLinesTest, AClipboardTextGivesOnlyItsFirstLinesAndASequenceGivesTwo) {
    const struct {
        std::string text;
        int count;
        std::string first;
        std::string second;
    } cases[] = {
        {"O-O-\r\n--OO\r\nOOOO", 2, "O-O-", "--OO"},
        {"O-O-\nrest", 1, "O-O-", ""},
        {"O-O-", 2, "O-O-", ""},
        {"", 1, "", ""},
        {"\nO", 2, "", "O"},
    };
    for (const auto& c : cases) {
        const TSlotTexts lines = ReadTextLines(c.text, c.count);
        EXPECT_EQ(lines[0], c.first) << c.text;
        EXPECT_EQ(lines[1], c.second) << c.text;
        // The first case has a third line, which a count of 2 must leave out.
        EXPECT_EQ(lines[2], "") << c.text;
    }
    TSequenceSet set;
    set.SetText(3, TChannel::Flash1, "$A000");
    set.SetText(3, TChannel::Flash2, "--O");
    EXPECT_EQ(SequenceText(set, 3), "$A000\n--O");
    const TSlotTexts back = ReadTextLines(SequenceText(set, 3), 2);
    EXPECT_EQ(back[0], "$A000");
    EXPECT_EQ(back[1], "--O");
}

} // namespace
} // namespace gx5

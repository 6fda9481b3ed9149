/*
 * Checks that slot text, 16-bit word and step row convert into one another without loss. Two
 * tables of texts feed one parameterized parser test, and a further table fixes the canonical
 * text. The exhaustive round trip proves that the conversions undo each other, but a bit order
 * reversed in both directions would pass it, so the last test pins each step to its bit.
 */
#include "FlashPattern.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace gx5 {
namespace {

struct TTextCase {
    std::string text;
    // No value means the text must fail to parse, which differs from 0x0000, a successful read of
    // a dark pattern.
    std::optional<TFlashPattern> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TTextCase.
void PrintTo(const TTextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TextToPatternTest : public testing::TestWithParam<TTextCase> {};

TEST_P(TextToPatternTest, ReadsSlotText) {
    EXPECT_EQ(TextToPattern(GetParam().text), GetParam().expected)
        << "text \"" << GetParam().text << "\"";
}

// In "0-o-O" the five characters fall on steps 12 to 16, so bits 4, 2 and 0 are lit: 0x0015.
INSTANTIATE_TEST_SUITE_P(
    PatternForm, TextToPatternTest,
    testing::Values(TTextCase{"O---------------", 0x8000}, TTextCase{"---------------O", 0x0001},
                    TTextCase{"O-O-------------", 0xA000},
                    // Right-aligned: a short text ends on step 16.
                    TTextCase{"O", 0x0001}, TTextCase{"O$", 0x0002}, TTextCase{"0-o-O", 0x0015},
                    TTextCase{"1111111111111111", 0x0000}, TTextCase{"", 0x0000},
                    TTextCase{"xX- \t!", 0x0000},
                    // Only the last sixteen characters count.
                    TTextCase{"O----------------", 0x0000},
                    TTextCase{"OOOOOOOOOOOOOOOOOOOO-", 0xFFFE},
                    // "$" is special only as the first character.
                    TTextCase{" $1", 0x0000}, TTextCase{std::string("\xD8O", 2), 0x0001}));

// Overflow depends on the value, not on the number of digits: long runs of zeros pass, while a
// ninth significant digit fails.
INSTANTIATE_TEST_SUITE_P(
    HexForm, TextToPatternTest,
    testing::Values(TTextCase{"$8000", 0x8000}, TTextCase{"$A000", 0xA000},
                    TTextCase{"$ffff", 0xFFFF}, TTextCase{"$FFFF", 0xFFFF},
                    TTextCase{"$fFfF", 0xFFFF}, TTextCase{"$0", 0x0000},
                    // Only the low 16 bits are kept.
                    TTextCase{"$12345", 0x2345}, TTextCase{"$FFFFFFFF", 0xFFFF},
                    // Leading zeros never overflow.
                    TTextCase{"$000000001", 0x0001},
                    TTextCase{"$0000000000000000000000000000000000000000C000", 0xC000},
                    // The overflow check runs before each digit is taken.
                    TTextCase{"$100000000", std::nullopt}, TTextCase{"$FFFFFFFF0", std::nullopt},
                    TTextCase{"$$", std::nullopt}, TTextCase{"$", std::nullopt},
                    TTextCase{"$12G4", std::nullopt}, TTextCase{"$ 1", std::nullopt},
                    TTextCase{"$-1", std::nullopt}, TTextCase{"$+1", std::nullopt},
                    TTextCase{"$1 ", std::nullopt}, TTextCase{"$1$", std::nullopt},
                    TTextCase{"$0x10", std::nullopt}));

TEST(PatternToTextTest, GivesCanonicalSixteenCharacters) {
    const struct {
        TFlashPattern pattern;
        const char* text;
    } cases[] = {
        {0x8000, "O---------------"}, {0x0001, "---------------O"}, {0xFFFF, "OOOOOOOOOOOOOOOO"},
        {0x0000, "----------------"}, {0xFC00, "OOOOOO----------"}, {0x5A5A, "-O-OO-O--O-OO-O-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatternToText(c.pattern), c.text) << std::hex << c.pattern;
}

TEST(PatternCodecTest, EveryWordSurvivesEveryRoundTrip) {
    // The counter is wider than the pattern because a 16-bit one would wrap from 0xFFFF to 0 and
    // the loop would not end.
    for (unsigned value = 0; value <= 0xFFFF; ++value) {
        const auto word = static_cast<TFlashPattern>(value);
        ASSERT_EQ(StepsToPattern(PatternToSteps(word)), word);
        const std::string text = PatternToText(word);
        ASSERT_EQ(text.size(), 16u);
        ASSERT_EQ(TextToPattern(text), word);
    }
}

TEST(PatternCodecTest, StepKIsBitSixteenMinusK) {
    for (int step = 1; step <= 16; ++step) {
        TStepRow row{};
        row[static_cast<std::size_t>(step - 1)] = true;
        // Step 1 gives 1 << 15, or 0x8000, and step 16 gives 1 << 0, or 0x0001.
        const TFlashPattern expected = static_cast<TFlashPattern>(1u << (16 - step));
        EXPECT_EQ(StepsToPattern(row), expected) << "step " << step;
        EXPECT_EQ(PatternToSteps(expected), row) << "step " << step;
    }
}

} // namespace
} // namespace gx5

#include "SequenceFigures.h"

#include <gtest/gtest.h>

#include <string>

namespace gx5 {
namespace {

TFlashPattern Pattern(const char* text) {
    return *TextToPattern(text);
}

TEST(SequenceFiguresTest, ChannelFiguresCountPulsesAndFlashesAroundTheCycle) {
    const struct {
        const char* text;
        int pulses;
        int flashes;
        double litPercent;
        bool steady;
    } cases[] = {
        {"----------------", 0, 0, 0, false},
        {"OOOOOOOOOOOOOOOO", 0, 0, 100, true},
        {"O---------------", 1, 1, 6.25, false},
        {"OOOO------------", 1, 1, 25, false},
        {"O--------------O", 1, 1, 12.5, false}, // one pulse across the cycle's end
        {"-O-------------O", 2, 1, 12.5, false}, // a gap of one step across the end
        {"O-O-------------", 2, 1, 12.5, false}, // double flash
        {"O-O-O-----------", 3, 1, 18.75, false},
        {"O-O-O-O---------", 4, 1, 25, false},   // quad flash
        {"O--O------------", 2, 1, 12.5, false}, // a gap of exactly two steps joins
        {"O---O-----------", 2, 2, 12.5, false}, // a gap of exactly three separates
        {"O-------O-------", 2, 2, 12.5, false},
        {"O-O-----O-O-----", 4, 2, 25, false},
        {"O-O-O-O-O-O-O-O-", 8, 8, 50, false}, // no pause: a flicker, every pulse a flash
        {"-O-O-O-O-O-O-O-O", 8, 8, 50, false},
        {"OO-OO-OO-OO-OO--", 5, 5, 62.5, false},  // gaps of one and two, no pause
        {"O-O-O-O-O-O-O---", 7, 1, 43.75, false}, // a pause of three: one long flash
        {"OOOOOOOOOOOOOOO-", 1, 1, 93.75, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TChannelFigures figures = ChannelFigures(Pattern(c.text));
        EXPECT_EQ(figures.pulses, c.pulses);
        EXPECT_EQ(figures.flashes, c.flashes);
        EXPECT_DOUBLE_EQ(figures.flashesPerSecond, c.flashes / 0.992);
        EXPECT_DOUBLE_EQ(figures.flashesPerMinute, c.flashes * 60 / 0.992);
        EXPECT_DOUBLE_EQ(figures.litPercent, c.litPercent);
        EXPECT_EQ(figures.steady, c.steady);
    }
}

// On-time is the lit time of one flash; the longest dark run is counted around the cycle's end.
TEST(SequenceFiguresTest, OnTimeAndLongestDark) {
    const struct {
        const char* text;
        double onTimeMs;
        int longestDarkMs;
    } cases[] = {
        {"----------------", 0, 992},   {"OOOOOOOOOOOOOOOO", 0, 0},
        {"O---------------", 62, 930},  {"OO------OO------", 124, 372},
        {"O-O-------------", 124, 806}, // a double flash: two pulses' lit time
        {"-O-------------O", 124, 806}, // the same across the cycle's end
        {"O-O-O-O-O-O-O-O-", 62, 62},   // a flicker
        {"OOO--------OOOO-", 434, 496}, // one flash across the end, 7 lit steps
        {"O---O---O-------", 62, 434},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TChannelFigures figures = ChannelFigures(Pattern(c.text));
        EXPECT_DOUBLE_EQ(figures.onTimeMs, c.onTimeMs);
        EXPECT_EQ(figures.longestDarkMs, c.longestDarkMs);
    }
}

TEST(SequenceFiguresTest, RatesOutsideOneToFourPerSecondAreMarked) {
    const struct {
        const char* text;
        bool outside;
    } cases[] = {
        {"O---------------", false}, // 1.01 per second, the slowest a cycle can flash
        {"O-------O-------", false}, // 2.02
        {"O----O----O-----", false}, // 3.02
        {"O---O---O---O---", true},  // 4.03: gaps of three keep four flashes apart
        {"----------------", false}, // dark: no rate to judge
        {"OOOOOOOOOOOOOOOO", false}, // steady
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChannelFigures(Pattern(c.text)).RateOutsideWarningRange(), c.outside);
    }
}

TEST(SequenceFiguresTest, RelationOfTheTwoChannels) {
    const struct {
        const char* flash1;
        const char* flash2;
        TChannelRelation relation;
    } cases[] = {
        {"----------------", "----------------", TChannelRelation::Dark},
        {"O---------------", "----------------", TChannelRelation::OneChannel},
        {"O-O-------------", "O-O-------------", TChannelRelation::Together},
        {"OOOO------------", "--------OOOO----", TChannelRelation::Alternate},
        {"OOOO------------", "--OOOO----------", TChannelRelation::PartlyTogether},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flash1) + " " + c.flash2);
        EXPECT_EQ(ChannelRelation(Pattern(c.flash1), Pattern(c.flash2)), c.relation);
    }
}

// A text that does not parse darkens the whole sequence, as the player plays it.
TEST(SequenceFiguresTest, ATextThatDoesNotParseDarkensBothChannels) {
    const TSequenceFigures figures = SequenceFigures("$XYZ", "O-O-------------");
    EXPECT_EQ(figures.parses, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(figures.played, (std::array<TFlashPattern, 2>{0, 0}));
    EXPECT_EQ(figures.channels[1].flashes, 0);
    EXPECT_EQ(figures.relation, TChannelRelation::Dark);

    const TSequenceFigures good = SequenceFigures("$8000", "--O");
    EXPECT_EQ(good.played, (std::array<TFlashPattern, 2>{0x8000, 0x0001}));
    EXPECT_EQ(good.relation, TChannelRelation::Alternate);
}

} // namespace
} // namespace gx5

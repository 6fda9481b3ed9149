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
        {"O-O-O-O-O-O-O-O-", 8, 1, 50, false}, // every gap short: one long flicker
        {"OOOOOOOOOOOOOOO-", 1, 1, 93.75, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TChannelFigures figures = ChannelFigures(Pattern(c.text));
        EXPECT_EQ(figures.pulses, c.pulses);
        EXPECT_EQ(figures.flashes, c.flashes);
        EXPECT_DOUBLE_EQ(figures.flashesPerSecond, c.flashes / 0.992);
        EXPECT_DOUBLE_EQ(figures.litPercent, c.litPercent);
        EXPECT_EQ(figures.steady, c.steady);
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

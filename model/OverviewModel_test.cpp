/*
 * Checks the model's lines against exact English wording. The first test takes one model through
 * three reads, and their order matters, because the changed flags are relative to the read before.
 * The second gives each channel text a fresh model and checks only its spoken line.
 */
#include "OverviewModel.h"

#include <gtest/gtest.h>

#include <string>

namespace gx5 {
namespace {

// Slots alternate between the channels, so the pair at position n fills slots 2n and 2n + 1.
// Sequences not listed stay dark.
TSequenceSet SetOf(std::initializer_list<std::pair<const char*, const char*>> sequences) {
    TSlotTexts texts;
    texts.fill("----------------");
    int slot = 0;
    for (const auto& [flash1, flash2] : sequences) {
        texts[static_cast<std::size_t>(slot++)] = flash1;
        texts[static_cast<std::size_t>(slot++)] = flash2;
    }
    TSequenceSet set;
    set.ReplaceSlotTexts(texts);
    return set;
}

// The lines every front end shows for a sequence: the figures (marked "!" outside the warning
// rule), the note, the comparison, each made here once.
TEST(OverviewModel, SaysEachSequencesLinesOnce) {
    const TSequenceSet set = SetOf({{"O-O-O-O-O-O-O-O-", "O---------------"},
                                    {"$XYZ", "O---------------"},
                                    {"O---------------", "--------O-------"}});
    // Each pair leads to one comparison verdict: other text for the same steps, the same text even
    // though it does not parse, and one more lit step.
    const TSequenceSet other = SetOf({{"O-O-O-O-O-O-O-O-", "$8000"},
                                      {"$XYZ", "O---------------"},
                                      {"OO--------------", "--------O-------"}});
    TOverviewModel model;
    model.Read(set, TOverviewEdit{2, "O---------------", "O---------------", true}, nullptr, other,
               "theirs.txt");
    const TWordBook& en = EnglishWords();
    // Eight flashes in 0.992 s are 8.06 a second or 483.9 a minute, above the warning rule's 240.
    // The mark appears although this read was given no rule.
    EXPECT_EQ(model.FiguresLine(en, 0, TChannel::Flash1),
              "Flash 1: 8 pulses, 8 flashes, 8.06/s, 50 % lit  !");
    // One flash a cycle is 60.5 a minute, just inside 60..240, so there is no mark.
    EXPECT_EQ(model.FiguresLine(en, 0, TChannel::Flash2),
              "Flash 2: 1 pulse, 1 flash, 1.01/s, 6.25 % lit");
    EXPECT_EQ(model.NoteLine(en, 1), "\u2716 Flash 1 text does not parse");
    // "not applied" has 11 characters and is the last note added, so it ends the line.
    EXPECT_EQ(model.NoteLine(en, 2).substr(model.NoteLine(en, 2).size() - 11), "not applied");
    EXPECT_EQ(model.ComparisonText(en, 0), "= same steps as theirs.txt, other text");
    EXPECT_EQ(model.ComparisonText(en, 1), "= the same as in theirs.txt");
    EXPECT_EQ(model.ComparisonText(en, 2), "\u2260 plays differently in theirs.txt")
        << "the rows being edited are not the Set: the Set's texts are compared";
    EXPECT_TRUE(model.PlaysDifferently(2));
    EXPECT_EQ(model.Title(en), "Set Overview \u2014 compared with theirs.txt");
    EXPECT_FALSE(model.PlaysDifferently(0));

    // Sequence 5 is dark in both reads, so only the new rule and the dropped comparison can flag
    // it.
    const auto changed =
        model.Read(set, std::nullopt, FindPatternRule("warning"), std::nullopt, "");
    EXPECT_EQ(model.ComparisonText(en, 0), "") << "no longer comparing";
    EXPECT_EQ(model.Title(en), "Set Overview");
    EXPECT_TRUE(changed[5]) << "a new rule changes every row";
    // The cross takes three bytes in UTF-8, which with the space and the seven letters of
    // "warning" makes 11.
    EXPECT_EQ(model.NoteLine(en, 0).substr(0, 11), "\u2716 warning");
    EXPECT_EQ(TOverviewModel::ResultWord(en, true), "pass");
    EXPECT_EQ(TOverviewModel::ResultWord(en, false), "fail");
    const auto again = model.Read(set, std::nullopt, FindPatternRule("warning"), std::nullopt, "");
    EXPECT_FALSE(again[5]) << "nothing new to show";
}

} // namespace
// What a screen reader hears of a channel: the lit steps as words, runs shortened.
TEST(OverviewModel, SaysAChannelAsWords) {
    // The cycle wraps round: steps 16 and 1 are neighbours, so a text lit at both ends is one
    // flash, not two.
    const struct {
        const char* text;
        const char* spoken;
    } cases[] = {
        {"O-------O-------", "Flash 1: steps 1 and 9 lit; 2 flashes, 2.02 a second"},
        {"O---------------", "Flash 1: step 1 lit; 1 flash, 1.01 a second"},
        {"OOOO----O-O-----", "Flash 1: steps 1 to 4, 9 and 11 lit; 2 flashes, 2.02 a second"},
        {"O--------------O", "Flash 1: steps 1 and 16 lit; 1 flash, 1.01 a second"},
        {"----------------", "Flash 1: dark"},
        {"OOOOOOOOOOOOOOOO", "Flash 1: steady, lit on every step"},
    };
    for (const auto& entry : cases) {
        TOverviewModel model;
        model.Read(SetOf({{entry.text, "O---------------"}}), std::nullopt, nullptr, std::nullopt,
                   "");
        EXPECT_EQ(model.SpokenLine(EnglishWords(), 0, TChannel::Flash1), entry.spoken)
            << entry.text;
    }
}

} // namespace gx5

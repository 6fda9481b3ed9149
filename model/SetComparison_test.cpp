/*
 * Checks how two Sets are compared and how the result is reported. SetWith changes a single
 * sequence of the default Set, so the other sequences are equal and any entry comes from the texts
 * under test. The main table compares whole lists, so a missing entry, an extra one or a wrong
 * order fails as well. The remaining tests cover the query for one sequence and the exact bytes of
 * the report.
 */
#include "SetComparison.h"

#include <gtest/gtest.h>

namespace gx5 {
namespace {

TSequenceSet SetWith(int sequence, std::string_view flash1, std::string_view flash2) {
    TSequenceSet set;
    set.SetText(sequence, TChannel::Flash1, flash1);
    set.SetText(sequence, TChannel::Flash2, flash2);
    return set;
}

// Each pair of texts for sequence 3, Flash 1 (Flash 2 "-O" in both unless told), and what
// the comparison says of each channel that differs.
TEST(SetComparisonTest, JudgesByTheStepsPlayed) {
    // The expected lists are in the order CompareSets produces: by sequence, then Flash 1 before
    // Flash 2. In the last case each Set has changed a different sequence, so each is compared
    // with the other's default texts and all four channels differ.
    const struct {
        const char* what;
        TSequenceSet first, second;
        std::vector<TChannelDifference> expected;
    } cases[] = {
        {"equal texts", SetWith(3, "O", "-O"), SetWith(3, "O", "-O"), {}},
        // A short text is right-aligned: "O" is step 16 lit.
        {"the same steps written shorter",
         SetWith(3, "---------------O", "-O"),
         SetWith(3, "O", "-O"),
         {{3, TChannel::Flash1, TDifference::SameStepsOtherText}}},
        {"step 1 is not step 16",
         SetWith(3, "O---------------", "-O"),
         SetWith(3, "O", "-O"),
         {{3, TChannel::Flash1, TDifference::PlaysDifferently}}},
        {"other letters for lit and dark",
         SetWith(3, "o0x", "-O"),
         SetWith(3, "OO-", "-O"),
         {{3, TChannel::Flash1, TDifference::SameStepsOtherText}}},
        {"hexadecimal and steps alike",
         SetWith(3, "$8000", "-O"),
         SetWith(3, "O---------------", "-O"),
         {{3, TChannel::Flash1, TDifference::SameStepsOtherText}}},
        {"other steps",
         SetWith(3, "O-O", "-O"),
         SetWith(3, "O--", "-O"),
         {{3, TChannel::Flash1, TDifference::PlaysDifferently}}},
        // A text that does not parse plays dark: like a dark text, not like what it says.
        {"does not parse against dark",
         SetWith(3, "$XYZ", ""),
         SetWith(3, "----", ""),
         {{3, TChannel::Flash1, TDifference::SameStepsOtherText}}},
        {"does not parse against lit",
         SetWith(3, "$XYZ", ""),
         SetWith(3, "O", ""),
         {{3, TChannel::Flash1, TDifference::PlaysDifferently}}},
        // One text that does not parse darkens the other channel too, whose text is equal:
        // that channel plays differently and must be reported, on either side.
        {"a broken text darkens its partner",
         SetWith(3, "$Q", "-O"),
         SetWith(3, "-O", "-O"),
         {{3, TChannel::Flash1, TDifference::PlaysDifferently},
          {3, TChannel::Flash2, TDifference::PlaysDifferently}}},
        {"a kept Flash 1 goes dark when Flash 2 stops parsing",
         SetWith(3, "O-O-O-O---------", "----------------"),
         SetWith(3, "O-O-O-O---------", "$XYZ"),
         {{3, TChannel::Flash1, TDifference::PlaysDifferently},
          {3, TChannel::Flash2, TDifference::SameStepsOtherText}}},
        {"a kept dark partner stays unreported",
         SetWith(3, "$XYZ", "----"),
         SetWith(3, "O", "----"),
         {{3, TChannel::Flash1, TDifference::PlaysDifferently}}},
        {"both channels, two sequences",
         SetWith(0, "O", "O"),
         SetWith(7, "O", "O"),
         {{0, TChannel::Flash1, TDifference::PlaysDifferently},
          {0, TChannel::Flash2, TDifference::PlaysDifferently},
          {7, TChannel::Flash1, TDifference::PlaysDifferently},
          {7, TChannel::Flash2, TDifference::PlaysDifferently}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CompareSets(c.first, c.second), c.expected);
    }
}

// Sequence 2 differs only in how its text is written, so it has an entry and must still give
// false. Sequence 5 plays other steps on Flash 2 alone, which is enough for true. Sequence 0 has
// no entry at all.
TEST(SetComparisonTest, ASequencePlaysDifferentlyOnlyWhereAChannelDoes) {
    const TSequenceSet first = SetWith(2, "O", "-O");
    TSequenceSet second = SetWith(2, "---------------O", "-O");
    // The default here is "----O-O-O-------", which lights other steps than "O" does.
    second.SetText(5, TChannel::Flash2, "O");
    const auto differences = CompareSets(first, second);
    EXPECT_FALSE(PlaysDifferently(differences, 2));
    EXPECT_TRUE(PlaysDifferently(differences, 5));
    EXPECT_FALSE(PlaysDifferently(differences, 0));
}

// The tab inside the first text must come out as a backslash and a t, or the line would gain a
// column. The Flash 2 line also shows that the tabbed text parses: otherwise the first Set's Flash
// 2 would be dark and would play differently from step 16 lit.
TEST(SetComparisonTest, ReportIsOneLineForEachDifferenceWithTextsEscaped) {
    const TSequenceSet first = SetWith(1, "O\tO", "O");
    const TSequenceSet second = SetWith(1, "O", "---------------O");
    EXPECT_EQ(ComparisonReport(first, second),
              "sequence\tchannel\tfirst\tsecond\tdifference\n"
              "1\tFlash 1\tO\\tO\tO\tplays differently\n"
              "1\tFlash 2\tO\t---------------O\tsame steps, other text\n");
    // A Set compared with itself still gives the header line, so the output is never empty.
    EXPECT_EQ(ComparisonReport(first, first),
              "sequence\tchannel\tfirst\tsecond\tdifference\n");
}

} // namespace
} // namespace gx5

/*
 * Checks the pattern table in two ways: every row must survive being parsed and written again, and
 * a few patterns must give the figures their names promise.
 */
#include "PatternLibrary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SequenceFigures.h"

namespace gx5 {
namespace {

// Every pattern is two canonical rows that read as its name says; names are unique.
TEST(PatternLibraryTest, PatternsAreWholeRowsWithUniqueNames) {
    std::set<std::string> names;
    ASSERT_GE(PatternLibrary().size(), 10u);
    for (const TNamedPattern& pattern : PatternLibrary()) {
        SCOPED_TRACE(pattern.name);
        EXPECT_TRUE(names.insert(pattern.name).second);
        for (const char* row : {pattern.flash1, pattern.flash2}) {
            // This has to be an ASSERT, as the next line dereferences the parse result. Getting
            // the same text back shows that the row is in canonical form.
            ASSERT_TRUE(TextToPattern(row));
            EXPECT_EQ(PatternToText(*TextToPattern(row)), row);
        }
    }
}

TEST(PatternLibraryTest, ClassicFlashesReadAsTheirNames) {
    const struct {
        std::string name;
        int flashes;
        int pulses;
        TChannelRelation relation;
    } cases[] = {
        {"Double Flash", 1, 2, TChannelRelation::OneChannel},
        {"Quad Flash", 1, 4, TChannelRelation::OneChannel},
        {"Double Flash, Fast", 2, 4, TChannelRelation::OneChannel},
        {"Wig-Wag", 1, 1, TChannelRelation::Alternate},
        {"Both Together, Double Flash", 1, 2, TChannelRelation::Together},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TNamedPattern* found = nullptr;
        for (const TNamedPattern& pattern : PatternLibrary()) {
            // The case's name is a std::string, so this compares characters and not two pointers.
            if (pattern.name == c.name)
                found = &pattern;
        }
        ASSERT_TRUE(found);
        const TSequenceFigures figures = SequenceFigures(found->flash1, found->flash2);
        // Only the first channel's counts are checked; the second channel comes in through the
        // relation.
        EXPECT_EQ(figures.channels[0].flashes, c.flashes);
        EXPECT_EQ(figures.channels[0].pulses, c.pulses);
        EXPECT_EQ(figures.relation, c.relation);
    }
}

} // namespace
} // namespace gx5

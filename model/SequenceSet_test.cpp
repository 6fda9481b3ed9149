/*
 * Checks the Set's default texts, equality, slot order and the cut at the first NUL byte. Single
 * writes and bulk replacement are both run on the same texts, since each must store them alike.
 * The slot order is pinned by literal numbers, because the bulk texts are laid out by it.
 */
#include "SequenceSet.h"

#include <gtest/gtest.h>

#include <string>

namespace gx5 {
namespace {

TEST(SequenceSetTest, StartsWithTheDefaultSetInFileOrder) {
    // Written out again here, so that a changed default text or a swapped slot fails the test.
    const TSlotTexts expected = {
        "O---------------", "--O-------------", "O-O-------------", "------O---------",
        "O-O-------------", "----O-----O-----", "O-------O-------", "--------O-O-----",
        "O-O-O-----------", "------O---O-----", "O---------------", "----O-O-O-------",
        "OOOOOO----------", "--------OOOOOO--", "OOO-----OOO-----", "----OOO-----OOO-",
    };
    const TSequenceSet set;
    EXPECT_EQ(set.SlotTexts(), expected);
    EXPECT_EQ(set.Text(3, TChannel::Flash1), "O-------O-------");
    EXPECT_EQ(set.Text(3, TChannel::Flash2), "--------O-O-----");
}

// Equality decides whether an edit is an undo step of its own, so a change in any one slot,
// the first and the last included, makes two Sets differ.
TEST(SequenceSetTest, SetsDifferByAnyOneSlot) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const TSequenceSet original;
        TSequenceSet changed = original;
        EXPECT_EQ(changed, original);
        // Undoes SlotIndex: slot 5 becomes sequence 2, Flash 2. No default text is "$1", so the
        // write is a change in whichever slot it lands.
        changed.SetText(slot / 2, slot % 2 == 0 ? TChannel::Flash1 : TChannel::Flash2, "$1");
        EXPECT_FALSE(changed == original);
        EXPECT_FALSE(original == changed);
    }
}

TEST(SequenceSetTest, SlotIndexFollowsFileOrder) {
    EXPECT_EQ(TSequenceSet::SlotIndex(0, TChannel::Flash1), 0);
    EXPECT_EQ(TSequenceSet::SlotIndex(0, TChannel::Flash2), 1);
    EXPECT_EQ(TSequenceSet::SlotIndex(7, TChannel::Flash2), 15);
}

TEST(SequenceSetTest, StoresTextsVerbatimUpToTheFirstNul) {
    // Texts with a NUL inside are built with an explicit length, since a plain literal would end
    // at the NUL before reaching the Set.
    const struct {
        std::string stored;
        std::string held;
    } cases[] = {
        {"$8000", "$8000"},
        {"", ""},
        {std::string("OO\0--", 5), "OO"},
        {std::string("\0OO", 3), ""},
        {"\x1A\xFF \t-o", "\x1A\xFF \t-o"},
        {std::string(100'000, 'O'), std::string(100'000, 'O')},
    };
    for (const auto& c : cases) {
        TSequenceSet set;
        set.SetText(5, TChannel::Flash2, c.stored);
        EXPECT_EQ(set.Text(5, TChannel::Flash2), c.held);

        TSlotTexts texts = TSequenceSet().SlotTexts();
        // Index 9 is 2 * 4 + 1, so the text is read back as sequence 4, Flash 2, a different slot
        // from the one SetText wrote.
        texts[9] = c.stored;
        set.ReplaceSlotTexts(texts);
        EXPECT_EQ(set.Text(4, TChannel::Flash2), c.held);
    }
}

} // namespace
} // namespace gx5

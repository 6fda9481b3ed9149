#include "EditHistory.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace gx5 {
namespace {

constexpr std::size_t kNoByteLimit = std::numeric_limits<std::size_t>::max();

// A state that differs from the default one in sequence 0's Flash 1 text.
TEditorState StateWith(const std::string& text, int selection = 0) {
    TEditorState state;
    state.set.SetText(0, TChannel::Flash1, text);
    state.selection = selection;
    return state;
}

TEST(EditHistoryTest, UndoAndRedoWalkTheStepsAndANewStepDropsTheUndoneOnes) {
    TEditHistory history(300, kNoByteLimit);
    EXPECT_FALSE(history.Undo());
    history.Record("Apply", StateWith("A"), StateWith("B"), false);
    history.Record("Paste", StateWith("B"), StateWith("C"), false);
    EXPECT_EQ(history.UndoName(), "Paste");

    EXPECT_EQ(history.Undo(), StateWith("B"));
    EXPECT_EQ(history.UndoName(), "Apply");
    EXPECT_EQ(history.RedoName(), "Paste");
    EXPECT_EQ(history.Undo(), StateWith("A"));
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(history.Redo(), StateWith("B"));

    history.Record("Clear", StateWith("B"), StateWith("D"), false);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Count(), 2u);
    EXPECT_EQ(history.Undo(), StateWith("B"));
    EXPECT_EQ(history.Undo(), StateWith("A"));
}

TEST(EditHistoryTest, SelectionStepsMergeAndVanishWhenTheyEndWhereTheyBegan) {
    TEditHistory history(300, kNoByteLimit);
    history.Record("Select", StateWith("A", 0), StateWith("A", 3), true);
    history.Record("Select", StateWith("A", 3), StateWith("A", 5), true);
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_EQ(history.Undo(), StateWith("A", 0));
    EXPECT_EQ(history.Redo(), StateWith("A", 5));

    history.Record("Select", StateWith("A", 5), StateWith("A", 0), true);
    EXPECT_EQ(history.Count(), 0u);
    EXPECT_EQ(history.HeldBytes(), 0u);

    // An edit between two selections keeps them apart.
    history.Record("Select", StateWith("A", 0), StateWith("A", 1), true);
    history.Record("Apply", StateWith("A", 1), StateWith("B", 1), false);
    history.Record("Select", StateWith("B", 1), StateWith("B", 2), true);
    EXPECT_EQ(history.Count(), 3u);
}

TEST(EditHistoryTest, TheStepLimitDropsTheOldestSteps) {
    TEditHistory history(300, kNoByteLimit);
    for (int step = 0; step < 310; ++step) {
        history.Record("Apply", StateWith(std::to_string(step)),
                       StateWith(std::to_string(step + 1)), false);
    }
    EXPECT_EQ(history.Count(), 300u);
    std::optional<TEditorState> oldest;
    while (history.CanUndo())
        oldest = history.Undo();
    EXPECT_EQ(oldest, StateWith("10"));
}

// Loads of large, different texts: the history keeps what fits in its bytes, the newest first,
// and always the newest step even when it alone is over the bound.
TEST(EditHistoryTest, TheByteLimitDropsTheOldestStepsAndKeepsTheNewest) {
    constexpr std::size_t kMiB = 1 << 20;
    constexpr std::size_t kSmallTexts = 4096; // the default Set's other fifteen texts
    TEditHistory history(300, 5 * kMiB + kSmallTexts);
    TEditorState state;
    for (char letter = 'a'; letter <= 'j'; ++letter) {
        TEditorState loaded = state;
        loaded.set.SetText(1, TChannel::Flash2, std::string(kMiB, letter));
        history.Record("Load Set", state, loaded, false);
        state = loaded;
        EXPECT_LE(history.HeldBytes(), 5 * kMiB + kSmallTexts);
    }
    // Each step holds the text before and after it; shared texts count once: four steps
    // hold five texts.
    EXPECT_EQ(history.Count(), 4u);
    EXPECT_EQ(history.UndoName(), "Load Set");
    std::optional<TEditorState> oldest;
    while (history.CanUndo())
        oldest = history.Undo();
    const std::string& oldestText = oldest->set.Text(1, TChannel::Flash2);
    EXPECT_EQ(oldestText.size(), kMiB);
    EXPECT_EQ(oldestText.front(), 'f');

    TEditHistory small(300, kMiB / 2);
    small.Record("Load Set", TEditorState(), state, false);
    EXPECT_EQ(small.Count(), 1u);
    EXPECT_EQ(small.Undo(), TEditorState());
}

// Toggling steps in a Set with a large text shares that text: the history does not grow.
TEST(EditHistoryTest, StepsThatShareATextHoldItOnce) {
    TEditHistory history(300, kNoByteLimit);
    TEditorState state;
    state.set.SetText(7, TChannel::Flash2, std::string(1 << 20, 'O'));
    for (int toggle = 0; toggle < 200; ++toggle) {
        TEditorState next = state;
        next.rows[0][static_cast<std::size_t>(toggle % 16)] ^= true;
        history.Record("Toggle Step", state, next, false);
        state = next;
    }
    EXPECT_EQ(history.Count(), 200u);
    EXPECT_LT(history.HeldBytes(), (1u << 20) + 1024);
    history.Clear();
    EXPECT_EQ(history.HeldBytes(), 0u);
    EXPECT_FALSE(history.CanUndo());
}

} // namespace
} // namespace gx5

#include "StepEditor.h"

#include <gtest/gtest.h>

#include "playback/FakeTickSource.h"
#include "playback/FlashPlayer.h"

namespace gx5 {
namespace {

// The editor drives the real player; the fake tick source shows whether the interval was
// restarted, and the test ticks by hand.
class StepEditorTest : public testing::Test {
protected:
    void SetTexts(int sequence, const std::string& flash1, const std::string& flash2) {
        editor.Set().SetText(sequence, TChannel::Flash1, flash1);
        editor.Set().SetText(sequence, TChannel::Flash2, flash2);
    }

    TFakeTickSource ticks;
    TFlashPlayer player{ticks};
    TStepEditor editor{player};
};

TEST_F(StepEditorTest, SelectingLoadsRowsAndRestartsThePlayer) {
    const struct {
        int sequence;
        std::string flash1;
        std::string flash2;
        TFlashPattern word1;
        TFlashPattern word2;
    } cases[] = {
        {0, "O---------------", "--O-------------", 0x8000, 0x2000},
        {6, "OOOOOO----------", "--------OOOOOO--", 0xFC00, 0x00FC},
        {2, "$C000", "O", 0xC000, 0x0001},
        {3, "$c000", "", 0xC000, 0x0000},
        // One text that does not parse darkens both channels.
        {4, "OOOO", "$XYZ", 0, 0},
        {5, "$", "OOOO", 0, 0},
        {7, "$100000000", "$1", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flash1 + " / " + c.flash2);
        SetTexts(c.sequence, c.flash1, c.flash2);
        player.Tick(); // put the player out of phase so the restart shows
        const int startsBefore = ticks.Starts();

        editor.SelectSequence(c.sequence);

        EXPECT_EQ(editor.Selection(), c.sequence);
        EXPECT_EQ(editor.Row(TChannel::Flash1), PatternToSteps(c.word1));
        EXPECT_EQ(editor.Row(TChannel::Flash2), PatternToSteps(c.word2));
        EXPECT_EQ(player.Register1(), c.word1);
        EXPECT_EQ(player.Register2(), c.word2);
        EXPECT_TRUE(player.IsRunning());
        EXPECT_EQ(ticks.Starts(), startsBefore + 1);
        // The texts stay as they were, parsed or not.
        EXPECT_EQ(editor.Set().Text(c.sequence, TChannel::Flash1), c.flash1);
        EXPECT_EQ(editor.Set().Text(c.sequence, TChannel::Flash2), c.flash2);
    }
}

TEST_F(StepEditorTest, SequenceSixTicksStepsOneToSixAndNineToFourteen) {
    editor.SelectSequence(6);
    for (int step = 1; step <= 16; ++step) {
        EXPECT_EQ(editor.Row(TChannel::Flash1)[step - 1], step <= 6) << step;
        EXPECT_EQ(editor.Row(TChannel::Flash2)[step - 1], step >= 9 && step <= 14) << step;
    }
}

TEST_F(StepEditorTest, StepEditsRestartThePlayerButLeaveTheSet) {
    editor.SelectSequence(0);
    const TSequenceSet before = editor.Set();

    editor.SetStep(TChannel::Flash1, 5, true);
    editor.SetStep(TChannel::Flash2, 3, false);
    editor.SetStep(TChannel::Flash2, 16, true);
    player.Tick();
    editor.StepsChanged();

    EXPECT_EQ(player.Register1(), 0x8800);
    EXPECT_EQ(player.Register2(), 0x0001);
    EXPECT_EQ(editor.Set(), before);

    // Edits not applied are lost when another sequence is chosen.
    editor.SelectSequence(1);
    editor.SelectSequence(0);
    EXPECT_EQ(editor.Set(), before);
    EXPECT_EQ(player.Register1(), 0x8000);
}

TEST_F(StepEditorTest, ApplyStoresCanonicalTextsOfTheSelectedSequenceOnly) {
    const struct {
        std::string flash1;
        std::string flash2;
        std::string stored1;
        std::string stored2;
    } cases[] = {
        {"$C000", "O", "OO--------------", "---------------O"},
        {"----", "", "----------------", "----------------"},
        {"OOOO", "$XYZ", "----------------", "----------------"},
        {"oo0x", "$ffff", "------------OOO-", "OOOOOOOOOOOOOOOO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flash1 + " / " + c.flash2);
        SetTexts(3, c.flash1, c.flash2);
        editor.SelectSequence(3);
        TSequenceSet expected = editor.Set();
        expected.SetText(3, TChannel::Flash1, c.stored1);
        expected.SetText(3, TChannel::Flash2, c.stored2);

        editor.ApplySteps();

        EXPECT_EQ(editor.Set(), expected);
    }
}

TEST_F(StepEditorTest, ApplyPausesAndResumesWithoutReloadingRegisters) {
    editor.SelectSequence(7);
    for (int i = 0; i < 5; ++i)
        player.Tick();
    const TFlashPattern rotated1 = player.Register1();
    const TFlashPattern rotated2 = player.Register2();
    const int startsBefore = ticks.Starts();

    editor.ApplySteps();

    EXPECT_EQ(player.Register1(), rotated1);
    EXPECT_EQ(player.Register2(), rotated2);
    EXPECT_TRUE(player.IsRunning());
    // The pause and resume restart the interval once.
    EXPECT_EQ(ticks.Starts(), startsBefore + 1);
}

TEST_F(StepEditorTest, LoadedTextsReachTheRowsOnlyWhenTheSequenceIsChosenAgain) {
    editor.SelectSequence(2);
    const TStepRow rowBefore = editor.Row(TChannel::Flash1);
    TSlotTexts loaded;
    loaded.fill("OOOOOOOOOOOOOOOO");
    editor.Set().ReplaceSlotTexts(loaded);

    EXPECT_EQ(editor.Row(TChannel::Flash1), rowBefore);
    EXPECT_EQ(player.Register1(), StepsToPattern(rowBefore));

    // Apply without choosing stores the rows from before the load.
    editor.ApplySteps();
    EXPECT_EQ(editor.Set().Text(2, TChannel::Flash1), "O-O-------------");
    EXPECT_EQ(editor.Set().Text(2, TChannel::Flash2), "----O-----O-----");
    EXPECT_EQ(editor.Set().Text(1, TChannel::Flash1), "OOOOOOOOOOOOOOOO");

    editor.SelectSequence(1);
    EXPECT_EQ(player.Register1(), 0xFFFF);
}

} // namespace
} // namespace gx5

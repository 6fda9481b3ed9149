/*
 * Checks the step editor against a real player by comparing rows, registers and the number of
 * interval starts after each operation. Several tests tick the player first, so that its registers
 * are rotated and a restart is visible in them as well as in the count. The Set is compared as a
 * whole where an edit must leave it alone. Expected words put step 1 in the highest bit and step
 * 16 in the lowest.
 */
#include "StepEditor.h"

#include <gtest/gtest.h>

#include <functional>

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

    // The order of these three matters: each is built from the one above it, and members are
    // constructed in declaration order and destroyed in reverse.
    TFakeTickSource ticks;
    TFlashPlayer player{ticks};
    TStepEditor editor{player};
};

// The words follow from the step order: "--O-------------" lights step 3, which is bit 13, or
// 0x2000. A text shorter than 16 characters fills the last steps, so a single "O" is 0x0001.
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
        // Counted after the tick, so the difference checked below comes from the selection alone.
        // It must be exactly one: both channels are loaded by a single restart.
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

    // Step 5 is bit 11, so 0x8000 becomes 0x8800. On the other row, clearing step 3 and setting
    // step 16 leaves only bit 0, 0x0001.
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
    // Coming back reads the texts again, so the register checked below is 0x8000 and no longer the
    // edited 0x8800.
    editor.SelectSequence(0);
    EXPECT_EQ(editor.Set(), before);
    EXPECT_EQ(player.Register1(), 0x8000);
}

// In "oo0x" the lower-case o and the zero count as lit and the x as dark, which gives 1110 in the
// last four steps. The pair with "$XYZ" selects as two dark rows, so applying it replaces both
// texts with dashes, including the one that parsed.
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
        // A copy of the whole Set with only the two expected texts changed, so the comparison also
        // proves that the other sequences were left alone.
        TSequenceSet expected = editor.Set();
        expected.SetText(3, TChannel::Flash1, c.stored1);
        expected.SetText(3, TChannel::Flash2, c.stored2);

        editor.ApplySteps();

        EXPECT_EQ(editor.Set(), expected);
    }
}

TEST_F(StepEditorTest, ApplyPausesAndResumesWithoutReloadingRegisters) {
    editor.SelectSequence(7);
    // Five ticks move the registers away from the loaded words. If applying restarted the player
    // instead of pausing and resuming it, they would jump back to the start of the pattern.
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

    // Replacing texts through Set() passes neither the rows nor the player, so both still show the
    // old sequence 2.
    EXPECT_EQ(editor.Row(TChannel::Flash1), rowBefore);
    EXPECT_EQ(player.Register1(), StepsToPattern(rowBefore));

    // Apply without choosing stores the rows from before the load.
    editor.ApplySteps();
    // The old rows have overwritten the loaded texts of sequence 2, while sequence 1 below still
    // holds what was loaded.
    EXPECT_EQ(editor.Set().Text(2, TChannel::Flash1), "O-O-------------");
    EXPECT_EQ(editor.Set().Text(2, TChannel::Flash2), "----O-----O-----");
    EXPECT_EQ(editor.Set().Text(1, TChannel::Flash1), "OOOOOOOOOOOOOOOO");

    editor.SelectSequence(1);
    EXPECT_EQ(player.Register1(), 0xFFFF);
}

// An edit of the table below: a row tool on one row, which always goes through.
std::function<bool(TStepEditor&)> Tool(TChannel channel, TRowTool tool) {
    // UseRowTool returns nothing, so the comma expression supplies the true that the table
    // expects. The capture is by value because the lambda outlives this function's parameters.
    return [=](TStepEditor& e) { return e.UseRowTool(channel, tool), true; };
}

// Row tools, swap and a pasted row act like ticked boxes: rows and player change, the Set and
// the selection do not.
TEST_F(StepEditorTest, RowEditsRestartThePlayerAndLeaveTheSet) {
    // Each case starts from 0xA000 and 0x0820. Rotating 0xA000 left pushes its top bit round to
    // the bottom, giving 0x4001; rotating 0x0820 right gives 0x0410; inverting 0xA000 gives
    // 0x5FFF.
    const struct {
        const char* name;
        std::function<bool(TStepEditor&)> edit;
        TFlashPattern word1;
        TFlashPattern word2;
    } cases[] = {
        {"rotate Flash 1 left", Tool(TChannel::Flash1, TRowTool::RotateLeft), 0x4001, 0x0820},
        {"rotate Flash 2 right", Tool(TChannel::Flash2, TRowTool::RotateRight), 0xA000, 0x0410},
        {"invert Flash 1", Tool(TChannel::Flash1, TRowTool::Invert), 0x5FFF, 0x0820},
        {"clear Flash 2", Tool(TChannel::Flash2, TRowTool::Clear), 0xA000, 0x0000},
        {"swap", [](TStepEditor& e) { return e.SwapRows(), true; }, 0x0820, 0xA000},
        {"paste hex into Flash 2",
         [](TStepEditor& e) { return e.PasteRow(TChannel::Flash2, "$00FF"); }, 0xA000, 0x00FF},
        {"paste pattern into Flash 1",
         [](TStepEditor& e) { return e.PasteRow(TChannel::Flash1, "OO"); }, 0x0003, 0x0820},
        {"paste that does not parse",
         [](TStepEditor& e) { return !e.PasteRow(TChannel::Flash1, "$XYZ"); }, 0xA000, 0x0820},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.SelectSequence(2); // "O-O-------------", "----O-----O-----"
        const TSequenceSet before = editor.Set();
        player.Tick();
        const int startsBefore = ticks.Starts();

        // True means the edit went as the case intends: the paste that does not parse negates its
        // result, so there it stands for a refusal.
        EXPECT_TRUE(c.edit(editor));

        EXPECT_EQ(StepsToPattern(editor.Row(TChannel::Flash1)), c.word1);
        EXPECT_EQ(StepsToPattern(editor.Row(TChannel::Flash2)), c.word2);
        EXPECT_EQ(editor.Set(), before);
        EXPECT_EQ(editor.Selection(), 2);
        // Judged against the two words of sequence 2. In the unchanged case only the start count
        // is checked, since the tick above has already rotated the registers away from the words
        // in the table.
        const bool changed = c.word1 != 0xA000 || c.word2 != 0x0820;
        if (changed) {
            EXPECT_EQ(player.Register1(), c.word1);
            EXPECT_EQ(player.Register2(), c.word2);
            EXPECT_EQ(ticks.Starts(), startsBefore + 1);
        } else {
            EXPECT_EQ(ticks.Starts(), startsBefore) << "nothing changed, nothing restarted";
        }
        // The Set is the same in all cases, so steps are unapplied exactly when a row has changed.
        EXPECT_EQ(editor.HasUnappliedSteps(), changed);
    }
}

TEST_F(StepEditorTest, PastedSequenceReplacesItsTextsAndIsShownAsIfChosen) {
    editor.SelectSequence(4);
    editor.SetStep(TChannel::Flash1, 16, true);

    // The step ticked just before is dropped, not merged: Flash 1 ends as 0xC000, not 0xC001.
    editor.PasteSequence("$C000", "weird text");

    EXPECT_EQ(editor.Set().Text(4, TChannel::Flash1), "$C000");
    EXPECT_EQ(editor.Set().Text(4, TChannel::Flash2), "weird text");
    EXPECT_EQ(editor.Set().Text(3, TChannel::Flash1), "O-------O-------");
    EXPECT_EQ(player.Register1(), 0xC000);
    EXPECT_EQ(player.Register2(), *TextToPattern("weird text"));
    EXPECT_FALSE(editor.HasUnappliedSteps());
    EXPECT_EQ(editor.RowText(TChannel::Flash1), "OO--------------");
}

TEST_F(StepEditorTest, UnappliedStepsAreThoseThatDifferFromTheSelectedTexts) {
    editor.SelectSequence(0);
    EXPECT_FALSE(editor.HasUnappliedSteps());
    editor.SetStep(TChannel::Flash1, 2, true);
    EXPECT_TRUE(editor.HasUnappliedSteps());
    // Setting and clearing the same step must count as no change, which holds because the rows are
    // compared with the texts and no "edited" flag is kept.
    editor.SetStep(TChannel::Flash1, 2, false); // back to what the texts give
    EXPECT_FALSE(editor.HasUnappliedSteps());
    editor.SetStep(TChannel::Flash2, 1, true);
    editor.ApplySteps();
    EXPECT_FALSE(editor.HasUnappliedSteps());

    // A load that changes the selected sequence's texts leaves rows that no longer match.
    TSlotTexts loaded = editor.Set().SlotTexts();
    loaded[0] = "$FFFF";
    editor.Set().ReplaceSlotTexts(loaded);
    EXPECT_TRUE(editor.HasUnappliedSteps());
    // Texts that do not parse read as dark rows, as choosing the sequence would.
    editor.Set().SetText(0, TChannel::Flash2, "$bxd");
    // Flash 1's text is still "$FFFF", but the other text does not parse, so the sequence reads as
    // dark on both channels and two cleared rows match it.
    editor.UseRowTool(TChannel::Flash1, TRowTool::Clear);
    editor.UseRowTool(TChannel::Flash2, TRowTool::Clear);
    EXPECT_FALSE(editor.HasUnappliedSteps());
}

TEST_F(StepEditorTest, RestoreBringsBackTheStateWithoutReadingTheSet) {
    editor.SelectSequence(3);
    editor.SetStep(TChannel::Flash1, 7, true);
    // This must be a copy: State() returns a reference to the live state, which the following
    // edits change.
    const TEditorState saved = editor.State();

    editor.SelectSequence(6);
    editor.Set().SetText(3, TChannel::Flash1, "changed");
    player.Tick();
    const int startsBefore = ticks.Starts();

    editor.Restore(saved);

    EXPECT_EQ(editor.State(), saved);
    EXPECT_EQ(editor.Selection(), 3);
    // Index 6 is step 7, which was ticked but never applied. Had Restore read the row from the Set
    // again, this step would be gone.
    EXPECT_TRUE(editor.Row(TChannel::Flash1)[6]);
    EXPECT_EQ(player.Register1(), StepsToPattern(saved.rows[0]));
    EXPECT_EQ(player.Register2(), StepsToPattern(saved.rows[1]));
    EXPECT_EQ(ticks.Starts(), startsBefore + 1);
}

} // namespace
} // namespace gx5

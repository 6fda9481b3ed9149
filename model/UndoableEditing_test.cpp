/*
 * Tests undo and redo against a real step editor and player, with a fake tick source in place of a
 * clock. Each test builds its own session over the fixture's editor, so its history starts empty
 * while sequence 0 is already shown. The checks read the editor, the Set and the player, because a
 * restored state has to reach all three.
 */
#include "UndoableEditing.h"

#include <gtest/gtest.h>

#include "playback/FakeTickSource.h"
#include "playback/FlashPlayer.h"

namespace gx5 {
namespace {

class UndoableEditingTest : public testing::Test {
protected:
    UndoableEditingTest() {
        // Sequence 0 canonical and shown, so "Apply" alone changes nothing.
        editor.Set().SetText(0, TChannel::Flash1, "O---------------");
        editor.Set().SetText(0, TChannel::Flash2, "----------------");
        editor.SelectSequence(0);
    }

    // Declared in order of need: the player is built on the ticks and the editor on the player,
    // and destruction runs the other way.
    TFakeTickSource ticks;
    TFlashPlayer player{ticks};
    TStepEditor editor{player};
};

TEST_F(UndoableEditingTest, AnEditIsOneNamedStepThatUndoAndRedoTakeBackAndMakeAgain) {
    TUndoableEditing session(editor);
    EXPECT_FALSE(session.Undo());
    EXPECT_TRUE(session.Edit("Toggle Step", [](TStepEditor& e) {
        // SetStep counts steps from 1 while Row is indexed from 0, so step 3 is read back below as
        // Row(...)[2].
        e.SetStep(TChannel::Flash2, 3, true);
        e.StepsChanged();
    }));
    EXPECT_TRUE(session.Edit("Apply", [](TStepEditor& e) { e.ApplySteps(); }));
    EXPECT_EQ(session.UndoName(), "Apply");
    EXPECT_EQ(editor.Set().Text(0, TChannel::Flash2), "--O-------------");

    // Undoes only the writing to the Set; ticking the step was an edit of its own.
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(editor.Set().Text(0, TChannel::Flash2), "----------------");
    EXPECT_TRUE(editor.Row(TChannel::Flash2)[2]) << "the ticked step stays until undone too";
    EXPECT_EQ(session.UndoName(), "Toggle Step");
    EXPECT_EQ(session.RedoName(), "Apply");
    // Step 1 is the top bit, 0x8000, so step 3 alone is 0x8000 >> 2 = 0x2000.
    EXPECT_EQ(player.Register2(), 0x2000) << "the player plays the restored rows";

    EXPECT_TRUE(session.Undo());
    EXPECT_FALSE(editor.Row(TChannel::Flash2)[2]);
    EXPECT_FALSE(session.CanUndo());
    EXPECT_TRUE(session.Redo());
    EXPECT_TRUE(session.Redo());
    EXPECT_EQ(editor.Set().Text(0, TChannel::Flash2), "--O-------------");
    EXPECT_FALSE(session.Redo());
}

TEST_F(UndoableEditingTest, AnEditThatChangesNothingIsNoStep) {
    TUndoableEditing session(editor);
    EXPECT_FALSE(session.Edit("Apply", [](TStepEditor& e) { e.ApplySteps(); }));
    // Flash 2 of sequence 0 is dark already, so clearing it leaves the state equal.
    EXPECT_FALSE(session.Edit(
        "Clear Flash 2", [](TStepEditor& e) { e.UseRowTool(TChannel::Flash2, TRowTool::Clear); }));
    EXPECT_FALSE(session.CanUndo());
}

TEST_F(UndoableEditingTest, ConsecutiveSelectionsMergeButOtherEditsKeepThemApart) {
    TUndoableEditing session(editor);
    const auto select = [&](int sequence) {
        return session.Edit(
            "Select Sequence", [sequence](TStepEditor& e) { e.SelectSequence(sequence); },
            TMerge::Selection);
    };
    select(3);
    select(5);
    EXPECT_EQ(session.History().Count(), 1u);
    session.Edit("Swap", [](TStepEditor& e) {
        e.SetStep(TChannel::Flash1, 1, true);
        e.SwapRows();
    });
    select(6);
    // The merged selections, the swap and the new selection: 6 cannot join 3 and 5 across the
    // swap.
    EXPECT_EQ(session.History().Count(), 3u);
    session.Undo();
    session.Undo();
    session.Undo();
    // Undoing the merged step skips 3 and goes straight back to the fixture's sequence 0.
    EXPECT_EQ(editor.Selection(), 0);
    EXPECT_FALSE(session.CanUndo());
}

TEST_F(UndoableEditingTest, KeepsTheProgramsLimits) {
    TUndoableEditing session(editor);
    // Inverting changes the row every time, so all 310 edits are recorded and the limit has to
    // drop 10.
    for (int edit = 0; edit < 310; ++edit)
        session.Edit("Invert",
                     [](TStepEditor& e) { e.UseRowTool(TChannel::Flash1, TRowTool::Invert); });
    EXPECT_EQ(session.History().Count(), kUndoStepLimit);
    EXPECT_EQ(kUndoStepLimit, 300u);
    EXPECT_EQ(kUndoByteLimit, std::size_t{256} * 1024 * 1024);
}

TEST_F(UndoableEditingTest, ClearMakesTheCurrentStateTheStart) {
    TUndoableEditing session(editor);
    session.Edit("Apply", [](TStepEditor& e) {
        e.SetStep(TChannel::Flash1, 2, true);
        e.ApplySteps();
    });
    session.Clear();
    EXPECT_FALSE(session.CanUndo());
    EXPECT_FALSE(session.Undo());
    // Step 1 comes from the fixture and step 2 from the edit: Clear drops the history but leaves
    // the editor as it is.
    EXPECT_EQ(editor.Set().Text(0, TChannel::Flash1), "OO--------------");
}

} // namespace
} // namespace gx5

#include "SetSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "playback/ElapsedTicks.h"
#include "setfile/SetFileFormat.h"

namespace gx5 {
namespace {

std::string SetFile(const std::string& firstLine) {
    TSlotTexts texts;
    texts.fill("----------------");
    texts[0] = firstLine;
    return WriteSetFile(texts);
}

// A session on the page's kind of clock, and every change it tells.
struct TSessionFixture : TSessionObserver {
    TElapsedTicks ticks{[this] { session.Tick(); }};
    TSetSession session{ticks};
    std::vector<TChanges> told;

    TSessionFixture() { session.AddObserver(*this); }
    ~TSessionFixture() override { session.RemoveObserver(*this); }
    void SessionChanged(TChanges changes) override { told.push_back(changes); }
};

TEST(SetSession, StartsAsTheWindowDoesAndSavesWhatTheDesktopSaves) {
    TSessionFixture f;
    TSetSession& session = f.session;
    EXPECT_EQ(session.Editor().Selection(), 0);
    EXPECT_FALSE(session.IsModified());
    EXPECT_FALSE(session.HasWorkToLose());
    EXPECT_FALSE(session.Edits().CanUndo());
    EXPECT_EQ(session.FileName(), "");

    session.SetStep(TChannel::Flash1, 2, true, "Toggle Step");
    EXPECT_TRUE(session.HasWorkToLose()) << "a step not applied would be lost";
    EXPECT_FALSE(session.IsModified());
    session.Apply("Apply");
    EXPECT_TRUE(session.IsModified());
    const std::string bytes = session.SetFileBytes();
    session.Saved("Alarm.txt");
    EXPECT_FALSE(session.IsModified());
    EXPECT_EQ(session.FileName(), "Alarm.txt");
    EXPECT_EQ(session.SavedFileBytes(), bytes);
    EXPECT_EQ(bytes.substr(0, 18), "OO--------------\r\n")
        << "Flash 1 of sequence 0, then CR LF, as the desktop writes it";
    EXPECT_EQ(bytes.size(), 16u * 18u);
}

// Each operation tells what it touched, and nothing else, so a view redraws only that.
TEST(SetSession, EachChangeTellsWhatItTouched) {
    using C = TChange;
    const struct {
        const char* what;
        std::function<void(TSetSession&)> act;
        TChanges changes; // none: nothing told
    } cases[] = {
        {"tick a step", [](TSetSession& s) { s.SetStep(TChannel::Flash2, 4, true, "Toggle"); },
         TChanges(C::Rows) | C::History},
        {"tick what is ticked", [](TSetSession& s) { s.SetStep(TChannel::Flash1, 1, true, "T"); },
         {}},
        {"choose another sequence", [](TSetSession& s) { s.Select(4, "Select"); },
         TChanges(C::Selection) | C::Rows | C::History},
        {"choose the chosen one", [](TSetSession& s) { s.Select(0, "Select"); }, {}},
        {"apply changed rows",
         [](TSetSession& s) {
             s.SetStep(TChannel::Flash1, 5, true, "T");
             s.Apply("Apply");
         },
         TChanges(C::Texts) | C::History | C::File},
        {"apply with nothing to apply", [](TSetSession& s) { s.Apply("Apply"); }, {}},
        {"rotate a row", [](TSetSession& s) { s.UseRowTool(TChannel::Flash1, TRowTool::RotateRight, "R"); },
         TChanges(C::Rows) | C::History},
        {"swap the rows", [](TSetSession& s) { s.SwapRows("Swap"); }, TChanges(C::Rows) | C::History},
        {"a pattern", [](TSetSession& s) { s.UsePattern(0, "Pattern"); }, TChanges(C::Rows) | C::History},
        {"a pattern that is none", [](TSetSession& s) { s.UsePattern(99, "Pattern"); }, {}},
        {"paste a sequence",
         [](TSetSession& s) { s.PasteSequence("OOOO", "----", "Paste Sequence"); },
         TChanges(C::Texts) | C::Rows | TChanges(C::History) | C::File},
        {"undo a tick",
         [](TSetSession& s) {
             s.SetStep(TChannel::Flash2, 4, true, "T");
             s.Undo();
         },
         TChanges(C::Rows) | C::History},
        {"undo with nothing to undo", [](TSetSession& s) { s.Undo(); }, {}},
        {"redo a choice",
         [](TSetSession& s) {
             s.Select(2, "Select");
             s.Undo();
             s.Redo();
         },
         TChanges(C::Selection) | C::Rows | C::History},
        {"hold", [](TSetSession& s) { s.Hold(true); }, C::Playback},
        {"release what is not held", [](TSetSession& s) { s.Hold(false); }, {}},
        {"another speed", [](TSetSession& s) { s.SetSpeed(TSpeed::Half); },
         C::Playback},
        {"the same speed", [](TSetSession& s) { s.SetSpeed(TSpeed::Normal); }, {}},
        {"saved", [](TSetSession& s) { s.Saved("Alarm.txt"); }, C::File},
        {"load",
         [](TSetSession& s) { s.Load(ReadSetFile(SetFile("O-O-")), "Alarm.txt", "Load Set"); },
         TChanges(C::Texts) | C::History | C::File},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSessionFixture f;
        c.act(f.session);
        if (c.changes.IsEmpty())
            EXPECT_TRUE(f.told.empty());
        else
            EXPECT_EQ(f.told.empty() ? 0u : f.told.back().Bits(), c.changes.Bits());
    }
}

TEST(SetSession, UndoingTheApplyThatModifiedTheSetTellsItIsAsSavedAgain) {
    TSessionFixture f;
    f.session.SetStep(TChannel::Flash1, 5, true, "T");
    f.session.Apply("Apply");
    ASSERT_TRUE(f.session.IsModified());
    f.told.clear();
    f.session.Undo();
    EXPECT_FALSE(f.session.IsModified());
    ASSERT_EQ(f.told.size(), 1u);
    EXPECT_EQ(f.told[0].Bits(), (TChanges(TChange::Texts) | TChange::History | TChange::File).Bits());
}

TEST(SetSession, LoadingTakesASetFileAndRefusesWhatIsNoneLeavingTheSetAsItWas) {
    const std::string big = std::string(kLoadBudgetBytes, 'O') + "\r\n";
    const std::string binary = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "O\n";
    const struct {
        std::string bytes;
        TLoadRefusal refusal;
    } cases[] = {
        {SetFile("O-O-------------"), TLoadRefusal::None},
        {"O\n", TLoadRefusal::None},
        {big, TLoadRefusal::TooLarge},
        // As the desktop: lines that have not ended by the budget are refused only when more
        // follows; a file of exactly the budget is read as it is.
        {std::string(kLoadBudgetBytes, 'O'), TLoadRefusal::None},
        {binary, TLoadRefusal::NotSetFile},
        {"%PDF-1.4\n", TLoadRefusal::NotSetFile},
        {std::string("\xff\xfeO\0", 4), TLoadRefusal::NotSetFile},
        {std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), TLoadRefusal::NotSetFile},
        // The desktop's rules read NUL bytes and control characters anywhere.
        {std::string("O\0ignored\r\n\x1a\x1b[m\n", 16), TLoadRefusal::None},
        {"PK is a fine start for a text\n", TLoadRefusal::None},
        {"RIFF", TLoadRefusal::None},
    };
    for (const auto& c : cases) {
        TSessionFixture f;
        TSetSession& session = f.session;
        const std::string before = session.SetFileBytes();
        EXPECT_EQ(session.LoadFileBytes(c.bytes, "Alarm.txt", "Load Set"), c.refusal)
            << c.bytes.substr(0, 20);
        if (c.refusal == TLoadRefusal::None) {
            EXPECT_EQ(session.SetFileBytes(), WriteSetFile(ReadSetFile(c.bytes)))
                << "the Set is the file's, read by the desktop's rules";
            EXPECT_EQ(session.FileName(), "Alarm.txt");
            EXPECT_FALSE(session.IsModified());
            EXPECT_EQ(session.Edits().UndoName(), "Load Set");
        } else {
            EXPECT_EQ(session.SetFileBytes(), before);
            EXPECT_EQ(session.FileName(), "");
            EXPECT_FALSE(session.Edits().CanUndo());
            EXPECT_TRUE(f.told.empty());
        }
    }
}

TEST(SetSession, StartingOnAFileReadsItsSequenceWithNothingToUndoOrSave) {
    TSessionFixture f;
    f.session.Select(2, "Select");
    f.session.Start(ReadSetFile("--\n--\n--\n--\nO-O-\n"), "Start.txt");
    EXPECT_EQ(f.session.Editor().Selection(), 2);
    EXPECT_TRUE(f.session.Editor().Row(TChannel::Flash1)[12]) << "the file's sequence 2, read";
    EXPECT_FALSE(f.session.Editor().Row(TChannel::Flash1)[13]);
    EXPECT_FALSE(f.session.Edits().CanUndo());
    EXPECT_FALSE(f.session.HasWorkToLose());
    EXPECT_EQ(f.session.FileName(), "Start.txt");
}

TEST(SetSession, TheLampsFollowThePagesClockAtAStepEvery62Ms) {
    TSessionFixture f;
    f.session.Start(ReadSetFile(SetFile("O---------------")), "One.txt");
    f.ticks.SetNow(1000);
    f.session.Select(0, "Select Sequence"); // no change: the player runs on from its start
    f.session.Apply("Apply");
    f.session.SetStep(TChannel::Flash1, 3, true, "Toggle Step"); // restarts the player at 1000
    const struct {
        double now;
        int step;
        bool flash1;
    } frames[] = {{1061, 0, true},
                  {1062, 1, true},
                  {1124, 2, false},
                  {1186, 3, true},
                  {1000 + 62 * 16, 16, false},
                  {1000 + 62 * 17, 1, true},
                  {1000 + 992 * 1000 + 62 * 2, 2, false}};
    for (const auto& frame : frames) {
        f.ticks.AdvanceTo(frame.now);
        EXPECT_EQ(f.session.Player().ShownStep(), frame.step) << frame.now;
        if (frame.step > 0) {
            EXPECT_EQ(f.session.Player().IsFlash1Lit(), frame.flash1) << frame.now;
        }
    }
}

TEST(SetSession, ResumesAKeptSessionWhereItWas) {
    TSessionFixture first;
    first.session.Load(ReadSetFile(SetFile("OO--------------")), "Kept.txt", "Load Set");
    first.session.Select(3, "Select Sequence");
    first.session.SetStep(TChannel::Flash2, 16, true, "Toggle Step");
    first.session.Apply("Apply");

    TSessionFixture second;
    second.session.Resume(first.session.Set(), first.session.SavedSet(), "Kept.txt", 3,
                          first.session.Editor().RowText(TChannel::Flash1),
                          first.session.Editor().RowText(TChannel::Flash2));
    EXPECT_EQ(second.session.SetFileBytes(), first.session.SetFileBytes());
    EXPECT_EQ(second.session.Editor().Selection(), 3);
    EXPECT_TRUE(second.session.Editor().Row(TChannel::Flash2)[15]);
    EXPECT_TRUE(second.session.IsModified()) << "the Set still differs from Kept.txt";
    EXPECT_EQ(second.session.FileName(), "Kept.txt");
    EXPECT_FALSE(second.session.Edits().CanUndo());
}

// The budget bounds where the sixteen lines must end, not the file: a longer file whose lines
// end early loads; one whose lines do not is refused as too large.
TEST(SetSession, TheLoadBudgetBoundsTheLinesNotTheFile) {
    TSessionFixture fixture;
    std::string early = SetFile("O-O-O-----------");
    early.resize(kLoadBudgetBytes + 1, 'x');
    EXPECT_EQ(LoadRefusalOf(early), TLoadRefusal::None);
    EXPECT_EQ(fixture.session.LoadFileBytes(early, "Early.txt", "Load Set"), TLoadRefusal::None);
    EXPECT_EQ(fixture.session.Set().Text(0), "O-O-O-----------");
    const std::string endless(kLoadBudgetBytes + 1, 'O');
    EXPECT_EQ(LoadRefusalOf(endless), TLoadRefusal::TooLarge);
}

// A Set that came by a link is saved in no file: it counts as modified, with its name, until
// it is saved; nothing to undo.
TEST(SetSession, ASharedSetStartsUnsavedUntilItIsSaved) {
    TSessionFixture fixture;
    fixture.session.StartUnsaved(ReadSetFile(SetFile("O-O-O-----------")), "Shared.txt");
    EXPECT_EQ(fixture.session.Set().Text(0), "O-O-O-----------");
    EXPECT_EQ(fixture.session.FileName(), "Shared.txt");
    EXPECT_TRUE(fixture.session.IsModified());
    EXPECT_FALSE(fixture.session.Edits().CanUndo());
    ASSERT_FALSE(fixture.told.empty());
    EXPECT_TRUE(fixture.told.back().Touches(TChange::File));
    fixture.session.Saved("Shared.txt");
    EXPECT_FALSE(fixture.session.IsModified());
}

} // namespace
} // namespace gx5

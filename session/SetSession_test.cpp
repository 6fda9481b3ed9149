/*
 * Drives a TSetSession from outside, with a clock moved by hand and a recorder as its observer.
 * The tests follow one path: edits change the editor's two rows, Apply carries the rows into the
 * Set, and saving or loading settles whether the Set counts as modified. Along it they check file
 * bytes, undo names, captions and the change bits told to observers. SetStep and ShownStep count
 * steps from 1, while the rows from Editor().Row are indexed from 0, so step 16 is index 15.
 */
#include "SetSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/PatternLibrary.h"
#include "playback/ElapsedTicks.h"
#include "setfile/SetFileFormat.h"

namespace gx5 {
namespace {

using namespace std::string_literals;

// Builds a whole set file with the given first text and dark texts after it, so a test can care
// about Flash 1 of sequence 0 alone. The bytes come from WriteSetFile and so have the line ends
// the session itself writes.
std::string SetFile(const std::string& firstLine) {
    TSlotTexts texts;
    texts.fill("----------------");
    texts[0] = firstLine;
    return WriteSetFile(texts);
}

// A session on the page's kind of clock, and every change it tells.
struct TSessionFixture : TSessionObserver {
    // Declared before the session because members are built in this order and the session's
    // constructor takes the clock. The callback names a session that does not exist yet, so the
    // clock must not call it while being constructed. On destruction the session goes first, while
    // its clock still stands.
    TElapsedTicks ticks{[this] { session.Tick(); }};
    TSetSession session{ticks};
    // Newest last. A test that counts the notices of one action clears this first.
    std::vector<TChanges> told;

    TSessionFixture() { session.AddObserver(*this); }
    // The body runs before the members are destroyed, so the session is still there to unregister
    // from.
    ~TSessionFixture() override { session.RemoveObserver(*this); }
    void SessionChanged(TChanges changes) override { told.push_back(changes); }
};

// Walks one edit from tick to saved file. A tick leaves the Set alone, so IsModified stays false
// while HasWorkToLose is already true; Apply moves the step into the Set, and Saved makes that Set
// the one later changes are measured against.
TEST(SetSession, StartsAsTheWindowDoesAndSavesWhatTheDesktopSaves) {
    TSessionFixture f;
    TSetSession& session = f.session;
    EXPECT_EQ(session.Editor().Selection(), 0);
    EXPECT_FALSE(session.IsModified());
    EXPECT_FALSE(session.HasWorkToLose());
    EXPECT_FALSE(session.Edits().CanUndo());
    EXPECT_EQ(session.FileName(), "");

    session.SetStep(TChannel::Flash1, 2, true);
    EXPECT_TRUE(session.HasWorkToLose()) << "a step not applied would be lost";
    EXPECT_FALSE(session.IsModified());
    session.Apply();
    EXPECT_TRUE(session.IsModified());
    // Taken before Saved, so the comparison below shows that the session remembers exactly the
    // bytes handed out.
    const std::string bytes = session.SetFileBytes();
    session.Saved("Alarm.txt");
    EXPECT_FALSE(session.IsModified());
    EXPECT_EQ(session.FileName(), "Alarm.txt");
    EXPECT_EQ(session.SavedFileBytes(), bytes);
    // A new session already has step 1 of Flash 1 ticked, so ticking step 2 gives two O's. Sixteen
    // characters and the line end make 18 bytes a line, and sixteen lines make 288.
    EXPECT_EQ(bytes.substr(0, 18), "OO--------------\r\n")
        << "Flash 1 of sequence 0, then CR LF, as the desktop writes it";
    EXPECT_EQ(bytes.size(), 16u * 18u);
}

// Each operation tells what it touched, and nothing else, so a view redraws only that.
TEST(SetSession, EachChangeTellsWhatItTouched) {
    using C = TChange;
    // Each case gets a new session: sequence 0 chosen, step 1 of Flash 1 ticked, normal speed, not
    // held. The expected bits are those of the last notice, so where act does several things the
    // earlier ones prepare the last. Loading tells no Rows: the Set gets new texts while the
    // editor keeps its rows.
    const struct {
        const char* what;
        std::function<void(TSetSession&)> act;
        TChanges changes; // none: nothing told
    } cases[] = {
        {"tick a step", [](TSetSession& s) { s.SetStep(TChannel::Flash2, 4, true); },
         TChanges(C::Rows) | C::History},
        {"tick what is ticked", [](TSetSession& s) { s.SetStep(TChannel::Flash1, 1, true); },
         {}},
        {"choose another sequence", [](TSetSession& s) { s.Select(4); },
         TChanges(C::Selection) | C::Rows | C::History},
        {"choose the chosen one", [](TSetSession& s) { s.Select(0); }, {}},
        {"apply changed rows",
         [](TSetSession& s) {
             // The tick tells Rows and History first; the expected bits belong to the Apply, which
             // changes the texts and the file state but not the rows.
             s.SetStep(TChannel::Flash1, 5, true);
             s.Apply();
         },
         TChanges(C::Texts) | C::History | C::File},
        {"apply with nothing to apply", [](TSetSession& s) { s.Apply(); }, {}},
        {"rotate a row", [](TSetSession& s) { s.UseRowTool(TChannel::Flash1, TRowTool::RotateRight); },
         TChanges(C::Rows) | C::History},
        {"swap the rows", [](TSetSession& s) { s.SwapRows(); }, TChanges(C::Rows) | C::History},
        {"a pattern", [](TSetSession& s) { s.UsePattern(0); }, TChanges(C::Rows) | C::History},
        {"a pattern that is none", [](TSetSession& s) { s.UsePattern(99); }, {}},
        {"paste a sequence",
         [](TSetSession& s) { s.PasteSequence("OOOO", "----"); },
         TChanges(C::Texts) | C::Rows | TChanges(C::History) | C::File},
        {"undo a tick",
         [](TSetSession& s) {
             s.SetStep(TChannel::Flash2, 4, true);
             s.Undo();
         },
         TChanges(C::Rows) | C::History},
        {"undo with nothing to undo", [](TSetSession& s) { s.Undo(); }, {}},
        {"redo a choice",
         [](TSetSession& s) {
             // Undo needs a choice to take back and Redo needs that Undo. Redoing a choice tells
             // the same bits as making it.
             s.Select(2);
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
         [](TSetSession& s) { s.Load(ReadSetFile(SetFile("O-O-")), "Alarm.txt"); },
         TChanges(C::Texts) | C::History | C::File},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSessionFixture f;
        c.act(f.session);
        // An action that changes nothing must send no notice at all, not one without bits. In the
        // other cases an empty record counts as 0 bits, so a missing notice fails the comparison
        // instead of reading the back of an empty vector.
        if (c.changes.IsEmpty())
            EXPECT_TRUE(f.told.empty());
        else
            EXPECT_EQ(f.told.empty() ? 0u : f.told.back().Bits(), c.changes.Bits());
    }
}

TEST(SetSession, UndoingTheApplyThatModifiedTheSetTellsItIsAsSavedAgain) {
    TSessionFixture f;
    f.session.SetStep(TChannel::Flash1, 5, true);
    f.session.Apply();
    ASSERT_TRUE(f.session.IsModified());
    // Drops the notices of the tick and the Apply, so the count below is the Undo's alone.
    f.told.clear();
    // Takes back the Apply but not the tick before it. The texts return to the saved ones, File is
    // told because the modified state flips, and Rows is absent because the editor's rows are not
    // touched.
    f.session.Undo();
    EXPECT_FALSE(f.session.IsModified());
    ASSERT_EQ(f.told.size(), 1u);
    EXPECT_EQ(f.told[0].Bits(), (TChanges(TChange::Texts) | TChange::History | TChange::File).Bits());
}

TEST(SetSession, LoadingTakesASetFileAndRefusesWhatIsNoneLeavingTheSetAsItWas) {
    // Two bytes over the budget, with the first line end beyond it, so it is refused; the case of
    // exactly kLoadBudgetBytes lies just on the accepted side.
    const std::string big = std::string(kLoadBudgetBytes, 'O') + "\r\n";
    // The length is given because the literal holds NULs: built from the pointer alone, the string
    // would stop at the first one, after 8 bytes.
    const std::string binary = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "O\n";
    const struct {
        std::string bytes;
        TFileVerdict verdict;
    } cases[] = {
        {SetFile("O-O-------------"), TFileVerdict::Set},
        {"O\n", TFileVerdict::Set},
        {big, TFileVerdict::TooLarge},
        // Lines that have not ended by the budget are refused only when more follows; a file
        // of exactly the budget is read as it is.
        {std::string(kLoadBudgetBytes, 'O'), TFileVerdict::Set},
        {binary, TFileVerdict::NotSetFile},
        {std::string("\xff\xfeO\0", 4), TFileVerdict::NotSetFile},
        {std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), TFileVerdict::NotSetFile},
        // A NUL anywhere in the sixteen lines, even where a 0x1A has ended the line's text.
        {"O\0ignored\r\n"s, TFileVerdict::NotSetFile},
        {"O\x1a skipped \0 too\r\n"s, TFileVerdict::NotSetFile},
        // What follows the sixteenth line is never read.
        {SetFile("O-O-------------") + std::string("\0", 1), TFileVerdict::Set},
        // A Set whose text starts as another kind of file does is still a Set.
        {"%PDF-1.4\n", TFileVerdict::Set},
        {"GIF89a\r\nRIFF1234WEBP\r\n", TFileVerdict::Set},
        {"PK is a fine start for a text\n", TFileVerdict::Set},
        {"O\r\n\x1a\x1b[m\n"s, TFileVerdict::Set},
    };
    // Each case is judged twice, by the free function and by a real load, so the two cannot drift
    // apart unnoticed.
    for (const auto& c : cases) {
        TSessionFixture f;
        TSetSession& session = f.session;
        const std::string before = session.SetFileBytes();
        // The message shows the first 20 bytes, since a case as long as the budget would flood the
        // output.
        EXPECT_EQ(JudgeFileBytes(c.bytes), c.verdict) << c.bytes.substr(0, 20);
        EXPECT_EQ(session.LoadFileBytes(c.bytes, "Alarm.txt"), c.verdict)
            << c.bytes.substr(0, 20);
        if (c.verdict == TFileVerdict::Set) {
            // Compared after a read and a write, because an accepted file need not be in the
            // written form: a lone O and a line feed is a Set, but a written one has sixteen lines
            // ending in CR LF.
            EXPECT_EQ(session.SetFileBytes(), WriteSetFile(ReadSetFile(c.bytes)))
                << "the Set is the file's, read by the set file's rules";
            EXPECT_EQ(session.FileName(), "Alarm.txt");
            EXPECT_FALSE(session.IsModified());
            // Loading is itself a step that can be undone, unlike Start, which leaves no history.
            EXPECT_EQ(session.Edits().UndoName(), "Load Set");
        } else {
            // A refusal leaves no trace: bytes, name and history stay as they were and no observer
            // hears of it.
            EXPECT_EQ(session.SetFileBytes(), before);
            EXPECT_EQ(session.FileName(), "");
            EXPECT_FALSE(session.Edits().CanUndo());
            EXPECT_TRUE(f.told.empty());
        }
    }
}

// Every Set the session can hold travels: its own bytes are judged a Set, whatever its texts.
TEST(SetSession, ASetSavedAnywhereLoadsAgain) {
    TSessionFixture f;
    TSlotTexts texts;
    // These texts open as other kinds of file do but hold no NUL, because a NUL within the sixteen
    // lines would make the verdict NotSetFile. The texts not set here stay empty.
    texts[0] = "RIFF\x10\x01\x02WEBPVP8 ";
    texts[1] = "%PDF-1.4";
    texts[2] = "\x89PNG\r";
    f.session.Start(texts, "Odd.txt");
    EXPECT_EQ(JudgeFileBytes(f.session.SetFileBytes()), TFileVerdict::Set);
}

TEST(SetSession, StartingOnAFileReadsItsSequenceWithNothingToUndoOrSave) {
    TSessionFixture f;
    // Start keeps the chosen sequence but clears the history, so this choice survives while the
    // undo step it made does not.
    f.session.Select(2);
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
    f.session.Select(0); // no change: the player runs on from its start
    f.session.Apply();
    // The player takes up a tick at once, without Apply, so from here on steps 1 and 3 of Flash 1
    // are lit.
    f.session.SetStep(TChannel::Flash1, 3, true); // restarts the player at 1000
    // At 62 ms a step, 1061 is still before step 1 and 1062 begins it. Sixteen steps make a round
    // of 992 ms, so 1000 + 62 * 17 shows step 1 again. The last frame leaps about a thousand
    // rounds in one move and must still land on step 2.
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
        // Step 0 is the time before the first step is reached; the lamp is not checked there, and
        // that row's flag goes unread.
        if (frame.step > 0) {
            EXPECT_EQ(f.session.Player().IsFlash1Lit(), frame.flash1) << frame.now;
        }
    }
}

TEST(SetSession, ResumesAKeptSessionWhereItWas) {
    // Ends with a file name, another sequence chosen and a change applied since the load, so a
    // resume that dropped one of these would show.
    TSessionFixture first;
    first.session.Load(ReadSetFile(SetFile("OO--------------")), "Kept.txt");
    first.session.Select(3);
    first.session.SetStep(TChannel::Flash2, 16, true);
    first.session.Apply();

    TSessionFixture second;
    // The Set and the saved Set are handed over separately because the modified state is the
    // difference between them. The history is not handed over, so the resumed session has nothing
    // to undo.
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
    // The sixteen lines end after 288 bytes; the filler behind them takes the file one byte past
    // the budget.
    std::string early = SetFile("O-O-O-----------");
    early.resize(kLoadBudgetBytes + 1, 'x');
    EXPECT_EQ(JudgeFileBytes(early), TFileVerdict::Set);
    EXPECT_EQ(fixture.session.LoadFileBytes(early, "Early.txt"), TFileVerdict::Set);
    EXPECT_EQ(fixture.session.Set().Text(0), "O-O-O-----------");
    // As long as the file above but without a line end, so its first line is still open when the
    // budget is spent.
    const std::string endless(kLoadBudgetBytes + 1, 'O');
    EXPECT_EQ(JudgeFileBytes(endless), TFileVerdict::TooLarge);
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
    EXPECT_FALSE(fixture.session.HasWorkSinceStart()) << "saved: nothing to hide";
    // HasWorkSinceStart asks whether something was edited since the start, IsModified whether the
    // Set differs from a saved one. A Set started unsaved is therefore modified at once, yet has
    // no work until the tick below, and none again after the Undo.
    fixture.session.StartUnsaved(ReadSetFile(SetFile("O-O-O-----------")), "Shared.txt");
    EXPECT_FALSE(fixture.session.HasWorkSinceStart()) << "unsaved by itself, but no work yet";
    fixture.session.SetStep(TChannel::Flash1, 16, true);
    EXPECT_TRUE(fixture.session.HasWorkSinceStart()) << "a step not applied";
    fixture.session.Run(TCommand::Undo);
    EXPECT_FALSE(fixture.session.HasWorkSinceStart());
    // Leaves applied and saved work behind, so the Start that follows must count afresh.
    fixture.session.PasteRow(TChannel::Flash1, "O");
    fixture.session.Run(TCommand::Apply);
    fixture.session.Saved("Shared.txt");
    fixture.session.Start(ReadSetFile(SetFile("O-O-O-----------")), "Page.txt");
    EXPECT_FALSE(fixture.session.HasWorkSinceStart());
    // Even a Set whose texts are all empty, as a Set never loaded holds none.
    TSlotTexts empty;
    fixture.session.StartUnsaved(empty, "Empty.txt");
    EXPECT_TRUE(fixture.session.IsModified());
    EXPECT_EQ(fixture.session.Caption(), "*Empty.txt \u2014 GX-5 Simulator");
    fixture.session.Load(ReadSetFile(SetFile("O")), "Loaded.txt");
    EXPECT_FALSE(fixture.session.IsModified()) << "a loaded Set is its file's";
}

// The session names every step itself, in the words it was given: a front end passes none.
TEST(SetSession, NamesEachStepInItsOwnWords) {
    TSessionFixture f;
    // A word book that marks every text it says, so a name not said through it shows.
    f.session.SetWords({[](const char* context, const char* source, int) {
                            return std::string("<") + context + ":" + source + ">";
                        },
                        '.'});
    // The cases run in order on one session, so each edit must change what the earlier ones left.
    // An edit that changes nothing makes no undo step, and the name checked would still be the
    // previous case's.
    const struct {
        const char* what;
        std::function<void(TSetSession&)> edit;
        std::string name;
    } cases[] = {
        {"tick",
         [](TSetSession& s) {
             // Negates what step 3 shows, index 2 in the row, so the edit is a change whatever
             // state the row is in.
             s.SetStep(TChannel::Flash2, 3, !s.Editor().Row(TChannel::Flash2)[2]);
         },
         "<gx5::TForm1:Toggle Step>"},
        {"select", [](TSetSession& s) { s.Select(5); }, "<gx5::TForm1:Select Sequence>"},
        {"apply",
         [](TSetSession& s) {
             s.SetStep(TChannel::Flash1, 1, false);
             s.Apply();
         },
         "<gx5::TForm1:Apply>"},
        {"row tool", [](TSetSession& s) { s.UseRowTool(TChannel::Flash2, TRowTool::Invert); },
         "<gx5::TForm1:<gx5::TForm1:Invert> <gx5::TClientArea:Flash 2>>"},
        {"swap", [](TSetSession& s) { s.Run(TCommand::SwapRows); },
         "<gx5::TForm1:Swap Flash 1 and Flash 2>"},
        {"pattern", [](TSetSession& s) { s.UsePattern(1); }, "<gx5::TForm1:Pattern %1>"},
        {"paste row", [](TSetSession& s) { s.PasteRow(TChannel::Flash1, "O-O-"); },
         "<gx5::TForm1:Paste into %1>"},
        {"paste sequence", [](TSetSession& s) { s.PasteSequence("O", "-O"); },
         "<gx5::TForm1:Paste Sequence>"},
        {"load", [](TSetSession& s) { s.Load(ReadSetFile(SetFile("O-O-")), "A.txt"); },
         "<gx5::TForm1:Load Set>"},
    };
    for (const auto& c : cases) {
        c.edit(f.session);
        // The marked template is filled where it has a "%1"; the rest must match exactly.
        const std::string name = f.session.Edits().UndoName();
        // Where %1 gets filled, the name is compared up to that point, so Pattern %1 is checked as
        // far as the space. The filled names are checked whole below, in English.
        if (c.name.find("%1") == std::string::npos)
            EXPECT_EQ(name, c.name) << c.what;
        else
            EXPECT_EQ(name.substr(0, c.name.find("%1")), c.name.substr(0, c.name.find("%1")))
                << c.what;
        EXPECT_EQ(f.session.State(TCommand::Undo, {}).step, name) << c.what;
    }
    // The pattern's own name and the channel's, translated, fill the templates.
    f.session.SetWords(EnglishWords());
    f.session.UsePattern(1);
    EXPECT_EQ(f.session.Edits().UndoName(), "Pattern " + std::string(PatternLibrary()[1].name));
    f.session.PasteRow(TChannel::Flash2, "O");
    EXPECT_EQ(f.session.Edits().UndoName(), "Paste into Flash 2");
    f.session.UseRowTool(TChannel::Flash1, TRowTool::RotateLeft);
    EXPECT_EQ(f.session.Edits().UndoName(), "Rotate Left Flash 1");
}

// The commands that need no dialog run in the session, the same from every front end.
TEST(SetSession, RunsTheCommandsThatNeedNoDialog) {
    TSessionFixture f;
    TSetSession& s = f.session;
    EXPECT_FALSE(TSetSession::RunsItself(TCommand::LoadSet));
    EXPECT_FALSE(TSetSession::RunsItself(TCommand::Copy));
    // Run answers whether the session did something: false for a command left to the front end,
    // for one not enabled now, and for one that would change nothing, as the second QuarterSpeed
    // shows.
    EXPECT_FALSE(s.Run(TCommand::SaveAs)) << "a dialog's command is the front end's";
    EXPECT_FALSE(s.Run(TCommand::StepForward)) << "steps by hand only while held";
    EXPECT_FALSE(s.State(TCommand::StepForward, {}).enabled);

    EXPECT_TRUE(s.Run(TCommand::QuarterSpeed));
    EXPECT_EQ(s.Player().Speed(), TSpeed::Quarter);
    EXPECT_TRUE(s.State(TCommand::QuarterSpeed, {}).checked);
    EXPECT_FALSE(s.State(TCommand::NormalSpeed, {}).checked);
    EXPECT_FALSE(s.Run(TCommand::QuarterSpeed)) << "already at that speed";
    EXPECT_TRUE(s.Run(TCommand::EighthSpeed));
    EXPECT_EQ(s.Player().Speed(), TSpeed::Eighth);
    EXPECT_TRUE(s.Run(TCommand::HalfSpeed));
    EXPECT_EQ(s.Player().Speed(), TSpeed::Half);
    EXPECT_TRUE(s.Run(TCommand::NormalSpeed));
    EXPECT_EQ(s.Player().Speed(), TSpeed::Normal);

    EXPECT_TRUE(s.Run(TCommand::Hold));
    EXPECT_TRUE(s.Player().IsHeld());
    EXPECT_TRUE(s.State(TCommand::Hold, {}).checked);
    // Forward wraps after 16: step % 16 + 1 turns 0 into 1, 15 into 16 and 16 into 1. Stepping
    // back then returns to the earlier step, except from 0, which lies before step 1: forward
    // shows 1, and back wraps to 16.
    const int step = s.Player().ShownStep();
    EXPECT_TRUE(s.Run(TCommand::StepForward));
    EXPECT_EQ(s.Player().ShownStep(), step % 16 + 1);
    EXPECT_TRUE(s.Run(TCommand::StepBack));
    EXPECT_EQ(s.Player().ShownStep(), step == 0 ? 16 : step);
    EXPECT_TRUE(s.Run(TCommand::Hold)) << "again releases";
    EXPECT_FALSE(s.Player().IsHeld());

    // The rows are made different so the swap shows in where the O's end up. Apply comes before
    // the swap, so the Undo below takes back the swap alone.
    s.PasteRow(TChannel::Flash1, "OO-------------O");
    s.PasteRow(TChannel::Flash2, "----------------");
    EXPECT_TRUE(s.Run(TCommand::Apply));
    EXPECT_EQ(s.Set().Text(0), "OO-------------O");
    EXPECT_TRUE(s.Run(TCommand::SwapRows));
    EXPECT_EQ(s.Editor().RowText(TChannel::Flash2), "OO-------------O");
    EXPECT_TRUE(s.Run(TCommand::Undo));
    EXPECT_EQ(s.Editor().RowText(TChannel::Flash1), "OO-------------O");
    EXPECT_EQ(s.State(TCommand::Redo, {}).step, "Swap Flash 1 and Flash 2");
    EXPECT_TRUE(s.Run(TCommand::Redo));
    EXPECT_EQ(s.Editor().RowText(TChannel::Flash2), "OO-------------O");
}

// One caption for every front end: the name alone, its controls shown as codes, and the mark
// of a modified Set where each front end shows it.
TEST(SetSession, CaptionsTheSetByItsFileName) {
    using M = TSetSession::TModifiedMark;
    TSessionFixture f;
    TSetSession& s = f.session;
    EXPECT_EQ(s.Caption(), "GX-5 Simulator");
    EXPECT_EQ(s.Caption(M::Placeholder), "GX-5 Simulator");
    EXPECT_EQ(s.ProposedFileName(), "Set1.txt");
    // ProposedFileName gives this name back untouched, folders included. ShownFileName keeps what
    // follows the last slash and writes U+001B and U+202E out as codes, so they appear as plain
    // text in a title.
    s.Load(ReadSetFile(SetFile("O")), "/home/user/sets/Al\x1b[2Jarm\u202e.txt");
    EXPECT_EQ(s.ShownFileName(), "Al\\u001b[2Jarm\\u202e.txt");
    EXPECT_EQ(s.Caption(), "Al\\u001b[2Jarm\\u202e.txt \u2014 GX-5 Simulator");
    EXPECT_EQ(s.ProposedFileName(), "/home/user/sets/Al\x1b[2Jarm\u202e.txt");
    s.SetStep(TChannel::Flash1, 2, true);
    s.Apply();
    EXPECT_EQ(s.Caption(), "*Al\\u001b[2Jarm\\u202e.txt \u2014 GX-5 Simulator");
    // The star stands before the whole caption, the placeholder directly after the name.
    EXPECT_EQ(s.Caption(M::Placeholder), "Al\\u001b[2Jarm\\u202e.txt[*] \u2014 GX-5 Simulator");
    // Makes the applied Set the saved one, under an empty name, but keeps the history. The Undo
    // then takes back the Apply, so the Set differs from what was saved and counts as modified
    // with no name to show.
    s.Saved("");
    s.Run(TCommand::Undo);
    EXPECT_EQ(s.Caption(M::Placeholder), "GX-5 Simulator[*]") << "a modified Set without a file";
    EXPECT_EQ(s.Caption(), "*GX-5 Simulator");
    // Without a slash nothing is cut, and accented letters and angle brackets are not turned into
    // codes.
    s.Load(ReadSetFile(SetFile("O")), "Vánoce <b>2026</b>.txt");
    EXPECT_EQ(s.Caption(), "Vánoce <b>2026</b>.txt \u2014 GX-5 Simulator")
        << "a bare name, as the page holds it, is shown whole";
}

} // namespace
} // namespace gx5

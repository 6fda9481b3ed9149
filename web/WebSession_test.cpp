/*
 * Drives TWebSession as the page would and checks what comes out: file bytes, clipboard texts,
 * lamp states and undo names. File expectations are built with the same reader and writer the
 * session uses, and a few are pinned to literal bytes. Time is whatever the tests pass to SetNow
 * and AdvanceTo, so nothing waits on a real clock.
 */
#include "WebSession.h"

#include <gtest/gtest.h>

#include <string>

#include "setfile/SetFileFormat.h"

namespace gx5 {
namespace {

// Builds a complete set file in which just the first slot, Flash 1 of sequence 0, differs from all
// dashes.
std::string SetFile(const std::string& firstLine) {
    TSlotTexts texts;
    texts.fill("----------------");
    texts[0] = firstLine;
    return WriteSetFile(texts);
}

TEST(WebSession, StartsAsTheWindowDoesAndSavesWhatTheDesktopSaves) {
    TWebSession web;
    EXPECT_EQ(web.Editor().Selection(), 0);
    EXPECT_FALSE(web.IsModified());
    EXPECT_FALSE(web.Session().CanUndo());
    EXPECT_EQ(web.FileName(), "Set1.txt");

    // Only step 2 is set, yet the saved row begins with "OO": step 1 is already lit in the
    // starting Set.
    web.SetStep(TChannel::Flash1, 2, true, "Toggle Step");
    web.Apply("Apply");
    EXPECT_TRUE(web.IsModified());
    const std::string saved = web.Save();
    EXPECT_FALSE(web.IsModified());
    EXPECT_EQ(saved.substr(0, 18), "OO--------------\r\n")
        << "Flash 1 of sequence 0, then CR LF, as the desktop writes it";
    // Sixteen lines of 16 characters plus CR LF, 288 bytes.
    EXPECT_EQ(saved.size(), 16u * 18u);
}

TEST(WebSession, LoadingTakesASetFileAndRefusesWhatIsNoneLeavingTheSetAsItWas) {
    // The first line ends just after the budget, so the reader is still incomplete while more
    // bytes follow.
    const std::string big = std::string(kLoadBudgetBytes, 'O') + "\r\n";
    // The explicit length keeps the NULs inside the literal, here and in the cases below; it must
    // be changed along with the text.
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
        // A new session for each case, so a refusal can be checked against an untouched Set, name
        // and history.
        TWebSession web;
        const std::string before = web.SetFileBytes();
        EXPECT_EQ(web.Load(c.bytes, "Alarm.txt", "Load Set"), c.refusal) << c.bytes.substr(0, 20);
        if (c.refusal == TLoadRefusal::None) {
            EXPECT_EQ(web.SetFileBytes(), WriteSetFile(ReadSetFile(c.bytes)))
                << "the Set is the file's, read by the desktop's rules";
            EXPECT_EQ(web.FileName(), "Alarm.txt");
            EXPECT_FALSE(web.IsModified());
            EXPECT_EQ(web.Session().UndoName(), "Load Set");
        } else {
            EXPECT_EQ(web.SetFileBytes(), before);
            EXPECT_EQ(web.FileName(), "Set1.txt");
            EXPECT_FALSE(web.Session().CanUndo());
        }
    }
}

TEST(WebSession, TheLampsFollowThePagesClockAtAStepEvery62Ms) {
    TWebSession web;
    web.Open(SetFile("O---------------"), "One.txt");
    web.SetNow(1000);
    web.Select(0, "Select Sequence"); // no change: the player runs on from its start
    web.Apply("Apply");
    web.SetStep(TChannel::Flash1, 3, true, "Toggle Step"); // restarts the player at 1000
    // The player restarted at 1000, so step n shows from 1000 + 62n: 1061 is still before the
    // first step and 1062 is step 1. A round lasts 16 * 62 = 992 ms, so at 17 steps the display is
    // back at step 1. The last frame jumps a thousand rounds ahead in one call and must still land
    // on step 2. Steps 1 and 3 are the lit ones.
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
        web.AdvanceTo(frame.now);
        EXPECT_EQ(web.Player().ShownStep(), frame.step) << frame.now;
        // Step 0 means no step has been shown yet, so the lamp is not checked there and that
        // frame's flash1 value is unused.
        if (frame.step > 0) {
            EXPECT_EQ(web.Player().IsFlash1Lit(), frame.flash1) << frame.now;
        }
    }
}

TEST(WebSession, PastesReadTheClipboardsTextAndCopiesGiveIt) {
    TWebSession web;
    EXPECT_TRUE(web.PasteRow(TChannel::Flash2, "O-O\r\nignored", "Paste into Flash 2"));
    // A short row is aligned to the right: three characters fill steps 14 to 16, with 13 dashes
    // before them.
    EXPECT_EQ(web.RowClipboardText(TChannel::Flash2), "-------------O-O");
    EXPECT_TRUE(web.PasteSequence("Ř-O\n$8000\nthird", "Paste Sequence"));
    // The two UTF-8 bytes of Ř become the single byte D8 in the slot, and copying turns it back.
    // The pasted text is kept as typed, not padded to 16, and the third line is dropped.
    EXPECT_EQ(web.Editor().Set().Text(0, TChannel::Flash1), "\xd8-O");
    EXPECT_EQ(web.SequenceClipboardText(), "Ř-O\n$8000");
    EXPECT_EQ(web.Session().UndoName(), "Paste Sequence");
}

TEST(WebSession, ResumesAKeptSessionWhereItWas) {
    TWebSession first;
    first.Load(SetFile("OO--------------"), "Kept.txt", "Load Set");
    // These edits come after the load, so the Set moves away from the saved bytes and the resumed
    // session has a difference to preserve.
    first.Select(3, "Select Sequence");
    first.SetStep(TChannel::Flash2, 16, true, "Toggle Step");
    first.Apply("Apply");

    TWebSession second;
    second.Resume(first.SetFileBytes(), first.SavedBytes(), "Kept.txt", 3,
                  first.RowClipboardText(TChannel::Flash1),
                  first.RowClipboardText(TChannel::Flash2));
    EXPECT_EQ(second.SetFileBytes(), first.SetFileBytes());
    EXPECT_EQ(second.Editor().Selection(), 3);
    // Step 16 is index 15 of the row.
    EXPECT_TRUE(second.Editor().Row(TChannel::Flash2)[15]);
    EXPECT_TRUE(second.IsModified()) << "the Set still differs from Kept.txt";
    EXPECT_EQ(second.FileName(), "Kept.txt");
    EXPECT_FALSE(second.Session().CanUndo());
}

} // namespace
} // namespace gx5

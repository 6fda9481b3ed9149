/*
 * Checks TSystemSession through its public calls, with a fake loader in place of the disk, so a
 * Set's content and a failed read are both fixed. Two tests open the same two-unit system text and
 * a third starts from an empty system. They cover edits with their faults, undo and redo, the
 * names given to added units, and what the clock, the rule and the observer report. Steps within a
 * test build on one another: later expectations rely on the edits, undos and ticks before them.
 */
#include "SystemSession.h"

#include <gtest/gtest.h>

namespace gx5 {
namespace {

// Sets by name: "Wing.txt" plays O at step 1 in its sequence 2; anything else cannot be read.
std::variant<TSequenceSet, std::string> LoadSet(const std::string& path) {
    // The string alternative is the reason for the failure; the session puts it behind the path in
    // Problem, as the Gone.txt case below expects.
    if (path != "Wing.txt")
        return std::string("No such file or directory");
    TSequenceSet set;
    set.SetText(2, TChannel::Flash1, "O---------------");
    return set;
}

// The sectors overlap in 90..180 and leave 270..360 uncovered, so the observer tests have a piece
// with both units, pieces with one and a dark one.
constexpr std::string_view kSystem = "[Wing]\nset = Wing.txt\nsequence = 2\nsector = 0..180\n\n"
                                     "[Tail]\nflash1 = O---------------\noffset = 8\nsector = 90..270\n";

TEST(SystemSession, EditsEachFieldAsTheFileWouldAndUndoesThem) {
    TSystemSession session(LoadSet);
    ASSERT_EQ(session.Open(kSystem), std::vector<TSystemFault>{});
    EXPECT_FALSE(session.IsModified());
    EXPECT_EQ(session.Field(0, TSystemField::Set), "Wing.txt");
    EXPECT_EQ(session.Field(1, TSystemField::Set), "");
    EXPECT_EQ(session.Field(1, TSystemField::Offset), "8");

    const struct {
        TSystemField field;
        const char* value;
        const char* fault;
    } refused[] = {
        {TSystemField::Offset, "16", "offset 16 is neither 0 to 15 nor free"},
        {TSystemField::Sector, "90..90", "sector 90..90 is not A..B in whole degrees from 0 to 360"},
        {TSystemField::Sequence, "8", "sequence 8 is not 0 to 7"},
        {TSystemField::Name, "Wing", "[Wing] is given twice"},
        {TSystemField::Name, "", "a unit's name is not empty and holds no [, ] or line end"},
    };
    // The values 16 and 8 are the first ones past their ranges. Checking CanUndo after each value
    // shows that a refused edit leaves no undo step behind.
    for (const auto& entry : refused) {
        EXPECT_EQ(session.SetField(1, entry.field, entry.value), entry.fault);
        EXPECT_FALSE(session.CanUndo()) << "a field that does not read changes nothing";
    }

    EXPECT_EQ(session.SetField(1, TSystemField::Offset, "free"), "");
    EXPECT_TRUE(session.Units()[1].IsFree());
    // A sector may start at a larger degree than it ends, which takes it through 0: 270..90 is
    // accepted where the empty 90..90 was refused.
    EXPECT_EQ(session.SetField(1, TSystemField::Sector, "270..90"), "");
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(session.Text().find("offset = free\nsector = 270..90\n") != std::string::npos, true);
    // Two steps are on the undo stack, the offset and then the sector. The first Undo gives back
    // only the sector, the second reaches the saved text again, and the Redo brings back the
    // offset alone.
    session.Undo();
    EXPECT_EQ(session.Field(1, TSystemField::Sector), "90..270");
    EXPECT_TRUE(session.Units()[1].IsFree());
    session.Undo();
    EXPECT_FALSE(session.IsModified());
    EXPECT_FALSE(session.CanUndo());
    session.Redo();
    EXPECT_EQ(session.Field(1, TSystemField::Offset), "free");

    // A unit's own text given: it no longer plays its Set's; another field keeps the Set.
    TSystemSession own(LoadSet);
    ASSERT_EQ(own.Open(kSystem), std::vector<TSystemFault>{});
    EXPECT_EQ(own.SetField(0, TSystemField::Offset, "3"), "");
    EXPECT_EQ(own.Field(0, TSystemField::Set), "Wing.txt");
    EXPECT_EQ(own.SetField(0, TSystemField::Flash1, "--O"), "");
    EXPECT_EQ(own.Field(0, TSystemField::Set), "");
    // The offset of 3 set above still applies: the O at step 3 of the text plays 3 steps earlier,
    // which wraps round to step 16.
    EXPECT_EQ(PatternToText(own.Units()[0].played[0]), "---------------O");

    // A unit's Set taken away: it keeps playing what its sequence played, as texts of its own.
    EXPECT_EQ(session.SetField(0, TSystemField::Set, ""), "");
    EXPECT_EQ(session.Field(0, TSystemField::Flash1), "O---------------");
    EXPECT_EQ(session.Field(0, TSystemField::Sequence), "");
    // Texts of its own give way to a Set named again.
    EXPECT_EQ(session.SetField(0, TSystemField::Set, "Gone.txt"), "");
    // SetField returned no fault because the name itself reads well; a file that cannot be read
    // shows up in Problem instead, and the edit stands.
    EXPECT_EQ(session.Problem(0), "set Gone.txt cannot be read: No such file or directory");
    EXPECT_EQ(session.Units()[0].played[0], 0) << "a unit whose Set cannot be read plays dark";
}

TEST(SystemSession, AddsAndRemovesUnitsUnderNamesOfTheirOwn) {
    TSystemSession session(LoadSet);
    session.StartNew({});
    session.AddUnit();
    session.AddUnit();
    ASSERT_EQ(session.Entries().size(), 2u);
    EXPECT_EQ(session.Entries()[1].name, "Unit 2");
    // Leaves Unit 2 as the only unit, so a name made from the count alone, 1 + 1, would clash with
    // it.
    session.RemoveUnit(0);
    session.AddUnit();
    EXPECT_EQ(session.Entries()[1].name, "Unit 3") << "not the name Unit 2 still has";
    // The two steps back take away Unit 3 and then restore the removed Unit 1 at its old place.
    session.Undo();
    session.Undo();
    EXPECT_EQ(session.Entries()[0].name, "Unit 1");
    EXPECT_TRUE(session.IsModified()) << "a new system is not saved";
}

TEST(SystemSession, PlaysEveryUnitOnTheSharedClockAndJudgesWhatIsSeen) {
    TSystemSession session(LoadSet);
    ASSERT_EQ(session.Open(kSystem), std::vector<TSystemFault>{});
    std::string wing, tail;
    // Each unit is read before the tick, so character 0 of the strings is step 1. Tail's O at step
    // 1 with offset 8 lands on step 9, character 8.
    for (int tick = 0; tick < kStepCount; ++tick) {
        wing += session.IsLit(0, 0) ? 'O' : '-';
        tail += session.IsLit(1, 0) ? 'O' : '-';
        session.Tick();
    }
    EXPECT_EQ(wing, "O---------------");
    EXPECT_EQ(tail, "--------O-------");
    EXPECT_EQ(session.Step(), 1) << "round the cycle";
    EXPECT_TRUE(session.Verdicts().empty());
    session.SetRule(FindPatternRule("anticollision"));
    // The sectors 0..180 and 90..270 together cover 0..270, which leaves the last quarter dark.
    EXPECT_EQ(session.Verdicts().back().reason, "dark from 270..360, all_round required");
    // Directions are brought into one turn: -45 + 360 = 315, which lies in the dark quarter.
    session.SetDirection(-45);
    EXPECT_EQ(session.Direction(), 315);
    EXPECT_TRUE(session.SeenPiece().units.empty());
    session.SetDirection(135);
    EXPECT_EQ(session.SeenPiece().units, (std::vector<int>{0, 1}));
    // The piece runs only as far as the same units are seen: from 90, where Tail begins, to 180,
    // where Wing ends.
    EXPECT_EQ(session.SeenText(EnglishWords()), "Seen from 135° (90..180): Wing, Tail");
    session.SetDirection(300.5);
    EXPECT_EQ(session.SeenText(EnglishWords()), "Seen from 300.5° (270..360): no unit lights this direction");
}

} // namespace
} // namespace gx5

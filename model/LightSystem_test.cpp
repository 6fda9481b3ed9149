/*
 * Runs light systems written as file text through reading, resolving, cutting into pieces,
 * reporting and judging, and compares the results as whole strings or whole lists. The LightSystem
 * tests get their units from SystemOf, which also expects the text to be free of faults. The
 * SystemFile tests exercise the reader, the writer and the resolver directly, with a callback
 * standing in for loading a set from disk. The expected numbers follow from a 992 ms cycle of 62
 * ms steps.
 */
#include "LightSystem.h"

#include <gtest/gtest.h>

#include "SystemFile.h"

namespace gx5 {

// The PrintTo overloads stand outside the unnamed namespace, beside the types they print, where
// GoogleTest's argument-dependent lookup finds them.
void PrintTo(const TSystemVerdict& verdict, std::ostream* out) {
    *out << verdict.sector << " | " << verdict.units << " | " << verdict.pass << " | " << verdict.reason;
}
void PrintTo(const TSystemFault& fault, std::ostream* out) {
    *out << fault.line << ": " << fault.what;
}
// Prints only the name and line, so two entries that differ in another field look alike in a
// failure message.
void PrintTo(const TSystemEntry& entry, std::ostream* out) {
    *out << "[" << entry.name << "] line " << entry.line;
}

namespace {

// One flash in 992 ms is about 60.48 a minute, which the reports show as 60.5.
constexpr const char* kOneFlash = "O---------------";

// A system from its file's text, every unit with texts of its own.
std::vector<TSystemUnit> SystemOf(std::string_view text) {
    // The checks here are EXPECT rather than ASSERT because ASSERT returns without a value, which
    // a function with a result does not allow.
    const TSystemText read = ReadSystemText(text);
    EXPECT_EQ(read.faults, std::vector<TSystemFault>{}) << text;
    // The callback answers every set path with an error, so a unit that names a set would show up
    // as a fault below.
    const TLightSystem system = ResolveSystem(read, [](const std::string&) {
        return std::variant<TSequenceSet, std::string>(std::string("no sets here"));
    });
    EXPECT_EQ(system.faults, std::vector<TSystemFault>{});
    return system.units;
}

// Flash 2 is dark, so the steps seen from the unit are those of flash1 alone. The closing newline
// lets several units be joined into one file text.
std::string Unit(const char* name, const char* flash1, const char* offset, const char* sector) {
    return std::string("[") + name + "]\nflash1 = " + flash1 + "\nflash2 = ----------------\n" +
           "offset = " + offset + "\nsector = " + sector + "\n";
}

// Two wingtips seen on their sides, a tail seen from behind, half a cycle after them.
const std::string kAircraft = Unit("Left wingtip", kOneFlash, "0", "180..360") +
                              Unit("Right wingtip", kOneFlash, "0", "0..180") +
                              Unit("Tail", kOneFlash, "8", "90..270");

// Longest dark time is the dark steps times 62, counted across the end of the cycle. One lit step
// leaves 15, or 930 ms; steps 1 and 9 leave 7, or 434 ms. The mast's steps 4 and 6, one dark step
// apart, count as a single flash and leave 10 + 3 = 13, or 806 ms.
TEST(LightSystem, AnObserverSeesEveryLampOfTheUnitsInThePieceTheyLight) {
    EXPECT_EQ(SystemReportHeader(),
              "sector\tunits\tsteps\tflashes\tflashes_per_minute\tlongest_dark_ms\n");
    EXPECT_EQ(SystemReportLines(SystemOf(kAircraft)),
              "0..90\tRight wingtip\tO---------------\t1\t60.5\t930\n"
              "90..180\tRight wingtip, Tail\tO-------O-------\t2\t121.0\t434\n"
              "180..270\tLeft wingtip, Tail\tO-------O-------\t2\t121.0\t434\n"
              "270..360\tLeft wingtip\tO---------------\t1\t60.5\t930\n");
    // A unit's two lamps lit on the same step are one flash; the offset moves both.
    EXPECT_EQ(SystemReportLines(SystemOf("[Mast]\nflash1 = O---------------\nflash2 = O-O-------------\n"
                                         "offset = 3\n")),
              "0..360\tMast\t---O-O----------\t1\t60.5\t806\n");
    // A sector through straight ahead, and a direction none lights.
    EXPECT_EQ(SystemReportLines(SystemOf(Unit("Nose", kOneFlash, "0", "270..90"))),
              "90..270\t\t----------------\t0\t0.0\t992\n"
              "270..90\tNose\tO---------------\t1\t60.5\t930\n");
}

TEST(LightSystem, PiecesAndDirections) {
    const std::vector<TSystemUnit> units = SystemOf(kAircraft);
    const std::vector<TSystemPiece> pieces = SystemPieces(units);
    // The three sectors have six ends but only four different cuts: 0, 90, 180 and 270. The
    // assertion stops the test before the lookups below depend on them.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(PieceAt(pieces, 45).sector.Written(), "0..90");
    EXPECT_EQ(PieceAt(pieces, 90).sector.Written(), "90..180") << "a cut starts the next piece";
    EXPECT_EQ(PieceAt(pieces, 359.5).sector.Written(), "270..360");
    EXPECT_EQ(PieceAt(pieces, 360).sector.Written(), "0..90");
    // A negative direction is folded onto the circle as well: -90 is 270, which starts the last
    // piece.
    EXPECT_EQ(PieceAt(pieces, -90).sector.Written(), "270..360");
    const TSector through{270, 90};
    // Contains includes the end at 90, whereas PieceAt above gives a cut to the piece that starts
    // there.
    EXPECT_TRUE(through.Contains(0) && through.Contains(300) && through.Contains(90));
    EXPECT_FALSE(through.Contains(180));
    EXPECT_EQ(through.Width(), 180);
    EXPECT_EQ(SystemPieces(SystemOf(Unit("All", kOneFlash, "0", "0..360"))).front().sector.Written(),
              "0..360");
}

// Verdicts of a rule on systems: a table of systems and what each line says.
TEST(LightSystem, RulesJudgeWhatIsSeenFromEachDirection) {
    // The lookup result is dereferenced unchecked, so both names must exist among the rules.
    const TPatternRule& anticollision = *FindPatternRule("anticollision");
    const TPatternRule& fireAlarm = *FindPatternRule("fire-alarm");
    // Three flashes in a cycle are about 181.45 a minute, just over 180, and two are about 120.97,
    // just over 120. In the free-unit case offset 0 passes. Offset 1 joins the flash of Hall, so
    // the rate holds, but the steps differ and the margin is -1. Two separate flashes miss the
    // rate by only 0.97, so offset 1 remains the worst.
    const struct {
        const char* what;
        std::string system;
        const TPatternRule& rule;
        std::vector<TSystemVerdict> verdicts;
    } cases[] = {
        {"two wingtips and a tail, 0 and 8", kAircraft, anticollision,
         {{"0..90", "Right wingtip", true, "60.5 a minute seen, within piece_flashes_per_minute 40..100"},
          {"90..180", "Right wingtip, Tail", true,
           "121.0 a minute seen, within overlap_flashes_per_minute 40..180"},
          {"180..270", "Left wingtip, Tail", true,
           "121.0 a minute seen, within overlap_flashes_per_minute 40..180"},
          {"270..360", "Left wingtip", true, "60.5 a minute seen, within piece_flashes_per_minute 40..100"},
          {"all", "", true, "lit all round, all_round required"}}},
        {"a gap in coverage", Unit("Left", kOneFlash, "0", "180..360") + Unit("Right", kOneFlash, "0", "0..90"),
         anticollision,
         {{"0..90", "Right", true, "60.5 a minute seen, within piece_flashes_per_minute 40..100"},
          {"90..180", "", false, "dark: no unit lights it, all_round required"},
          {"180..360", "Left", true, "60.5 a minute seen, within piece_flashes_per_minute 40..100"},
          {"all", "", false, "dark from 90..180, all_round required"}}},
        {"an overlap over 180 a minute",
         Unit("A", kOneFlash, "0", "0..360") + Unit("B", kOneFlash, "5", "0..360") +
             Unit("C", kOneFlash, "10", "0..360"),
         anticollision,
         {{"0..360", "A, B, C", false, "181.5 a minute seen, above overlap_flashes_per_minute 40..180"},
          {"all", "", true, "lit all round, all_round required"}}},
        {"strobes that do not flash together",
         Unit("Hall", kOneFlash, "0", "0..360") + Unit("Stairs", kOneFlash, "8", "0..360"), fireAlarm,
         {{"0..360", "Hall, Stairs", false,
           "121.0 a minute seen, above overlap_flashes_per_minute 60..120; not flashing together: "
           "Stairs not on the steps of Hall"}}},
        {"strobes that do", Unit("Hall", kOneFlash, "0", "0..360") + Unit("Stairs", kOneFlash, "0", "0..360"),
         fireAlarm,
         {{"0..360", "Hall, Stairs", true,
           "60.5 a minute seen, within overlap_flashes_per_minute 60..120; flashing together"}}},
        {"a free unit, judged at every offset",
         Unit("Hall", kOneFlash, "0", "0..360") + Unit("Stairs", kOneFlash, "free", "0..360"), fireAlarm,
         {{"0..360", "Hall, Stairs", false,
           "not flashing together: Stairs not on the steps of Hall (worst of every offset: Stairs "
           "at offset 1)"}}},
    };
    // Whole lists are compared, so the number of verdicts and their order count too: pieces
    // clockwise, then "all" where the rule asks for it.
    for (const auto& entry : cases)
        EXPECT_EQ(CheckSystem(SystemOf(entry.system), entry.rule), entry.verdicts) << entry.what;
}

TEST(LightSystem, AFreeUnitsWorstOffsetIsTheOneNearestFailing) {
    // Alone the tail's flash and the wingtip's are 60.5 a minute; together at most 121.0, at
    // offset 0 as one: the worst is 60.5 at offset 0, 20.5 above the lowest 40.
    const std::string system = Unit("Wing", kOneFlash, "0", "0..360") + Unit("Tail", kOneFlash, "free", "0..360");
    // Offsets 1 and 15 also merge into one flash and give the same margin as offset 0. Offset 0 is
    // named because it was tried first and a tie does not replace it.
    const std::vector<TSystemVerdict> verdicts = CheckSystem(SystemOf(system), *FindPatternRule("anticollision"));
    ASSERT_EQ(verdicts.size(), 2u);
    EXPECT_EQ(verdicts[0].reason, "60.5 a minute seen, within overlap_flashes_per_minute 40..180 "
                                  "(worst of every offset: Tail at offset 0)");
    // Five free units: too many offsets to try each combination; each is tried in turn.
    std::string many = Unit("Wing", kOneFlash, "0", "0..360");
    // With every offset at 0 these units flash together and pass, so the failure expected below
    // has to come from the unit-by-unit search.
    for (const char* name : {"F1", "F2", "F3", "F4", "F5"})
        many += Unit(name, kOneFlash, "free", "0..360");
    const std::vector<TSystemVerdict> manyVerdicts = CheckSystem(SystemOf(many), *FindPatternRule("fire-alarm"));
    EXPECT_FALSE(manyVerdicts[0].pass);
    // Only the presence of the last free unit is checked, which shows that the reason lists all
    // five without tying the test to the offsets the search ends on.
    EXPECT_NE(manyVerdicts[0].reason.find("F5 at offset"), std::string::npos);
}

TEST(SystemFile, ReadsUnitsAndWritesThemBack) {
    // The text opens with a byte order mark and a comment, and the second unit leaves out flash2,
    // offset and sector to bring in their defaults.
    const std::string text = "\xEF\xBB\xBF# Wingtips\n[Left wingtip]\nset = Wingtip.txt\nsequence = 2\n"
                             "offset = free\nsector = 180..360\n\n[Tail]\nflash1 = $8080\n";
    const TSystemText read = ReadSystemText(text);
    ASSERT_EQ(read.faults, std::vector<TSystemFault>{});
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].set, "Wingtip.txt");
    EXPECT_EQ(read.entries[0].setLine, 3);
    EXPECT_EQ(read.entries[0].sequence, 2);
    EXPECT_FALSE(read.entries[0].offset.has_value());
    EXPECT_EQ(read.entries[1].offset, 0);
    EXPECT_TRUE(read.entries[1].sector.IsAllRound());
    // Writing fills in what the text left out, such as a dark flash2, offset 0 and sector 0..360,
    // and drops the comment.
    const std::string written = WriteSystemText(read.entries);
    EXPECT_EQ(written, "[Left wingtip]\nset = Wingtip.txt\nsequence = 2\noffset = free\nsector = 180..360\n"
                       "\n[Tail]\nflash1 = $8080\nflash2 = ----------------\noffset = 0\nsector = 0..360\n");
    // Text the writer produced must read back and be written again unchanged.
    EXPECT_EQ(WriteSystemText(ReadSystemText(written).entries), written);

    // Records each path the resolver asks for. The expected single entry shows that a unit with
    // texts of its own does not ask for a set.
    std::vector<std::string> asked;
    TSequenceSet wingtip;
    // The pattern goes into sequence 2, the one the first unit chooses, so finding it in that
    // unit's played channel proves the right sequence was taken.
    wingtip.SetText(2, TChannel::Flash1, "--O-------------");
    const TLightSystem system = ResolveSystem(read, [&](const std::string& path) {
        asked.push_back(path);
        return std::variant<TSequenceSet, std::string>(wingtip);
    });
    ASSERT_EQ(system.units.size(), 2u);
    EXPECT_EQ(asked, std::vector<std::string>{"Wingtip.txt"});
    EXPECT_EQ(PatternToText(system.units[0].played[0]), "--O-------------");
    // $8080 sets bits 15 and 7, which are steps 1 and 9.
    EXPECT_EQ(PatternToText(system.units[1].played[0]), "O-------O-------");
}

// Each mistake is one fault naming its line; a system with any is not used at all.
TEST(SystemFile, EachMistakeIsSaidAtItsLine) {
    // A fault in one key is expected at that key's line, and one about the unit as a whole, such
    // as having nothing to play, at its [name] line. For a repeated key or name it is the second
    // occurrence that is named.
    const struct {
        std::string text;
        TSystemFault fault;
    } cases[] = {
        {"[A]\nflash1 = O\ncolour = red\n", {3, "unknown key colour"}},
        {"[A]\nset = A.txt\nsequence = 8\n", {3, "sequence 8 is not 0 to 7"}},
        {"[A]\nflash1 = O\nsector = 90..90\n", {3, "sector 90..90 is not A..B in whole degrees from 0 to 360"}},
        {"[A]\nflash1 = O\nsector = 0..400\n", {3, "sector 0..400 is not A..B in whole degrees from 0 to 360"}},
        {"[A]\nflash1 = O\nsector = left\n", {3, "sector left is not A..B in whole degrees from 0 to 360"}},
        {"[A]\nflash1 = O\noffset = 16\n", {3, "offset 16 is neither 0 to 15 nor free"}},
        {"[A]\nflash1 = $XYZ\n", {2, "flash1: $XYZ is no flash sequence (a \"$\" must be followed by hexadecimal digits)"}},
        {"[A]\noffset = 1\n", {1, "[A] has neither a set nor flash1 and flash2"}},
        {"[A]\nset = A.txt\nflash1 = O\n", {1, "[A] has both a set and texts of its own"}},
        {"[A]\nflash1 = O\n[A]\nflash1 = O\n", {3, "[A] is given twice"}},
        {"flash1 = O\n", {1, "flash1 comes before the first [name]"}},
        {"[A]\nflash1 = O\nflash1 = O\n", {3, "flash1 is given twice"}},
        {"", {1, "no unit: a system file holds [name] sections"}},
    };
    for (const auto& entry : cases) {
        const TSystemText read = ReadSystemText(entry.text);
        // Comparing with a list of one also proves that a mistake does not set off further faults.
        EXPECT_EQ(read.faults, std::vector<TSystemFault>{entry.fault}) << entry.text;
        EXPECT_TRUE(read.entries.empty());
    }
    // A Set that cannot be read, at its set line.
    const TLightSystem missing = ResolveSystem(ReadSystemText("[A]\n\nset = Gone.txt\n"), [](const std::string&) {
        return std::variant<TSequenceSet, std::string>(std::string("No such file"));
    });
    EXPECT_EQ(missing.faults, (std::vector<TSystemFault>{{3, "set Gone.txt cannot be read: No such file"}}));
    EXPECT_TRUE(missing.units.empty());
}

} // namespace
} // namespace gx5

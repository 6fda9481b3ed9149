/*
 * Holds lamp patterns, written as sixteen-step texts, to the rules and compares the verdicts word
 * for word, then feeds rules texts to the reader and compares the rules or the faults it gives.
 * The verdict tests put texts into a TSequenceSet, look a rule up, run CheckSet and pick lines by
 * position: Flash 1, Flash 2 and, for a rule with a limit of both, the two together. A cycle is 16
 * steps of 62 ms, or 0.992 s, so one flash a cycle is 60 / 0.992 = 60.48 a minute. Reasons and
 * faults are compared as whole strings, so a change of wording breaks these tests.
 */
#include "PatternRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gx5 {
namespace {

// One channel's verdict under each rule, for Flash 1 of sequence 0 with Flash 2 dark.
TEST(PatternRulesTest, EachRuleJudgesAChannelsUnroundedFigures) {
    // Two flashes a cycle are 120.97 a minute, just over hazard's 120, and four are 241.94, just
    // over warning's 240. Dark gaps of one or two steps join pulses into one flash only if the
    // pattern also has a longer gap: O-O------------- is one flash, while O-O-O-O-O-O-O-O- has no
    // pause and is eight. The screen rows count pulses instead, and a second outlasts the cycle,
    // so it also holds the next cycle's first pulse: three pulses a cycle give 4, two give 3. A
    // steady lamp has no pulse starts and gives 0.
    const struct {
        const char* rule;
        const char* flash1;
        bool pass;
        const char* reason;
    } cases[] = {
        {"warning", "O---------------", true, "60.5 a minute, within flashes_per_minute 60..240"},
        {"warning", "O---O---O-------", true, "181.5 a minute, within flashes_per_minute 60..240"},
        {"warning", "O---O---O---O---", false, "241.9 a minute, above flashes_per_minute 60..240"},
        {"warning", "O-O-O-O-O-O-O-O-", false, "483.9 a minute, above flashes_per_minute 60..240"},
        {"warning", "OOOOOOOOOOOOOOOO", false, "steady: no flash"},
        {"hazard", "O---------------", true, "60.5 a minute, within flashes_per_minute 60..120"},
        {"hazard", "O-------O-------", false, "121.0 a minute, above flashes_per_minute 60..120"},
        {"emergency", "O-------O-------", true, "121.0 a minute, within flashes_per_minute 75.."},
        {"emergency", "O---------------", false, "60.5 a minute, below flashes_per_minute 75.."},
        {"screen", "O---O---O-------", false, "4 pulses in a second, above pulses_per_second ..3"},
        {"screen", "O-O-O-----------", false, "4 pulses in a second, above pulses_per_second ..3"},
        {"screen", "O-----O---------", true, "3 pulses in a second, within pulses_per_second ..3"},
        {"screen", "OOOOOOOOOOOOOOOO", true, "0 pulses in a second, within pulses_per_second ..3"},
        // Anticollision lights: 40 to 100 flashes a minute, a double flash counting once.
        {"anticollision", "O---------------", true,
         "60.5 a minute, within flashes_per_minute 40..100"},
        {"anticollision", "O-O-------------", true,
         "60.5 a minute, within flashes_per_minute 40..100"},
        {"anticollision", "O-------O-------", false,
         "121.0 a minute, above flashes_per_minute 40..100"},
        {"anticollision", "OOOOOOOOOOOOOOOO", false, "steady: no flash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + c.flash1);
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, c.flash1);
        set.SetText(0, TChannel::Flash2, "----------------");
        // FindPatternRule gives null for a name it does not know and the result is dereferenced
        // unchecked, so a rule named in the table has to be a built-in one.
        const auto verdicts = CheckSet(set, *FindPatternRule(c.rule));
        // Stops the test before the lines below index an empty vector.
        ASSERT_FALSE(verdicts.empty());
        EXPECT_EQ(verdicts[0].sequence, 0);
        EXPECT_EQ(verdicts[0].channel, TChannel::Flash1);
        EXPECT_EQ(VerdictChannel(verdicts[0]), "Flash 1");
        EXPECT_EQ(verdicts[0].reason, c.reason);
        EXPECT_EQ(verdicts[0].pass, c.pass);
        // Flash 2 is never lit: not judged.
        EXPECT_TRUE(verdicts[1].pass);
        EXPECT_EQ(verdicts[1].reason, "never lit: not judged");
    }
}

// "Together" counts the steps where either lamp is lit: two lamps flashing at one moment are
// one flash to whoever sees both, two flashing at different moments are two.
TEST(PatternRulesTest, BothChannelsTogetherCountTheStepsWhereEitherIsLit) {
    // The two patterns are merged step by step before flashes are counted. O--------------- with
    // --------O------- gives O-------O-------, two flashes or 120.97 a minute; two equal patterns
    // merge into themselves, so the rate does not double. O-------O------- with ----O-------O---
    // gives four flashes with gaps of three steps, too long to join, hence 241.94.
    const struct {
        const char* rule;
        const char* flash1;
        const char* flash2;
        bool pass;
        const char* reason;
    } cases[] = {
        {"anticollision", "O---------------", "--------O-------", true,
         "121.0 a minute together, within both_flashes_per_minute ..180"},
        {"anticollision", "O-------O-------", "O-------O-------", true,
         "121.0 a minute together, within both_flashes_per_minute ..180"},
        {"anticollision", "O-------O-------", "----O-------O---", false,
         "241.9 a minute together, above both_flashes_per_minute ..180"},
        {"emergency", "O-------O-------", "----O-------O---", true,
         "241.9 a minute together, within both_flashes_per_minute 150.."},
        {"emergency", "O---------------", "--------O-------", false,
         "121.0 a minute together, below both_flashes_per_minute 150.."},
        {"emergency", "O-------O-------", "O-------O-------", false,
         "121.0 a minute together, below both_flashes_per_minute 150.."},
        {"emergency", "", "", true, "never lit: not judged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + c.flash1 + " " + c.flash2);
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, c.flash1);
        set.SetText(0, TChannel::Flash2, c.flash2);
        const auto verdicts = CheckSet(set, *FindPatternRule(c.rule));
        ASSERT_EQ(verdicts.size(), 24u); // eight sequences of Flash 1, Flash 2 and both
        // Index 2 is the third line of sequence 0, after its two channels; an empty channel marks
        // it as the verdict on both together.
        EXPECT_EQ(verdicts[2], (TRuleVerdict{0, std::nullopt, c.pass, c.reason}));
    }
    // Rules without a limit of both channels have no "both" line.
    EXPECT_EQ(CheckSet(TSequenceSet(), *FindPatternRule("hazard")).size(), 16u);
}

// One bad text fails the whole sequence: Flash 1 parses here, yet its line, and the line of both
// where the rule has one, must give the same reason, naming Flash 2.
TEST(PatternRulesTest, ATextThatDoesNotParseFailsItsSequence) {
    TSequenceSet set;
    set.SetText(3, TChannel::Flash1, "O---------------");
    set.SetText(3, TChannel::Flash2, "$XYZ");
    for (const TPatternRule& rule : PatternRules()) {
        SCOPED_TRACE(rule.name);
        for (const TRuleVerdict& verdict : CheckSet(set, rule)) {
            // The other seven sequences were given no text here and are not part of the claim.
            if (verdict.sequence != 3)
                continue;
            EXPECT_FALSE(verdict.pass);
            EXPECT_EQ(verdict.reason, "Flash 2 text does not parse");
        }
    }
}

// A rule of one's own, as a person writes it, checks as written; every limit together.
TEST(PatternRulesTest, ARulesTextChecksAsWritten) {
    // The text mixes a comment, a blank line, one line ending in CR LF and keys with no spaces
    // around the equals sign; the values expected below carry none of these.
    const TRuleBook book = ReadRuleBook("# our field\n"
                                        "[club]\n"
                                        "for = night flying at our field\n"
                                        "source = club handbook 2026\r\n"
                                        "flashes_per_minute = 50..70\n"
                                        "both_flashes_per_minute = ..140\n"
                                        "effective_intensity_percent = 30..\n"
                                        "steady = fails\n"
                                        "\n"
                                        "[screen-ish]\n"
                                        "pulses_per_second=..2\n"
                                        "steady=allowed\n",
                                        PatternRules());
    // Both checks stop the test on failure, since rules is empty when there is a fault and the
    // lines below index it.
    ASSERT_EQ(book.faults, std::vector<TRuleFault>());
    ASSERT_EQ(book.rules.size(), 2u);
    const TPatternRule& club = book.rules[0];
    EXPECT_EQ(club.name, "club");
    EXPECT_EQ(club.purpose, "night flying at our field");
    EXPECT_EQ(club.source, "club handbook 2026");
    EXPECT_EQ(club.Numbers(), "flashes_per_minute = 50..70; both_flashes_per_minute = ..140; "
                              "effective_intensity_percent = 30..; steady = fails");
    EXPECT_FALSE(club.builtIn);
    // Compares addresses: FindRule points into the rules it was given, so its result lasts only as
    // long as the book does.
    EXPECT_EQ(FindRule(book.rules, "screen-ish"), &book.rules[1]);
    EXPECT_FALSE(book.rules[1].steadyFails);

    // Keeps the three lines of sequence 0. The intensities expected below are lit time over 0.2 s
    // plus the flash's span. O-O is lit for 0.124 s in a span of 0.186 s, its dark step included:
    // 0.124 / 0.386 = 32.12 %. A single step gives 0.062 / 0.262 = 23.66 %, under the 30 asked
    // for.
    const auto verdictsFor = [&](const char* flash1, const char* flash2) {
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, flash1);
        set.SetText(0, TChannel::Flash2, flash2);
        const auto all = CheckSet(set, club);
        return std::vector<TRuleVerdict>(all.begin(), all.begin() + 3);
    };
    // 60.5 a minute, a double flash of 32.12 %: within every limit.
    EXPECT_EQ(verdictsFor("O-O-------------", ""),
              (std::vector<TRuleVerdict>{
                  {0, TChannel::Flash1, true,
                   "60.5 a minute, within flashes_per_minute 50..70; 32.12 % effective "
                   "intensity, within effective_intensity_percent 30.."},
                  {0, TChannel::Flash2, true, "never lit: not judged"},
                  {0, std::nullopt, true,
                   "60.5 a minute together, within both_flashes_per_minute ..140"}}));
    // A single 62 ms pulse is too dim: only the failing limit is said.
    EXPECT_EQ(verdictsFor("O---------------", "--------OO------")[0],
              (TRuleVerdict{0, TChannel::Flash1, false,
                            "23.66 % effective intensity, below effective_intensity_percent 30.."}));
}

// A rules text that does not read is refused whole, with each fault at its line.
TEST(PatternRulesTest, AFaultyRulesTextGivesItsFaultsAndNoRule) {
    // Each text has one fault, with its line counted from 1. Most of the sections lack "for" or
    // "source", and no fault is expected for that.
    const struct {
        const char* text;
        TRuleFault fault;
    } cases[] = {
        {"[club]\nfor = x\nsource = y\nflashes_per_minute = 70..50\n",
         {4, "flashes_per_minute: 70..50 is an empty range"}},
        {"[club]\nflashes_per_minute = fast\n",
         {2, "flashes_per_minute: fast is not a range A..B, A.. or ..B of numbers"}},
        {"[club]\npulses_per_second = ..\n",
         {2, "pulses_per_second: .. is not a range A..B, A.. or ..B of numbers"}},
        {"[club]\neffective_intensity_percent = -5..\n",
         {2, "effective_intensity_percent: -5.. is not a range A..B, A.. or ..B of numbers"}},
        {"[club]\nbrightness = 3..\n", {2, "unknown key brightness"}},
        {"[club]\nsteady = sometimes\n", {2, "steady: sometimes is neither fails nor allowed"}},
        {"[club]\nfor = a\nfor = b\n", {3, "for is given twice"}},
        {"for = a\n", {1, "for comes before the first [name]"}},
        {"[club]\njust words\n", {2, "just words is neither [name] nor key = value"}},
        {"[warning]\n", {1, "[warning] is the name of a built-in rule"}},
        {"[a]\n[a]\n", {2, "[a] is given twice"}},
        // Names are one name in any case.
        {"[Warning]\n", {1, "[Warning] is the name of a built-in rule"}},
        {"[ANTICOLLISION]\n", {1, "[ANTICOLLISION] is the name of a built-in rule"}},
        {"[Club]\n[club]\n", {2, "[club] is given twice"}},
        {"[AZ]\n[az]\n", {2, "[az] is given twice"}}, // the first and the last capital
        // A byte order mark counts only at the start.
        {"[a]\n\xEF\xBB\xBF[b]\n", {2, "\xEF\xBB\xBF[b] is neither [name] nor key = value"}},
        {"[two words]\n",
         {1, "[two words] is not a rule's name: [name], of letters, digits, -, _ and ."}},
        {"[open\n", {1, "[open is not a rule's name: [name], of letters, digits, -, _ and ."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The built-in rules are passed as taken names; the cases that reuse one of them, such as
        // [Warning], depend on it.
        const TRuleBook book = ReadRuleBook(c.text, PatternRules());
        // Comparing the whole list also catches a second, follow-on fault from the same text.
        EXPECT_EQ(book.faults, std::vector<TRuleFault>{c.fault});
        EXPECT_TRUE(book.rules.empty());
    }
}

// With the mark's three bytes left in place, the first line would not start with "[" and would not
// read as a section.
TEST(PatternRulesTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const TRuleBook book =
        ReadRuleBook("\xEF\xBB\xBF[club]\nflashes_per_minute = 50..70\n", PatternRules());
    EXPECT_TRUE(book.faults.empty());
    ASSERT_EQ(book.rules.size(), 1u);
    EXPECT_EQ(book.rules[0].name, "club");
}

// The order of the names is checked too, since each is compared with the rule at the same index.
TEST(PatternRulesTest, TheBuiltInRulesAreReadFromTheirText) {
    const char* const names[] = {"warning", "hazard", "emergency", "screen", "anticollision",
                                 "fire-alarm"};
    // Stops the test when the counts differ, because the loop would otherwise index past the end
    // of the rules.
    ASSERT_EQ(PatternRules().size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const TPatternRule& rule = PatternRules()[i];
        EXPECT_EQ(rule.name, names[i]);
        EXPECT_TRUE(rule.builtIn);
        EXPECT_NE(rule.source, "");
        EXPECT_NE(rule.purpose, "");
        // The same address, not just an equal rule: the lookup has to point into the list that
        // PatternRules returns, and that list has to stay in place between calls.
        EXPECT_EQ(FindPatternRule(names[i]), &rule);
    }
    EXPECT_EQ(FindPatternRule("anticollision")->Numbers(),
              "flashes_per_minute = 40..100; both_flashes_per_minute = ..180; steady = fails; "
              "piece_flashes_per_minute = 40..100; overlap_flashes_per_minute = 40..180; "
              "all_round = required");
    // Lookup ignores case but takes whole names only: "warnings" does not find "warning".
    EXPECT_EQ(FindPatternRule("Warning"), &PatternRules()[0]);
    EXPECT_EQ(FindPatternRule("warnings"), nullptr);
    EXPECT_EQ(FindPatternRule(""), nullptr);
}

} // namespace
} // namespace gx5

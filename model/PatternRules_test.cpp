#include "PatternRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace gx5 {
namespace {

// One channel's verdict under each rule, for Flash 1 of sequence 0 with Flash 2 dark.
TEST(PatternRulesTest, EachRuleJudgesAChannelsUnroundedFigures) {
    const struct {
        const char* rule;
        const char* flash1;
        bool pass;
        const char* reason;
    } cases[] = {
        {"warning", "O---------------", true, "1.01 a second, within 1.0 to 4.0"},
        {"warning", "O---O---O-------", true, "3.02 a second, within 1.0 to 4.0"},
        {"warning", "O---O---O---O---", false, "4.03 a second, above 4.0"},
        {"warning", "O-O-O-O-O-O-O-O-", false, "8.06 a second, above 4.0"},
        {"warning", "OOOOOOOOOOOOOOOO", false, "steady: no flash"},
        {"hazard", "O---------------", true, "60.5 a minute, within 60.0 to 120.0"},
        {"hazard", "O-------O-------", false, "121.0 a minute, above 120.0"},
        {"emergency", "O-------O-------", true, "121.0 a minute, at least 75.0"},
        {"emergency", "O---------------", false, "60.5 a minute, below 75.0"},
        {"screen", "O---O---O-------", false, "3.02 pulses a second, above 3.0"},
        {"screen", "O-O-O-----------", false, "3.02 pulses a second, above 3.0"},
        {"screen", "O-----O---------", true, "2.02 pulses a second, within 0.0 to 3.0"},
        {"screen", "OOOOOOOOOOOOOOOO", true, "0.00 pulses a second, within 0.0 to 3.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + c.flash1);
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, c.flash1);
        set.SetText(0, TChannel::Flash2, "----------------");
        const auto verdicts = CheckSet(set, *FindPatternRule(c.rule));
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

TEST(PatternRulesTest, EmergencyJudgesBothChannelsTogether) {
    TSequenceSet set;
    set.SetText(0, TChannel::Flash1, "O-------O-------"); // 121.0 a minute
    set.SetText(0, TChannel::Flash2, "----O-------O---"); // 121.0
    set.SetText(1, TChannel::Flash1, "O---------------"); // 60.5: fails alone
    set.SetText(1, TChannel::Flash2, "--------O-------"); // 60.5
    set.SetText(2, TChannel::Flash1, "");
    set.SetText(2, TChannel::Flash2, "");
    const auto verdicts = CheckSet(set, *FindPatternRule("emergency"));
    ASSERT_EQ(verdicts.size(), 24u); // eight sequences of Flash 1, Flash 2 and both
    EXPECT_EQ(verdicts[2],
              (TRuleVerdict{0, std::nullopt, true, "241.9 a minute together, at least 150.0"}));
    EXPECT_EQ(verdicts[5],
              (TRuleVerdict{1, std::nullopt, false, "121.0 a minute together, below 150.0"}));
    EXPECT_FALSE(verdicts[3].pass);
    // A sequence never lit is not judged, on either channel or together.
    EXPECT_TRUE(verdicts[6].pass);
    EXPECT_EQ(verdicts[8], (TRuleVerdict{2, std::nullopt, true, "never lit: not judged"}));
}

TEST(PatternRulesTest, ATextThatDoesNotParseFailsItsSequence) {
    TSequenceSet set;
    set.SetText(3, TChannel::Flash1, "O---------------");
    set.SetText(3, TChannel::Flash2, "$XYZ");
    for (const TPatternRule& rule : PatternRules()) {
        SCOPED_TRACE(rule.name);
        for (const TRuleVerdict& verdict : CheckSet(set, rule)) {
            if (verdict.sequence != 3)
                continue;
            EXPECT_FALSE(verdict.pass);
            EXPECT_EQ(verdict.reason, "Flash 2 text does not parse");
        }
    }
}

// Every limit a verdict names is one the rule's words give: the chooser's tooltip and the
// README show the words, the verdicts come from the checks, and the two must agree.
TEST(PatternRulesTest, TheLimitsInWordsAreTheLimitsChecked) {
    const auto numbersIn = [](const std::string& text) {
        std::vector<double> numbers;
        const std::regex number("[0-9]+(\\.[0-9]+)?");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
             it != std::sregex_iterator(); ++it)
            numbers.push_back(std::stod(it->str()));
        return numbers;
    };
    const std::regex limit("(below|above|to|more than) ([0-9.]+)");
    for (const TPatternRule& rule : PatternRules()) {
        const std::vector<double> inWords = numbersIn(rule.numbers);
        int limitsSeen = 0;
        // Too fast, too slow, and both channels: every kind of verdict of every rule.
        for (const char* row : {"O-O-O-O-O-O-O-O-", "O---------------", "OO--OO--OO--OO--"}) {
            TSequenceSet set;
            set.SetText(0, TChannel::Flash1, row);
            set.SetText(0, TChannel::Flash2, row);
            for (const TRuleVerdict& verdict : CheckSet(set, rule)) {
                for (auto it =
                         std::sregex_iterator(verdict.reason.begin(), verdict.reason.end(), limit);
                     it != std::sregex_iterator(); ++it) {
                    const double named = std::stod((*it)[2].str());
                    EXPECT_NE(std::find(inWords.begin(), inWords.end(), named), inWords.end())
                        << rule.name << ": " << verdict.reason << " / " << rule.numbers;
                    ++limitsSeen;
                }
            }
        }
        EXPECT_GT(limitsSeen, 0) << rule.name;
    }
}

TEST(PatternRulesTest, RulesAreFoundByTheirKeywords) {
    for (const char* name : {"warning", "hazard", "emergency", "screen"}) {
        const TPatternRule* rule = FindPatternRule(name);
        ASSERT_NE(rule, nullptr) << name;
        EXPECT_STREQ(rule->name, name);
        EXPECT_STRNE(rule->source, "");
    }
    EXPECT_EQ(FindPatternRule("Warning"), nullptr);
    EXPECT_EQ(FindPatternRule(""), nullptr);
    EXPECT_EQ(PatternRules().size(), 4u);
}

} // namespace
} // namespace gx5

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SequenceFigures.h"
#include "SequenceSet.h"

namespace gx5 {

// A rule lamps are held to, as numbers the figures are checked against. This is a check of
// the figures against those numbers, not a certification: the sources define much more
// (colours, intensity, duty cycle, how the rate is measured).
struct TPatternRule {
    const char* name;    // the keyword: "warning", "hazard", "emergency", "screen"
    const char* purpose; // what it is for
    const char* numbers; // the limits, in words
    const char* source;  // where the numbers come from
};

std::span<const TPatternRule> PatternRules();
// The rule of that keyword, or null.
const TPatternRule* FindPatternRule(std::string_view name);

// One verdict: a sequence's channel, or none for a rule that judges the two channels together.
// The reason names the figure and the limit, for scripts: a decimal point and English whatever
// the locale ("8.06 a second, above 4.0").
struct TRuleVerdict {
    int sequence = 0;
    std::optional<TChannel> channel; // none: both channels together
    bool pass = true;
    std::string reason;

    friend bool operator==(const TRuleVerdict&, const TRuleVerdict&) = default;
};

// The verdict's channel as --check writes it: "Flash 1", "Flash 2" or "both".
std::string VerdictChannel(const TRuleVerdict& verdict);

// The rule's verdicts for every sequence and channel of the Set, in order (and, for a rule of
// both channels, a "both" line after each sequence's two). Figures are compared unrounded. A
// channel never lit is not judged (it passes, saying so); a sequence with a text that does not
// parse fails on every line, saying which.
std::vector<TRuleVerdict> CheckSet(const TSequenceSet& set, const TPatternRule& rule);

// The same for one sequence's figures: its two channels, and "both" for a rule of both.
std::vector<TRuleVerdict> CheckSequence(const TSequenceFigures& figures, int sequence,
                                        const TPatternRule& rule);

// Whether all of a sequence's verdicts pass.
bool AllPass(const std::vector<TRuleVerdict>& verdicts);

} // namespace gx5

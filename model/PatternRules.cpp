#include "PatternRules.h"

#include "FixedDecimal.h"
#include "SequenceFigures.h"

namespace gx5 {

namespace {

const TPatternRule kRules[] = {
    {"warning", "warning lamps", "each lit channel 1.0 to 4.0 flashes a second, never steady",
     "SAE J845"},
    {"hazard", "hazard warning flashers", "each lit channel 60 to 120 flashes a minute",
     "SAE J945, as FMVSS 108 uses it"},
    {"emergency", "emergency vehicle lights",
     "each lit channel at least 75 flashes a minute, both channels together at least 150",
     "NFPA 1901"},
    {"screen", "flashing content on a screen (the program's window and animations)",
     "no channel more than 3 pulses in a second", "WCAG 2.3.1"},
};

std::string Number(double value, int places) {
    return FixedDecimal(value, places);
}

// The verdict of a range: "2.02 a second, within 1.0 to 4.0", "8.06 a second, above 4.0".
TRuleVerdict InRange(double value, double lowest, double highest, int places, const char* unit) {
    const std::string figure = Number(value, places) + unit;
    if (value < lowest)
        return {.pass = false, .reason = figure + ", below " + Number(lowest, 1)};
    if (value > highest)
        return {.pass = false, .reason = figure + ", above " + Number(highest, 1)};
    return {.pass = true,
            .reason = figure + ", within " + Number(lowest, 1) + " to " + Number(highest, 1)};
}

TRuleVerdict AtLeast(double value, double lowest, const char* unit) {
    const std::string figure = Number(value, 1) + unit;
    if (value < lowest)
        return {.pass = false, .reason = figure + ", below " + Number(lowest, 1)};
    return {.pass = true, .reason = figure + ", at least " + Number(lowest, 1)};
}

TRuleVerdict Judge(const TPatternRule& rule, const TChannelFigures& figures) {
    const std::string_view name = rule.name;
    if (name == "screen")
        return InRange(figures.pulses / kCycleSeconds, 0, 3, 2, " pulses a second");
    if (figures.steady)
        return {.pass = false, .reason = "steady: no flash"};
    if (name == "warning")
        return InRange(figures.flashesPerSecond, 1.0, 4.0, 2, " a second");
    if (name == "hazard")
        return InRange(figures.flashesPerMinute, 60, 120, 1, " a minute");
    return AtLeast(figures.flashesPerMinute, 75, " a minute");
}

} // namespace

std::span<const TPatternRule> PatternRules() {
    return kRules;
}

const TPatternRule* FindPatternRule(std::string_view name) {
    for (const TPatternRule& rule : kRules) {
        if (name == rule.name)
            return &rule;
    }
    return nullptr;
}

std::vector<TRuleVerdict> CheckSequence(const TSequenceFigures& figures, int sequence,
                                        const TPatternRule& rule) {
    std::vector<TRuleVerdict> verdicts;
    std::string unparsed;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        if (!figures.parses[channel])
            unparsed = std::string(ChannelKeyword(ChannelAt(channel))) + " text does not parse";
    }
    for (std::size_t channel = 0; channel < 2; ++channel) {
        TRuleVerdict verdict;
        if (!unparsed.empty())
            verdict = {.pass = false, .reason = unparsed};
        else if (figures.played[channel] == 0)
            verdict = {.pass = true, .reason = "never lit: not judged"};
        else
            verdict = Judge(rule, figures.channels[channel]);
        verdict.sequence = sequence;
        verdict.channel = ChannelAt(channel);
        verdicts.push_back(verdict);
    }
    if (std::string_view(rule.name) == "emergency") {
        const bool dark = figures.played[0] == 0 && figures.played[1] == 0;
        TRuleVerdict both = !unparsed.empty() ? TRuleVerdict{.pass = false, .reason = unparsed}
                            : dark ? TRuleVerdict{.pass = true, .reason = "never lit: not judged"}
                                   : AtLeast(figures.channels[0].flashesPerMinute +
                                                 figures.channels[1].flashesPerMinute,
                                             150, " a minute together");
        both.sequence = sequence;
        both.channel = std::nullopt;
        verdicts.push_back(both);
    }
    return verdicts;
}

std::vector<TRuleVerdict> CheckSet(const TSequenceSet& set, const TPatternRule& rule) {
    std::vector<TRuleVerdict> verdicts;
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        const auto own = CheckSequence(SequenceFigures(set.Text(sequence, TChannel::Flash1),
                                                       set.Text(sequence, TChannel::Flash2)),
                                       sequence, rule);
        verdicts.insert(verdicts.end(), own.begin(), own.end());
    }
    return verdicts;
}

bool AllPass(const std::vector<TRuleVerdict>& verdicts) {
    for (const TRuleVerdict& verdict : verdicts) {
        if (!verdict.pass)
            return false;
    }
    return true;
}

std::string VerdictChannel(const TRuleVerdict& verdict) {
    return verdict.channel ? ChannelKeyword(*verdict.channel) : "both";
}

} // namespace gx5

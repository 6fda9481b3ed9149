#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SequenceFigures.h"
#include "SequenceSet.h"

namespace gx5 {

// The figures a rule can hold a lamp to, each a range of a rule's text.
enum class TLimitKind {
    FlashesPerMinute,          // each channel that flashes
    BothFlashesPerMinute,      // the two channels together, on the steps where either is lit
    PulsesPerSecond,           // the most pulses of a channel in any one second
    EffectiveIntensityPercent, // each channel's weakest flash
};
inline constexpr std::size_t kLimitKindCount = 4;

// The key of a limit in a rules text: "flashes_per_minute"...
const char* LimitKey(TLimitKind kind);

// A range "A..B", "A.." or "..B", with its bounds included, as written.
struct TRange {
    std::optional<double> lowest;
    std::optional<double> highest;
    std::string written; // "60..120"

    bool Contains(double value) const;
    friend bool operator==(const TRange&, const TRange&) = default;
};

// A rule lamps are held to: its name (the keyword --check takes), what it is for, where its
// numbers come from, and its limits. This is a check of the figures against those numbers,
// not a certification: the sources define much more (colours, intensity distribution, how the
// rate is measured on the real lamp).
struct TPatternRule {
    std::string name;
    std::string purpose; // "for"
    std::string source;
    std::array<std::optional<TRange>, kLimitKindCount> limits;
    bool steadyFails = true;
    bool builtIn = false;
    // Of a system of several units (LightSystem.h), as an observer sees it from a direction:
    // the flashes a minute where one unit is seen ("piece_flashes_per_minute") and where
    // several overlap ("overlap_flashes_per_minute"); whether every direction must be lit
    // ("all_round = required") and whether units seen together must flash on the same steps
    // ("flash_together = required").
    std::optional<TRange> pieceFlashesPerMinute;
    std::optional<TRange> overlapFlashesPerMinute;
    bool litAllRound = false;
    bool flashTogether = false;

    const std::optional<TRange>& Limit(TLimitKind kind) const {
        return limits[static_cast<std::size_t>(kind)];
    }
    // The limits as the rules text writes them: "flashes_per_minute = 60..120; steady = fails".
    std::string Numbers() const;

    friend bool operator==(const TPatternRule&, const TPatternRule&) = default;
};

// A fault of a rules text, at its line (from 1): "flashes_per_minute: 70..50 is an empty
// range".
struct TRuleFault {
    int line = 0;
    std::string what;

    friend bool operator==(const TRuleFault&, const TRuleFault&) = default;
};

// Rules read from a text: one section a rule, "[name]" then "key = value" lines ("for",
// "source", the limits by LimitKey, "steady = fails" or "allowed", the system's keys above,
// "required" or "not required"); blank lines and lines
// starting with "#" or ";" are skipped, and so is a UTF-8 byte order mark. Names are told apart
// without regard to case. A text with any fault gives no rule at all, only the
// faults, so that a rule half read is never used. A name of a rule in `taken` is a fault.
struct TRuleBook {
    std::vector<TPatternRule> rules;
    std::vector<TRuleFault> faults;
};
// The most a rules file may hold, wherever it is read: far beyond any set of rules.
inline constexpr std::size_t kLongestRulesFile = std::size_t{1} << 20;

TRuleBook ReadRuleBook(std::string_view text, std::span<const TPatternRule> taken = {});

// The program's own rules, read from their text by ReadRuleBook: warning, hazard, emergency,
// screen, anticollision.
std::span<const TPatternRule> PatternRules();
// The built-in rule of that name (in any case), or null.
const TPatternRule* FindPatternRule(std::string_view name);
// The rule of that name among rules, or null.
const TPatternRule* FindRule(std::span<const TPatternRule> rules, std::string_view name);

// One verdict: a sequence's channel, or none for the two channels together. The reason names
// the figure and the limit as written, for scripts: a decimal point and English whatever the
// locale ("121.0 a minute, above flashes_per_minute 40..100").
struct TRuleVerdict {
    int sequence = 0;
    std::optional<TChannel> channel; // none: both channels together
    bool pass = true;
    std::string reason;

    friend bool operator==(const TRuleVerdict&, const TRuleVerdict&) = default;
};

// The verdict's channel as --check writes it: "Flash 1", "Flash 2" or "both".
std::string VerdictChannel(const TRuleVerdict& verdict);

// The rule's verdicts for every sequence and channel of the Set, in order (and, for a rule
// with both_flashes_per_minute, a "both" line after each sequence's two). Figures are
// compared unrounded. A channel never lit is not judged (it passes, saying so); a sequence with
// a text that does not parse fails on every line, saying which.
std::vector<TRuleVerdict> CheckSet(const TSequenceSet& set, const TPatternRule& rule);

// The same for one sequence's figures: its two channels, and "both" for a rule of both.
std::vector<TRuleVerdict> CheckSequence(const TSequenceFigures& figures, int sequence,
                                        const TPatternRule& rule);

// Whether all of a sequence's verdicts pass.
bool AllPass(const std::vector<TRuleVerdict>& verdicts);

} // namespace gx5

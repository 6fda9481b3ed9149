/*
 * Reads flash rules from sectioned text and judges the figures of sequences by them. The built-in
 * rules and any text a caller hands in go through the same ReadRuleBook, which gives either every
 * rule or, after a single fault, none. CheckSequence judges each channel through JudgeChannel,
 * JudgeAll and Judge, which compares one figure with one range and words the reason. CheckSet does
 * this for the whole set. The limits are stored by TLimitKind, and the keys, figures and values
 * all depend on that numbering.
 */
#include "PatternRules.h"

#include <algorithm>

#include "FixedDecimal.h"
#include "SectionedText.h"
#include "SequenceFigures.h"
#include "Translatable.h"

namespace gx5 {

namespace {

// The program's own rules, in the form a user writes rules in.
constexpr std::string_view kBuiltInRules = R"(# The rules the program knows.
[warning]
for = warning lamps
source = SAE J845
flashes_per_minute = 60..240
steady = fails

[hazard]
for = hazard warning flashers
source = SAE J945, as FMVSS 108 uses it
flashes_per_minute = 60..120
steady = fails

[emergency]
for = emergency vehicle lights
source = NFPA 1901
flashes_per_minute = 75..
both_flashes_per_minute = 150..
steady = fails

[screen]
for = flashing content on a screen (the program's window and animations)
source = WCAG 2.3.1
pulses_per_second = ..3
steady = allowed

[anticollision]
for = aircraft anticollision lights
source = 14 CFR 23.1401, 25.1401, 27.1401 and 29.1401
flashes_per_minute = 40..100
both_flashes_per_minute = ..180
steady = fails
piece_flashes_per_minute = 40..100
overlap_flashes_per_minute = 40..180
all_round = required

[fire-alarm]
for = fire alarm strobes seen together
source = NFPA 72, 18.5.3
flashes_per_minute = 60..120
steady = fails
piece_flashes_per_minute = 60..120
overlap_flashes_per_minute = 60..120
flash_together = required
)";

// The built-in rules' words, for the window to translate (the text above is data).
[[maybe_unused]] const char* const kBuiltInWords[] = {
    GX5_TRANSLATABLE("gx5::TPatternRules", "warning lamps"),
    GX5_TRANSLATABLE("gx5::TPatternRules", "hazard warning flashers"),
    GX5_TRANSLATABLE("gx5::TPatternRules", "SAE J945, as FMVSS 108 uses it"),
    GX5_TRANSLATABLE("gx5::TPatternRules", "emergency vehicle lights"),
    GX5_TRANSLATABLE("gx5::TPatternRules",
                     "flashing content on a screen (the program's window and animations)"),
    GX5_TRANSLATABLE("gx5::TPatternRules", "aircraft anticollision lights"),
    GX5_TRANSLATABLE("gx5::TPatternRules", "14 CFR 23.1401, 25.1401, 27.1401 and 29.1401"),
    GX5_TRANSLATABLE("gx5::TPatternRules", "fire alarm strobes seen together"),
    GX5_TRANSLATABLE("gx5::TPatternRules", "NFPA 72, 18.5.3"),
};

// LimitKey indexes this by TLimitKind and ReadSetting by position in a rule's limits, so the order
// must follow the enum. The keys are both what a user writes and what the verdicts quote.
const char* const kLimitKeys[kLimitKindCount] = {
    "flashes_per_minute", "both_flashes_per_minute", "pulses_per_second",
    "effective_intensity_percent"};

// A bound: digits, and a decimal point with digits after it ("60", "0.5"). Read by hand, as
// the libraries the core is built with do not all parse floating point.
std::optional<double> Bound(std::string_view text) {
    // Digits before and after the point count together. A whole number of 15 digits still fits a
    // double exactly.
    constexpr std::size_t kMostDigits = 15;
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view part =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view run) {
        return std::all_of(run.begin(), run.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // "60" passes with an empty part, while "60." is refused because a point needs digits after it
    // and ".5" because the whole is empty. In "1.2.3" the second point lands in the part and is no
    // digit. A sign or a space is refused the same way.
    if (whole.empty() || !digits(whole) || !digits(part) ||
        (point != std::string_view::npos && part.empty()) ||
        whole.size() + part.size() > kMostDigits)
        return std::nullopt;
    double value = 0;
    for (char c : whole)
        value = value * 10 + (c - '0');
    double scale = 1;
    // For "0.5" the scale drops to 0.1 and 5 * 0.1 is added to 0.
    for (char c : part) {
        scale /= 10;
        value += (c - '0') * scale;
    }
    return value;
}

// A range, or the fault in it.
std::optional<TRange> ReadRange(std::string_view text, std::string& fault) {
    const std::size_t dots = text.find("..");
    TRange range;
    // The range is kept as it was written, so that verdicts and Numbers can quote it unchanged.
    range.written = std::string(text);
    // "60..120" splits into "60" and "120", while "75.." leaves high empty and "..3" leaves low
    // empty. An empty side becomes an absent bound, which means no limit on that side.
    const std::string_view low = dots == std::string_view::npos ? "" : text.substr(0, dots);
    const std::string_view high =
        dots == std::string_view::npos ? "" : text.substr(dots + 2);
    if (!low.empty())
        range.lowest = Bound(low);
    if (!high.empty())
        range.highest = Bound(high);
    // A side that has text but no bound was refused by Bound, which is not the same as a side left
    // open. A lone ".." limits nothing and is refused too.
    if (dots == std::string_view::npos || (low.empty() && high.empty()) ||
        (!low.empty() && !range.lowest) || (!high.empty() && !range.highest)) {
        fault = range.written + " is not a range A..B, A.. or ..B of numbers";
        return std::nullopt;
    }
    // Equal ends are allowed: "60..60" takes exactly 60.
    if (range.lowest && range.highest && *range.lowest > *range.highest) {
        fault = range.written + " is an empty range";
        return std::nullopt;
    }
    return range;
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '_' || c == '.';
}

// Reads one "key = value" line into the rule. Returns the fault, or empty.
std::string ReadSetting(TPatternRule& rule, std::string_view key, std::string_view value,
                        std::vector<std::string>& seen) {
    const std::string name(key);
    // The list covers one section, as ReadRuleBook clears it at each new one. A key is noted
    // before its value is checked, so repeating it after a bad value still counts as given twice.
    if (std::find(seen.begin(), seen.end(), name) != seen.end())
        return name + " is given twice";
    seen.push_back(name);
    if (key == "for") {
        rule.purpose = std::string(value);
        return {};
    }
    if (key == "source") {
        rule.source = std::string(value);
        return {};
    }
    // Any other word is a fault and leaves the flag as it was.
    const auto required = [&](bool& into) -> std::string {
        if (value != "required" && value != "not required")
            return name + ": " + std::string(value) + " is neither required nor not required";
        into = value == "required";
        return {};
    };
    if (key == "all_round")
        return required(rule.litAllRound);
    if (key == "flash_together")
        return required(rule.flashTogether);
    // These two ranges are members of their own and not entries in limits, so they are matched
    // here and not in the loop over kLimitKeys. ReadRange touches the fault only when it fails, so
    // an empty fault means the range was stored.
    for (auto [systemKey, range] : {std::pair{"piece_flashes_per_minute", &rule.pieceFlashesPerMinute},
                                    std::pair{"overlap_flashes_per_minute", &rule.overlapFlashesPerMinute}}) {
        if (key != systemKey)
            continue;
        std::string fault;
        *range = ReadRange(value, fault);
        return fault.empty() ? std::string() : name + ": " + fault;
    }
    if (key == "steady") {
        if (value != "fails" && value != "allowed")
            return "steady: " + std::string(value) + " is neither fails nor allowed";
        rule.steadyFails = value == "fails";
        return {};
    }
    for (std::size_t kind = 0; kind < kLimitKindCount; ++kind) {
        if (key != kLimitKeys[kind])
            continue;
        std::string fault;
        // A bad range stores an empty optional here, and the returned fault later makes
        // ReadRuleBook drop all the rules.
        rule.limits[kind] = ReadRange(value, fault);
        return fault.empty() ? std::string() : name + ": " + fault;
    }
    return "unknown key " + name;
}

// Sequence and channel are left for CheckSequence to fill in, as the judging functions do not know
// them.
TRuleVerdict Said(bool pass, std::string reason) {
    TRuleVerdict verdict;
    verdict.pass = pass;
    verdict.reason = std::move(reason);
    return verdict;
}

std::string Number(double value, int places) {
    return FixedDecimal(value, places);
}

// A figure against a limit: "121.0 a minute, above flashes_per_minute 40..100".
TRuleVerdict Judge(const std::string& figure, double value, TLimitKind kind,
                   const TRange& range) {
    // Both ends belong to the range. The exact value is compared and the rounded one shown: two
    // flashes in 0.992 s are 120.97 a minute, so against 60..120 the reason reads "121.0 a minute,
    // above flashes_per_minute 60..120".
    const std::string limit = std::string(LimitKey(kind)) + " " + range.written;
    if (range.lowest && value < *range.lowest)
        return Said(false, figure + ", below " + limit);
    if (range.highest && value > *range.highest)
        return Said(false, figure + ", above " + limit);
    return Said(true, figure + ", within " + limit);
}

// Words the same field that Value returns for the kind; the two switches must stay in step, or a
// reason would quote a number that was not judged.
std::string Figure(TLimitKind kind, const TChannelFigures& figures) {
    switch (kind) {
    case TLimitKind::FlashesPerMinute:
        return Number(figures.flashesPerMinute, 1) + " a minute";
    case TLimitKind::BothFlashesPerMinute:
        return Number(figures.flashesPerMinute, 1) + " a minute together";
    case TLimitKind::PulsesPerSecond:
        return std::to_string(figures.mostPulsesInASecond) + " pulses in a second";
    case TLimitKind::EffectiveIntensityPercent:
        return Number(figures.effectiveIntensityPercent, 2) + " % effective intensity";
    }
    return {};
}

// Both flash kinds read the same field. What sets them apart is the figures passed in: one
// channel's, or those of the two together.
double Value(TLimitKind kind, const TChannelFigures& figures) {
    switch (kind) {
    case TLimitKind::FlashesPerMinute:
    case TLimitKind::BothFlashesPerMinute:
        return figures.flashesPerMinute;
    case TLimitKind::PulsesPerSecond:
        return figures.mostPulsesInASecond;
    case TLimitKind::EffectiveIntensityPercent:
        return figures.effectiveIntensityPercent;
    }
    return 0;
}

// Every limit of the kinds given, together: the failures if any, else every pass.
TRuleVerdict JudgeAll(const TPatternRule& rule, const TChannelFigures& figures,
                      std::initializer_list<TLimitKind> kinds) {
    std::string passes;
    std::string failures;
    for (TLimitKind kind : kinds) {
        // A kind the rule does not limit adds nothing. If none of the kinds is limited, the
        // verdict is a pass that says "no limit".
        const std::optional<TRange>& range = rule.Limit(kind);
        if (!range)
            continue;
        const TRuleVerdict one = Judge(Figure(kind, figures), Value(kind, figures), kind, *range);
        std::string& into = one.pass ? passes : failures;
        into += (into.empty() ? "" : "; ") + one.reason;
    }
    // One failure is enough to fail, and the reason then lists only the failures, joined by "; ".
    if (!failures.empty())
        return Said(false, failures);
    return Said(true, passes.empty() ? "no limit" : passes);
}

// BothFlashesPerMinute is left out because CheckSequence judges it once on the joint figures. A
// steady channel under a rule that forbids it fails before any limit is looked at.
TRuleVerdict JudgeChannel(const TPatternRule& rule, const TChannelFigures& figures) {
    if (figures.steady && rule.steadyFails)
        return Said(false, "steady: no flash");
    return JudgeAll(rule, figures,
                    {TLimitKind::FlashesPerMinute, TLimitKind::PulsesPerSecond,
                     TLimitKind::EffectiveIntensityPercent});
}

} // namespace

const char* LimitKey(TLimitKind kind) {
    return kLimitKeys[static_cast<std::size_t>(kind)];
}

// An absent bound leaves its side open, and both ends are inside, as in Judge.
bool TRange::Contains(double value) const {
    return !(lowest && value < *lowest) && !(highest && value > *highest);
}

std::string TPatternRule::Numbers() const {
    std::string numbers;
    for (std::size_t kind = 0; kind < kLimitKindCount; ++kind) {
        // Each limit ends with "; " because the steady setting always follows it; the optional
        // settings after that bring their own in front. The hazard rule gives "flashes_per_minute
        // = 60..120; steady = fails".
        if (limits[kind])
            numbers += std::string(kLimitKeys[kind]) + " = " + limits[kind]->written + "; ";
    }
    numbers += std::string("steady = ") + (steadyFails ? "fails" : "allowed");
    if (pieceFlashesPerMinute)
        numbers += "; piece_flashes_per_minute = " + pieceFlashesPerMinute->written;
    if (overlapFlashesPerMinute)
        numbers += "; overlap_flashes_per_minute = " + overlapFlashesPerMinute->written;
    if (litAllRound)
        numbers += "; all_round = required";
    if (flashTogether)
        numbers += "; flash_together = required";
    return numbers;
}

namespace {

// Rule names are told apart without regard to case: [Warning] beside warning would be two
// rules that a reader, and a --check typed in a hurry, take for one.
bool SameRuleName(std::string_view first, std::string_view second) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    // The sizes must be compared first, as std::equal takes the second range to be at least as
    // long as the first. Only the letters A to Z are folded.
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

} // namespace

TRuleBook ReadRuleBook(std::string_view text, std::span<const TPatternRule> taken) {
    TRuleBook book;
    std::vector<std::string> seen;
    using TKind = TSectionedLine::TKind;
    // Reading goes on after a fault, so the caller gets every faulty line with its number in one
    // pass.
    for (const TSectionedLine& line : SectionedLines(text)) {
        const auto fault = [&](std::string what) { book.faults.push_back({line.number, std::move(what)}); };
        if (line.kind == TKind::Section) {
            const std::string name(line.name);
            // A key may appear once in each rule, so the list starts afresh with every section.
            seen.clear();
            // The rule is added even if its name turns out faulty, so that the settings under it
            // are still checked and not reported as coming before the first name. Since it is
            // already in the book, the search for duplicates below asks for a count above 1.
            book.rules.push_back({});
            book.rules.back().name = name;
            if (!line.closed || name.empty() ||
                !std::all_of(name.begin(), name.end(), IsNameCharacter))
                fault(std::string(line.text) +
                      " is not a rule's name: [name], of letters, digits, -, _ and .");
            else if (FindRule(taken, name))
                fault("[" + name + "] is the name of a built-in rule");
            else if (std::count_if(book.rules.begin(), book.rules.end(),
                                   [&](const TPatternRule& rule) { return SameRuleName(rule.name, name); }) > 1)
                fault("[" + name + "] is given twice");
        } else if (line.kind == TKind::Other) {
            fault(std::string(line.text) + " is neither [name] nor key = value");
        } else if (book.rules.empty()) {
            fault(std::string(line.name) + " comes before the first [name]");
        } else {
            const std::string problem = ReadSetting(book.rules.back(), line.name, line.value, seen);
            if (!problem.empty())
                fault(problem);
        }
    }
    // A book with any fault gives no rules at all, so nothing is judged by a half-read one.
    if (!book.faults.empty())
        book.rules.clear();
    return book;
}

std::span<const TPatternRule> PatternRules() {
    // The list is built on the first call and never changed after that, so pointers from
    // FindPatternRule stay valid and one name always gives the same pointer. TOverviewModel relies
    // on this when it compares rules by address. The code that builds the list must not call
    // PatternRules itself, and a fault in kBuiltInRules would leave the list empty.
    static const std::vector<TPatternRule> rules = [] {
        std::vector<TPatternRule> read = ReadRuleBook(kBuiltInRules).rules;
        for (TPatternRule& rule : read)
            rule.builtIn = true;
        return read;
    }();
    return rules;
}

// The result points into the caller's rules and lasts only as long as they do; it is null when no
// name matches. Case is ignored, so "Warning" finds warning.
const TPatternRule* FindRule(std::span<const TPatternRule> rules, std::string_view name) {
    for (const TPatternRule& rule : rules) {
        if (SameRuleName(name, rule.name))
            return &rule;
    }
    return nullptr;
}

const TPatternRule* FindPatternRule(std::string_view name) {
    return FindRule(PatternRules(), name);
}

// Gives one verdict for each channel, in channel order, and a third for both together only if the
// rule limits that. TOverviewModel::Read counts on the channels coming first.
std::vector<TRuleVerdict> CheckSequence(const TSequenceFigures& figures, int sequence,
                                        const TPatternRule& rule) {
    std::vector<TRuleVerdict> verdicts;
    // One text that does not parse fails every verdict of the sequence, with the same reason.
    std::string unparsed;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        if (!figures.parses[channel])
            unparsed = std::string(ChannelKeyword(ChannelAt(channel))) + " text does not parse";
    }
    for (std::size_t channel = 0; channel < 2; ++channel) {
        TRuleVerdict verdict;
        // The order matters: a dark channel passes unjudged, so a parse failure has to be caught
        // before it.
        if (!unparsed.empty())
            verdict = Said(false, unparsed);
        else if (figures.played[channel] == 0)
            verdict = Said(true, "never lit: not judged");
        else
            verdict = JudgeChannel(rule, figures.channels[channel]);
        verdict.sequence = sequence;
        verdict.channel = ChannelAt(channel);
        verdicts.push_back(verdict);
    }
    if (rule.Limit(TLimitKind::BothFlashesPerMinute)) {
        // Counted on the steps where either lamp is lit: two lamps flashing at one moment are
        // one flash to whoever sees both.
        const bool dark = figures.played[0] == 0 && figures.played[1] == 0;
        TRuleVerdict both = !unparsed.empty() ? Said(false, unparsed)
                            : dark ? Said(true, "never lit: not judged")
                                   : JudgeAll(rule, figures.together,
                                              {TLimitKind::BothFlashesPerMinute});
        both.sequence = sequence;
        // An empty channel marks the joint verdict, which VerdictChannel writes as "both".
        both.channel = std::nullopt;
        verdicts.push_back(both);
    }
    return verdicts;
}

// The verdicts come sequence by sequence, so eight sequences give 16, or 24 when the rule also
// limits both channels together.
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

// An empty list passes, as there is nothing in it to fail.
bool AllPass(const std::vector<TRuleVerdict>& verdicts) {
    return std::all_of(verdicts.begin(), verdicts.end(),
                       [](const TRuleVerdict& verdict) { return verdict.pass; });
}

std::string VerdictChannel(const TRuleVerdict& verdict) {
    return verdict.channel ? ChannelKeyword(*verdict.channel) : "both";
}

} // namespace gx5

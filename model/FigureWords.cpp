/*
 * Turns pattern figures, relations and rules into sentences in the user's language. A sentence is
 * first translated as a whole with its numbered places still in it, and only then filled, so a
 * translation may put the values in another order. Numbers are formatted beforehand with the word
 * book's decimal sign, and counted words go through Counted, which picks the form for the number.
 */
#include "FigureWords.h"

#include <cstdio>
#include <vector>

#include "FixedDecimal.h"
#include "Translatable.h"

namespace gx5 {

namespace {

std::string WithSign(std::string number, char decimalSign) {
    for (char& c : number) {
        if (c == '.')
            c = decimalSign;
    }
    return number;
}

// A count of -1 marks a text that has no number to agree with. A word book without a translate
// function gives the source text unchanged.
std::string Translated(const TWordBook& words, const char* context, const char* source,
                       int count = -1) {
    return words.translate ? words.translate(context, source, count) : std::string(source);
}

// Only the first "%n" is replaced; a text without one comes back as it is.
std::string WithCount(std::string_view text, int count) {
    std::string filled(text);
    if (const std::size_t at = filled.find("%n"); at != std::string::npos)
        filled.replace(at, 2, std::to_string(count));
    return filled;
}

// A counted word in the form its number takes. English is the program's own text, with no
// translation to ask, so its two forms are written here.
std::string Counted(const TWordBook& words, const char* text, int count, const char* one,
                    const char* many) {
    const std::string translated = Translated(words, "gx5::TPatternSheet", text, count);
    // A result equal to the source with its number put in means that no translation was found. For
    // 2 pulses that is "2 pulse(s)", which is then replaced by "2 pulses".
    if (translated != WithCount(text, count))
        return translated;
    return count == 1 ? std::string(one) : Filled(many, {std::to_string(count)});
}

} // namespace

const TWordBook& EnglishWords() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TWordBook english{
        [](const char*, const char* source, int count) { return WithCount(source, count); },
        '.'};
    return english;
}

std::string Filled(std::string_view text, std::initializer_list<std::string> values) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A zero character stands in for the one past the end, so a "%" that closes the text is
        // copied like any other character.
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // The digit checks come before the index is used, because a character below '1' wraps it
        // to a huge number. A "%" without a matching value is copied: in "%3 % lit" the first
        // becomes the number and the second stays as the per cent sign. One digit is read, so
        // "%10" is the first value followed by "0".
        if (text[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            filled += *(values.begin() + index);
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

// The two counts are worded separately because each number takes its own form, as in "2 pulses, 1
// flash".
std::string PulsesAndFlashes(const TWordBook& words, const TChannelFigures& figures) {
    return Counted(words, GX5_TRANSLATABLE_N("gx5::TPatternSheet", "%n pulse(s)"), figures.pulses,
                   "1 pulse", "%1 pulses") +
           ", " +
           Counted(words, GX5_TRANSLATABLE_N("gx5::TPatternSheet", "%n flash(es)"),
                   figures.flashes, "1 flash", "%1 flashes");
}

std::string RateText(const TWordBook& words, double flashesPerSecond) {
    return WithSign(FixedDecimal(flashesPerSecond, 2), words.decimalSign);
}

std::string PercentText(const TWordBook& words, double percent) {
    char text[32];
    // The g format drops trailing zeros and, for shares up to 100, turns to an exponent only below
    // 0.0001.
    std::snprintf(text, sizeof text, "%.4g", percent);
    return WithSign(text, words.decimalSign);
}

std::string ChannelFiguresText(const TWordBook& words, const TChannelFigures& figures) {
    constexpr const char* kContext = "gx5::TPatternSheet";
    // Tested first, so a steady channel is called steady whatever its pulse count.
    if (figures.steady)
        return Translated(words, kContext,
                          GX5_TRANSLATABLE("gx5::TPatternSheet", "steady, lit on every step"));
    if (figures.pulses == 0)
        return Translated(words, kContext, GX5_TRANSLATABLE("gx5::TPatternSheet", "dark"));
    // The effective intensity: how bright the weakest flash looks against the lamp held on.
    return Filled(Translated(words, kContext,
                             GX5_TRANSLATABLE("gx5::TPatternSheet",
                                              "%1, %2 a second, %3 % lit, %4 % effective")),
                  {PulsesAndFlashes(words, figures), RateText(words, figures.flashesPerSecond),
                   PercentText(words, figures.litPercent),
                   PercentText(words, figures.effectiveIntensityPercent)});
}

std::string ChannelFiguresLine(const TWordBook& words, int number,
                               const TChannelFigures& figures) {
    constexpr const char* kContext = "gx5::TSetOverview";
    const std::string channel = std::to_string(number);
    if (figures.steady)
        return Filled(Translated(words, kContext,
                                 GX5_TRANSLATABLE("gx5::TSetOverview",
                                                  "Flash %1: steady, lit on every step")),
                      {channel});
    if (figures.pulses == 0)
        return Filled(
            Translated(words, kContext, GX5_TRANSLATABLE("gx5::TSetOverview", "Flash %1: dark")),
            {channel});
    return Filled(Translated(words, kContext,
                             GX5_TRANSLATABLE("gx5::TSetOverview", "Flash %1: %2, %3/s, %4 % lit")),
                  {channel, PulsesAndFlashes(words, figures),
                   RateText(words, figures.flashesPerSecond),
                   PercentText(words, figures.litPercent)});
}

std::string SpokenChannelText(const TWordBook& words, int number, TFlashPattern pattern,
                              const TChannelFigures& figures) {
    constexpr const char* kContext = "gx5::TSetOverview";
    const std::string channel = std::to_string(number);
    // Beyond this return at least one step must be lit, because runs.back() below needs a run. The
    // figures therefore have to be those of the same pattern.
    if (figures.steady || figures.pulses == 0)
        return ChannelFiguresLine(words, number, figures);
    // The lit steps as runs: "1", "5 to 8".
    std::vector<std::string> runs;
    int litSteps = 0;
    for (int step = 1; step <= kStepCount; ++step) {
        if (!IsStepLit(pattern, step))
            continue;
        ++litSteps;
        int last = step;
        // The bound is tested first, so no step past the last is asked for. A run does not wrap
        // round: with the last and the first step lit, they are listed as two runs.
        while (last < kStepCount && IsStepLit(pattern, last + 1))
            ++last;
        // The first step of the run is already counted; for 5 to 8 this adds the other three.
        litSteps += last - step;
        runs.push_back(last == step ? std::to_string(step)
                       : Filled(Translated(words, kContext,
                                           GX5_TRANSLATABLE("gx5::TSetOverview", "%1 to %2")),
                                {std::to_string(step), std::to_string(last)}));
        // The loop goes on after the run, so none of its steps starts another one.
        step = last;
    }
    std::string listed = runs.back();
    if (runs.size() > 1) {
        std::string first;
        // Commas join all runs but the last, which gets the "and": "1", "3" and "5 to 8" become
        // "1, 3 and 5 to 8".
        for (std::size_t at = 0; at + 1 < runs.size(); ++at)
            first += (at ? ", " : "") + runs[at];
        listed = Filled(Translated(words, kContext, GX5_TRANSLATABLE("gx5::TSetOverview", "%1 and %2")),
                        {first, runs.back()});
    }
    // Singular or plural goes by lit steps, not by runs: the single run "1 to 4" still takes
    // "steps".
    const std::string steps =
        Filled(litSteps == 1 ? Translated(words, kContext, GX5_TRANSLATABLE("gx5::TSetOverview", "step %1"))
                             : Translated(words, kContext, GX5_TRANSLATABLE("gx5::TSetOverview", "steps %1")),
               {listed});
    return Filled(Translated(words, kContext,
                             GX5_TRANSLATABLE("gx5::TSetOverview", "Flash %1: %2 lit; %3, %4 a second")),
                  {channel, steps,
                   Counted(words, GX5_TRANSLATABLE_N("gx5::TPatternSheet", "%n flash(es)"),
                           figures.flashes, "1 flash", "%1 flashes"),
                   RateText(words, figures.flashesPerSecond)});
}

// The keyword doubles as the source text, so a relation without a translation reads as its
// keyword.
std::string RelationText(const TWordBook& words, TChannelRelation relation) {
    return Translated(words, "gx5::TFigureWords", RelationKeyword(relation));
}

// The text is looked up at run time, so a built-in rule's words are translated only if they match
// a source text exactly.
std::string RuleWords(const TWordBook& words, const TPatternRule& rule, const std::string& text) {
    return rule.builtIn ? Translated(words, "gx5::TPatternRules", text.c_str()) : text;
}

std::string RuleChoiceText(const TWordBook& words, const TPatternRule& rule) {
    // The name as the command line spells it, in every language.
    return rule.name + " (" + RuleWords(words, rule, rule.source) + ")";
}

std::string PatternMenuText(const TWordBook& words, const std::string& name,
                            double flashesPerMinute) {
    // Without a positive rate the menu shows the bare name.
    if (flashesPerMinute <= 0)
        return name;
    // Filling is a single pass, so a name that itself contains "%2" is shown unchanged.
    return Filled(Translated(words, "gx5::TMenuBar",
                             GX5_TRANSLATABLE("gx5::TMenuBar", "%1 (%2 a minute)")),
                  {name, WithSign(FixedDecimal(flashesPerMinute, 1), words.decimalSign)});
}

} // namespace gx5

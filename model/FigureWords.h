#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "PatternRules.h"
#include "SequenceFigures.h"

namespace gx5 {

// How a front end says things in the user's language, handed to the words below: its
// translation of a program text, and its decimal sign. The window hands in Qt's translator and
// locale, the web page the same translations built into the core, so both read alike.
struct TWordBook {
    // The translation of source in context, or source itself where there is none; in a
    // counted text ("%n pulse(s)") "%n" is count, and the form is the one count takes.
    std::function<std::string(const char* context, const char* source, int count)> translate;
    char decimalSign = '.';
};

// No translation and a decimal point: the program's own English.
const TWordBook& EnglishWords();

// text with %1, %2, ... replaced by values in one pass (a value is never read again).
std::string Filled(std::string_view text, std::initializer_list<std::string> values);

// The figures of a pattern put into the user's words, translated: the one place the Set
// Overview, the pattern sheet, the Patterns menu and the web page take them from, so they
// cannot drift apart. (The report for scripts has fixed English keywords of its own.)

// "2 pulses, 1 flash": a channel's pulses and flashes in a cycle, each in the form its
// number takes (Czech has three: "1 puls", "2 pulzy", "5 pulzů").
std::string PulsesAndFlashes(const TWordBook& words, const TChannelFigures& figures);
// Flashes a second as written beside the figures: "1.01" ("1,01" in Czech).
std::string RateText(const TWordBook& words, double flashesPerSecond);
// A share in per cent with at most four significant digits: "12.5", "6.25", "100".
std::string PercentText(const TWordBook& words, double percent);
// The sheet's line for a channel: "steady, lit on every step", "dark", or
// "2 pulses, 1 flash, 1.01 a second, 12.5 % lit, 32.12 % effective".
std::string ChannelFiguresText(const TWordBook& words, const TChannelFigures& figures);
// The overview's shorter line for channel number (1 or 2): "Flash 1: 2 pulses, 1 flash,
// 1.01/s, 12.5 % lit".
std::string ChannelFiguresLine(const TWordBook& words, int number,
                               const TChannelFigures& figures);
// A channel as a screen reader says it, for number (1 or 2) playing pattern: "Flash 1: steps 1
// and 9 lit; 2 flashes, 2.02 a second"; runs of lit steps as "steps 1 to 4".
std::string SpokenChannelText(const TWordBook& words, int number, TFlashPattern pattern,
                              const TChannelFigures& figures);
// How the two channels flash against each other: "alternate".
std::string RelationText(const TWordBook& words, TChannelRelation relation);
// A rule's own words (what it is for, its source): translated for the program's own rules, as
// written for a rule from a file.
std::string RuleWords(const TWordBook& words, const TPatternRule& rule, const std::string& text);
// A rule as the overview's chooser offers it: "warning (SAE J845)".
std::string RuleChoiceText(const TWordBook& words, const TPatternRule& rule);
// A pattern of the library as the Patterns menu lists it, with its flashes a minute, as the
// people who program warning lamps count them: "Double Flash (60.5 a minute)".
std::string PatternMenuText(const TWordBook& words, const std::string& name,
                            double flashesPerMinute);

} // namespace gx5

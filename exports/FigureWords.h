#pragma once

#include <QString>

#include <string>

#include "model/PatternRules.h"
#include "model/SequenceFigures.h"

namespace gx5 {

// The figures of a pattern put into the user's words, translated: the one place the Set
// Overview, the pattern sheet and the Patterns menu take them from, so they cannot drift apart.
// (The report for scripts has fixed English keywords of its own, in model/.)

// "2 pulses, 1 flash": a channel's pulses and flashes in a cycle.
QString PulsesAndFlashes(const TChannelFigures& figures);
// Flashes a second as written beside the figures: "1.01".
QString RateText(double flashesPerSecond);
// The sheet's line for a channel: "steady, lit on every step", "dark", or
// "2 pulses, 1 flash, 1.01 a second, 12.5 % lit".
QString ChannelFiguresText(const TChannelFigures& figures);
// The overview's shorter line for channel number (1 or 2): "Flash 1: 2 pulses, 1 flash,
// 1.01/s, 12.5 % lit".
QString ChannelFiguresLine(int number, const TChannelFigures& figures);
// How the two channels flash against each other: "alternate".
QString RelationText(TChannelRelation relation);
// A rule as the overview's chooser offers it: "warning (SAE J845)".
QString RuleChoiceText(const TPatternRule& rule);
// A rule's own words (what it is for, its source): translated for the program's own rules, as
// written for a rule from a file.
QString RuleWords(const TPatternRule& rule, const std::string& words);
// A pattern of the library as the Patterns menu lists it, with its flashes a minute, as the
// people who program warning lamps count them: "Double Flash (60.5 a minute)".
QString PatternMenuText(const QString& name, double flashesPerMinute);

} // namespace gx5

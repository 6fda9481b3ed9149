#pragma once

#include <array>
#include <string_view>

#include "FlashPattern.h"

namespace gx5 {

inline constexpr double kCycleSeconds = kCycleMilliseconds / 1000.0;
// The rate warning lamps are commonly held to, in flashes per second: a hint, never a rule.
inline constexpr double kLowestWarningRate = 1.0;
inline constexpr double kHighestWarningRate = 4.0;

// How one channel's pattern reads to the eye.
struct TChannelFigures {
    // Runs of lit steps, counted around the cycle's end: "O--------------O" is one pulse.
    int pulses = 0;
    // Where the pattern pauses (a dark run of three steps or more), pulses apart by one or two
    // dark steps (at most 124 ms) read as one flash, as a double or quad flash does. Without a
    // pause the lamp flickers, and every pulse is a flash ("O-O-O-O-O-O-O-O-": 8). Steady or
    // never lit: none.
    int flashes = 0;
    double flashesPerSecond = 0; // flashes / kCycleSeconds
    double flashesPerMinute = 0; // flashes * 60 / kCycleSeconds
    double onTimeMs = 0;         // the lit time of one flash: lit steps * 62 ms / flashes
    int longestDarkMs = 0;       // the longest dark run, around the cycle's end, * 62 ms
    double litPercent = 0;       // the share of lit steps
    bool steady = false;         // lit on every step: no pulse and no flash at all
    // How bright the weakest flash looks against the lamp held on, in percent, by the
    // Blondel-Rey-Douglas form: lit time / (0.2 s + time from its first lit moment to its
    // last), at 62 ms a step. 100 for a steady lamp, 0 for one never lit.
    double effectiveIntensityPercent = 0;
    // The most pulses that start within any one second of the repeating cycle (0.992 s): one
    // more than a cycle holds, since a second also sees the next cycle's first.
    int mostPulsesInASecond = 0;

    // Flashing, but slower or faster than warning lamps commonly are.
    bool RateOutsideWarningRange() const;

    friend bool operator==(const TChannelFigures&, const TChannelFigures&) = default;
};

// How the two channels of a sequence flash against each other.
enum class TChannelRelation {
    Dark,           // neither is ever lit
    OneChannel,     // only one is ever lit
    Together,       // lit on exactly the same steps
    Alternate,      // never lit on the same step
    PartlyTogether, // some steps together, some not
};

TChannelFigures ChannelFigures(TFlashPattern pattern);
TChannelRelation ChannelRelation(TFlashPattern flash1, TFlashPattern flash2);
// The relation's one word: the report's keyword, and the English the window translates.
const char* RelationKeyword(TChannelRelation relation);

// A sequence of the Set as it plays: whether each text parses, the patterns played (both dark
// when either text does not parse) and their figures. Index 0 is Flash 1, 1 is Flash 2.
struct TSequenceFigures {
    std::array<bool, 2> parses{};
    std::array<TFlashPattern, 2> played{};
    std::array<TChannelFigures, 2> channels{};
    TChannelRelation relation = TChannelRelation::Dark;
    // Both lamps as an observer who sees both sees them: lit on the steps where either is.
    TChannelFigures together;
};

TSequenceFigures SequenceFigures(std::string_view flash1Text, std::string_view flash2Text);

} // namespace gx5

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "FlashPattern.h"
#include "PatternRules.h"
#include "SequenceFigures.h"

namespace gx5 {

// Directions in whole degrees clockwise from straight ahead, seen from above. A sector runs
// clockwise from `from` to `to`: 0..360 is all round, 270..90 passes through straight ahead.
struct TSector {
    int from = 0;
    int to = 360;

    bool IsAllRound() const { return from == 0 && to == 360; }
    // Its width in degrees.
    int Width() const;
    // Whether the direction (0 to 360, any fraction) lies inside it, its ends included.
    bool Contains(double degrees) const;
    // "180..360"
    std::string Written() const;

    friend bool operator==(const TSector&, const TSector&) = default;
};

// The sector "A..B" with A and B whole degrees from 0 to 360 (A below 360, B above 0, not the
// same unless 0..360), or none.
std::optional<TSector> ReadSector(std::string_view text);

// One unit of a system: what it plays (its chosen sequence's two channels), its place on the
// shared step clock and where it is seen from.
struct TSystemUnit {
    std::string name;
    std::array<TFlashPattern, 2> played{};
    std::optional<int> offset = 0; // steps 0 to 15: its step s shows at shared step s + offset;
                                   // none: free, not on the sync line
    TSector sector;

    bool IsFree() const { return !offset.has_value(); }
    friend bool operator==(const TSystemUnit&, const TSystemUnit&) = default;
};

// A unit's two channels on the shared clock at an offset: its step s shows at s + offset.
std::array<TFlashPattern, 2> ChannelsOnTheSharedClock(const TSystemUnit& unit, int offset);
// The steps a unit shows on the shared clock at an offset: its two lamps as one observer sees
// them (a step lit where either is).
TFlashPattern SeenOnTheSharedClock(const TSystemUnit& unit, int offset);

// A piece of the circle: the circle is cut at every sector's ends, and in each piece the same
// units are seen together. No units: a direction no unit lights.
struct TSystemPiece {
    TSector sector;
    std::vector<int> units; // indices of the units seen there, in the file's order

    friend bool operator==(const TSystemPiece&, const TSystemPiece&) = default;
};

// The pieces, clockwise from the first cut at or after straight ahead. A system whose every
// sector is all round is one piece, 0..360.
std::vector<TSystemPiece> SystemPieces(const std::vector<TSystemUnit>& units);
// The piece a direction (0 to 360) lies in: the one that starts at it where it is a cut.
const TSystemPiece& PieceAt(const std::vector<TSystemPiece>& pieces, double degrees);

// What an observer in a piece sees on the shared clock: every lamp of every unit there, lit
// on the same step counting as one flash; free units at offset 0.
TFlashPattern SeenInPiece(const std::vector<TSystemUnit>& units, const TSystemPiece& piece);

// --report --system: a header, then a line a piece: sector, units (the names joined by ", "),
// steps ("O" and "-", the 16 steps seen), flashes, flashes_per_minute, longest_dark_ms; tab
// separated, English and a decimal point in every locale, names escaped as the Set report
// escapes its fields. Free units at offset 0.
std::string SystemReportHeader();
std::string SystemReportLines(const std::vector<TSystemUnit>& units);

// A verdict on a piece (sector "A..B" and its units' names), or on the whole system (sector
// "all", no units).
struct TSystemVerdict {
    std::string sector;
    std::string units;
    bool pass = true;
    std::string reason;

    friend bool operator==(const TSystemVerdict&, const TSystemVerdict&) = default;
};

// The rule's verdicts on the system: one a piece, then "all" where the rule asks that every
// direction be lit. A piece one unit lights is held to piece_flashes_per_minute, one where
// several overlap to overlap_flashes_per_minute; every lit piece to pulses_per_second and
// effective_intensity_percent, counting every lamp seen there; flash_together asks that the
// units seen together show the same steps. A free unit is judged at every offset and the
// worst is named. A direction no unit lights fails only where the rule asks it lit.
std::vector<TSystemVerdict> CheckSystem(const std::vector<TSystemUnit>& units,
                                        const TPatternRule& rule);

} // namespace gx5

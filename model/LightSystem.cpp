/*
 * Works out what an observer sees of several flashing units from each direction, and reports or
 * judges it. SystemPieces cuts the circle where the set of visible units can change; for each
 * piece the units' patterns are rotated onto one shared clock and merged into a single pattern,
 * from which the figures are taken. The report does this once with free units at offset 0, while
 * CheckSystem repeats it over many offsets and keeps the worst result. Nothing is stored between
 * calls, but a piece holds indices, so it must be used with the same unit list it was made from.
 */
#include "LightSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "FixedDecimal.h"
#include "SectionedText.h"
#include "SetReport.h"

namespace gx5 {

namespace {

constexpr int kFullCircle = 360;

// The pattern shifted so that step s shows at step s + steps.
TFlashPattern Shifted(TFlashPattern pattern, int steps) {
    // The second modulo brings negative steps into 0 to 15, so -3 becomes 13. A lit step that
    // leaves one end comes back at the other: 0x8000 shifted by 3 is 0x1000, step 4, and 0x0001
    // shifted by 1 is 0x8000.
    const int shift = ((steps % kStepCount) + kStepCount) % kStepCount;
    if (shift == 0)
        return pattern;
    // Bit 15 is step 1: a later step is a lower bit, so showing later is a right rotation.
    return static_cast<TFlashPattern>((pattern >> shift) | (pattern << (kStepCount - shift)));
}

std::string UnitNames(const std::vector<TSystemUnit>& units, const TSystemPiece& piece) {
    std::string names;
    for (int index : piece.units)
        names += (names.empty() ? "" : ", ") + units[static_cast<std::size_t>(index)].name;
    return names;
}

// The order of this list is the order of every offsets vector: entry n of the offsets belongs to
// entry n here. SeenEach and OffsetsNamed both rely on that.
std::vector<int> FreeUnits(const std::vector<TSystemUnit>& units, const TSystemPiece& piece) {
    std::vector<int> free;
    for (int index : piece.units) {
        if (units[static_cast<std::size_t>(index)].IsFree())
            free.push_back(index);
    }
    return free;
}

// Each unit's steps on the shared clock, the free ones at the offsets given in their order.
std::vector<TFlashPattern> SeenEach(const std::vector<TSystemUnit>& units, const TSystemPiece& piece,
                                    const std::vector<int>& freeOffsets) {
    std::vector<TFlashPattern> seen;
    std::size_t nextFree = 0;
    for (int index : piece.units) {
        const TSystemUnit& unit = units[static_cast<std::size_t>(index)];
        // Only a free unit uses up an entry, since the conditional evaluates just one branch. The
        // caller must supply at least one offset for each free unit in the piece; the index is not
        // checked.
        const int offset = unit.offset ? *unit.offset : freeOffsets[nextFree++];
        seen.push_back(SeenOnTheSharedClock(unit, offset));
    }
    return seen;
}

// A step lit by several units stays one set bit, so simultaneous flashes merge into one. An empty
// list gives a dark pattern.
TFlashPattern Together(const std::vector<TFlashPattern>& seen) {
    TFlashPattern all = 0;
    for (TFlashPattern one : seen)
        all |= one;
    return all;
}

// How far inside its limits a figure is: the distance to the nearer bound, negative outside.
double Margin(const TRange& range, double value) {
    // With no bounds the margin stays infinite and so cannot be the smallest. In 40..180 the value
    // 60.5 has margin 20.5, the smaller of 20.5 and 119.5, and 181.5 has -1.5.
    double margin = std::numeric_limits<double>::infinity();
    if (range.lowest)
        margin = std::min(margin, value - *range.lowest);
    if (range.highest)
        margin = std::min(margin, *range.highest - value);
    return margin;
}

// A value exactly on a bound counts as within, because both comparisons are strict. The value
// decides the wording, while the figure is the already rounded text that is shown.
std::string Limited(const char* key, const TRange& range, const std::string& figure, double value) {
    const std::string limit = std::string(key) + " " + range.written;
    if (range.lowest && value < *range.lowest)
        return figure + ", below " + limit;
    if (range.highest && value > *range.highest)
        return figure + ", above " + limit;
    return figure + ", within " + limit;
}

// One judgement of a piece at one set of offsets.
struct TJudged {
    bool pass = true;
    // The smallest margin among the figures judged, used by CheckSystem to rank offsets. Margins
    // of different limits are compared as plain numbers, whatever their units.
    double margin = std::numeric_limits<double>::infinity();
    std::string reason;
};

// Runs every limit the rule sets instead of stopping at the first failure, so the reason can name
// all failures at once. The patterns in seen must be in the order of piece.units, because the
// flash-together check matches them by position.
TJudged JudgeSeen(const std::vector<TSystemUnit>& units, const TSystemPiece& piece,
                  const std::vector<TFlashPattern>& seen, const TPatternRule& rule) {
    TJudged judged;
    std::string passes;
    std::string failures;
    // Folds one finding into the result: a single failure fails the whole, the margin can only
    // shrink, and the text joins the list for its outcome.
    const auto add = [&](bool pass, double margin, const std::string& text) {
        judged.pass = judged.pass && pass;
        judged.margin = std::min(judged.margin, margin);
        std::string& into = pass ? passes : failures;
        into += (into.empty() ? "" : "; ") + text;
    };
    const TChannelFigures figures = ChannelFigures(Together(seen));
    // A steady light has no distance to a bound, so it gets a fixed margin of -1, below that of a
    // figure inside its limits.
    if (figures.steady && rule.steadyFails)
        add(false, -1, "steady: no flash");
    // Overlap depends on how many units are seen in the piece, not on whether their steps coincide
    // or are lit at all.
    const bool overlap = piece.units.size() > 1;
    const std::optional<TRange>& flashes =
        overlap ? rule.overlapFlashesPerMinute : rule.pieceFlashesPerMinute;
    if (flashes) {
        const double value = figures.flashesPerMinute;
        add(flashes->Contains(value), Margin(*flashes, value),
            Limited(overlap ? "overlap_flashes_per_minute" : "piece_flashes_per_minute", *flashes,
                    FixedDecimal(value, 1) + " a minute seen", value));
    }
    if (const std::optional<TRange>& pulses = rule.Limit(TLimitKind::PulsesPerSecond)) {
        const double value = figures.mostPulsesInASecond;
        add(pulses->Contains(value), Margin(*pulses, value),
            Limited("pulses_per_second", *pulses,
                    std::to_string(figures.mostPulsesInASecond) + " pulses in a second seen", value));
    }
    if (const std::optional<TRange>& effective = rule.Limit(TLimitKind::EffectiveIntensityPercent)) {
        const double value = figures.effectiveIntensityPercent;
        add(effective->Contains(value), Margin(*effective, value),
            Limited("effective_intensity_percent", *effective,
                    FixedDecimal(value, 2) + " % effective intensity seen", value));
    }
    // Each unit is compared with the first one seen, which is enough to prove them all equal.
    // Success adds an infinite margin so that it leaves the ranking to the measured limits.
    if (rule.flashTogether && overlap) {
        std::vector<std::string> apart;
        for (std::size_t at = 1; at < seen.size(); ++at) {
            if (seen[at] != seen[0])
                apart.push_back(units[static_cast<std::size_t>(piece.units[at])].name);
        }
        if (apart.empty()) {
            add(true, std::numeric_limits<double>::infinity(), "flashing together");
        } else {
            std::string names;
            for (const std::string& name : apart)
                names += (names.empty() ? "" : ", ") + name;
            add(false, -1,
                "not flashing together: " + names + " not on the steps of " +
                    units[static_cast<std::size_t>(piece.units[0])].name);
        }
    }
    // Once something fails, the passing findings are left out of the reason.
    judged.reason = judged.pass ? (passes.empty() ? "no limit" : passes) : failures;
    return judged;
}

std::string OffsetsNamed(const std::vector<TSystemUnit>& units, const std::vector<int>& free,
                         const std::vector<int>& offsets) {
    std::string named;
    for (std::size_t at = 0; at < free.size(); ++at)
        named += (named.empty() ? "" : ", ") + units[static_cast<std::size_t>(free[at])].name +
                 " at offset " + std::to_string(offsets[at]);
    return named;
}

// The most combinations of free units' offsets tried one by one; beyond it each free unit's
// worst offset is found in turn, the others held.
constexpr long kMostCombinations = 65536;

} // namespace

// A sector through straight ahead has to go past 360: 270..90 is 90 + 360 - 270 = 180 degrees
// wide.
int TSector::Width() const {
    return to > from ? to - from : to + kFullCircle - from;
}

bool TSector::Contains(double degrees) const {
    if (IsAllRound())
        return true;
    if (from < to)
        return degrees >= from && degrees <= to;
    // A sector that wraps is the union of two arcs, so either test is enough: 270..90 holds 300 by
    // the first and 45 by the second.
    return degrees >= from || degrees <= to;
}

std::string TSector::Written() const {
    return std::to_string(from) + ".." + std::to_string(to);
}

std::optional<TSector> ReadSector(std::string_view text) {
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> from = WholeNumber(text.substr(0, dots), kFullCircle - 1);
    const std::optional<int> to = WholeNumber(text.substr(dots + 2), kFullCircle);
    // An end at straight ahead has to be written 360, so "270..360" is read and "270..0" is not.
    if (!from || !to || *to == 0)
        return std::nullopt;
    // Equal ends such as "90..90" would leave open whether nothing or the full circle is meant.
    // The modulo makes 0..360 look equal too, hence the exception for it.
    if (*from == *to % kFullCircle && !(*from == 0 && *to == kFullCircle))
        return std::nullopt;
    return TSector{*from, *to};
}

std::array<TFlashPattern, 2> ChannelsOnTheSharedClock(const TSystemUnit& unit, int offset) {
    return {Shifted(unit.played[0], offset), Shifted(unit.played[1], offset)};
}

TFlashPattern SeenOnTheSharedClock(const TSystemUnit& unit, int offset) {
    // Both lamps share the unit's offset, so merging before the rotation gives the same steps as
    // rotating each channel and merging afterwards.
    return Shifted(static_cast<TFlashPattern>(unit.played[0] | unit.played[1]), offset);
}

std::vector<TSystemPiece> SystemPieces(const std::vector<TSystemUnit>& units) {
    std::vector<int> cuts;
    for (const TSystemUnit& unit : units) {
        // The modulo makes 360 and 0 the same cut. Sectors 180..360, 0..180 and 90..270 give the
        // cuts 0, 90, 180 and 270 after sorting and removing duplicates.
        cuts.push_back(unit.sector.from % kFullCircle);
        cuts.push_back(unit.sector.to % kFullCircle);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    // Without units there is still one piece, 0..360, with nobody in it.
    if (cuts.empty())
        cuts = {0};
    std::vector<TSystemPiece> pieces;
    for (std::size_t at = 0; at < cuts.size(); ++at) {
        TSystemPiece piece;
        // Every sector's ends are cuts, so one cut alone is straight ahead: all round.
        const int from = cuts[at];
        // The last piece runs on to the first cut. With cuts 90 and 270 it is 270..90; with cuts 0
        // and 270 its end 0 is written as 360 on the next line.
        const int to = cuts.size() == 1 ? kFullCircle : at + 1 < cuts.size() ? cuts[at + 1] : cuts[0];
        piece.sector = {from, to == 0 ? kFullCircle : to};
        // The units seen from the middle of the piece are seen all over it.
        const double middle = std::fmod(from + piece.sector.Width() / 2.0, kFullCircle);
        // The middle cannot fall on a sector's end, since all ends are cuts and a piece is at
        // least one degree wide. The inclusive ends of Contains therefore do not let in a unit
        // from the neighbouring piece.
        for (std::size_t index = 0; index < units.size(); ++index) {
            if (units[index].sector.Contains(middle))
                piece.units.push_back(static_cast<int>(index));
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// The result refers into the given vector, so that vector must outlive it and must not be empty.
const TSystemPiece& PieceAt(const std::vector<TSystemPiece>& pieces, double degrees) {
    assert(!pieces.empty());
    // Folds any finite direction into 0 up to but not including 360: -90 becomes 270 and 360
    // becomes 0.
    const double direction = std::fmod(std::fmod(degrees, kFullCircle) + kFullCircle, kFullCircle);
    for (const TSystemPiece& piece : pieces) {
        const TSector& sector = piece.sector;
        if (sector.IsAllRound())
            return piece;
        // Unlike TSector::Contains, the end is left out here, so a direction on a cut belongs to
        // one piece only.
        const bool inside = sector.from < sector.to
                                ? direction >= sector.from && direction < sector.to
                                : direction >= sector.from || direction < sector.to % kFullCircle;
        if (inside)
            return piece;
    }
    return pieces.front();
}

TFlashPattern SeenInPiece(const std::vector<TSystemUnit>& units, const TSystemPiece& piece) {
    return Together(SeenEach(units, piece, std::vector<int>(FreeUnits(units, piece).size(), 0)));
}

std::string SystemReportHeader() {
    return "sector\tunits\tsteps\tflashes\tflashes_per_minute\tlongest_dark_ms\n";
}

std::string SystemReportLines(const std::vector<TSystemUnit>& units) {
    std::string lines;
    for (const TSystemPiece& piece : SystemPieces(units)) {
        const TFlashPattern seen = SeenInPiece(units, piece);
        const TChannelFigures figures = ChannelFigures(seen);
        // The fields must keep the column order of SystemReportHeader. Pieces without units get a
        // line too, with an empty name field.
        lines += piece.sector.Written() + "\t" + EscapedField(UnitNames(units, piece)) + "\t" +
                 PatternToText(seen) + "\t" + std::to_string(figures.flashes) + "\t" +
                 FixedDecimal(figures.flashesPerMinute, 1) + "\t" +
                 std::to_string(figures.longestDarkMs) + "\n";
    }
    return lines;
}

std::vector<TSystemVerdict> CheckSystem(const std::vector<TSystemUnit>& units,
                                        const TPatternRule& rule) {
    std::vector<TSystemVerdict> verdicts;
    std::vector<std::string> dark;
    for (const TSystemPiece& piece : SystemPieces(units)) {
        TSystemVerdict verdict;
        verdict.sector = piece.sector.Written();
        verdict.units = UnitNames(units, piece);
        // A dark piece is settled here and skips the limits, so its missing flashes are not also
        // reported as a rate that is too low.
        if (piece.units.empty()) {
            dark.push_back(verdict.sector);
            verdict.pass = !rule.litAllRound;
            verdict.reason = rule.litAllRound ? "dark: no unit lights it, all_round required"
                                              : "dark: no unit lights it";
            verdicts.push_back(std::move(verdict));
            continue;
        }
        const std::vector<int> free = FreeUnits(units, piece);
        // All offsets at 0 are the starting point, and the search below has to beat them.
        std::vector<int> offsets(free.size(), 0);
        TJudged worst = JudgeSeen(units, piece, SeenEach(units, piece, offsets), rule);
        std::vector<int> worstOffsets = offsets;
        const auto tryOffsets = [&](const std::vector<int>& tried) {
            TJudged judged = JudgeSeen(units, piece, SeenEach(units, piece, tried), rule);
            // The comparison is strict, so among equal margins the first offsets tried are the
            // ones named. A failure replaces a pass whatever the margins are.
            if (judged.margin < worst.margin || (worst.pass && !judged.pass)) {
                worst = std::move(judged);
                worstOffsets = tried;
            }
        };
        // Counts 16 to the power of the free units, stopping once the limit is passed so that the
        // product cannot overflow. Four free units give exactly 65536 and are searched in full;
        // five are not.
        long combinations = 1;
        for (std::size_t at = 0; at < free.size() && combinations <= kMostCombinations; ++at)
            combinations *= kStepCount;
        if (combinations <= kMostCombinations) {
            // The combination number is read as base-16 digits, one for each free unit: 18 sets
            // the first offset to 2 and the second to 1. Number 0 was already judged as the
            // starting point.
            for (long combination = 1; combination < combinations; ++combination) {
                long rest = combination;
                for (int& offset : offsets) {
                    offset = static_cast<int>(rest % kStepCount);
                    rest /= kStepCount;
                }
                tryOffsets(offsets);
            }
        } else {
            for (std::size_t at = 0; at < free.size(); ++at) {
                // Starts from the worst offsets found so far, so what one unit's turn finds
                // carries over to the next. Five free units take 80 judgements this way instead of
                // 1048576.
                std::vector<int> tried = worstOffsets;
                for (int offset = 0; offset < kStepCount; ++offset) {
                    tried[at] = offset;
                    tryOffsets(tried);
                }
            }
        }
        verdict.pass = worst.pass;
        verdict.reason = worst.reason;
        if (!free.empty())
            verdict.reason += " (worst of every offset: " + OffsetsNamed(units, free, worstOffsets) + ")";
        verdicts.push_back(std::move(verdict));
    }
    // The summary comes after all the pieces and fails if even one of them is dark, naming each
    // dark sector.
    if (rule.litAllRound) {
        TSystemVerdict all;
        all.sector = "all";
        all.pass = dark.empty();
        if (dark.empty()) {
            all.reason = "lit all round, all_round required";
        } else {
            std::string sectors;
            for (const std::string& sector : dark)
                sectors += (sectors.empty() ? "" : ", ") + sector;
            all.reason = "dark from " + sectors + ", all_round required";
        }
        verdicts.push_back(std::move(all));
    }
    return verdicts;
}

} // namespace gx5

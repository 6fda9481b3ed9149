/*
 * Writes a Set as tab-separated lines, two for each sequence, with the figures of what each
 * channel plays. SequenceFigures works out both channels together, and Note turns the figures into
 * remarks. The header and the lines are made separately, so lines of several Sets can follow one
 * header when each names its file. The column order is fixed in both places and must be changed in
 * both together.
 */
#include "SetReport.h"

#include <cmath>
#include <vector>

#include "CodePage.h"
#include "FixedDecimal.h"
#include "TextEscapes.h"
#include "SequenceFigures.h"

namespace gx5 {

namespace {

// Written with a decimal point whatever the user's locale (printf would follow it, and Qt sets
// it from the environment): the report is for scripts.
std::string Decimal(double value, int places = 2) {
    return FixedDecimal(value, places);
}

std::string Escaped(std::string_view text) {
    return EscapedText(text, TEscapes::ReportField);
}

std::string Note(const TSequenceFigures& figures, std::size_t channel) {
    std::vector<std::string> notes;
    // At most one of these three applies. "never lit" is kept for a text that parses and is dark
    // itself, so a channel darkened by its partner is not described that way.
    if (!figures.parses[channel])
        notes.push_back("does not parse");
    else if (!figures.parses[1 - channel])
        notes.push_back("plays dark: the other text does not parse");
    else if (figures.played[channel] == 0)
        notes.push_back("never lit");
    // These figures belong to the pattern played, which is dark when either text does not parse,
    // so such a channel gets no remark on steadiness or rate.
    const TChannelFigures& own = figures.channels[channel];
    if (own.steady)
        notes.push_back("steady");
    if (own.RateOutsideWarningRange())
        notes.push_back("rate outside 1-4 per second");
    std::string joined;
    for (const std::string& note : notes)
        joined += (joined.empty() ? "" : "; ") + note;
    return joined;
}

} // namespace

// Pass true only with lines made with a file field that is not empty; otherwise the names and the
// values are one column apart.
std::string SetReportHeader(bool withFile) {
    return std::string(withFile ? "file\t" : "") +
           "sequence\tchannel\ttext\tpulses\tflashes\tflashes_per_second\t"
           "lit_percent\trelation\tnote\tflashes_per_minute\ton_time_ms\t"
           "longest_dark_ms\teffective_intensity_percent\n";
}

std::string EscapedField(std::string_view text) {
    return Escaped(std::string(text));
}

std::string SetReport(const TSequenceSet& set) {
    return SetReportHeader(false) + SetReportLines(set, {});
}

// The file field is written as given, so the caller must have escaped it. An empty one leaves out
// the whole column, not just its value.
std::string SetReportLines(const TSequenceSet& set, std::string_view fileField) {
    std::string report;
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        const std::string& flash1 = set.Text(sequence, TChannel::Flash1);
        const std::string& flash2 = set.Text(sequence, TChannel::Flash2);
        const TSequenceFigures figures = SequenceFigures(flash1, flash2);
        for (std::size_t channel = 0; channel < 2; ++channel) {
            const TChannelFigures& own = figures.channels[channel];
            if (!fileField.empty())
                (report += fileField) += '\t';
            // The relation belongs to the sequence and is the same on both of its lines. On-time
            // may be a fraction and is rounded to whole milliseconds: "O-OO-O-O-O-O-O--" has 8 lit
            // steps in 7 flashes, 496 / 7 = 70.86, written as 71.
            report += std::to_string(sequence) + '\t' + ChannelKeyword(ChannelAt(channel)) + '\t' +
                      Escaped(SlotTextToUtf8(channel == 0 ? flash1 : flash2)) + '\t' +
                      std::to_string(own.pulses) + '\t' + std::to_string(own.flashes) + '\t' +
                      Decimal(own.flashesPerSecond) + '\t' + Decimal(own.litPercent) + '\t' +
                      RelationKeyword(figures.relation) + '\t' + Note(figures, channel) + '\t' +
                      Decimal(own.flashesPerMinute, 1) + '\t' +
                      std::to_string(std::lround(own.onTimeMs)) + '\t' +
                      std::to_string(own.longestDarkMs) + '\t' +
                      Decimal(own.effectiveIntensityPercent) + '\n';
        }
    }
    return report;
}

bool EveryTextParses(const TSequenceSet& set) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Tests whether there is a pattern, not its value: a text of dark steps only gives pattern
        // 0 and still counts as parsing.
        if (!TextToPattern(set.Text(slot)))
            return false;
    }
    return true;
}

} // namespace gx5

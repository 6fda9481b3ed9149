/*
 * Compares two Sets channel by channel and writes the result as tab-separated lines. CompareSets
 * does the judging, first by the patterns played and then by the texts; the other functions only
 * read the list it returns. A caller that already has the list can pass it on to the report and
 * the queries without a second comparison.
 */
#include "SetComparison.h"

#include <algorithm>

#include "CodePage.h"
#include "FlashPattern.h"
#include "SetReport.h"

namespace gx5 {

std::vector<TChannelDifference> CompareSets(const TSequenceSet& first, const TSequenceSet& second) {
    std::vector<TChannelDifference> differences;
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        // Takes both texts of the sequence at once, because what one channel plays also depends on
        // whether the other's text parses.
        const auto played = [sequence](const TSequenceSet& set) {
            return PlayedPatterns(set.Text(sequence, TChannel::Flash1),
                                  set.Text(sequence, TChannel::Flash2));
        };
        const auto firstPlays = played(first);
        const auto secondPlays = played(second);
        for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
            // A channel with the same text still plays differently when the other channel's
            // new text no longer parses and darkens the whole sequence.
            const std::size_t index = ChannelIndex(channel);
            const bool samePlay = firstPlays[index] == secondPlays[index];
            // Only a channel with equal steps and equal text is left out. "O" against
            // "---------------O" plays the same but is still listed, as a difference of text.
            if (samePlay && first.Text(sequence, channel) == second.Text(sequence, channel))
                continue;
            differences.push_back(
                {sequence, channel,
                 samePlay ? TDifference::SameStepsOtherText : TDifference::PlaysDifferently});
        }
    }
    return differences;
}

// A sequence listed only for its text gives false, as does one that is not in the list.
bool PlaysDifferently(const std::vector<TChannelDifference>& differences, int sequence) {
    return std::any_of(differences.begin(), differences.end(), [sequence](const auto& entry) {
        return entry.sequence == sequence && entry.difference == TDifference::PlaysDifferently;
    });
}

const char* DifferenceKeyword(TDifference difference) {
    return difference == TDifference::PlaysDifferently ? "plays differently"
                                                       : "same steps, other text";
}

std::string ComparisonReport(const TSequenceSet& first, const TSequenceSet& second) {
    return ComparisonReport(first, second, CompareSets(first, second));
}

// The differences must come from these two Sets in this order: the entries hold no texts, so the
// texts are looked up here again.
std::string ComparisonReport(const TSequenceSet& first, const TSequenceSet& second,
                             const std::vector<TChannelDifference>& differences) {
    std::string report = "sequence\tchannel\tfirst\tsecond\tdifference\n";
    for (const TChannelDifference& entry : differences) {
        report += std::to_string(entry.sequence);
        ((report += '\t') += ChannelKeyword(entry.channel)) += '\t';
        // Escaping keeps a tab inside a text from reading as a column break.
        report += EscapedField(SlotTextToUtf8(first.Text(entry.sequence, entry.channel)));
        report += '\t';
        report += EscapedField(SlotTextToUtf8(second.Text(entry.sequence, entry.channel)));
        report += '\t';
        report += DifferenceKeyword(entry.difference);
        report += '\n';
    }
    return report;
}

bool AnyPlaysDifferently(const std::vector<TChannelDifference>& differences) {
    for (const TChannelDifference& entry : differences) {
        if (entry.difference == TDifference::PlaysDifferently)
            return true;
    }
    return false;
}

} // namespace gx5

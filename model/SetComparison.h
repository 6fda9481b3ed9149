#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "SequenceSet.h"

namespace gx5 {

// How a channel of one Set differs from the same channel of another, judged by what the unit
// plays: "O" and "O---------------" play the same steps; a text that does not parse plays the
// whole sequence dark, whatever it says.
enum class TDifference { PlaysDifferently, SameStepsOtherText };

struct TChannelDifference {
    int sequence = 0;
    TChannel channel = TChannel::Flash1;
    TDifference difference = TDifference::PlaysDifferently;

    friend bool operator==(const TChannelDifference&, const TChannelDifference&) = default;
};

// One entry for each sequence and channel whose text differs or that plays differently (a
// channel whose text is kept goes dark when the other's new text does not parse), in order.
std::vector<TChannelDifference> CompareSets(const TSequenceSet& first, const TSequenceSet& second);

// Whether a sequence plays differently in the two Sets, on either channel.
bool PlaysDifferently(const std::vector<TChannelDifference>& differences, int sequence);

// "plays differently" or "same steps, other text": the words of the comparison's output.
const char* DifferenceKeyword(TDifference difference);

// The comparison as tab-separated values: the header sequence, channel, first, second,
// difference, then one line for each difference, texts written as the report writes them.
std::string ComparisonReport(const TSequenceSet& first, const TSequenceSet& second);
// The same for differences already found between them.
std::string ComparisonReport(const TSequenceSet& first, const TSequenceSet& second,
                             const std::vector<TChannelDifference>& differences);
// Whether any channel plays differently: what --compare's status says.
bool AnyPlaysDifferently(const std::vector<TChannelDifference>& differences);

} // namespace gx5

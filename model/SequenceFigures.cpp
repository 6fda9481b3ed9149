#include "SequenceFigures.h"

#include <algorithm>
#include <bit>

#include "Translatable.h"

namespace gx5 {

namespace {

// A dark gap this long or shorter joins two pulses into one flash.
constexpr int kLongestJoiningGap = 2;

// Step index 0 to 15 around the cycle: -1 is the last step, 16 the first again.
bool IsLit(TFlashPattern pattern, int step) {
    return IsStepLit(pattern, (step + kStepCount) % kStepCount + 1);
}

} // namespace

bool TChannelFigures::RateOutsideWarningRange() const {
    return flashes > 0 &&
           (flashesPerSecond < kLowestWarningRate || flashesPerSecond > kHighestWarningRate);
}

TChannelFigures ChannelFigures(TFlashPattern pattern) {
    TChannelFigures figures;
    const int lit = std::popcount(pattern);
    figures.litPercent = 100.0 * lit / kStepCount;
    if (lit == kStepCount) {
        figures.steady = true;
        return figures;
    }
    if (lit == 0) {
        figures.longestDarkMs = kCycleMilliseconds;
        return figures;
    }
    int joiningGaps = 0;
    int longestGap = 0;
    for (int step = 0; step < kStepCount; ++step) {
        if (IsLit(pattern, step) && !IsLit(pattern, step - 1))
            ++figures.pulses;
        if (!IsLit(pattern, step) && IsLit(pattern, step - 1)) {
            int gap = 0;
            while (!IsLit(pattern, step + gap))
                ++gap;
            if (gap <= kLongestJoiningGap)
                ++joiningGaps;
            longestGap = std::max(longestGap, gap);
        }
    }
    // Short gaps join pulses into one flash only where the pattern pauses between flashes;
    // without a pause the lamp flickers, and every pulse is a flash of its own.
    const bool pauses = longestGap > kLongestJoiningGap;
    figures.flashes = pauses ? figures.pulses - joiningGaps : figures.pulses;
    figures.flashesPerSecond = figures.flashes / kCycleSeconds;
    figures.flashesPerMinute = figures.flashes * 60 / kCycleSeconds;
    figures.onTimeMs = double(lit) * kStepMilliseconds / figures.flashes;
    figures.longestDarkMs = longestGap * kStepMilliseconds;
    return figures;
}

TChannelRelation ChannelRelation(TFlashPattern flash1, TFlashPattern flash2) {
    if (flash1 == 0 && flash2 == 0)
        return TChannelRelation::Dark;
    if (flash1 == 0 || flash2 == 0)
        return TChannelRelation::OneChannel;
    if (flash1 == flash2)
        return TChannelRelation::Together;
    if ((flash1 & flash2) == 0)
        return TChannelRelation::Alternate;
    return TChannelRelation::PartlyTogether;
}

const char* RelationKeyword(TChannelRelation relation) {
    switch (relation) {
    case TChannelRelation::Dark:
        return GX5_TRANSLATABLE("gx5::TFigureWords", "dark");
    case TChannelRelation::OneChannel:
        return GX5_TRANSLATABLE("gx5::TFigureWords", "one channel");
    case TChannelRelation::Together:
        return GX5_TRANSLATABLE("gx5::TFigureWords", "together");
    case TChannelRelation::Alternate:
        return GX5_TRANSLATABLE("gx5::TFigureWords", "alternate");
    case TChannelRelation::PartlyTogether:
        return GX5_TRANSLATABLE("gx5::TFigureWords", "partly together");
    }
    return "";
}

TSequenceFigures SequenceFigures(std::string_view flash1Text, std::string_view flash2Text) {
    TSequenceFigures figures;
    const auto flash1 = TextToPattern(flash1Text);
    const auto flash2 = TextToPattern(flash2Text);
    figures.parses = {flash1.has_value(), flash2.has_value()};
    figures.played = PlayedPatterns(flash1Text, flash2Text);
    figures.channels = {ChannelFigures(figures.played[0]), ChannelFigures(figures.played[1])};
    figures.relation = ChannelRelation(figures.played[0], figures.played[1]);
    return figures;
}

} // namespace gx5

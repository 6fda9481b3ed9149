#include "SequenceFigures.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "Translatable.h"

namespace gx5 {

namespace {

// A dark gap this long or shorter joins two pulses into one flash.
constexpr int kLongestJoiningGap = 2;

// Step index 0 to 15 around the cycle: -1 is the last step, 16 the first again.
bool IsLit(TFlashPattern pattern, int step) {
    return IsStepLit(pattern, (step + kStepCount) % kStepCount + 1);
}

// The Blondel-Rey constant: a flash of t seconds looks as bright as t / (a + t) of the lamp.
constexpr double kBlondelReySeconds = 0.2;

// Each flash's lit steps and the steps from its first lit step to its last, both included.
struct TFlashSpan {
    int lit = 0;
    int span = 0;
};

// The weakest flash's share of the steady lamp: pulses apart by a joining gap are one flash
// where the pattern pauses (joined), otherwise each pulse is one.
double WeakestFlashPercent(TFlashPattern pattern, bool joined) {
    // Start after the longest dark run, so that no flash is split by the cycle's end.
    int start = 0;
    int longest = -1;
    for (int step = 0; step < kStepCount; ++step) {
        if (!IsLit(pattern, step) || IsLit(pattern, step - 1))
            continue;
        int gap = 0;
        while (!IsLit(pattern, step - 1 - gap))
            ++gap;
        if (gap > longest) {
            longest = gap;
            start = step;
        }
    }
    std::vector<TFlashSpan> flashes;
    int darkRun = kStepCount; // before the first step: the longest dark run
    for (int offset = 0; offset < kStepCount; ++offset) {
        const int step = start + offset;
        if (!IsLit(pattern, step)) {
            ++darkRun;
            continue;
        }
        if (flashes.empty() || !joined || darkRun > kLongestJoiningGap)
            flashes.push_back({0, 0});
        else
            flashes.back().span += darkRun;
        ++flashes.back().lit;
        ++flashes.back().span;
        darkRun = 0;
    }
    double weakest = 100.0;
    for (const TFlashSpan& flash : flashes) {
        const double lit = flash.lit * kStepMilliseconds / 1000.0;
        const double span = flash.span * kStepMilliseconds / 1000.0;
        weakest = std::min(weakest, 100.0 * lit / (kBlondelReySeconds + span));
    }
    return weakest;
}

// Pulse starts within a second that begins at one: a second is longer than the 0.992 s
// cycle, so it holds the cycle's pulses and the next cycle's first start.
static_assert(kCycleMilliseconds < 1000 && 2 * kCycleMilliseconds > 1000);
int MostPulsesInASecond(int pulsesPerCycle) {
    return pulsesPerCycle == 0 ? 0 : pulsesPerCycle + 1;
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
        figures.effectiveIntensityPercent = 100.0;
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
    figures.effectiveIntensityPercent = WeakestFlashPercent(pattern, pauses);
    figures.mostPulsesInASecond = MostPulsesInASecond(figures.pulses);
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
    figures.together = ChannelFigures(figures.played[0] | figures.played[1]);
    return figures;
}

} // namespace gx5

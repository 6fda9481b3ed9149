/*
 * Feeds the clock made-up frame times and checks the ticks that come out: their number, how a new
 * interval restarts the count, and a real player's phase after an hour's gap.
 */
#include "ElapsedTicks.h"

#include <gtest/gtest.h>

#include "FlashPlayer.h"

namespace gx5 {
namespace {

TEST(ElapsedTicks, TicksFollowTheTimeSinceTheLastStartHoweverFramesCome) {
    int ticks = 0;
    TElapsedTicks clock([&] { ++ticks; });
    clock.SetNow(1000);
    clock.Start();
    const struct {
        double now;
        int total;
    } frames[] = {
        {999, 0}, // a frame stamped before the start
        {1061.9, 0},
        {1062, 1},
        {1070, 1},
        {1124, 2},
        {1000 + 62 * 10 + 0.5, 10}, // frames late and seldom: still ten in all
        {1000 + 62 * 11 - 0.01, 10},
    };
    for (const auto& frame : frames) {
        clock.AdvanceTo(frame.now);
        EXPECT_EQ(ticks, frame.total) << frame.now;
    }
}

TEST(ElapsedTicks, AStopOrANewIntervalStartsCountingAgain) {
    int ticks = 0;
    TElapsedTicks clock([&] { ++ticks; });
    clock.Start();
    clock.AdvanceTo(130);
    EXPECT_EQ(ticks, 2);
    // The count restarts at 130, the last time advanced to, so 253 is only 123 ms in and 254
    // completes the interval.
    clock.SetInterval(124); // the next tick one new interval after the change
    EXPECT_EQ(clock.AdvanceTo(253), 0);
    EXPECT_EQ(clock.AdvanceTo(254), 1);
    clock.Stop();
    EXPECT_EQ(clock.AdvanceTo(10000), 0);
    clock.SetInterval(62);
    EXPECT_FALSE(clock.IsRunning()) << "a new interval does not start a stopped clock";
}

TEST(ElapsedTicks, ALongGapGivesThePhaseItWouldHaveWithoutTickingThroughIt) {
    TElapsedTicks* source = nullptr;
    TFlashPlayer* player = nullptr;
    // The player needs the clock at construction, so the tick reaches it through a pointer, set
    // before the first advance.
    TElapsedTicks clock([&] { player->Tick(); });
    TFlashPlayer played(clock);
    player = &played;
    source = &clock;
    played.Restart(0x8000, 0x0001);
    const double hour = 3600.0 * 1000;
    const int given = source->AdvanceTo(hour);
    EXPECT_LE(given, 32);
    // This is 58064, a multiple of 16, so one cycle of 16 ticks is given and step 16 shows.
    const long long due = static_cast<long long>(hour / 62);
    EXPECT_EQ(played.ShownStep(), static_cast<int>((due - 1) % 16) + 1);
    EXPECT_EQ(played.IsFlash1Lit(), played.ShownStep() == 1);
    EXPECT_EQ(played.IsFlash2Lit(), played.ShownStep() == 16);
}

} // namespace
} // namespace gx5

#include "FlashPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeTickSource.h"

namespace gx5 {
namespace {

TEST(FlashPlayerTest, IsCreatedRunningWithBothLampsLitAndEmptyRegisters) {
    TFakeTickSource ticks;
    const TFlashPlayer player(ticks);
    EXPECT_TRUE(player.IsRunning());
    EXPECT_TRUE(ticks.IsRunning());
    EXPECT_TRUE(player.IsFlash1Lit());
    EXPECT_TRUE(player.IsFlash2Lit());
    EXPECT_EQ(player.Register1(), 0);
    EXPECT_EQ(player.Register2(), 0);
}

// The lamp sequence over 17 ticks, as a string of 1 (lit) and 0 (dark).
std::string LampTrace(TFlashPattern flash1, TFlashPattern flash2, bool flash2Trace) {
    TFakeTickSource ticks;
    TFlashPlayer player(ticks);
    player.Restart(flash1, flash2);
    std::string trace;
    for (int i = 0; i < 17; ++i) {
        player.Tick();
        EXPECT_EQ(player.Register1(), static_cast<TFlashPattern>((flash1 << ((i + 1) % 16)) |
                                                                 (flash1 >> (16 - (i + 1) % 16))));
        trace += (flash2Trace ? player.IsFlash2Lit() : player.IsFlash1Lit()) ? '1' : '0';
    }
    return trace;
}

TEST(FlashPlayerTest, LampShowsTheStepsInOrderAndRepeatsAfterSixteen) {
    const struct {
        TFlashPattern pattern;
        const char* trace;
    } cases[] = {
        {0x8000, "10000000000000001"}, {0xFFFF, "11111111111111111"},
        {0x0000, "00000000000000000"}, {0xFC00, "11111100000000001"}, // "OOOOOO----------"
        {0x0001, "00000000000000010"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LampTrace(c.pattern, 0x1234, false), c.trace) << std::hex << c.pattern;
        EXPECT_EQ(LampTrace(0x1234, c.pattern, true), c.trace) << std::hex << c.pattern;
    }
}

TEST(FlashPlayerTest, PauseAndResumeAreIdempotentAndKeepLampsAndRegisters) {
    TFakeTickSource ticks;
    TFlashPlayer player(ticks);
    player.Restart(0xA000, 0x0F00);
    player.Tick();
    const int starts = ticks.Starts();

    player.Resume(); // already running: the interval must not restart
    EXPECT_EQ(ticks.Starts(), starts);

    player.Pause();
    player.Pause();
    EXPECT_FALSE(player.IsRunning());
    EXPECT_FALSE(ticks.IsRunning());

    player.Resume();
    player.Resume();
    EXPECT_TRUE(ticks.IsRunning());
    EXPECT_EQ(ticks.Starts(), starts + 1);

    EXPECT_EQ(player.Register1(), 0x4001);
    EXPECT_EQ(player.Register2(), 0x1E00);
    EXPECT_TRUE(player.IsFlash1Lit());
    EXPECT_FALSE(player.IsFlash2Lit());
}

TEST(FlashPlayerTest, RestartLoadsRegistersAndLeavesLampsUntilTheNextTick) {
    TFakeTickSource ticks;
    TFlashPlayer player(ticks);
    player.Restart(0x0000, 0x0000);
    player.Tick();
    ASSERT_FALSE(player.IsFlash1Lit());

    player.Restart(0x8000, 0x8000);
    player.Restart(0x8000, 0x8000); // two restarts in a row: still step 1 next
    EXPECT_FALSE(player.IsFlash1Lit());
    EXPECT_FALSE(player.IsFlash2Lit());
    EXPECT_TRUE(ticks.IsRunning());

    player.Tick();
    EXPECT_TRUE(player.IsFlash1Lit());
    EXPECT_TRUE(player.IsFlash2Lit());
}

// A fresh player on "O-O-OO----------" / "---------------O", for the hold and speed tests.
class HeldPlayerTest : public testing::Test {
protected:
    void SetUp() override { player.Restart(0xAC00, 0x0001); }

    // Lamps as "10" (Flash 1 lit, Flash 2 dark) with the step shown.
    std::string Shown() const {
        return std::to_string(player.ShownStep()) + ":" + (player.IsFlash1Lit() ? "1" : "0") +
               (player.IsFlash2Lit() ? "1" : "0");
    }

    TFakeTickSource ticks;
    TFlashPlayer player{ticks};
};

TEST_F(HeldPlayerTest, ShownStepCountsTicksFromARestart) {
    EXPECT_EQ(player.ShownStep(), 0);
    std::string steps;
    for (int i = 0; i < 18; ++i) {
        player.Tick();
        steps += std::to_string(player.ShownStep()) + " ";
    }
    EXPECT_EQ(steps, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 1 2 ");
    player.Pause();
    player.Resume(); // Apply keeps the phase
    EXPECT_EQ(player.ShownStep(), 2);
    player.Restart(0xAC00, 0x0001);
    EXPECT_EQ(player.ShownStep(), 0);
}

TEST_F(HeldPlayerTest, HoldStopsTicksAndEditsLoadWithoutStartingThem) {
    player.Tick();
    player.Tick();
    const std::string before = Shown();
    player.Hold();
    EXPECT_FALSE(ticks.IsRunning());
    EXPECT_EQ(Shown(), before);

    // An edit while held: registers loaded, step back to 0, lamps as they were, no ticks.
    player.Restart(0x8000, 0x8000);
    EXPECT_FALSE(ticks.IsRunning());
    EXPECT_EQ(player.Register1(), 0x8000);
    EXPECT_EQ(player.ShownStep(), 0);
    // Apply's pause and resume do not end the hold.
    player.Pause();
    player.Resume();
    EXPECT_TRUE(player.IsHeld());
    EXPECT_TRUE(player.IsRunning());
    EXPECT_FALSE(ticks.IsRunning());

    const int starts = ticks.Starts();
    player.Release();
    EXPECT_TRUE(ticks.IsRunning());
    EXPECT_EQ(ticks.Starts(), starts + 1); // the first tick one interval after the release
    player.Release();
    EXPECT_EQ(ticks.Starts(), starts + 1);
}

TEST_F(HeldPlayerTest, HoldDuringAnOperationKeepsTheTicksOffAfterIt) {
    player.Pause(); // an editor operation in progress
    player.Hold();
    player.Resume();
    EXPECT_FALSE(ticks.IsRunning());
    player.Release();
    EXPECT_TRUE(ticks.IsRunning());
}

TEST_F(HeldPlayerTest, StepsForwardAndBackAcrossTheWrap) {
    player.StepForward(); // not held: nothing
    EXPECT_EQ(player.ShownStep(), 0);
    player.Hold();
    // Steps 1 to 16 of "O-O-OO----------" and "---------------O".
    const char* expected[] = {"1:10",  "2:00",  "3:10",  "4:00",  "5:10",  "6:10",
                              "7:00",  "8:00",  "9:00",  "10:00", "11:00", "12:00",
                              "13:00", "14:00", "15:00", "16:01"};
    for (const char* shown : expected) {
        player.StepForward();
        EXPECT_EQ(Shown(), shown);
    }
    player.StepForward();
    EXPECT_EQ(Shown(), "1:10");
    player.StepBack(); // from step 1 back to step 16
    EXPECT_EQ(Shown(), "16:01");
    for (int step = 15; step >= 1; --step) {
        player.StepBack();
        EXPECT_EQ(Shown(), expected[step - 1]);
    }
    // Stepping back and forth leaves the registers where ticks alone would have.
    player.StepForward();
    player.StepForward();
    EXPECT_EQ(player.Register1(), 0x6005); // 0xAC00 turned three places
    EXPECT_EQ(player.Register2(), 0x0008);

    // Before any step is shown, back shows step 16.
    player.Restart(0xAC00, 0x0001);
    player.StepBack();
    EXPECT_EQ(Shown(), "16:01");
    player.StepForward();
    EXPECT_EQ(Shown(), "1:10");
}

TEST_F(HeldPlayerTest, SpeedChangesKeepThePhaseAndRestartTheInterval) {
    const struct {
        TSpeed speed;
        int interval;
    } speeds[] = {
        {TSpeed::Half, 124}, {TSpeed::Quarter, 248}, {TSpeed::Eighth, 496}, {TSpeed::Normal, 62}};
    for (const auto& s : speeds) {
        player.Tick();
        const TFlashPattern reg = player.Register1();
        const int step = player.ShownStep();
        const int starts = ticks.Starts();

        player.SetSpeed(s.speed);

        EXPECT_EQ(ticks.Interval(), s.interval);
        EXPECT_EQ(player.IntervalMs(), s.interval);
        EXPECT_EQ(ticks.Starts(), starts + 1) << "the next tick one new interval later";
        EXPECT_EQ(player.Register1(), reg);
        EXPECT_EQ(player.ShownStep(), step);
    }
    // The speed already in use changes nothing: the next tick keeps its time.
    for (TSpeed same : {TSpeed::Normal, TSpeed::Normal}) {
        const int starts = ticks.Starts();
        player.SetSpeed(same);
        EXPECT_EQ(ticks.Starts(), starts);
    }
    // Held, a new speed waits for the release.
    player.Hold();
    player.SetSpeed(TSpeed::Eighth);
    EXPECT_FALSE(ticks.IsRunning());
    EXPECT_EQ(ticks.Interval(), 496);
}

} // namespace
} // namespace gx5

#include "FlashPlayer.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace gx5

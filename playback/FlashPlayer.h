#pragma once

#include "model/PlaybackControl.h"
#include "TickSource.h"

namespace gx5 {

// Plays both channels one step per tick. Each register rotates left by one bit a tick, and its
// lamp shows the bit leaving bit 15, so after 16 ticks the pattern repeats.
class TFlashPlayer final : public TPlaybackControl {
public:
    // Created running, with both registers 0 and both lamps lit: all lamp pictures show until
    // the first tick.
    explicit TFlashPlayer(TTickSource& ticks);

    // One step: Flash 1 first, then Flash 2.
    void Tick();

    // Idempotent: pausing a paused player or resuming a running one does nothing, and in
    // particular does not restart the interval.
    void Pause() override;
    void Resume() override;
    void Restart(TFlashPattern flash1, TFlashPattern flash2) override;

    bool IsFlash1Lit() const { return m_flash1Lit; }
    bool IsFlash2Lit() const { return m_flash2Lit; }
    bool IsRunning() const { return m_running; }
    TFlashPattern Register1() const { return m_register1; }
    TFlashPattern Register2() const { return m_register2; }

private:
    TTickSource& m_ticks;
    TFlashPattern m_register1 = 0;
    TFlashPattern m_register2 = 0;
    bool m_running = true;
    bool m_flash1Lit = true;
    bool m_flash2Lit = true;
};

} // namespace gx5

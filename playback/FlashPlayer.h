#pragma once

#include "model/PlaybackControl.h"
#include "TickSource.h"

namespace gx5 {

// How much slower than the unit the player steps: the interval is 62 ms times the divisor.
enum class TSpeed { Normal = 1, Half = 2, Quarter = 4, Eighth = 8 };

// Plays both channels one step per tick. Each register rotates left by one bit a tick, and its
// lamp shows the bit leaving bit 15, so after 16 ticks the pattern repeats.
//
// Besides running and paused (Pause and Resume, driven by the editor), the player can be held
// by the user: no ticks come while held, whatever Pause and Resume do, and it can be stepped
// by hand. Ticks come exactly when the player is running and not held.
class TFlashPlayer final : public TPlaybackControl {
public:
    // Created running, not held, at normal speed, with both registers 0 and both lamps lit:
    // all lamp pictures show until the first tick.
    explicit TFlashPlayer(TTickSource& ticks);

    // One step: Flash 1 first, then Flash 2.
    void Tick();

    // Idempotent: pausing a paused player or resuming a running one does nothing, and in
    // particular does not restart the interval.
    void Pause() override;
    void Resume() override;
    // Loads both registers and starts again before step 1; the next tick shows step 1.
    void Restart(TFlashPattern flash1, TFlashPattern flash2) override;

    // The step (1 to 16) the lamps show since the last tick, or 0 before the first tick after
    // a restart.
    int ShownStep() const { return m_shownStep; }

    // A change of speed keeps the phase: the next tick comes one new interval later.
    void SetSpeed(TSpeed speed);
    TSpeed Speed() const { return m_speed; }
    int IntervalMs() const { return kStepMilliseconds * static_cast<int>(m_speed); }

    // Hold stops the ticks and leaves lamps and step as they are; Release lets them come
    // again, the first one interval after the release. Both are idempotent.
    void Hold();
    void Release();
    bool IsHeld() const { return m_held; }
    // While held: one tick forward, or back to the step before the one shown (step 16 before
    // step 1). Nothing while not held.
    void StepForward();
    void StepBack();

    bool IsFlash1Lit() const { return m_flash1Lit; }
    bool IsFlash2Lit() const { return m_flash2Lit; }
    bool IsRunning() const { return m_running; }
    TFlashPattern Register1() const { return m_register1; }
    TFlashPattern Register2() const { return m_register2; }

private:
    bool TicksWanted() const { return m_running && !m_held; }

    TTickSource& m_ticks;
    TFlashPattern m_register1 = 0;
    TFlashPattern m_register2 = 0;
    bool m_running = true;
    bool m_held = false;
    bool m_flash1Lit = true;
    bool m_flash2Lit = true;
    int m_shownStep = 0;
    TSpeed m_speed = TSpeed::Normal;
};

} // namespace gx5

#pragma once

#include <functional>

#include "TickSource.h"

namespace gx5 {

// Ticks computed from the time elapsed, for a front end that draws frames rather than running
// a timer (a web page): the player has had floor((now - start) / interval) ticks since it was
// last started, however late or seldom frames come, so nothing drifts and a page that was
// hidden shows the right phase on its first frame back. Times are milliseconds from any
// fixed origin, given by the front end.
class TElapsedTicks final : public TTickSource {
public:
    // tick: what a tick does (the player's Tick).
    explicit TElapsedTicks(std::function<void()> tick);

    // The clock the next Start or SetInterval reads; the front end sets it before each
    // operation. A time before the last start counts as the start itself.
    void SetNow(double milliseconds) { m_now = milliseconds; }
    // Gives the ticks due by now. A long gap is cut to the same phase: the pattern repeats
    // every 16 steps. Returns how many ticks it gave.
    int AdvanceTo(double milliseconds);

    void Start() override;
    void Stop() override;
    void SetInterval(int milliseconds) override;

    bool IsRunning() const { return m_running; }
    int Interval() const { return m_interval; }

private:
    std::function<void()> m_tick;
    double m_now = 0;
    double m_start = 0;
    long long m_given = 0; // ticks given since m_start
    int m_interval = kStepMilliseconds;
    bool m_running = false;
};

} // namespace gx5

/*
 * Turns frame times into ticks: each advance compares the whole intervals elapsed since the last
 * start with the count already given, and calls the tick for the difference.
 */
#include "ElapsedTicks.h"

#include <cmath>
#include <utility>

namespace gx5 {

TElapsedTicks::TElapsedTicks(std::function<void()> tick) : m_tick(std::move(tick)) {}

int TElapsedTicks::AdvanceTo(double milliseconds) {
    m_now = milliseconds;
    if (!m_running || milliseconds <= m_start)
        return 0;
    const auto due = static_cast<long long>(std::floor((milliseconds - m_start) / m_interval));
    long long owed = due - m_given;
    m_given = due;
    // After its first tick the player's state repeats every 16 ticks.
    constexpr long long kCycle = kStepCount;
    // Keeps the phase and at least one full cycle: 100 owed ticks become 16 + 100 % 16 = 20.
    if (owed > 2 * kCycle)
        owed = kCycle + owed % kCycle;
    for (long long i = 0; i < owed; ++i)
        m_tick();
    return static_cast<int>(owed);
}

void TElapsedTicks::Start() {
    m_running = true;
    m_start = m_now;
    m_given = 0;
}

void TElapsedTicks::Stop() {
    m_running = false;
}

void TElapsedTicks::SetInterval(int milliseconds) {
    m_interval = milliseconds;
    if (m_running)
        Start();
}

} // namespace gx5

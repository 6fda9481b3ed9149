#pragma once

#include "TickSource.h"

namespace gx5 {

// A tick source for tests: it only records whether ticks are wanted and how often the interval
// was started, so a test can see whether an operation restarted the interval.
class TFakeTickSource final : public TTickSource {
public:
    void Start() override {
        m_running = true;
        ++m_starts;
    }
    void Stop() override { m_running = false; }

    bool IsRunning() const { return m_running; }
    int Starts() const { return m_starts; }

private:
    bool m_running = false;
    int m_starts = 0;
};

} // namespace gx5

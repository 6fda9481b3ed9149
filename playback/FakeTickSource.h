#pragma once

#include "TickSource.h"

namespace gx5 {

// A tick source for tests: it only records whether ticks are wanted, their interval and how
// often the interval was started, so a test can see whether an operation restarted it.
class TFakeTickSource final : public TTickSource {
public:
    void Start() override {
        m_running = true;
        ++m_starts;
    }
    void Stop() override { m_running = false; }
    void SetInterval(int milliseconds) override {
        m_interval = milliseconds;
        if (m_running)
            ++m_starts;
    }

    bool IsRunning() const { return m_running; }
    int Starts() const { return m_starts; }
    int Interval() const { return m_interval; }

private:
    bool m_running = false;
    int m_starts = 0;
    int m_interval = kStepMilliseconds;
};

} // namespace gx5

#pragma once

#include <QTimer>

#include "playback/TickSource.h"

class QSocketNotifier;

namespace gx5 {

// Where ticks get their time from. Qt's timers wake the event loop to the whole millisecond
// (and the coarse one up to 5 % early); a Linux timerfd on an absolute schedule wakes it at the
// exact expiry, so the lamps keep the unit's rhythm as closely as the machine allows.
enum class TTickClock { TimerFd, PreciseTimer, CoarseTimer };

// TimerFd on Linux, PreciseTimer elsewhere.
TTickClock DefaultTickClock();

// A repeating QTimer whose timeouts, with TTickClock::TimerFd, come from a timerfd: armed on
// an absolute schedule (the first expiry one interval after a start, then every interval) and
// watched by a QSocketNotifier on the GUI thread, so ticks also go on inside the event loop of
// a modal dialog. To everything else it is the QTimer it derives from: interval(), isActive(),
// timeout(), and stop() all behave as a QTimer's.
//
// When the program was too busy to take some expiries, it delivers one tick, not a burst:
// a lamp never flashes faster than its pattern, and the schedule keeps its phase.
class TTickTimer final : public QTimer {
public:
    TTickTimer(QObject* parent, TTickClock clock);
    ~TTickTimer() override;

    void StartTicks();
    void StopTicks();
    void SetTickInterval(int milliseconds);

    // The period the timerfd is armed with, in milliseconds; 0 while it is disarmed or where
    // there is no timerfd.
    int ArmedInterval() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Arm();
    void Disarm();
    void Expired();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_armed = false;
    bool m_inTick = false;
};

// The program's tick source, 62 ms a step: a TTickTimer, whose timeout the owner connects to
// the player's Tick.
class TQtTickTimer final : public TTickSource {
public:
    explicit TQtTickTimer(QObject* parent, TTickClock clock = DefaultTickClock());

    void Start() override;
    void Stop() override;
    void SetInterval(int milliseconds) override;

    TTickTimer& Timer() { return *m_timer; }

private:
    TTickTimer* m_timer; // owned by the parent QObject
};

} // namespace gx5

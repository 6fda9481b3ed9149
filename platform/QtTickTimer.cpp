#include "QtTickTimer.h"

#include <QScopedValueRollback>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <unistd.h>

#ifdef __linux__
#include <sys/timerfd.h>
#endif

namespace gx5 {

namespace {

#ifdef __linux__
timespec Milliseconds(long long ms) {
    return {static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000};
}

timespec Add(timespec a, timespec b) {
    a.tv_sec += b.tv_sec;
    a.tv_nsec += b.tv_nsec;
    if (a.tv_nsec >= 1'000'000'000) {
        a.tv_nsec -= 1'000'000'000;
        ++a.tv_sec;
    }
    return a;
}
#endif

} // namespace

TTickClock DefaultTickClock() {
#ifdef __linux__
    return TTickClock::TimerFd;
#else
    return TTickClock::PreciseTimer;
#endif
}

TTickTimer::TTickTimer(QObject* parent, TTickClock clock) : QTimer(parent) {
    setTimerType(clock == TTickClock::CoarseTimer ? Qt::CoarseTimer : Qt::PreciseTimer);
    setInterval(kStepMilliseconds);
#ifdef __linux__
    if (clock == TTickClock::TimerFd)
        m_fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(static_cast<qintptr>(m_fd), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &TTickTimer::Expired);
    }
#else
    Q_UNUSED(clock);
#endif
}

TTickTimer::~TTickTimer() {
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void TTickTimer::StartTicks() {
    start();
    Arm();
}

void TTickTimer::StopTicks() {
    stop();
    Disarm();
}

void TTickTimer::SetTickInterval(int milliseconds) {
    setInterval(milliseconds); // restarts a running QTimer
    if (isActive())
        Arm();
}

int TTickTimer::ArmedInterval() const {
#ifdef __linux__
    itimerspec schedule{};
    if (m_fd < 0 || ::timerfd_gettime(m_fd, &schedule) != 0)
        return 0;
    if (schedule.it_value.tv_sec == 0 && schedule.it_value.tv_nsec == 0)
        return 0; // disarmed
    return static_cast<int>(schedule.it_interval.tv_sec * 1000 +
                            schedule.it_interval.tv_nsec / 1'000'000);
#else
    return 0;
#endif
}

void TTickTimer::Arm() {
#ifdef __linux__
    if (m_fd < 0)
        return;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const timespec period = Milliseconds(interval());
    const itimerspec schedule{period, Add(now, period)};
    m_armed = ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &schedule, nullptr) == 0;
#endif
}

void TTickTimer::Disarm() {
#ifdef __linux__
    if (m_fd < 0)
        return;
    // A zeroed schedule also drops expiries not read yet.
    const itimerspec none{};
    ::timerfd_settime(m_fd, 0, &none, nullptr);
    m_armed = false;
#endif
}

void TTickTimer::timerEvent(QTimerEvent* event) {
    if (m_fd >= 0 && event->timerId() == timerId()) {
        // The timerfd keeps the time. The QTimer runs only so that it is what it says it is;
        // if somebody started it directly, the timerfd starts with it.
        if (!m_armed)
            Arm();
        return;
    }
    QTimer::timerEvent(event);
}

void TTickTimer::Expired() {
    std::uint64_t expiries = 0;
    // Non-blocking: a stop and start in the same pass of the loop leaves a stale activation,
    // whose read fails at once.
    if (::read(m_fd, &expiries, sizeof expiries) != sizeof expiries || expiries == 0)
        return;
    if (!isActive()) {
        Disarm(); // stopped as a QTimer
        return;
    }
    // More than one expiry means the program was busy: still one tick (see the class comment).
    // A modal box opened inside a tick handler runs the loop again; no tick comes into a tick.
    if (m_inTick)
        return;
    const QScopedValueRollback inTick(m_inTick, true); // also when a failure escapes
    QTimerEvent tick(timerId());
    QTimer::timerEvent(&tick); // emits timeout() as the QTimer itself would
}

TQtTickTimer::TQtTickTimer(QObject* parent, TTickClock clock)
    : m_timer(new TTickTimer(parent, clock)) {}

void TQtTickTimer::Start() {
    m_timer->StartTicks();
}

void TQtTickTimer::Stop() {
    m_timer->StopTicks();
}

void TQtTickTimer::SetInterval(int milliseconds) {
    m_timer->SetTickInterval(milliseconds);
}

} // namespace gx5

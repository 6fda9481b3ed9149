/*
 * Runs a QTimer at a fixed step interval, which Start and Stop switch on and off.
 */
#include "QtTickTimer.h"

namespace gx5 {

TQtTickTimer::TQtTickTimer(QObject* parent, Qt::TimerType type) : m_timer(new QTimer(parent)) {
    m_timer->setTimerType(type);
    m_timer->setInterval(kStepIntervalMs);
}

void TQtTickTimer::Start() {
    m_timer->start();
}

void TQtTickTimer::Stop() {
    m_timer->stop();
}

} // namespace gx5

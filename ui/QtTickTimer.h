#pragma once

#include <QTimer>

#include "playback/TickSource.h"

namespace gx5 {

// The program's tick source: a repeating 62 ms QTimer. Precise by default, since Qt's coarse
// timer fires up to 5 % early and drifts by seconds over a few minutes. Whoever owns it connects
// the timer's timeout to the player's Tick.
class TQtTickTimer final : public TTickSource {
public:
    explicit TQtTickTimer(QObject* parent, Qt::TimerType type = Qt::PreciseTimer);

    void Start() override;
    void Stop() override;

    QTimer& Timer() { return *m_timer; }

private:
    QTimer* m_timer; // owned by the parent QObject
};

} // namespace gx5

#pragma once

#include "model/FlashPattern.h"

namespace gx5 {

// The player's only link to time. The program backs it with a repeating timer whose ticks call
// TFlashPlayer::Tick; tests back it with a fake and call Tick by hand.
class TTickSource {
public:
    virtual ~TTickSource() = default;

    // Starts repeating ticks, the first one full interval from now.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // The time between ticks. When ticks are running the next one comes one new interval
    // from now.
    virtual void SetInterval(int milliseconds) = 0;
};

} // namespace gx5

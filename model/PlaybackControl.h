#pragma once

#include "FlashPattern.h"

namespace gx5 {

// What the step editor needs of the player. The player lives in playback/, which builds on the
// codec here; the editor reaches it through this interface so the dependency runs one way.
class TPlaybackControl {
public:
    virtual ~TPlaybackControl() = default;

    // Stops ticks; a no-op when already paused.
    virtual void Pause() = 0;
    // Starts ticks, the first one full interval later; a no-op when already running.
    virtual void Resume() = 0;
    // Pause, load both registers, Resume: both channels start again from step 1, in phase.
    virtual void Restart(TFlashPattern flash1, TFlashPattern flash2) = 0;
};

} // namespace gx5

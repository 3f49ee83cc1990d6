#pragma once

#include "engine/routine/Routine.h"

namespace bd {

// Timed sequence steps that count real time, so a paused game (time scale 0) does not stretch them.
class RealTimer final {
public:
    RealTimer() = delete;

    // Lasts `seconds` of unscaled frame time, frame by frame; ends at once for 0 or less.
    // Use inside a routine: co_await RealTimer::Wait(0.5f);
    static Routine Wait(float seconds);
};

} // namespace bd

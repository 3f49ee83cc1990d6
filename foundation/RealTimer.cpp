/*
 * Wait adds up unscaled frame times after each resume until they reach `seconds`.
 */
#include "foundation/RealTimer.h"

#include "engine/time/Time.h"

namespace bd {

Routine RealTimer::Wait(float seconds) {
    float passed = 0;
    while (passed < seconds) {
        co_await NextFrame{};
        passed += Time::unscaledDeltaTime;
    }
}

} // namespace bd

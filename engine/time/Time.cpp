/*
 * Keeps the frame clock in static values, which BeginFrame advances once a frame and Reset puts
 * back to their starting state.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace bd {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::time = 0;
float Time::unscaledTime = 0;
float Time::realtimeSinceStartup = 0;
float Time::timeScale = 1;
float Time::fixedDeltaTime = 0.02f;
float Time::fixedTime = 0;
float Time::maximumDeltaTime = 1.0f / 3.0f;
int Time::frameCount = 0;
bool Time::inFixedStep = false;

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = fixedTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedStep = false;
}

void Time::BeginFrame(float dt, float realDt) {
    // The cap holds for both game clocks: with the default maximum a 0.5 s frame counts as 1/3 s,
    // while realtimeSinceStartup takes realDt uncapped. The maximum must not be negative, since
    // clamp needs ordered bounds.
    dt = std::clamp(dt, 0.0f, maximumDeltaTime);
    ++frameCount;
    unscaledDeltaTime = dt;
    // A negative scale counts as 0, so scaled time never runs back.
    deltaTime = dt * std::max(0.0f, timeScale);
    time += deltaTime;
    unscaledTime += dt;
    realtimeSinceStartup += std::max(0.0f, realDt);
}

} // namespace bd

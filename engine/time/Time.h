#pragma once

namespace bd {

// Frame time. Game code reads these and never the clock. Set by the frame loop.
struct Time {
    static float deltaTime;         // scaled frame time in seconds (fixed step inside FixedUpdate)
    static float unscaledDeltaTime; // frame time before the time scale
    static float time;              // scaled seconds since start
    static float unscaledTime;      // unscaled seconds since start
    static float realtimeSinceStartup;
    static float timeScale;      // 0 pauses game time
    static float fixedDeltaTime; // 0.02 s
    static float fixedTime;
    static float maximumDeltaTime; // frame time is capped to this before scaling
    static int frameCount;         // 1 in the first frame
    static bool inFixedStep;

    static void Reset();
    // Starts a frame of `dt` game frame time and `realDt` real time.
    static void BeginFrame(float dt, float realDt);
};

} // namespace bd

#pragma once

namespace bd {

// Drives the world frame by frame with no window (tests, benchmarks, --headless).
class Engine final {
public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    // One frame of `dt` seconds of game and real time.
    static void StepFrame(float dt = kDefaultStep);
    // Steps `frames` frames or until a quit request; answers the frames run.
    static int RunHeadless(int frames, float dt = kDefaultStep);
};

} // namespace bd

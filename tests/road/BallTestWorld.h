#pragma once

#include "engine/core/Math.h"
#include "foundation/SoundDB.h"
#include "road/Ball.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {

class GameManager;
class GamePrefs;
class Material;
class RecordingAudioDevice;

// A level-less world for ball tests: tunables with the 14 colours, test templates for the ball,
// the colour meshes (black with a second renderer for its glow), the bonus visuals and the
// shadow, the game's effect templates, a game manager and (optionally) the ball pool.
// Clips "Test/Collapse/<i>", "Test/Hit", "Test/Miss" are registered and sounds are recorded.
class BallTestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the pool; most tests want it.
    virtual bool WithPool() const { return true; }

    // A pool ball of `type` placed at `pos` in TRAJECTORY, as a chain ball.
    Ball* ChainBall(BALL_TYPE type, Vec3 pos);
    // A pool ball of `type` at `pos`, fired along `dir` at `speed`.
    Ball* FiredBall(BALL_TYPE type, Vec3 pos, Vec3 dir, float speed);
    // Number of live objects named after the template (e.g. "FX_Collide(Clone)").
    static int CountObjects(const std::string& name);
    // Clips played so far, by name.
    std::vector<std::string> PlayedClips() const;

    GameManager* gm = nullptr;
    GamePrefs* prefs = nullptr;
    RecordingAudioDevice* audio = nullptr;
    std::shared_ptr<Material> blackPower;
    std::unique_ptr<SoundDB> sounds;
};

} // namespace bd

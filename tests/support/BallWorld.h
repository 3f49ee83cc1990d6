#pragma once

#include "engine/core/Math.h"
#include "foundation/SoundDB.h"
#include "road/Ball.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class GameManager;
class GamePrefs;
class Material;
class RecordingAudioDevice;

// The game around the balls, made fresh for each test and for each chain fixture: tunables with the
// fourteen colours, a ball template, the game manager, the ball pool and a ball manager. Made and
// dropped, it puts the statics the balls touch back to how the program starts.
class BallWorld {
public:
    struct Options {
        // The ball pool; most tests want it.
        bool pool = true;
        // A ball manager, the parent of the balls.
        bool ballManager = true;
        // The balls dressed as the game dresses them: a mesh per colour (black with a second
        // renderer for its glow), bonus visuals, shadows, the game's effects and sounds. Clips
        // "Test/Collapse/<i>", "Test/Hit", "Test/Miss" are registered and played sounds recorded.
        // Undressed balls have one plain mesh and no shadow.
        bool dressed = false;
    };

    BallWorld() : BallWorld(Options{}) {}
    explicit BallWorld(Options options) { Make(options); }
    ~BallWorld() { Drop(); }
    BallWorld(const BallWorld&) = delete;
    BallWorld& operator=(const BallWorld&) = delete;

    // A ball of the letter's colour (see ColorOfLetter) from the pool (the any-colour and unique
    // balls are pool balls whose colour is changed).
    static Ball* MakeBall(char letter);
    // `n` loose balls of the letter's colour in a row along x, one unit apart, from `from`.
    static std::vector<Ball*> Row(char letter, int n, Vec3 from);
    // A pool ball of `type` placed at `pos` in TRAJECTORY, as a chain ball.
    static Ball* ChainBall(BALL_TYPE type, Vec3 pos);
    // A pool ball of `type` at `pos`, fired along `dir` at `speed`.
    static Ball* FiredBall(BALL_TYPE type, Vec3 pos, Vec3 dir, float speed);
    // Number of live objects named after the template (e.g. "FX_Collide(Clone)").
    static int CountObjects(const std::string& name);
    // The clips played, by name (dressed worlds only).
    std::vector<std::string> PlayedClips() const;

    GameManager* gm = nullptr;
    GamePrefs* prefs = nullptr;
    // Dressed worlds only.
    RecordingAudioDevice* audio = nullptr;
    std::shared_ptr<Material> blackPower;
    std::unique_ptr<SoundDB> sounds;

protected:
    struct Later {};
    // A world made later, by Make.
    explicit BallWorld(Later) {}
    // Makes the world (again, over a reset one, when called twice).
    void Make(Options options);
    // Ends what Make made: the statics, the tunables, the recording device (with the objects of a
    // dressed world). Once; later calls do nothing.
    void Drop();

private:
    bool made_ = false;
};

} // namespace bd

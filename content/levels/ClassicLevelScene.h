#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace bd {

class KobkobLevel;
enum class BALL_TYPE : int32_t;

// What a classic road level scene holds: its one road, its spawner and what the level object
// shows at the intro and the outro.
struct ClassicLevelSetup {
    int levelNum = 1;
    // Control points of the road "Road1" under the graph "Graph"; the first and the last only
    // shape the ends.
    std::vector<Vec3> road;
    // Where a new train's fast entry ends, from the road's start, and how long the near-hole
    // zone before the hole is; world units.
    float rolloutMarker = 5;
    float nearHoleZone = 4;
    // The spawner: balls of one train, its colours and its pause. No balls: no spawner at all.
    int ballsCount = 0;
    std::vector<BALL_TYPE> colours;
    // A fixed list of balls, rear to front, in place of random colours (the count is its length).
    std::vector<BALL_TYPE> fixedBalls;
    float spawnPause = 0;
    // Side strips of the play zone (GUI units): each side on wide screens, the left one on 4:3.
    float wideStrip = 0;
    float quadStrip = 0;
    // Seconds the intro caption (the level number) and the outro picture stay.
    float introTime = 1.5f;
    float outroTime = 1.5f;
    // The touch launcher instead of the desktop one.
    bool touchLauncher = false;
};

// Builds a classic road level scene in the current scene: a camera fitted to the 4:3 field, the
// field, the road graph with its road and its look, the ball manager with its spawner, the
// player's launcher, the kill area around the field, the level object (launcher register,
// intro and outro) and the starter that begins the level like the play-level state does.
class ClassicLevelScene final {
public:
    ClassicLevelScene() = delete;

    // The world rectangle the camera keeps in view.
    static constexpr Rect kField{-20.0f / 3, -5, 40.0f / 3, 10};

    // The level 1 layout: an S-curve of three rows over the field and 45 balls of four colours.
    static ClassicLevelSetup Level1();
    // Registers the templates the scene uses; later calls do nothing.
    static void RegisterTemplates();
    // Makes the scene's objects; answers the level.
    static KobkobLevel* Build(const ClassicLevelSetup& setup);
};

} // namespace bd

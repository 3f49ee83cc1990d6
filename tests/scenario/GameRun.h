#pragma once

#include "engine/log/Log.h"
#include "tests/support/HeadlessGame.h"

#include <functional>
#include <string>

namespace bd {

class BaseLevel;
class KobkobLevel;
struct ClassicLevelSetup;

// The game as the executable runs it with no window: a fresh data folder, settings in memory,
// recorded sound, and the game manager started from the root scene. Everything goes again at
// the end.
class GameRun {
public:
    GameRun() = default;
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // The root scene, then frames until the game manager has started; false when it never does.
    bool BootGame();
    // Registers a scene built from `setup` (then `more`) at `sceneIndex` and loads it now; its
    // starter begins the level in the first frame. Answers the level.
    KobkobLevel* LoadLevel(const ClassicLevelSetup& setup, const std::function<void()>& more = {},
                           int sceneIndex = 60);
    // Frames of 1/60 s until `done` answers true (checked after each frame) or `seconds` passed;
    // answers whether it did.
    static bool RunUntil(const std::function<bool()>& done, float seconds);
    static void Run(float seconds);
    // The level has closed, or its outro has reached the result screen, whose window waits for the
    // player.
    static bool LevelOver(const BaseLevel& level);
    // Every warning and error logged so far, one a line.
    std::string Problems() const;

    test::HeadlessGame game;
    LogCapture& log = game.log;
};

} // namespace bd

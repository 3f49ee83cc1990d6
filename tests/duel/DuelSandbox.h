#pragma once

#include "bd/SourceDir.h"
#include "content/levels/LevelBoot.h"
#include "level/KobkobLevel.h"
#include "level/Rocket.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <string>

namespace bd {

// The duel sandbox level: two short roads, both launchers, the duel's numbers.
inline const std::string kDuelSandbox =
    std::string(BD_SOURCE_DIR) + "/tests/fixtures/levels/duel-sandbox.xml";

// Starts the sandbox as `--level-file` does and runs frames until the player may fire the first
// shot; false (with the file's error as a test failure) when either never happens.
inline bool StartDuelSandbox() {
    std::string error;
    if (!LevelBoot::StartLevelFile(kDuelSandbox, &error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return GameRun::RunUntil(
        [] {
            const KobkobLevel* level = KobkobLevel::instance.get();
            const Rocket* current = Rocket::current.get();
            return level && level->level_loaded && !level->IsSequenceInProgress() &&
                   KobkobLevel::IsPlaying() && !Rocket::disable_player_fire && current && current->cur_ball;
        },
        30);
}

} // namespace bd

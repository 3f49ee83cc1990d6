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

// The opponent's launcher loaded as its driver loads it before a shot: a current and a next ball.
// A launcher still short of either after a few draws is a failure naming it, not an endless loop.
inline ::testing::AssertionResult LoadEnemyLauncher(Rocket& enemy) {
    for (int draws = 0; draws < 8; ++draws) {
        if (enemy.cur_ball && enemy.next_ball) return ::testing::AssertionSuccess();
        enemy.GenBall();
    }
    if (enemy.cur_ball && enemy.next_ball) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "EnemyShot: the opponent's launcher got no "
                                         << (enemy.cur_ball ? "next" : "current") << " ball in 8 draws";
}

} // namespace bd

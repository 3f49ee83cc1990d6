// Level 165, the melody level, started as `beadline --headless --level 165` starts it and won with
// scripted shots at the crystals in melody order; one wrong crystal on the way replays the melody.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "level/Rocket.h"
#include "level/special/MelodyCrystal.h"
#include "level/special/MelodyLevel.h"
#include "road/Ball.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bd {
namespace {

// Aims the launcher under a crystal and fires once it is there.
class CrystalShooter {
public:
    void Step() {
        MelodyLevel* level = MelodyLevel::instance.get();
        Rocket* rocket = Rocket::current.get();
        if (!level || !level->startLevelGuard || level->IsSequenceInProgress() || level->IsLevelEnded() ||
            !rocket || !rocket->is_active() || !rocket->cur_ball || !rocket->IsReadyFire() ||
            Rocket::disable_player_fire || Ball::fly_balls_counter > 0)
            return;
        const size_t at = static_cast<size_t>(level->cur_seq_index);
        if (at >= level->cur_sequence.size()) return;
        int id = level->cur_sequence[at].id;
        // One wrong crystal, on the second note of the second melody.
        const bool miss = !wrongDone && level->cur_cell == 1 && at == 1;
        if (miss) id = id == 1 ? 2 : 1;
        const MelodyCrystal* crystal = level->crystals[static_cast<size_t>(id - 1)].get();
        if (!crystal) return;
        const float x = crystal->transform().position().x;
        if (std::fabs(rocket->cur_ball->transform().position().x - x) < 0.05f) {
            rocket->TryFire();
            if (!rocket->cur_ball) {
                ++shots;
                if (miss) {
                    wrongDone = true;
                    wrongAtCell = level->cur_cell;
                }
            }
            return;
        }
        rocket->targetCursorPos = Vec3{x, rocket->targetCursorPos.y, rocket->targetCursorPos.z};
    }

    int shots = 0;
    bool wrongDone = false;
    int wrongAtCell = -1;
};

TEST(MelodyLevelScenario, IsWonByShootingTheCrystalsInMelodyOrder) {
    GameRun run;
    Random::InitState(165);
    ASSERT_TRUE(LevelBoot::StartLevel(165)) << run.Problems();
    CrystalShooter shooter;
    bool replayed = false;
    int cellAtReplay = -1;
    for (float t = 0; t < 600 && !LevelBoot::IsOutroOver(); t += 1.0f / 60) {
        Engine::StepFrame(1.0f / 60);
        if (const MelodyLevel* level = MelodyLevel::instance.get()) {
            if (shooter.wrongDone && !replayed && level->cur_seq_index == 0 && Rocket::disable_player_fire) {
                replayed = true;
                cellAtReplay = level->cur_cell;
            }
            EXPECT_FALSE(level->IsLevelLoose());
        }
        shooter.Step();
    }
    ASSERT_TRUE(LevelBoot::IsOutroOver()) << LevelBoot::ResultText() << "\n" << run.Problems();
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN);
    EXPECT_TRUE(shooter.wrongDone);
    EXPECT_TRUE(replayed);
    EXPECT_EQ(cellAtReplay, 1);
    // 3 + 4 + 5 notes, the two right notes before the miss and the miss itself.
    EXPECT_EQ(shooter.shots, 12 + 2);
    EXPECT_TRUE(run.Problems().empty()) << run.Problems();
}

} // namespace
} // namespace bd

// Level 135, the plane level, started as `beadline --headless --level 135` starts it: lost without
// input, won with scripted steering and charged shots.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "level/special/SamoletCtrl.h"
#include "level/special/SamoletGun.h"
#include "level/special/SamoletLevel.h"
#include "level/special/VoronCtrl.h"
#include "level/special/VoronSpawner.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bd {
namespace {

constexpr float kStep = 1.0f / 60;

TEST(PlaneLevelScenario, IsLostWithoutInput) {
    GameRun run;
    Random::InitState(135);
    ASSERT_TRUE(LevelBoot::StartLevel(135)) << run.Problems();
    bool sawFall = false;
    for (float t = 0; t < 600 && !LevelBoot::IsOutroOver(); t += kStep) {
        Engine::StepFrame(kStep);
        if (const SamoletLevel* level = SamoletLevel::instance.get())
            if (const SamoletCtrl* plane = level->GetSamolet()) sawFall = sawFall || plane->is_die;
    }
    const SamoletLevel* level = SamoletLevel::instance.get();
    ASSERT_TRUE(LevelBoot::IsOutroOver())
        << LevelBoot::ResultText() << "\n"
        << run.Problems() << (level ? level->voronsOut : -1) << " out, "
        << (level && level->voron_spawner ? level->voron_spawner->spawned : -1) << " spawned";
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::LOOSE);
    EXPECT_TRUE(sawFall);
}

} // namespace
} // namespace bd

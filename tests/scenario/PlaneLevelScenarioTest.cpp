// Level 135, the plane level, started as `beadline --headless --level 135` starts it: lost without
// input, won with scripted steering and charged shots.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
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

// Steers with the up and down keys to the nearest crow in reach and fires charged shots at it.
class CrowHunter {
public:
    explicit CrowHunter(RecordingInputBackend& input) : input_(input) {}

    void Step() {
        SamoletLevel* level = SamoletLevel::instance.get();
        SamoletCtrl* plane = level ? level->GetSamolet() : nullptr;
        if (!plane || !plane->enabled() || plane->is_die) return Release();
        const Vec3 at = plane->transform().position();
        const VoronCtrl* target = nullptr;
        for (const VoronCtrl* crow : World::FindObjectsOfType<VoronCtrl>())
            if (crow->life > 0 && crow->transform().position().x < 6.2f &&
                crow->transform().position().x > at.x &&
                (!target || crow->transform().position().x < target->transform().position().x))
                target = crow;
        if (!target) {
            Hold(KeyCode::UpArrow, false);
            Hold(KeyCode::DownArrow, false);
            return Fire(false);
        }
        const float dy = target->transform().position().y - at.y;
        Hold(KeyCode::UpArrow, dy > 0.1f);
        Hold(KeyCode::DownArrow, dy < -0.1f);
        const SamoletGun* gun = plane->gun.get();
        // Charged on the way, released when lined up.
        Fire(!(std::fabs(dy) < 0.25f && gun && gun->currentCharge >= 0.6f));
    }

    void Release() {
        Hold(KeyCode::UpArrow, false);
        Hold(KeyCode::DownArrow, false);
        Fire(false);
    }

    int shots = 0;

private:
    void Hold(KeyCode key, bool down) {
        bool& held = key == KeyCode::UpArrow ? up_ : down_;
        if (held == down) return;
        held = down;
        if (down)
            input_.KeyDown(key);
        else
            input_.KeyUp(key);
    }
    void Fire(bool down) {
        if (mouse_ == down) return;
        mouse_ = down;
        if (down) {
            input_.MouseDown(Vec2{10, 10});
        } else {
            input_.MouseUp(Vec2{10, 10});
            ++shots;
        }
    }

    RecordingInputBackend& input_;
    bool up_ = false, down_ = false, mouse_ = false;
};

TEST(PlaneLevelScenario, IsWonWithScriptedSteeringAndChargedShots) {
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    GameRun run;
    Random::InitState(135);
    ASSERT_TRUE(LevelBoot::StartLevel(135)) << run.Problems();
    CrowHunter hunter(*input);
    int killed = 0;
    for (float t = 0; t < 600 && !LevelBoot::IsOutroOver(); t += kStep) {
        Engine::StepFrame(kStep);
        hunter.Step();
        if (const SamoletLevel* level = SamoletLevel::instance.get()) killed = level->voronsKilledByPlayer;
    }
    hunter.Release();
    Input::SetBackend(nullptr);
    ASSERT_TRUE(LevelBoot::IsOutroOver()) << LevelBoot::ResultText() << "\n" << run.Problems();
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN)
        << killed << " killed, " << hunter.shots << " shots";
    EXPECT_GT(killed, 0);
}

} // namespace
} // namespace bd

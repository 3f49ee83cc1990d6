/*
 * Drives the game for tests by stepping the engine in fixed 1/60 s frames, so waits count
 * simulated time and not the clock. Booting waits through the same frame loop, while loading a
 * level steps no frames itself: the caller runs them afterwards.
 */
#include "tests/scenario/GameRun.h"

#include "content/Boot.h"
#include "content/levels/ClassicLevelScene.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "level/KobkobLevel.h"
#include "screens/states/States.h"

namespace bd {

namespace {

constexpr float kFrame = 1.0f / 60;

} // namespace

bool GameRun::BootGame() {
    if (!Boot::Start()) return false;
    return RunUntil([] { return GameManager::instance && GameManager::instance->isStarted(); }, 5);
}

KobkobLevel* GameRun::LoadLevel(const ClassicLevelSetup& setup, const std::function<void()>& more,
                                int sceneIndex) {
    // The builder captures copies, since the registered scene can outlive the caller's references.
    SceneManager::RegisterScene(sceneIndex, "ScenarioLevel" + std::to_string(sceneIndex), [setup, more] {
        ClassicLevelScene::Build(setup);
        if (more) more();
    });
    // As the game enters a level: back to the root state, whose scene mapping then finds the level.
    if (!States::root.IsEmpty()) States::root.ChangeState(&States::root_state);
    if (!SceneManager::LoadSceneNow(sceneIndex)) return nullptr;
    return KobkobLevel::instance.get();
}

bool GameRun::RunUntil(const std::function<bool()>& done, float seconds) {
    // With `seconds` at 0 or less no frame runs and the answer is false, even if `done` already
    // holds.
    for (float t = 0; t < seconds; t += kFrame) {
        Engine::StepFrame(kFrame);
        if (done()) return true;
    }
    return false;
}

void GameRun::Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame)
        Engine::StepFrame(kFrame);
}

bool GameRun::LevelOver(const BaseLevel& level) {
    // Comparing addresses keeps another level's result screen from counting.
    return level.IsReadyToClose() ||
           (States::level_result.is_current() && States::level_result.level.get() == &level);
}

std::string GameRun::Problems() const {
    return log.Problems();
}

} // namespace bd

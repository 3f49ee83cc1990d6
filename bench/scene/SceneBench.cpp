// The longest step of loading the largest level scene asynchronously, one step a frame, after the
// game manager has started: the most time one frame gives to the load. One cold load: nothing of
// the level is cached yet.
#include "content/Boot.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "tests/support/BenchGame.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

using namespace bd;

constexpr float kFrame = 1.0f / 60;
// The level with the most roads and spawners.
constexpr int kLargestLevel = 71;

// The iteration's time is the longest step of the load (the switch and the waking included).
void BM_SceneLoadStepMax(benchmark::State& state) {
    const double savedBudget = SceneManager::StepBudget();
    SceneManager::StepBudget() = 0;
    int steps = 0;
    for (auto _ : state) {
        auto game = std::make_unique<BenchGame>("scene");
        if (!Boot::Start()) {
            state.SkipWithError("the game does not start");
            break;
        }
        for (int i = 0; i < 600 && !(GameManager::instance && GameManager::instance->isStarted()); ++i)
            Engine::StepFrame(kFrame);
        LevelScenes::Register();
        auto op = SceneManager::LoadSceneAsync(LevelScenes::SceneIndexOf(kLargestLevel));
        if (!op) {
            state.SkipWithError("the level scene is not registered");
            break;
        }
        for (int i = 0; i < 600 && !op->isDone; ++i)
            Engine::StepFrame(kFrame);
        if (!op->isDone) {
            state.SkipWithError("the level scene does not load");
            break;
        }
        steps = op->stepCount;
        state.SetIterationTime(op->longestStep);
    }
    state.counters["steps"] = steps;
    SceneManager::StepBudget() = savedBudget;
}
BENCHMARK(BM_SceneLoadStepMax)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();

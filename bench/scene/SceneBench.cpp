// The longest step of loading the largest level scene, as the game loads it: behind the loading
// screen, which asks for the scene's art as it appears and starts the load after its first ramp, at
// the game's 60 frames a second and one load step a frame. One cold load: nothing of the level is
// cached yet.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "foundation/LoadingProgress.h"
#include "tests/support/BenchGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace bd;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;
// The level with the most roads and spawners.
constexpr int kLargestLevel = 71;

// The iteration's time is the longest step of the load (the switch and the waking included).
void BM_SceneLoadStepMax(benchmark::State& state) {
    const double savedBudget = SceneManager::StepBudget();
    SceneManager::StepBudget() = 0;
    int steps = 0;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    for (auto _ : state) {
        auto game = std::make_unique<BenchGame>("scene");
        if (!LevelBoot::StartLevel(kLargestLevel)) {
            state.SkipWithError("the level does not start");
            break;
        }
        std::shared_ptr<AsyncOperation> op;
        auto next = Clock::now();
        for (int i = 0; i < 1200 && !(op && op->isDone); ++i) {
            // A frame that ran late is not made up for.
            next = std::max(next + frame, Clock::now());
            std::this_thread::sleep_until(next);
            Engine::StepFrame(kFrame);
            if (!op)
                if (LoadingProgress* screen = World::FindObjectOfType<LoadingProgress>(true))
                    op = screen->async;
        }
        if (!op || !op->isDone) {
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

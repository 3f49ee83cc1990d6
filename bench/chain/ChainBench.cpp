// One frame of the train manager: time scaling, spawning and every road with its trains.
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "tests/road/LevelFixtures.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

using namespace bd;

constexpr int kRoads = 4;
constexpr int kBalls = 100;
// Long enough for the chains to roll through every timed frame without reaching the hole.
constexpr float kRoadLength = 400;
constexpr int kFrames = 3000;

// `kRoads` straight roads, each with one classic train of `kBalls` balls (no three of a colour
// in a row), spawned and rolled out before timing starts.
std::unique_ptr<LevelFixture> MakeLevel() {
    LevelSetup setup;
    setup.layout.clear();
    // The trains roll out fast until their heads pass the marker, so the spawn is quick.
    setup.rollout = 60;
    for (int i = 0; i < kRoads; ++i) {
        const float y = 10.0f * static_cast<float>(i);
        setup.layout.push_back(
            RoadLayouts::Line("Road0" + std::to_string(i), {0, y, 0}, {kRoadLength, y, 0}, 40));
    }
    auto level = std::make_unique<LevelFixture>(setup);
    const std::string pattern = "BGRYBRGY";
    std::string letters;
    for (int i = 0; i < kBalls; ++i)
        letters += pattern[static_cast<size_t>(i) % pattern.size()];
    for (int i = 0; i < kRoads; ++i)
        level->AddScriptedSpawner(i, letters);
    level->Start();
    const bool ready = level->RunUntil(
        [&] {
            if (!level->AllRolledOut()) return false;
            for (int i = 0; i < kRoads; ++i)
                if (!level->TrainOn(i) || level->TrainOn(i)->GetWagonsCount() != kBalls) return false;
            return true;
        },
        30, 1.0f / 60);
    if (!ready) throw std::runtime_error("the chains did not roll out: " + level->Text(0));
    return level;
}

void BM_TrainManagerFrame(benchmark::State& state) {
    World::Reset();
    std::unique_ptr<LevelFixture> level = MakeLevel();
    TrainManager& manager = level->trains();
    for (auto _ : state) {
        GameManager::dt = 1.0f / 60;
        manager.Update();
    }
    state.counters["balls"] = static_cast<double>(level->BallsOnRoads());
    level.reset();
    World::Reset();
}
BENCHMARK(BM_TrainManagerFrame)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

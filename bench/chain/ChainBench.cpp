// One frame of the chain system: the train manager with its roads and trains, fired balls flying
// into the chains and going in, collapses and the closing of gaps.
#include "bench/Instructions.h"
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "road/BallManager.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"
#include "tests/support/LevelFixtures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

// Every allocation of the program is counted, so the benchmarks can tell how many a frame makes.
namespace {
long g_allocations = 0;
}

// The replacements pair malloc with free; the compiler cannot see that they replace each other.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace bd;

constexpr int kRoads = 4;
constexpr int kBalls = 100;
// Long enough for the chains to roll through every timed frame without reaching the hole.
constexpr float kRoadLength = 400;
constexpr int kFrames = 3000;

// Five runs of `kFrames` frames, or the frames BD_BENCH_FRAMES fixes once.
void Frames(benchmark::internal::Benchmark* b) {
    bench::Frames(b, kFrames, 5);
}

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

// Every `kShotEvery` frames a ball is fired at one road's chain, the roads in turn, from beside
// it the way a launcher's ball arrives; it flies for a frame or two, then goes in. A road holding
// more than `kBalls` balls gets a ball of the colour of a pair, which collapses three, else one that
// makes a single ball a pair; so the chains keep about `kBalls` balls, there is always a ball
// flying or going in, and every few shots a collapse opens a gap that closes again.
constexpr int kShotEvery = 4;
// Shots aim at wagons this far from either end of a train.
constexpr int kEndMargin = 4;

struct Shooter {
    LevelFixture& level;
    int shots = 0;
    int collapseShots = 0;

    // The longest train of the road, or null.
    Train* LongestTrain(int road) const {
        Train* best = nullptr;
        for (Train* t : level.trains().roads[static_cast<size_t>(road)]->GetTrains())
            if (!best || t->GetWagonsCount() > best->GetWagonsCount()) best = t;
        return best;
    }

    static BALL_TYPE TypeOf(const Wagon* w) {
        const Ball* b = w ? w->GetBall() : nullptr;
        return b ? b->type : BALL_TYPE::NONE;
    }
    static bool Settled(const Wagon* w) { return w && w->GetBall() && !w->is_insertion; }

    // Fires one ball at `road`; answers whether there was a wagon to aim at.
    bool ShootAt(int road) {
        Train* train = LongestTrain(road);
        if (!train || train->GetWagonsCount() < 2 * kEndMargin + 4) return false;
        const bool collapse = level.BallsOnRoads() > kRoads * kBalls;
        const int count = train->GetWagonsCount();
        // The wagons in a fixed order from a place that moves on with each shot.
        std::vector<const Wagon*> wagons;
        wagons.reserve(static_cast<size_t>(count));
        for (const Wagon* w = train->GetFirstWagon(); w; w = w->Next())
            wagons.push_back(w);
        const int span = count - 2 * kEndMargin;
        const int start = (shots * 37) % span;
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 0; k < span; ++k) {
                const int i = kEndMargin + (start + k) % span;
                const Wagon* w = wagons[static_cast<size_t>(i)];
                const Wagon* prev = wagons[static_cast<size_t>(i - 1)];
                const Wagon* next = wagons[static_cast<size_t>(i + 1)];
                const Wagon* after = wagons[static_cast<size_t>(i + 2)];
                if (!Settled(prev) || !Settled(w) || !Settled(next) || !Settled(after)) continue;
                const BALL_TYPE t = TypeOf(w);
                const bool pair = TypeOf(next) == t && TypeOf(prev) != t && TypeOf(after) != t;
                const bool single = TypeOf(prev) != t && TypeOf(next) != t;
                // First pass: what the chain's length asks for; second pass: a pair from a single.
                const bool wanted = pass == 0 ? (collapse ? pair : single) : single;
                if (!wanted) continue;
                level.Shoot(*train, i, LetterOfColor(t), false);
                ++shots;
                if (pass == 0 && collapse) ++collapseShots;
                return true;
            }
        return false;
    }
};

// The train manager's frame at 1/60 s while balls fly and go in: each iteration is one whole frame
// of the test level (physics carrying the flying balls, hits starting insertions, the world's
// components), of which only the train manager's update is timed, as the level calls it.
void BM_ChainFrame(benchmark::State& state) {
    World::Reset();
    std::unique_ptr<LevelFixture> level = MakeLevel();
    // The benchmark calls the ball manager's update itself, where the level would.
    level->level->SetEnabled(false);
    BallManager& balls = *level->ballManager;
    Shooter shooter{*level};
    int frame = 0;
    int road = 0;
    long allocations = 0;
    for (auto _ : state) {
        if (frame % kShotEvery == 0) {
            // Events are written down as text by the test level; keep the list short.
            level->events.clear();
            shooter.ShootAt(road);
            road = (road + 1) % kRoads;
        }
        level->Step(1.0f / 60);
        GameManager::dt = 1.0f / 60;
        const long allocated = g_allocations;
        const auto start = std::chrono::steady_clock::now();
        bench::ToggleCount();
        balls.UpdateBalls();
        bench::ToggleCount();
        const auto end = std::chrono::steady_clock::now();
        allocations += g_allocations - allocated;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++frame;
    }
    // Allocations inside the timed update, per frame (fired balls going in and collapsing make some).
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frame;
    state.counters["shots"] = shooter.shots;
    state.counters["collapse_shots"] = shooter.collapseShots;
    state.counters["balls"] = static_cast<double>(level->BallsOnRoads());
    level.reset();
    World::Reset();
}
BENCHMARK(BM_ChainFrame)->Apply(Frames)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same frames timed whole: the world's step with the level, physics and every component.
void BM_ChainLevelFrame(benchmark::State& state) {
    World::Reset();
    std::unique_ptr<LevelFixture> level = MakeLevel();
    Shooter shooter{*level};
    int frame = 0;
    int road = 0;
    for (auto _ : state) {
        if (frame % kShotEvery == 0) {
            level->events.clear();
            shooter.ShootAt(road);
            road = (road + 1) % kRoads;
        }
        level->Step(1.0f / 60);
        ++frame;
    }
    state.counters["shots"] = shooter.shots;
    state.counters["collapse_shots"] = shooter.collapseShots;
    state.counters["balls"] = static_cast<double>(level->BallsOnRoads());
    level.reset();
    World::Reset();
}
BENCHMARK(BM_ChainLevelFrame)->Apply(Frames)->Unit(benchmark::kMicrosecond);

// The train manager's frame alone, the chains rolling with nothing fired.
void BM_TrainManagerFrame(benchmark::State& state) {
    World::Reset();
    std::unique_ptr<LevelFixture> level = MakeLevel();
    TrainManager& manager = level->trains();
    const long allocated = g_allocations;
    for (auto _ : state) {
        GameManager::dt = 1.0f / 60;
        manager.Update();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - allocated) / kFrames;
    state.counters["balls"] = static_cast<double>(level->BallsOnRoads());
    level.reset();
    World::Reset();
}
BENCHMARK(BM_TrainManagerFrame)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

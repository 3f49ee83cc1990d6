// A classic level started as `beadline --headless --level N` starts it and played by the scripted
// player with fixed 1/60 s frames until its outro is over: simulated frames per second.
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "foundation/Utils.h"
#include "tests/support/BenchGame.h"
#include "tests/support/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace bd;

constexpr float kFrame = 1.0f / 60;
// Ten minutes of play at most.
constexpr int kMaxFrames = 36000;

// The bench game with the same chains every run.
class HeadlessGame final {
public:
    HeadlessGame() {
        Random::InitState(12345);
        Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(20240601));
    }

private:
    BenchGame game_{"level"};
};

// Level `range(0)` from its start to the end of its outro, once per iteration; the frames count
// as items, so `items_per_second` is the simulated frame rate.
void BM_LevelPlayedToWin(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    int64_t frames = 0;
    int wins = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<HeadlessGame>();
        if (!LevelBoot::StartLevel(level)) {
            state.SkipWithError(("level " + std::to_string(level) + " does not start").c_str());
            break;
        }
        ScriptedPlayer player;
        state.ResumeTiming();
        int n = 0;
        bool placed = false;
        for (; n < kMaxFrames && !LevelBoot::IsOutroOver(); ++n) {
            if (!placed) placed = ScriptedPlayer::PlaceProfile(level);
            Engine::StepFrame(kFrame);
            player.Step();
        }
        state.PauseTiming();
        frames += n;
        ++runs;
        if (LevelBoot::Result() == LevelState::Result::WIN) ++wins;
        game.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(frames);
    state.counters["frames_per_run"] = runs ? static_cast<double>(frames) / runs : 0;
    state.counters["wins"] = wins;
    if (runs && wins != runs) state.SkipWithError("the scripted player lost the level");
}
BENCHMARK(BM_LevelPlayedToWin)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

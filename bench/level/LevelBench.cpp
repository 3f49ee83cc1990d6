// A classic level started as `beadline --headless --level N` starts it and played by the scripted
// player with fixed 1/60 s frames until its outro is over: simulated frames per second of play.
#include "content/art/MadeCache.h"
#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/random/Random.h"
#include "foundation/Utils.h"
#include "road/TrainManager.h"
#include "tests/support/BenchGame.h"
#include "tests/support/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace bd;

constexpr float kFrame = 1.0f / 60;
// Ten minutes of play at most.
constexpr int kMaxFrames = 36000;

// The bench game with the same chains every run, in a fresh data folder holding a copy of `cache`'s
// made art when given.
class HeadlessGame final {
public:
    explicit HeadlessGame(const std::filesystem::path& cache = {}) {
        Random::InitState(12345);
        Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(20240601));
        if (cache.empty()) return;
        const std::filesystem::path made = std::filesystem::path(Files::DataRoot()) / MadeCache::kFolder;
        std::error_code ec;
        std::filesystem::create_directories(made.parent_path(), ec);
        std::filesystem::copy(cache, made, std::filesystem::copy_options::recursive, ec);
    }
    std::filesystem::path MadeFolder() const {
        return std::filesystem::path(Files::DataRoot()) / MadeCache::kFolder;
    }

private:
    BenchGame game_{"level"};
};

// The level's scene is built and its chains run: its first frame of play.
bool LevelLive() {
    const TrainManager* trains = TrainManager::instance.get();
    return trains && !trains->roads.empty();
}

struct Play {
    int frames = 0; // from the level's first frame of play to the end of its outro
    bool won = false;
    bool started = false;
};

// One play of `level` by the scripted player; the timing runs only over the frames of play.
Play PlayLevel(int level, benchmark::State* timed) {
    Play play;
    if (!LevelBoot::StartLevel(level)) return play;
    play.started = true;
    ScriptedPlayer player;
    bool live = false;
    bool placed = false;
    for (int all = 0; all < kMaxFrames && !LevelBoot::IsOutroOver(); ++all) {
        if (!live && LevelLive()) {
            live = true;
            if (timed) timed->ResumeTiming();
        }
        if (!placed) placed = ScriptedPlayer::PlaceProfile(level);
        Engine::StepFrame(kFrame);
        player.Step();
        if (live) ++play.frames;
    }
    if (live && timed) timed->PauseTiming();
    play.won = live && LevelBoot::Result() == LevelState::Result::WIN;
    return play;
}

// Level `range(0)` from its first frame of play to the end of its outro, once per iteration; those
// frames count as items, so `items_per_second` is the simulated frame rate. Each run starts as a
// returning player's game does: its data folder holds the art made by one untimed run before.
void BM_LevelPlayedToWin(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::string tmpl = (std::filesystem::temp_directory_path() / "bd_bench_made_XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        state.SkipWithError("no folder for the made art");
        return;
    }
    const std::filesystem::path cache = std::filesystem::path(tmpl) / "made";
    {
        HeadlessGame warm;
        PlayLevel(level, nullptr);
        std::error_code ec;
        std::filesystem::copy(warm.MadeFolder(), cache, std::filesystem::copy_options::recursive, ec);
    }
    int64_t frames = 0;
    int wins = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<HeadlessGame>(cache);
        const Play play = PlayLevel(level, &state);
        if (!play.started) {
            state.SkipWithError(("level " + std::to_string(level) + " does not start").c_str());
            state.ResumeTiming();
            break;
        }
        frames += play.frames;
        ++runs;
        if (play.won) ++wins;
        game.reset();
        state.ResumeTiming();
    }
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    state.SetItemsProcessed(frames);
    state.counters["frames_per_run"] = runs ? static_cast<double>(frames) / runs : 0;
    state.counters["wins"] = wins;
    if (runs && wins != runs) state.SkipWithError("the scripted player lost the level");
}
BENCHMARK(BM_LevelPlayedToWin)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

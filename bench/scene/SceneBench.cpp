// The longest step of loading the largest level scene asynchronously, one step a frame, after the
// game manager has started: the most time one frame gives to the load. One cold load: nothing of
// the level is cached yet.
#include "content/Boot.h"
#include "content/levels/LevelScenes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "level/LevelBlobBuiltIns.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace bd;

constexpr float kFrame = 1.0f / 60;
// The level with the most roads and spawners.
constexpr int kLargestLevel = 71;

// The game as the headless executable runs it, in a fresh data folder with settings in memory.
class HeadlessGame final {
public:
    HeadlessGame() {
        std::string folder = (std::filesystem::temp_directory_path() / "bd_bench_scene_XXXXXX").string();
        if (mkdtemp(folder.data())) path_ = folder;
        oldRoot_ = Files::DataRoot();
        Files::SetDataRoot(path_.string());
        Prefs::OpenMemory();
        Audio::SetDevice(std::make_unique<RecordingAudioDevice>(false));
        Application::ClearQuitRequest();
        LevelBlobBuiltIns::Register();
    }
    ~HeadlessGame() {
        Application::ClearQuitRequest();
        World::Reset();
        Audio::SetDevice(nullptr);
        Prefs::OpenMemory();
        Files::SetDataRoot(oldRoot_);
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

private:
    std::filesystem::path path_;
    std::string oldRoot_;
};

// The iteration's time is the longest step of the load (the switch and the waking included).
void BM_SceneLoadStepMax(benchmark::State& state) {
    const double savedBudget = SceneManager::StepBudget();
    SceneManager::StepBudget() = 0;
    int steps = 0;
    for (auto _ : state) {
        auto game = std::make_unique<HeadlessGame>();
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

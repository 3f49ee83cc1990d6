#include "bench/Instructions.h"
#include "content/art/Art.h"
#include "content/art/ArtTestScene.h"
#include "content/art/BallArt.h"
#include "content/art/RollingBall.h"
#include "content/levels/LevelBoot.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderFactory.h"
#include "level/FoneToTexture.h"
#include "level/LevelBlobBuiltIns.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "tests/support/OffscreenDevice.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bd {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Three winding roads of rolling balls across the field, `count` balls in all, packed ball to
// ball as chains are.
void AddBallChains(int count) {
    auto balls = Art::Balls();
    const float radius = 0.35f;
    for (int i = 0; i < count; ++i) {
        int road = i % 3;
        int along = i / 3;
        // Roads snake back and forth; a ball is one diameter further on than the one before.
        float s = static_cast<float>(along) * radius * 2;
        float row = static_cast<float>(static_cast<int>(s / 14.0f));
        float x = std::fmod(s, 14.0f) - 7.0f;
        if (static_cast<int>(row) % 2 == 1) x = -x;
        float y = 4.0f - road * 0.8f - row * 2.6f + 0.3f * std::sin(x * 1.3f);
        GameObject* go = GameObject::Create("Ball");
        go->transform().SetPosition({x, y, 0});
        go->transform().SetLocalScale({0.7f, 0.7f, 1});
        int type = (i / 3) % BallArt::kColors;
        auto* sprite = go->AddComponent<Sprite>();
        sprite->SetSprite(balls, Art::BallFrameName(type, i % BallArt::kFrames));
        sprite->sortingOrder = 3;
        go->AddComponent<RollingBall>()->type = type;
    }
}

bool UseOffscreenDevice() {
    return test::UseOffscreenDevice(kWidth, kHeight);
}

// The SDL renderer that draws, to show in the results.
std::string RendererName() {
    const std::string name = Graphics::device() ? SdlRendererName(*Graphics::device()) : "";
    return name.empty() ? "unknown renderer" : name + " renderer";
}

void StepFrames(benchmark::State& state) {
    const int before = Graphics::framesDrawn;
    for (auto _ : state) {
        Graphics::device()->SyncScreen();
        Engine::StepFrame();
    }
    if (Graphics::framesDrawn - before != static_cast<int>(state.iterations()))
        state.SkipWithError("frames were stepped but not drawn");
    state.SetLabel(RendererName());
    state.counters["objects"] = static_cast<double>(World::Get().Objects().size());
    state.counters["screen_w"] = Screen::width;
    state.counters["screen_h"] = Screen::height;
    World::Reset();
    Graphics::SetDevice(nullptr);
    Screen::Reset();
}

// The floor under every frame: an empty world, so only the clear and the present.
void BM_EmptyFrame(benchmark::State& state) {
    if (!UseOffscreenDevice()) {
        state.SkipWithError("no offscreen SDL renderer");
        return;
    }
    World::Reset();
    StepFrames(state);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// One frame of the art test scene with `range(0)` more balls on roads, updated and drawn at
// 1280x720 by SDL's software renderer offscreen.
void BM_ShowcaseFrame(benchmark::State& state) {
    if (!UseOffscreenDevice()) {
        state.SkipWithError("no offscreen SDL renderer");
        return;
    }
    World::Reset();
    ArtTestScene::Build();
    AddBallChains(static_cast<int>(state.range(0)));
    // Warm up: texture uploads and the first particles happen outside the timing.
    for (int i = 0; i < 10; ++i) {
        Graphics::device()->SyncScreen();
        Engine::StepFrame();
    }
    StepFrames(state);
}
BENCHMARK(BM_ShowcaseFrame)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

// The level of the frame benchmark: three roads of chains in six colours.
constexpr int kLevel = 75;
// Balls each road shows before timing starts, and the play allowed for them to roll in (the
// level's slow chains take about 68 s).
constexpr int kBallsPerRoad = 15;
constexpr int kMaxWarmupFrames = 60 * 600;

int BallsOnRoad(const Railroad& road) {
    int balls = 0;
    for (const Train* train : road.GetTrains())
        balls += train->GetWagonsCount();
    return balls;
}

// The level's chains have rolled in on every road.
bool ChainsOnScreen() {
    const TrainManager* trains = TrainManager::instance.get();
    if (!trains || trains->roads.empty()) return false;
    for (const auto& road : trains->roads)
        if (BallsOnRoad(*road) < kBallsPerRoad) return false;
    return true;
}

// The game as `beadline --headless --level N` runs it, in a fresh data folder with settings in
// memory; the folder goes again at the end.
class LevelGame final {
public:
    LevelGame() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "bd_bench_XXXXXX").string();
        if (mkdtemp(tmpl.data())) folder_ = tmpl;
        oldRoot_ = Files::DataRoot();
        if (!folder_.empty()) Files::SetDataRoot(folder_);
        Prefs::OpenMemory();
        Application::ClearQuitRequest();
        Application::isHeadless = true;
        // The random state the game starts with, so every run plays the same.
        Random::InitState(12345u);
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        Audio::SetDevice(std::make_unique<RecordingAudioDevice>(false));
        GUIPresenter::Install();
        GUIText::InstallBackend(MakeSdlFontBackend());
        LevelBlobBuiltIns::Register();
    }
    ~LevelGame() {
        LevelBoot::SetQuitWhenOver(false);
        Application::ClearQuitRequest();
        World::Reset();
        Graphics::SetDevice(nullptr);
        Screen::Reset();
        Input::SetBackend(nullptr);
        Audio::SetDevice(nullptr);
        Prefs::OpenMemory();
        Files::SetDataRoot(oldRoot_);
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    LevelGame(const LevelGame&) = delete;
    LevelGame& operator=(const LevelGame&) = delete;

private:
    std::string folder_;
    std::string oldRoot_;
};

// One frame of a full level (level 75 once its chains are on screen on all three roads), updated
// and drawn at 1280x720 by SDL's software renderer offscreen. The level plays headless at
// 1280x720 up to that point, undrawn, then draws warm-up frames before the timing.
void BM_RenderFrame(benchmark::State& state) {
    LevelGame game;
    World::Reset();
    Screen::SetSize(kWidth, kHeight);
    if (!LevelBoot::StartLevel(kLevel)) {
        state.SkipWithError("the level does not start");
        return;
    }
    int frames = 0;
    while (!ChainsOnScreen() && frames < kMaxWarmupFrames && !Application::IsQuitRequested()) {
        Engine::StepFrame();
        ++frames;
    }
    if (!ChainsOnScreen()) {
        state.SkipWithError("the chains did not roll in");
        return;
    }
    if (!UseOffscreenDevice()) {
        state.SkipWithError("no offscreen SDL renderer");
        return;
    }
    // With BD_SCREENSHOT_DIR set, the last warm-up frame is written there as render_level.png.
    const char* dir = std::getenv("BD_SCREENSHOT_DIR");
    for (int i = 0; i < 10; ++i) {
        if (dir && i == 9) Graphics::RequestCapture();
        Graphics::device()->SyncScreen();
        Engine::StepFrame();
    }
    if (dir)
        if (auto shot = Graphics::TakeCapture()) SavePng(*shot, std::string(dir) + "/render_level.png");
    int balls = 0;
    for (const auto& road : TrainManager::instance->roads)
        balls += BallsOnRoad(*road);
    state.counters["warmup_frames"] = frames;
    state.counters["balls"] = balls;
    StepFrames(state);
}
BENCHMARK(BM_RenderFrame)
    ->Apply([](benchmark::internal::Benchmark* b) { bench::Frames(b, 0, 5); })
    ->Unit(benchmark::kMillisecond);

// The sea level: the plane level 135, whose ground is the sea backdrop.
constexpr int kSeaLevel = 135;

// One frame of level 135 (the sea under the scrolling sky, the plane and its crows), updated and
// drawn at 1280x720 by SDL's software renderer offscreen, once the backdrop's cache was taken:
// `range(0)` 1 draws the static layers from the cache's one picture, 0 switches the cache off so
// every layer is drawn each frame (the frame before the cache).
void BM_RenderFrameSea(benchmark::State& state) {
    LevelGame game;
    World::Reset();
    if (!UseOffscreenDevice()) {
        state.SkipWithError("no offscreen SDL renderer");
        return;
    }
    if (!LevelBoot::StartLevel(kSeaLevel)) {
        state.SkipWithError("the level does not start");
        return;
    }
    const bool cached = state.range(0) != 0;
    // The capture runs two frames after the ground starts; the rest warms up the scaled pieces.
    const char* dir = std::getenv("BD_SCREENSHOT_DIR");
    for (int i = 0; i < 30; ++i) {
        // Without the cache its component goes as soon as the ground is built, its capture with it.
        if (!cached)
            for (FoneToTexture* cache : World::FindObjectsOfType<FoneToTexture>(true))
                World::Destroy(cache);
        if (dir && i == 29) Graphics::RequestCapture();
        Graphics::device()->SyncScreen();
        Engine::StepFrame();
    }
    if (dir)
        if (auto shot = Graphics::TakeCapture())
            SavePng(*shot, std::string(dir) + (cached ? "/render_sea.png" : "/render_sea_uncached.png"));
    int captured = 0;
    for (FoneToTexture* cache : World::FindObjectsOfType<FoneToTexture>(true))
        captured += cache->captured() ? 1 : 0;
    if (cached && captured == 0) {
        state.SkipWithError("the backdrop was not cached");
        return;
    }
    state.counters["cached"] = captured;
    StepFrames(state);
}
BENCHMARK(BM_RenderFrameSea)->Arg(0)->Arg(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bd

BENCHMARK_MAIN();

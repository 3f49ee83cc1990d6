#include "content/art/Art.h"
#include "content/art/ArtTestScene.h"
#include "content/art/BallArt.h"
#include "content/art/RollingBall.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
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
    auto device = std::make_unique<SdlRenderDevice>();
    RenderDeviceConfig cfg;
    cfg.offscreen = true;
    cfg.width = kWidth;
    cfg.height = kHeight;
    cfg.vsync = false;
    if (!device->Init(cfg)) return false;
    Graphics::SetDevice(std::move(device));
    return true;
}

// The SDL renderer that draws, to show in the results.
std::string RendererName() {
    auto* device = dynamic_cast<SdlRenderDevice*>(Graphics::device());
    SDL_RendererInfo info{};
    if (!device || !device->window() || SDL_GetRendererInfo(SDL_GetRenderer(device->window()), &info) != 0)
        return "unknown renderer";
    return std::string(info.name) + " renderer";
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

// One frame of the busiest scene there is (the art test scene with `range(0)` more balls on
// roads), updated and drawn at 1280x720 by SDL's software renderer offscreen.
void BM_RenderFrame(benchmark::State& state) {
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
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bd

BENCHMARK_MAIN();

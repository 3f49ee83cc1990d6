/*
 * Measures the cost of GUI text that changes size on each frame. A component draws a box and its
 * labels under a scale that a tween drives, and the benchmark steps the engine, restarting the
 * tween every 60 frames. Beside the time it reports how many text lines were rasterised against
 * how many raster sizes the scale passed through.
 */
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISystem.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <set>
#include <string>

namespace bd {
namespace {

// A window of 20 labels scaled about its centre by a tween from 0.3 to 1 over 60 frames, as a
// window slides in.
class ScalingWindow final : public Component {
    BD_TYPE(ScalingWindow, Component)
public:
    float scale = 0.3f;
    std::shared_ptr<GUISkin> skin = std::make_shared<GUISkin>();

    void Restart() {
        scale = 0.3f;
        // Half a frame short of 60 frames, so rounding in the summed 1/60 s steps cannot push the
        // end past the 60th.
        Tweens::FloatTo(
            this, [this] { return scale; }, [this](float v) { scale = v; }, 1.0f, 59.5f / 60);
    }
    void OnGUI() override {
        GUI::skin = skin;
        // The pivot is the box's centre: 312 + 400 / 2 = 512 and 134 + 500 / 2 = 384.
        GUI::ScaleAroundPivot({scale, scale}, {512, 384});
        GUI::Box({312, 134, 400, 500}, "Options");
        for (int i = 0; i < 20; ++i)
            GUI::Label({332, 164 + i * 22.0f, 360, 22}, "Label number " + std::to_string(i + 1));
    }
};

void BM_GuiScaledWindowFrame(benchmark::State& state) {
    World::Reset();
    GUISystem::Install();
    GUIText::InstallBackend(MakeSdlFontBackend());
    auto* w = GameObject::Create("Gui_Scaling")->AddComponent<ScalingWindow>();
    // Lines rasterised in this untimed frame stay out of the count, which starts after it.
    Engine::StepFrame();
    size_t before = GUIText::LinesRasterised();
    std::set<int> steps;
    int frame = 0;
    for (auto _ : state) {
        if (frame % 60 == 0) w->Restart();
        Engine::StepFrame(1.0f / 60);
        steps.insert(GUIText::RasterSize(GUIText::kDefaultFontSize, w->scale));
        ++frame;
    }
    size_t rasterised = GUIText::LinesRasterised() - before;
    // 21 lines (the title and 20 labels): each rasterised at most once per size step it passes.
    state.counters["lines_rasterised"] = static_cast<double>(rasterised);
    state.counters["size_steps"] = static_cast<double>(steps.size());
    // With 10 size steps, 210 rasterised lines give 1; more means lines were rasterised again at a
    // size already met.
    state.counters["rasters_per_line_step"] =
        static_cast<double>(rasterised) / (21.0 * static_cast<double>(steps.size()));
    World::Reset();
    GUIText::InstallBackend(nullptr);
}
BENCHMARK(BM_GuiScaledWindowFrame)->Iterations(600)->Repetitions(5)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bd

BENCHMARK_MAIN();

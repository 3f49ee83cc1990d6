// The duel panel drawn offscreen on a 4:3 and a wide screen: both portraits and life gauges stand in
// the side strips. BD_DUEL_SHOTS=DIR keeps the pictures. The opponent's bonus icons, riding beside its
// launcher, never cover its figure or its portrait, wherever the launcher goes.
#include "bd/SourceDir.h"
#include "content/duel/DuelCharacters.h"
#include "content/levels/LevelBoot.h"
#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/ai/AIBonusIcon.h"
#include "duel/ai/AIBonuses.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "duel/gui/AvatarIcon.h"
#include "duel/gui/DuelPanelProgress.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace bd {
namespace {

// The screen size in pixels that a test of the suite runs at.
struct Size {
    int width, height;
};

class DuelPanelPicture : public ::testing::TestWithParam<Size> {};

// The pixel of a world point in a capture (origin top-left).
Color PixelAt(const Image& shot, Vec3 world) {
    // Screen y grows upward while picture rows are counted from the top, hence the flip: in a
    // picture 768 high, y 10 is row 757. The picture must have the size of the screen, and the
    // point must lie in view, as nothing is clamped here.
    const Vec3 p = Camera::main()->WorldToScreenPoint(world);
    const int x = static_cast<int>(p.x), y = shot.height - 1 - static_cast<int>(p.y);
    return Image::Unpack(shot.at(x, y));
}

TEST_P(DuelPanelPicture, BothSidesShowTheirPortraitAndGaugeInTheStrips) {
    const Size size = GetParam();
    GameRun run;
    Audio::SetDevice(std::make_unique<RecordingAudioDevice>());
    Random::InitState(12345);
    ASSERT_TRUE(test::UseOffscreenDevice(size.width, size.height));
    std::string error;
    ASSERT_TRUE(LevelBoot::StartLevelFile(kDuelSandbox, &error)) << error;
    // Loading and the opening sequence take a varying number of frames, so the test waits for
    // actual play, for 30 seconds at most.
    ASSERT_TRUE(GameRun::RunUntil(
        [] {
            const KobkobLevel* level = KobkobLevel::instance.get();
            return level && level->level_loaded && !level->IsSequenceInProgress() && KobkobLevel::IsPlaying();
        },
        30))
        << run.Problems();
    DuelComponent* duel = DuelComponent::instance.get();
    ASSERT_TRUE(duel && duel->system && duel->guiPanel);
    // The values are written straight into the fields, so the panel has to be told to refresh. The
    // time run afterwards lets it settle before the picture is taken.
    duel->system->player.rpg_params.shield = 30;
    duel->system->enemy.rpg_params.powerup = 4;
    duel->NeedUpdateGUI();
    GameRun::Run(1.5f);
    // The request is served by the next frame drawn, so exactly one frame is run between asking
    // and taking.
    Graphics::RequestCapture();
    GameRun::Run(1.0f / 60);
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    // Without the variable nothing is written, and the checks are the same either way.
    if (const char* dir = std::getenv("BD_DUEL_SHOTS"))
        SavePng(*shot, std::string(dir) + "/duel-" + std::to_string(size.width) + ".png");
    const Gui_DuelPanel* panel = duel->guiPanel.get();
    const Rect zone = BaseLevel::instance->playZoneRect;
    // Both sides go through the same checks; the trace names the side in a failure message.
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "opponent");
        const Gui_DuelPanel::PlayerGui& gui = player ? panel->playerGui : panel->enemyGui;
        const Vec3 avatar = gui.avatar->transform().position();
        EXPECT_TRUE(avatar.x < zone.xMin() || avatar.x > zone.xMax()) << "beside the play zone";
        // The portrait's background frame at its corner; the gauge's red ring.
        const Color frame =
            PixelAt(*shot, avatar + Vec3{0.55f, -0.55f, 0} * gui.avatar->transform().lossyScale().x);
        // Green counts as the field's only if it is stronger than both red and blue, so a grey or
        // brown frame passes.
        EXPECT_FALSE(frame.g > frame.r && frame.g > frame.b) << "not the field's green";
        const Transform& gauge = gui.progressBar->transform();
        const Color ring = PixelAt(*shot, gauge.position() + Vec3{0, 0.62f, 0} * gauge.lossyScale().x);
        EXPECT_GT(ring.r, 0.7f);
        EXPECT_LT(ring.g, 0.5f);
    }
    Graphics::SetDevice(nullptr);
}

// The box around every sprite of `go` and its children.
Rect SpritesBox(const GameObject& go) {
    // Starting from the empty box would pull the result to the origin, so the first usable sprite
    // sets it: spans 2 to 3 and 5 to 6 give 2 to 6, not 0 to 6. Sprites without an area are
    // skipped for the same reason. With no usable sprite the answer has zero size, so callers
    // check the width.
    Rect box{};
    bool any = false;
    for (const Sprite* s : go.GetComponentsInChildren<Sprite>(true)) {
        const Rect b = s->bounds();
        if (b.width <= 0 || b.height <= 0) continue;
        box = any ? Rect::MinMax(std::min(box.xMin(), b.xMin()), std::min(box.yMin(), b.yMin()),
                                 std::max(box.xMax(), b.xMax()), std::max(box.yMax(), b.yMax()))
                  : b;
        any = true;
    }
    return box;
}

TEST_P(DuelPanelPicture, TheOpponentsBonusIconsCoverNeitherPortraitNorMoreOfTheFigureThanTheLauncher) {
    const Size size = GetParam();
    GameRun run;
    Audio::SetDevice(std::make_unique<RecordingAudioDevice>());
    Random::InitState(12345);
    // This test compares only boxes in the world and draws no picture, so the screen size is
    // enough and no offscreen device is set up.
    Screen::SetSize(size.width, size.height);
    ASSERT_TRUE(StartDuelSandbox()) << run.Problems();
    auto* launcher = World::FindObjectOfType<DuelEnemyRocketSlide>();
    ASSERT_NE(launcher, nullptr);
    const AIBonuses* bonuses = launcher->GetComponent<AIBonuses>();
    ASSERT_TRUE(bonuses && bonuses->icon1 && bonuses->icon2);
    const GameObject* figure = World::Find(DuelCharacters::kEnemyName);
    const Transform* body = launcher->transform().Find("Body");
    ASSERT_TRUE(figure && body);
    // The figure and the portraits are measured once. That holds because no frame is run during
    // the sweep, so only the launcher and what hangs on it move.
    const Rect standing = SpritesBox(*figure);
    const Gui_DuelPanel* panel = DuelComponent::instance->guiPanel.get();
    const Rect portraits[] = {SpritesBox(*panel->enemyGui.avatar->gameObject()),
                              SpritesBox(*panel->playerGui.avatar->gameObject())};
    ASSERT_GT(standing.width, 0);
    // Along the whole lane: where the launcher's own body leaves the figure free, so do the icons.
    for (float x = launcher->min_x; x <= launcher->max_x + 1e-3f; x += 0.1f) {
        Vec3 at = launcher->transform().position();
        at.x = x;
        launcher->transform().SetPosition(at);
        // Where the launcher's body itself covers the figure, the icons may do so too. The
        // portraits must stay free at every stop.
        const bool launcherOverFigure = SpritesBox(*body->gameObject()).Overlaps(standing);
        for (const AIBonusIcon* icon : {bonuses->icon1.get(), bonuses->icon2.get()}) {
            // The icon is round: its box's corners are empty.
            const Rect full = SpritesBox(*icon->gameObject());
            const Rect box(full.x + 0.1f, full.y + 0.1f, full.width - 0.2f, full.height - 0.2f);
            // The trim takes 0.2 off each side length, so a box 1 wide becomes 0.8. If nothing
            // were left, the overlap checks below would pass without testing anything.
            ASSERT_GT(box.width, 0);
            if (!launcherOverFigure) {
                EXPECT_FALSE(box.Overlaps(standing))
                    << "launcher at " << x << ": " << icon->gameObject()->name
                    << " over the opponent's figure";
            }
            for (const Rect& portrait : portraits)
                EXPECT_FALSE(box.Overlaps(portrait))
                    << "launcher at " << x << ": " << icon->gameObject()->name << " over a portrait";
        }
    }
}

// The width alone names each case, as it does the saved picture, so a size added here needs a
// width of its own.
INSTANTIATE_TEST_SUITE_P(Screens, DuelPanelPicture, ::testing::Values(Size{1024, 768}, Size{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace bd

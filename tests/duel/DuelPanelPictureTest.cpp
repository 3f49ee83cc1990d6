// The duel panel drawn offscreen on a 4:3 and a wide screen: both portraits and life gauges stand in
// the side strips. BD_DUEL_SHOTS=DIR keeps the pictures.
#include "bd/SourceDir.h"
#include "content/levels/LevelBoot.h"
#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/gui/AvatarIcon.h"
#include "duel/gui/DuelPanelProgress.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace bd {
namespace {

struct Size {
    int width, height;
};

class DuelPanelPicture : public ::testing::TestWithParam<Size> {};

// The pixel of a world point in a capture (origin top-left).
Color PixelAt(const Image& shot, Vec3 world) {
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
    ASSERT_TRUE(GameRun::RunUntil(
        [] {
            const KobkobLevel* level = KobkobLevel::instance.get();
            return level && level->level_loaded && !level->IsSequenceInProgress() && KobkobLevel::IsPlaying();
        },
        30))
        << run.Problems();
    DuelComponent* duel = DuelComponent::instance.get();
    ASSERT_TRUE(duel && duel->system && duel->guiPanel);
    duel->system->player.rpg_params.shield = 30;
    duel->system->enemy.rpg_params.powerup = 4;
    duel->NeedUpdateGUI();
    GameRun::Run(1.5f);
    Graphics::RequestCapture();
    GameRun::Run(1.0f / 60);
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    if (const char* dir = std::getenv("BD_DUEL_SHOTS"))
        SavePng(*shot, std::string(dir) + "/duel-" + std::to_string(size.width) + ".png");
    const Gui_DuelPanel* panel = duel->guiPanel.get();
    const Rect zone = BaseLevel::instance->playZoneRect;
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "opponent");
        const Gui_DuelPanel::PlayerGui& gui = player ? panel->playerGui : panel->enemyGui;
        const Vec3 avatar = gui.avatar->transform().position();
        EXPECT_TRUE(avatar.x < zone.xMin() || avatar.x > zone.xMax()) << "beside the play zone";
        // The portrait's background frame at its corner; the gauge's red ring.
        const Color frame =
            PixelAt(*shot, avatar + Vec3{0.55f, -0.55f, 0} * gui.avatar->transform().lossyScale().x);
        EXPECT_FALSE(frame.g > frame.r && frame.g > frame.b) << "not the field's green";
        const Transform& gauge = gui.progressBar->transform();
        const Color ring = PixelAt(*shot, gauge.position() + Vec3{0, 0.62f, 0} * gauge.lossyScale().x);
        EXPECT_GT(ring.r, 0.7f);
        EXPECT_LT(ring.g, 0.5f);
    }
    Graphics::SetDevice(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, DuelPanelPicture, ::testing::Values(Size{1024, 768}, Size{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace bd

#include "content/art/Art.h"
#include "content/BallVisual.h"
#include "content/art/BallArt.h"
#include "content/art/GuiArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "screens/gui/TiledTexture.h"

#include <gtest/gtest.h>

#include <set>

namespace bd {
namespace {

// Distinct colours among the opaque pixels of a picture.
size_t Variety(const Image& img) {
    std::set<uint32_t> seen;
    for (uint32_t p : img.pixels)
        if ((p >> 24) > 0) seen.insert(p);
    return seen.size();
}

TEST(Art, IsMadeOnceAndRegistered) {
    Art::Init();
    auto balls = Art::Balls();
    auto button = Art::Texture("Gui/Button");
    Art::Init();
    EXPECT_EQ(Art::Balls(), balls);
    EXPECT_EQ(Art::Texture("Gui/Button"), button);
    EXPECT_TRUE(Art::IsReady());
    EXPECT_EQ(LoadTexture("Art/Gui/Button"), button);
}

TEST(Art, EveryBallColourHasItsRollingFrames) {
    Art::Init();
    auto balls = Art::Balls();
    ASSERT_NE(balls, nullptr);
    EXPECT_EQ(balls->frameCount(), BallArt::kColors * BallArt::kFrames);
    for (int type = 0; type < BallArt::kColors; ++type) {
        for (int phase = 0; phase < BallArt::kFrames; ++phase)
            ASSERT_GE(balls->FindFrame(Art::BallFrameName(type, phase)), 0) << type << " " << phase;
        EXPECT_NE(Art::Texture(std::string("Balls/") + BallArt::ColorName(type)), nullptr);
    }
    EXPECT_EQ(Art::BallFrameName(2, 7), "COLOR3_RED_07");
    EXPECT_EQ(std::string(BallArt::ColorName(13)), "COLOR14_GREENYELLOW");
    EXPECT_EQ(std::string(BallArt::ColorName(14)), "");
}

TEST(Art, BallsAreShadedRoundAndRoll) {
    Image a = BallArt::DrawBall(0, 0), b = BallArt::DrawBall(0, 4);
    EXPECT_EQ(a.width, BallArt::kSize);
    EXPECT_EQ(a.at(0, 0) >> 24, 0u);                                     // corners are transparent
    EXPECT_EQ(a.at(BallArt::kSize / 2, BallArt::kSize / 2) >> 24, 255u); // the middle is solid
    EXPECT_GT(Variety(a), 200u);                                         // shading, not a flat disc
    EXPECT_NE(a.pixels, b.pixels);                                       // the stripe moves as it rolls
    EXPECT_NE(BallArt::DrawBall(1, 0).pixels, a.pixels);                 // colours differ
}

TEST(Art, ScreensHaveFramesButtonsAndIcons) {
    Art::Init();
    for (const char* name : {"Gui/Window",        "Gui/Panel",         "Gui/Button",
                             "Gui/ButtonHover",   "Gui/ButtonPressed", "Gui/ButtonDisabled",
                             "Gui/WhiteBox",      "Gui/ToggleOff",     "Gui/ToggleOn",
                             "Road/Band",         "Road/Hole",         "Field/Background",
                             "Launchers/Player",  "Launchers/Enemy",   "FX/Dot",
                             "FX/Spark",          "FX/Glow",           "FX/AimRay",
                             "FX/ProgressSector", "Icons/Star",        "Icons/Coin",
                             "Icons/Crystal",     "Icons/Heart",       "Icons/Close",
                             "Icons/Settings",    "Gui/Close",         "Gui/CloseHover",
                             "Gui/ClosePressed"}) {
        TexturePtr t = Art::Texture(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_GT(Variety(t->image()), 3u) << name;
    }
    EXPECT_EQ(Art::Texture("Gui/Window")->width(), GuiArt::kWindowSize);
    EXPECT_EQ(Art::Texture("Gui/Button")->height(), GuiArt::kButtonHeight);
    EXPECT_EQ(Art::Texture("Road/Band")->wrapMode, TextureWrapMode::Repeat);
    EXPECT_GE(Art::Icons()->FindFrame("StarEmpty"), 0);
    EXPECT_GE(Art::Road()->FindFrame("Hole"), 0);
    EXPECT_GE(Art::Launchers()->FindFrame("Enemy"), 0);
    EXPECT_EQ(Art::Texture("Gui/Nope"), nullptr);
    for (const char* frame : {"Check", "Star", "ArrowLeft", "ArrowRight", "Dot"})
        EXPECT_GE(Art::GuiKit()->FindFrame(frame), 0) << frame;
    const auto tiled = Art::WindowTiled();
    ASSERT_NE(tiled, nullptr);
    EXPECT_EQ(tiled->texture, Art::Texture("Gui/Window"));
    EXPECT_EQ(tiled->leftBorder, GuiArt::kWindowBorder);
    EXPECT_EQ(tiled->bottomBorder, GuiArt::kWindowBorder);
}

TEST(Art, NineSliceCornersDoNotChangeAcrossTheStretchedMiddle) {
    // The middle rows of a window frame are the same along the stretched span, so stretching keeps it clean.
    Image w = GuiArt::DrawWindowFrame();
    int b = GuiArt::kWindowBorder;
    for (int x = b; x < w.width - b; ++x)
        EXPECT_EQ(w.at(x, w.height / 2), w.at(b, w.height / 2));
}

TEST(Art, ProgressSectorShowsTheShareAboveTheCutoff) {
    Art::Init();
    Image s = Art::Texture("FX/ProgressSector") ? Art::Texture("FX/ProgressSector")->image() : Image();
    ASSERT_FALSE(s.empty());
    // Just right of the top is the start (alpha near 1), just left of it the end (alpha near 0).
    EXPECT_GT(s.at(s.width / 2 + 1, 4) >> 24, 240u);
    EXPECT_LT(s.at(s.width / 2 - 2, 4) >> 24, 16u);
}

// A rolled ball shows the frame of its turn and of its colour, whatever was set on its sprite before.
TEST(Art, ABallVisualShowsTheFrameOfItsTurnAndColour) {
    Art::Init();
    auto balls = Art::Balls();
    GameObject* go = GameObject::Create("ball");
    auto* sprite = go->AddComponent<Sprite>();
    sprite->SetSprite(balls, Art::BallFrameName(2, 0));
    auto* visual = go->AddComponent<BallVisual>();
    visual->type = 2;
    auto roll = [&](float halfTurns) {
        go->transform().SetLocalRotation(Quat::AngleAxis(halfTurns * 180.0f, Vec3{0, 1, 0}));
        visual->LateUpdate();
    };
    roll(0.5f);
    EXPECT_EQ(sprite->frameIndex(), balls->FindFrame(Art::BallFrameName(2, BallArt::kFrames / 2)));
    // Another frame set in between is replaced at the next turn, even one that lands on the same phase.
    sprite->SetSprite(balls, Art::BallFrameName(5, 0));
    roll(1.0f);
    EXPECT_EQ(sprite->frameIndex(), balls->FindFrame(Art::BallFrameName(2, BallArt::kFrames / 2)));
    visual->type = 4;
    roll(0.5f);
    EXPECT_EQ(sprite->frameIndex(), balls->FindFrame(Art::BallFrameName(4, 0)));
}

} // namespace
} // namespace bd

/*
 * Builds an information window with two labels, an icon and a button, steps the engine and checks
 * what reached the screen. The first two tests read the recorded draw calls and feed in clicks and
 * keys; the last renders through a real font and an offscreen device and samples pixels. The 600 ×
 * 400 window is centred on a 1024 × 768 screen, so client coordinates become screen ones by adding
 * (212, 184).
 */
#include "screens/gui/Gui_BaseInfoWindow.h"

#include "content/GameSkin.h"
#include "content/art/Art.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "tests/screens/gui/WindowTestSupport.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace bd {
namespace {

class Gui_BaseInfoWindowTest : public wintest::WindowTest {
protected:
    // The slide is off, so the window already stands at its final place on the first frame and the
    // fixed coordinates below hold. Without withIcon the icon is left unset for the caller to fill
    // in.
    Gui_BaseInfoWindow* MakeInfo(bool withIcon = true) {
        return MakeWindow<Gui_BaseInfoWindow>({0, 0, 600, 400}, [withIcon](Gui_BaseInfoWindow& w) {
            w.disableShowSlide = true;
            w.label1Id = "INFO_TOP";
            w.label1Rect = {20, 20, 400, 40};
            w.label2Id = "INFO_BOTTOM";
            w.label2Rect = {20, 200, 400, 40};
            if (withIcon) w.icon = guitest::SolidTexture("medal", 64, 64);
            w.iconRect = {250, 80, 64, 64};
            w.buttonRect = {200, 280, 200, 60};
            w.buttonContent.text = "OK";
            w.labelStyle.textColor = Color{0.3f, 0.15f, 0.05f, 1};
        });
    }
};

TEST_F(Gui_BaseInfoWindowTest, DrawsItsLabelsIconAndButtonInTheClientArea) {
    Gui_BaseInfoWindow* w = MakeInfo();
    Engine::StepFrame();
    // No language table: the keys show as they are.
    EXPECT_EQ(Drawn("text:INFO_TOP").size(), 1u);
    EXPECT_EQ(Drawn("text:INFO_BOTTOM").size(), 1u);
    const auto medal = Drawn("medal");
    ASSERT_EQ(medal.size(), 1u);
    EXPECT_EQ(medal[0].rect, (Rect{212 + 250, 184 + 80, 64, 64}));
    EXPECT_EQ(Drawn("text:OK").size(), 1u);
    EXPECT_TRUE(w->labelStyle.IsInited());

    int clicks = 0;
    w->OnButtonClick.Add([&clicks] { ++clicks; });
    // (512, 494) lies inside the button, which covers 412 to 612 by 464 to 524 on the screen.
    Press({212 + 300, 184 + 310});
    Release({212 + 300, 184 + 310});
    EXPECT_EQ(clicks, 1);

    w->disableButton = true;
    Engine::StepFrame();
    EXPECT_TRUE(Drawn("text:OK").empty());
}

TEST_F(Gui_BaseInfoWindowTest, CancelDestroysTheWindow) {
    Gui_BaseInfoWindow* w = MakeInfo();
    // The Ref can be asked whether the object still exists, which the raw window pointer cannot
    // once it is destroyed.
    Ref<GameObject> go(w->gameObject());
    Engine::StepFrame();
    Key(KeyCode::Escape);
    Engine::StepFrame();
    EXPECT_FALSE(go.alive());
}

TEST_F(Gui_BaseInfoWindowTest, OffscreenPictureOverTheDimmedScreenIsNotBlank) {
    ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
    Graphics::clearColor = Color{0.3f, 0.6f, 0.9f, 1};
    GUIText::SetBackend(MakeSdlFontBackend()); // the real DejaVu font
    gm->gameSkin = GameSkin::Get();
    gm->foneTexture = GameSkin::Fone();

    Gui_BaseInfoWindow* w = MakeInfo(false);
    w->icon = Art::Texture("Icons/Star");
    w->headerLocalizedString = "Well done";
    Engine::StepFrame();
    // The request comes before the step because the capture is taken from the frame drawn next.
    Graphics::RequestCapture();
    Engine::StepFrame();
    auto shot = Graphics::TakeCapture();
    // The device is dropped before the assertions, so an early return cannot leave it installed.
    Graphics::SetDevice(nullptr);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 1024);
    if (const char* out = std::getenv("BD_WINDOW_SHOT")) SavePng(*shot, out);
    // Outside the window the sky is dimmed to 30 %; inside it the frame's parchment is light.
    const Color outside = Image::Unpack(shot->at(40, 40));
    // The sky's blue of 0.9 dimmed to 30 % is about 0.27, between the two bounds.
    EXPECT_LT(outside.b, 0.5f);
    EXPECT_GT(outside.b, 0.05f);
    const Color parchment = Image::Unpack(shot->at(212 + 300, 184 + 150));
    EXPECT_GT(parchment.r, 0.7f);
    // The green button and the dark text.
    const Color button = Image::Unpack(shot->at(212 + 230, 184 + 310));
    EXPECT_GT(button.g, button.r);
    int dark = 0;
    // The scan covers the top label's rectangle, 400 × 40 pixels from (232, 204).
    for (int y = 184 + 20; y < 184 + 60; ++y)
        for (int x = 212 + 20; x < 212 + 420; ++x)
            if (Image::Unpack(shot->at(x, y)).r < 0.6f) ++dark;
    EXPECT_GT(dark, 30);
    // The star icon is yellow.
    const Color star = Image::Unpack(shot->at(212 + 250 + 32, 184 + 80 + 36));
    EXPECT_GT(star.r, 0.8f);
    EXPECT_LT(star.b, 0.5f);
    std::set<uint32_t> colours(shot->pixels.begin(), shot->pixels.end());
    // A flat fill would give one colour; shading and smoothed glyph edges give many.
    EXPECT_GT(colours.size(), 50u);
}

} // namespace
} // namespace bd

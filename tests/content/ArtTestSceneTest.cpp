/*
 * Builds the art test scene twice: once on an offscreen device, where the captured picture must be
 * colourful and survive a trip through a PNG file, and once at three screen sizes, where the
 * camera must keep the whole field in view. Both tests change the global screen state and reset it
 * at the end.
 */
#include "content/art/ArtTestScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

namespace bd {
namespace {

// Renders the art test scene offscreen and checks the picture is a picture: many colours, no
// single colour covering it.
TEST(ArtTestScene, OffscreenPictureIsNotBlank) {
    ASSERT_TRUE(test::UseOffscreenDevice(640, 480));
    ArtTestScene::Build();
    for (int i = 0; i < 3; ++i)
        Engine::StepFrame();
    // The capture is requested before the frame that fills it and collected after that frame.
    Graphics::RequestCapture();
    Engine::StepFrame();
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 640);
    std::map<uint32_t, size_t> counts;
    for (uint32_t p : shot->pixels)
        ++counts[p];
    EXPECT_GT(counts.size(), 2000u);
    size_t most = 0;
    for (auto& [p, n] : counts)
        most = std::max(most, n);
    // 640x480 gives 307200 pixels, so the commonest colour must cover fewer than 76800 of them.
    EXPECT_LT(most, shot->pixels.size() / 4);

    std::string path = (std::filesystem::temp_directory_path() / "bd_art_scene.png").string();
    ASSERT_TRUE(SavePng(*shot, path));
    auto back = LoadImageFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, shot->pixels);
    std::remove(path.c_str());
    Graphics::SetDevice(nullptr);
    Screen::Reset();
}

TEST(ArtTestScene, CameraFitsTheFieldToAnyAspect) {
    Camera* cam = ArtTestScene::Build();
    struct Case {
        int w, h;
    } cases[] = {{1024, 768}, {1920, 600}, {600, 1200}};
    for (const auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        Engine::StepFrame();
        Rect view = cam->WorldViewRect();
        // The field spans 16 by 12 units around the origin. A 1920x600 screen fits its height, so
        // the view is 38.4 wide; 600x1200 fits its width, so the view is 32 high.
        EXPECT_LE(view.x, -8 + 1e-3f) << c.w << "x" << c.h;
        EXPECT_GE(view.xMax(), 8 - 1e-3f);
        EXPECT_LE(view.y, -6 + 1e-3f);
        EXPECT_GE(view.yMax(), 6 - 1e-3f);
        // Tight on one side.
        EXPECT_TRUE(std::fabs(view.width - 16) < 1e-3f || std::fabs(view.height - 12) < 1e-3f);
    }
    Screen::Reset();
}

} // namespace
} // namespace bd

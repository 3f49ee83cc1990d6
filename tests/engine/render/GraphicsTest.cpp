#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderDevice.h"

#include <gtest/gtest.h>

#include <set>

namespace bd {
namespace {

class GraphicsFixture : public ::testing::Test {
protected:
    void TearDown() override {
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }
    void AddScene() {
        GameObject* c = GameObject::Create("cam");
        c->transform().SetPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        cam->backgroundColor = Color{0, 0, 0.5f, 1};
        cam->orthographicSize = 1;
        auto atlas = SpriteAtlas::Pack("A", {{"red", Image(10, 10, 0xff0000ffu)}}, 10);
        GameObject::Create("s")->AddComponent<Sprite>(atlas, 0);
    }
    Camera* cam = nullptr;
};

TEST_F(GraphicsFixture, RecordingDeviceKeepsSceneGuiAndOverlayInOrder) {
    auto rec = std::make_unique<RecordingRenderDevice>();
    RecordingRenderDevice* device = rec.get();
    device->Init({});
    Graphics::SetDevice(std::move(rec));
    AddScene();
    GameObject* o = GameObject::Create("over");
    auto* over = o->AddComponent<Camera>();
    over->drawAfterGUI = true;
    over->clearFlags = CameraClear::Nothing;
    Graphics::GuiList().labels.push_back("gui");
    Engine::StepFrame();
    ASSERT_EQ(device->frameCount(), 1);
    const auto& frame = device->lastFrame();
    ASSERT_EQ(frame.lists.size(), 3u);
    EXPECT_EQ(frame.lists[0].labels, std::vector<std::string>{"A/red"});
    EXPECT_EQ(frame.lists[1].labels, std::vector<std::string>{"gui"});
    EXPECT_EQ(frame.lists[2].labels, std::vector<std::string>{"A/red"});
    // The GUI list starts empty again for the next frame.
    EXPECT_TRUE(Graphics::GuiList().labels.empty());
    EXPECT_EQ(Screen::width, 1024);
    EXPECT_FALSE(Graphics::TakeCapture());
}

TEST_F(GraphicsFixture, NoDeviceDrawsNothingButStillClearsTheGuiList) {
    AddScene();
    Graphics::GuiList().labels.push_back("gui");
    Engine::StepFrame();
    EXPECT_TRUE(Graphics::GuiList().labels.empty());
    EXPECT_TRUE(Graphics::SceneList().labels.empty());
}

// Draws real pixels through SDL's offscreen driver and the software renderer.
TEST_F(GraphicsFixture, OffscreenSdlDeviceDrawsPixelsAndCaptures) {
    auto sdl = std::make_unique<SdlRenderDevice>();
    RenderDeviceConfig cfg;
    cfg.offscreen = true;
    cfg.width = 64;
    cfg.height = 32;
    ASSERT_TRUE(sdl->Init(cfg));
    Graphics::SetDevice(std::move(sdl));
    EXPECT_EQ(Screen::width, 64);
    EXPECT_EQ(Screen::height, 32);
    AddScene(); // camera size 1: 16 px per unit, a 1 x 1 red sprite in the middle of a blue background
    Graphics::RequestCapture();
    Engine::StepFrame();
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 64);
    Color centre = Image::Unpack(shot->at(32, 16));
    Color corner = Image::Unpack(shot->at(2, 2));
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.b, 0.1f);
    EXPECT_LT(corner.r, 0.1f);
    EXPECT_NEAR(corner.b, 0.5f, 0.02f);
    EXPECT_FALSE(Graphics::TakeCapture()); // answered once

    auto picture = Graphics::RenderCameraToImage(*cam, 20, 10);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 20);
    EXPECT_GT(Image::Unpack(picture->at(10, 5)).r, 0.9f);
}

TEST_F(GraphicsFixture, TextureChangesAreUploadedAgain) {
    auto sdl = std::make_unique<SdlRenderDevice>();
    RenderDeviceConfig cfg;
    cfg.offscreen = true;
    cfg.width = 8;
    cfg.height = 8;
    ASSERT_TRUE(sdl->Init(cfg));
    Graphics::SetDevice(std::move(sdl));
    auto tex = std::make_shared<Texture>("t", Image(2, 2, 0xff0000ffu));
    tex->filterMode = FilterMode::Point;
    auto frame = [&] {
        Graphics::GuiList().SetState(tex, std::nullopt);
        Graphics::GuiList().AddQuad(Rect{0, 0, 8, 8}, {0, 0}, {1, 1}, Color::White());
        Graphics::RequestCapture();
        Engine::StepFrame();
        return Graphics::TakeCapture();
    };
    auto a = frame();
    ASSERT_TRUE(a);
    EXPECT_GT(Image::Unpack(a->at(4, 4)).r, 0.9f);
    tex->image = Image(2, 2, 0xff00ff00u);
    tex->MarkChanged();
    auto b = frame();
    ASSERT_TRUE(b);
    EXPECT_GT(Image::Unpack(b->at(4, 4)).g, 0.9f);
    EXPECT_LT(Image::Unpack(b->at(4, 4)).r, 0.1f);
}

} // namespace
} // namespace bd

#include "engine/render/Graphics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderFactory.h"
#include "tests/support/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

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
    ASSERT_TRUE(test::UseOffscreenDevice(64, 32));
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
    ASSERT_TRUE(test::UseOffscreenDevice(8, 8));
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
    tex->SetImage(Image(2, 2, 0xff00ff00u));
    tex->MarkChanged();
    auto b = frame();
    ASSERT_TRUE(b);
    EXPECT_GT(Image::Unpack(b->at(4, 4)).g, 0.9f);
    EXPECT_LT(Image::Unpack(b->at(4, 4)).r, 0.1f);
}

// An opaque band of many triangles (four about each section's centre) along an arc, over a
// half-transparent backdrop, put on the frame's GUI list; `shift` moves the band by pixels.
void AddBand(const TexturePtr& backdrop, const TexturePtr& band, float shift) {
    DrawList& list = Graphics::GuiList();
    list.SetState(backdrop, std::nullopt);
    list.AddQuad(Rect{0, 0, 96, 64}, {0, 0}, {1, 1}, Color{1, 1, 1, 0.6f});
    list.SetState(band, std::nullopt);
    std::vector<DrawVertex> verts;
    std::vector<uint32_t> idx;
    const int sections = 100;
    auto edge = [&](int i, float side) {
        const float a = 0.3f + 2.2f * static_cast<float>(i) / sections;
        const float r = 38 + side * 7;
        return Vec2{48 + shift + r * std::cos(a), 70 + shift - r * std::sin(a)};
    };
    for (int i = 0; i < sections; ++i) {
        const float v0 = static_cast<float>(i % 4) / 4, v1 = v0 + 0.25f;
        const Vec2 l0 = edge(i, -1), r0 = edge(i, 1), l1 = edge(i + 1, -1), r1 = edge(i + 1, 1);
        const Vec2 c = (l0 + r0 + l1 + r1) * 0.25f;
        const auto a = static_cast<uint32_t>(verts.size());
        for (auto [p, uv] :
             {std::pair{l0, Vec2{0, v0}}, std::pair{r0, Vec2{1, v0}}, std::pair{l1, Vec2{0, v1}},
              std::pair{r1, Vec2{1, v1}}, std::pair{c, Vec2{0.5f, (v0 + v1) / 2}}})
            verts.push_back({p, uv, Color::White()});
        idx.insert(idx.end(), {a, a + 1, a + 4, a + 1, a + 3, a + 4, a + 3, a + 2, a + 4, a + 2, a, a + 4});
    }
    list.AddTriangles(verts.data(), verts.size(), idx.data(), idx.size());
}

// The last of `frames` frames of a fresh offscreen device drawing `draw` each frame.
std::optional<Image> Frames(const std::function<void()>& draw, int frames) {
    if (!test::UseOffscreenDevice(96, 64)) return std::nullopt;
    std::optional<Image> shot;
    for (int i = 0; i < frames; ++i) {
        draw();
        if (i == frames - 1) Graphics::RequestCapture();
        Engine::StepFrame();
    }
    return Graphics::TakeCapture();
}

// A large run of opaque triangles that stays the same is drawn from a picture of it after its
// second frame; the pixels are those of drawing it, and a moved run or a changed texture shows.
TEST_F(GraphicsFixture, StillTriangleRunsLookTheSameDrawnFromTheirPicture) {
    Image stripes(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            stripes.at(x, y) = Image::Pack(Color{x / 8.0f, y / 8.0f, 0.5f, 1});
    auto band = std::make_shared<Texture>("band", stripes);
    auto backdrop = std::make_shared<Texture>("backdrop", Image(4, 4, 0x80ff8040u));
    const auto still = [&] { AddBand(backdrop, band, 0); };
    auto direct = Frames(still, 1);
    auto pictured = Frames(still, 4);
    ASSERT_TRUE(direct && pictured);
    EXPECT_EQ(direct->pixels, pictured->pixels);
    std::set<uint32_t> colours(pictured->pixels.begin(), pictured->pixels.end());
    EXPECT_GT(colours.size(), 20u);

    // Moved by half a pixel after three still frames, then the texture changes.
    int frame = 0;
    auto moved = Frames([&] { AddBand(backdrop, band, frame++ < 3 ? 0.0f : 0.5f); }, 4);
    auto movedDirect = Frames([&] { AddBand(backdrop, band, 0.5f); }, 1);
    ASSERT_TRUE(moved && movedDirect);
    EXPECT_EQ(moved->pixels, movedDirect->pixels);
    EXPECT_NE(moved->pixels, direct->pixels);

    frame = 0;
    Image plain(8, 8, 0xff20c0e0u);
    auto changed = Frames(
        [&] {
            if (frame++ == 3) {
                band->SetImage(plain);
                band->MarkChanged();
            }
            still();
        },
        4);
    auto changedDirect = Frames(still, 1);
    ASSERT_TRUE(changed && changedDirect);
    EXPECT_EQ(changed->pixels, changedDirect->pixels);
    EXPECT_NE(changed->pixels, pictured->pixels);
}

// A still start of the frame (a backdrop and a band of triangles) under a sprite moving a pixel a
// frame is drawn from the screen kept from the frame before once it stayed the same. Each frame
// looks as SDL draws it all, also after the backdrop changes and while and after the band moves.
TEST_F(GraphicsFixture, StillStartsOfTheFrameLookAsSdlDrawsThem) {
    Image stripes(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            stripes.at(x, y) = Image::Pack(Color{x / 8.0f, y / 8.0f, 0.5f, 1});
    // The frames of one device; SDL's own drawing of everything without `ours`.
    const auto run = [&](bool ours) {
        auto band = std::make_shared<Texture>("band", stripes);
        auto backdrop = std::make_shared<Texture>("backdrop", Image(4, 4, 0xff804020u));
        auto mover = std::make_shared<Texture>("mover", Image(2, 2, 0xc000ffffu));
        std::vector<Image> shots;
        if (!test::UseOffscreenDevice(96, 64)) return shots;
        SetSdlBlendsOnScreen(*Graphics::device(), ours);
        for (int n = 1; n <= 12; ++n) {
            // The backdrop changes at 6; the band moves at 9 and 10 and then stays.
            if (n == 6) {
                backdrop->SetImage(Image(4, 4, 0xff2080c0u));
                backdrop->MarkChanged();
            }
            AddBand(backdrop, band, n == 9 ? 1.0f : n >= 10 ? 2.0f : 0.0f);
            DrawList& list = Graphics::GuiList();
            list.SetState(mover, std::nullopt);
            list.AddQuad(Rect{static_cast<float>(10 + n), 20, 6, 6}, {0, 0}, {1, 1}, Color::White());
            Graphics::RequestCapture();
            Engine::StepFrame();
            if (auto shot = Graphics::TakeCapture()) shots.push_back(*shot);
        }
        return shots;
    };
    const std::vector<Image> ours = run(true), sdls = run(false);
    ASSERT_EQ(ours.size(), 12u);
    ASSERT_EQ(sdls.size(), 12u);
    for (size_t n = 0; n < ours.size(); ++n)
        EXPECT_EQ(ours[n].pixels, sdls[n].pixels) << "frame " << n + 1;
    EXPECT_NE(ours[4].pixels, ours[6].pixels);
    EXPECT_NE(ours[7].pixels, ours[9].pixels);
}

// Half-transparent round spots scaled to sizes of their own (so drawn from kept pieces after their
// second frame), tinted, faded or neither, some across the screen's edges or cut by a clip, over a
// backdrop of many colours: the device's own blending gives SDL's bytes.
TEST_F(GraphicsFixture, PiecesBlendedOnTheScreenLookAsSdlBlendsThem) {
    Image spot(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const float d = std::hypot(x - 7.5f, y - 7.5f) / 8.0f;
            spot.at(x, y) = Image::Pack(Color{x / 16.0f, 0.3f, y / 16.0f, std::max(0.0f, 1.0f - d)});
        }
    auto sprite = std::make_shared<Texture>("spot", spot);
    Image ground(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ground.at(x, y) = Image::Pack(Color{(x * 7 % 32) / 32.0f, (y * 5 % 32) / 32.0f, 0.6f, 1});
    auto backdrop = std::make_shared<Texture>("ground", ground);
    const auto draw = [&] {
        DrawList& list = Graphics::GuiList();
        list.SetState(backdrop, std::nullopt);
        list.AddQuad(Rect{0, 0, 96, 64}, {0, 0}, {1, 1}, Color::White());
        list.SetState(sprite, std::nullopt);
        list.AddQuad(Rect{4, 4, 30, 30}, {0, 0}, {1, 1}, Color::White());
        list.AddQuad(Rect{30, 10, 21, 25}, {0, 0}, {1, 1}, Color{1, 0.5f, 0.2f, 1});
        list.AddQuad(Rect{50, 20, 24, 24}, {1, 0}, {0, 1}, Color{1, 1, 1, 0.35f});
        list.AddQuad(Rect{-9, 40, 27, 27}, {0, 0}, {1, 1}, Color{0.8f, 0.9f, 1, 0.7f});
        list.AddQuad(Rect{80, -7, 25, 25}, {0, 0}, {1, 1}, Color::White());
        list.SetState(sprite, Rect{60, 30, 20, 14});
        list.AddQuad(Rect{55, 25, 30, 30}, {0, 0}, {1, 1}, Color{1, 1, 1, 0.8f});
    };
    auto ours = Frames(draw, 4);
    ASSERT_TRUE(ours);
    const auto sdlFrames = [&] {
        if (!test::UseOffscreenDevice(96, 64)) return std::optional<Image>();
        SetSdlBlendsOnScreen(*Graphics::device(), false);
        std::optional<Image> shot;
        for (int i = 0; i < 4; ++i) {
            draw();
            if (i == 3) Graphics::RequestCapture();
            Engine::StepFrame();
        }
        return Graphics::TakeCapture();
    };
    auto sdls = sdlFrames();
    ASSERT_TRUE(sdls);
    EXPECT_EQ(ours->pixels, sdls->pixels);
    std::set<uint32_t> colours(ours->pixels.begin(), ours->pixels.end());
    EXPECT_GT(colours.size(), 100u);
}

} // namespace
} // namespace bd

/*
 * Checks how static backdrop layers are swapped for one picture of them. The size arithmetic is
 * tested alone, then the whole exchange runs on a recording device that keeps the labels of what
 * was drawn. The fixture builds a small scene with round measures, engine frames or a direct call
 * drive the capture, and the device's screen and offscreen lists tell what was drawn where.
 * Device, screen size and network flags are global, so they are put back afterwards.
 */
#include "level/FoneToTexture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/GameManager.h"
#include "net/Connector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

TEST(FoneToTexture, RoundsTheTextureSize) {
    struct Row {
        RT_SIZE mode;
        int dpi;
        int width, height;
    };
    const Row rows[] = {
        {RT_SIZE::EXACT, 160, 300, 200},
        {RT_SIZE::NEAR_POW2, 160, 256, 256},
        {RT_SIZE::NEXT_POW2, 160, 512, 256},
        // Below the density limit as NEXT_POW2, at or above it as NEAR_POW2.
        {RT_SIZE::AUTO_POW2_DPI, 120, 512, 256},
        {RT_SIZE::AUTO_POW2_DPI, 320, 256, 256},
        {RT_SIZE::AUTO_POW2_DPI, 160, 256, 256},
    };
    for (const Row& r : rows) {
        // EXACT drops the fractions: 300.7 x 200.2 becomes 300 x 200. For the nearest power, 300
        // is 44 from 256 but 212 from 512, and 200 is 56 from 256 but 72 from 128. The next power
        // goes up regardless, to 512 and 256.
        const FoneToTexture::Size s = FoneToTexture::TextureSize(300.7f, 200.2f, r.mode, 160, r.dpi);
        EXPECT_EQ(s.width, r.width) << static_cast<int>(r.mode) << " at " << r.dpi;
        EXPECT_EQ(s.height, r.height) << static_cast<int>(r.mode) << " at " << r.dpi;
    }
    EXPECT_EQ(FoneToTexture::ClosestPowerOfTwo(1), 1);
    // The midpoint between 256 and 512 is 384, so 383 falls to the lower power and 385 rises to
    // the upper one.
    EXPECT_EQ(FoneToTexture::ClosestPowerOfTwo(383), 256);
    EXPECT_EQ(FoneToTexture::ClosestPowerOfTwo(385), 512);
    // A size that already is a power of two is kept, not doubled.
    EXPECT_EQ(FoneToTexture::NextPowerOfTwo(512), 512);
    EXPECT_EQ(FoneToTexture::NextPowerOfTwo(513), 1024);
}

// A backdrop of two static layers, one moving piece and a cache plane, under a main camera.
class FoneCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto rec = std::make_unique<RecordingRenderDevice>();
        // The raw pointer is taken before the move: ownership passes to Graphics, while the tests
        // still need to read the records.
        device = rec.get();
        device->width = 800;
        device->height = 600;
        device->Init({"t", 800, 600});
        Graphics::SetDevice(std::move(rec));

        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition(Vec3{0, 0, -10});
        // The orthographic size is half the view's height, so 6 units fill the 600 px of the
        // screen, which makes 100 px a unit.
        cam->AddComponent<Camera>()->orthographicSize = 3;

        root = GameObject::Create("Ground");
        cache = root->AddComponent<FoneToTexture>();
        // A bit mask, not a layer number: bit 15 selects the layer that Layer() gives to the floor
        // and the rock.
        cache->layerToFone = 1u << kLayer;
        auto atlas = SpriteAtlas::Pack("Fone",
                                       {{"Floor", Image(80, 60, 0xff336699u)},
                                        {"Rock", Image(10, 10, 0xff777777u)},
                                        {"Boat", Image(10, 10, 0xff222222u)}},
                                       10);
        floor = Layer("Floor", atlas);
        rock = Layer("Rock", atlas);
        // The floor sets the cached area: 80 x 60 px at 10 px a unit is 8 x 6 units.
        cache->foneSprite = floor->GetComponent<Sprite>();
        mover = GameObject::Create("Boat", &root->transform());
        mover->AddComponent<Sprite>(atlas, atlas->FindFrame("Boat"));
        // The boat is off the cached layer and on the keep list, so it must appear neither in the
        // picture nor among the hidden objects.
        cache->dontHideObjects = {mover};

        plane = GameObject::Create("CachePlane", &root->transform());
        auto quad = std::make_shared<Mesh>();
        quad->name = "CachePlane";
        // A square of one unit about the origin, so the plane's local scale equals its size in
        // units.
        quad->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        quad->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        quad->triangles = {0, 1, 2, 0, 2, 3};
        plane->AddComponent<MeshFilter>()->sharedMesh = quad;
        auto* r = plane->AddComponent<MeshRenderer>();
        r->sharedMaterial = std::make_shared<Material>("Unlit/Texture");
        cache->cachePlane = r;
        // Starts hidden, so a plane found active later was switched on by the capture.
        plane->SetActive(false);
    }
    void TearDown() override {
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }
    GameObject* Layer(const char* name, const SpriteAtlasPtr& atlas) {
        GameObject* go = GameObject::Create(name, &root->transform());
        go->layer = kLayer;
        go->AddComponent<Sprite>(atlas, atlas->FindFrame(name));
        return go;
    }
    // What the last frame drew, by label.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        for (const DrawList& list : device->lastFrame().lists)
            out.insert(out.end(), list.labels.begin(), list.labels.end());
        return out;
    }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }

    static constexpr int kLayer = 15;
    RecordingRenderDevice* device = nullptr;
    GameObject* root = nullptr;
    FoneToTexture* cache = nullptr;
    GameObject* floor = nullptr;
    GameObject* rock = nullptr;
    GameObject* mover = nullptr;
    GameObject* plane = nullptr;
};

TEST_F(FoneCacheTest, DrawsTheStaticLayersFromOnePictureAfterTheCapture) {
    // The capture comes in the third frame; the first two still draw the layers one by one and
    // leave the offscreen record empty.
    Engine::StepFrame(1.0f / 60);
    Engine::StepFrame(1.0f / 60);
    EXPECT_FALSE(cache->captured());
    EXPECT_TRUE(Has(Drawn(), "Fone/Floor"));
    EXPECT_TRUE(device->offscreenLists().empty());
    Engine::StepFrame(1.0f / 60);
    ASSERT_TRUE(cache->captured());

    // One capture of the cached layers only, at the area's size on screen: 8 x 6 units at 100 px a unit.
    ASSERT_EQ(device->offscreenLists().size(), 1u);
    const std::vector<std::string>& captured = device->offscreenLists()[0].labels;
    EXPECT_TRUE(Has(captured, "Fone/Floor"));
    EXPECT_TRUE(Has(captured, "Fone/Rock"));
    EXPECT_FALSE(Has(captured, "Fone/Boat"));
    MaterialPtr shown = cache->cachePlane->sharedMaterial;
    ASSERT_NE(shown->mainTexture(), nullptr);
    EXPECT_EQ(shown->mainTexture()->width(), 800);
    EXPECT_EQ(shown->mainTexture()->height(), 600);
    EXPECT_EQ(shown->mainTexture()->filterMode, FilterMode::Point);
    EXPECT_EQ(plane->transform().localScale(), (Vec3{8, 6, 1}));

    // The exchange shows in the frame after the capture: the plane stands in for floor and rock,
    // while the boat is still drawn by itself.
    Engine::StepFrame(1.0f / 60);
    const std::vector<std::string> drawn = Drawn();
    EXPECT_TRUE(Has(drawn, "CachePlane"));
    EXPECT_FALSE(Has(drawn, "Fone/Floor"));
    EXPECT_FALSE(Has(drawn, "Fone/Rock"));
    EXPECT_TRUE(Has(drawn, "Fone/Boat"));
    EXPECT_FALSE(floor->activeSelf());
    EXPECT_TRUE(mover->activeSelf());
    EXPECT_TRUE(plane->activeSelf());
    // The capture's camera is gone.
    EXPECT_EQ(World::Find("_TempFoneCacheCamera"), nullptr);
}

TEST_F(FoneCacheTest, TheSideThatMovesSecondInANetworkGameSeesThePictureTurned) {
    for (bool first : {true, false}) {
        GameManager::netGame = true;
        Connector::instance()->firstStep = first;
        // Clears any turn left by the pass before, so each pass shows only what its own Capture
        // does.
        plane->transform().SetLocalEulerAngles(Vec3::Zero());
        cache->Capture();
        // Turned half about x: the picture's up points down.
        const Vec3 up = plane->transform().localRotation() * Vec3::Up();
        EXPECT_NEAR(up.y, first ? 1 : -1, 1e-4f) << first;
    }
    // These flags outlive the fixture; left set, they would turn the picture in later tests too.
    GameManager::netGame = false;
    Connector::instance()->firstStep = false;
}

TEST_F(FoneCacheTest, WithoutRenderTargetsEveryLayerStaysAndOnlyTheWarningIsLogged) {
    device->renderTargets = false;
    LogCapture log;
    // Four frames go one past the third, the frame in which a capture happens when render targets
    // are supported.
    for (int i = 0; i < 4; ++i)
        Engine::StepFrame(1.0f / 60);
    EXPECT_FALSE(cache->captured());
    EXPECT_TRUE(device->offscreenLists().empty());
    const std::vector<std::string> drawn = Drawn();
    EXPECT_TRUE(Has(drawn, "Fone/Floor"));
    EXPECT_TRUE(Has(drawn, "Fone/Rock"));
    EXPECT_FALSE(plane->activeSelf());
    // The whole log text is compared, so a warning repeated in a later frame would fail here just
    // as an error would.
    EXPECT_EQ(log.Problems(), "warning: Not Supported Render to textures\n");
}

} // namespace
} // namespace bd

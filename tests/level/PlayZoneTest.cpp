/*
 * Checks the layout that BaseLevel derives from the screen size, and what depends on it: the play
 * zone in world and GUI units, the side strips, the click test, the moving shutters and the header
 * bar. The rectangles are ready as soon as the level is created, so each test sets the screen size
 * and makes the camera first. Screen, Profile and AspectKeeper hold global state, which TearDown
 * puts back.
 */
#include "level/BaseLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/gui/GUISystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "level/LogicEvents.h"
#include "profile/Profile.h"
#include "screens/gui/AspectKeeper.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

// The GUI is 768 units high; the main camera shows 10 world units of height.
constexpr float kWorldPerGui = 10.0f / 768.0f;
// The part of the 10 world units of height that the header takes from the top of the zone.
constexpr float kHeaderWorld = BaseLevel::kHeaderHeight * kWorldPerGui;

class PlayZone : public ::testing::Test {
protected:
    void SetUp() override { Profile::current = std::make_shared<Profile>(); }
    void TearDown() override {
        Profile::current.reset();
        Screen::Reset();
        // Runs after Screen::Reset so that the aspect is worked out from the restored size, not
        // from the test's.
        AspectKeeper::AdjustCameraAspect();
    }

    static void MakeCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(Vec3{0, 0, -10});
        // orthographicSize is half the visible height, so 5 shows 10 world units.
        go->AddComponent<Camera>()->orthographicSize = 5;
    }
    // The flag has to be set between the two instantiate calls; after EndInstantiate it would come
    // too late for the rectangles made at creation.
    static BaseLevel* MakeLevel(bool disableTopGuiLine = false) {
        GameObject* go = GameObject::Create("Level");
        World::Get().BeginInstantiate(); // scene settings are in place before the creation step
        BaseLevel* level = go->AddComponent<BaseLevel>();
        level->disableTopGuiLine = disableTopGuiLine;
        World::Get().EndInstantiate();
        return level;
    }
};

TEST_F(PlayZone, TheZoneIs43OfTheScreenHeightBelowTheHeader) {
    // The strip is half of what the GUI width has beyond 1024. 1920x1080 gives a width of 1365.33
    // and strips of 170.67; 1280x1024 gives 960 and strips of -32, so negative strips are valid.
    const struct {
        int width, height;
        float strip; // each side strip, GUI units
    } cases[] = {
        {1024, 768, 0},
        {800, 600, 0},
        {1920, 1080, (1920.0f / 1080 * 768 - 1024) / 2},
        {2560, 1080, (2560.0f / 1080 * 768 - 1024) / 2},
        {1280, 1024, (1280.0f / 1024 * 768 - 1024) / 2}, // narrower than 4:3: the zone leaves the screen
    };
    for (const auto& c : cases) {
        // Removes the camera and level of the previous case, which were made for another screen
        // size.
        World::Reset();
        Screen::SetSize(c.width, c.height);
        MakeCamera();
        const BaseLevel* level = MakeLevel();
        const Rect zone = level->playZoneRect;
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        // The world zone is the same on every screen: 10 * 4 / 3 wide, centred on x = 0, with its
        // bottom at -5. Only the strips change.
        EXPECT_FLOAT_EQ(zone.width, 40.0f / 3) << at;
        EXPECT_FLOAT_EQ(zone.x, -20.0f / 3) << at;
        EXPECT_FLOAT_EQ(zone.y, -5) << at;
        EXPECT_FLOAT_EQ(zone.height, 10 - kHeaderWorld) << at;
        EXPECT_NEAR(level->hideZoneGuiLeft, c.strip, 1e-3) << at;
        EXPECT_NEAR(level->hideZoneGuiRight, c.strip, 1e-3) << at;
        EXPECT_NEAR(level->guiPlayZoneRect.x, c.strip, 1e-3) << at;
        // GUI y runs down from the top, so the header's height is the zone's y here, while in
        // world units the header shortens the zone from above.
        EXPECT_NEAR(level->guiPlayZoneRect.y, BaseLevel::kHeaderHeight, 1e-3) << at;
        EXPECT_NEAR(level->guiPlayZoneRect.width, 1024, 1e-2) << at;
        EXPECT_NEAR(level->guiPlayZoneRect.height, 768 - BaseLevel::kHeaderHeight, 1e-2) << at;
        // The header bar is centred at the top of the visible GUI.
        EXPECT_NEAR(level->realProgressRect.x,
                    (AspectKeeper::actualNativeSize.x - BaseLevel::kHeaderWidth) / 2, 1e-3)
            << at;
        EXPECT_FLOAT_EQ(level->realProgressRect.y, 0) << at;
    }
}

TEST_F(PlayZone, WithoutTheHeaderTheZoneIsExactly43OfTheFullHeight) {
    Screen::SetSize(1920, 1080);
    MakeCamera();
    const BaseLevel* level = MakeLevel(true);
    EXPECT_FLOAT_EQ(level->playZoneRect.height, 10);
    // The zone is exactly 4:3 only without the header, which takes height away but leaves the
    // width as it is.
    EXPECT_FLOAT_EQ(level->playZoneRect.width / level->playZoneRect.height, 4.0f / 3);
    EXPECT_EQ(level->GetDefault43(), level->playZoneRect);
}

TEST_F(PlayZone, SomeSceneIndicesForceAWideLeftStrip) {
    Screen::SetSize(1920, 1080);
    // Scenes 10, 24 and 99 get a left strip of 230; 25 and 96 keep the computed 170.67. The right
    // strip is computed in every case.
    const struct {
        int sceneIndex;
        float left;
    } cases[] = {{10, 230},
                 {24, 230},
                 {25, (1920.0f / 1080 * 768 - 1024) / 2},
                 {99, 230},
                 {96, (1920.0f / 1080 * 768 - 1024) / 2}};
    for (const auto& c : cases) {
        World::Reset();
        BaseLevel* level = nullptr;
        // The level is made inside a loaded scene because its strip depends on the scene index.
        // The builder writes to a local of this loop pass, so it must not run after the pass ends.
        SceneManager::RegisterScene(c.sceneIndex, "Level" + std::to_string(c.sceneIndex), [&level] {
            MakeCamera();
            level = GameObject::Create("Level")->AddComponent<BaseLevel>();
        });
        ASSERT_TRUE(SceneManager::LoadSceneNow(c.sceneIndex));
        ASSERT_NE(level, nullptr);
        EXPECT_NEAR(level->hideZoneGuiLeft, c.left, 1e-3) << c.sceneIndex;
        EXPECT_NEAR(level->hideZoneGuiRight, (1920.0f / 1080 * 768 - 1024) / 2, 1e-3) << c.sceneIndex;
    }
    // On a 4:3 screen the forced strip is as wide all the same.
    World::Reset();
    Screen::SetSize(1024, 768);
    BaseLevel* level = nullptr;
    // Scene 24 is registered again because the builder from the loop refers to a variable that no
    // longer exists.
    SceneManager::RegisterScene(24, "Level24", [&level] {
        MakeCamera();
        level = GameObject::Create("Level")->AddComponent<BaseLevel>();
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow(24));
    EXPECT_FLOAT_EQ(level->hideZoneGuiLeft, 230);
    EXPECT_NEAR(level->hideZoneGuiRight, 0, 1e-3);
}

TEST_F(PlayZone, TapsFireOnlyInsideTheZone) {
    Screen::SetSize(1920, 1080);
    MakeCamera();
    MakeLevel();
    // Screen pixels, origin bottom-left; the zone spans x 240 to 1680 and y 0 to 953.4 (below the header).
    const struct {
        // A strip of 170.67 GUI units is 170.67 * 1080 / 768 = 240 pixels. The cases sit on both
        // sides of the edges: y 953 fires and 954 does not, and the bottom row y = 0 belongs to
        // the zone.
        float x, y;
        bool fires;
    } cases[] = {{960, 540, true}, {100, 540, false}, {1800, 540, false}, {960, 1000, false},
                 {960, 0, true},   {241, 1, true},    {1679, 953, true},  {960, 954, false}};
    for (const auto& c : cases)
        EXPECT_EQ(LogicEvents::IsCanRocketFireOnClickAt(c.x, c.y), c.fires) << c.x << ", " << c.y;
}

TEST_F(PlayZone, ShuttersMoveInRealTimeOrJumpWhenAsked) {
    Screen::SetSize(1920, 1080);
    MakeCamera();
    BaseLevel* level = MakeLevel();
    World::Get().Step(0.25f); // the first frame closes the shutters at once
    const float strip = level->hideZoneGuiLeft;
    EXPECT_FLOAT_EQ(level->curLeftShtorka, strip);
    EXPECT_FLOAT_EQ(level->curRightShtorka, strip);

    Time::timeScale = 0; // a pause does not hold the shutters
    level->SetShtorki(false, false);
    World::Get().Step(0.25f, 0.25f);
    // One step of 0.25 must leave the shutter part of the way; the six steps after it must bring
    // it fully open.
    EXPECT_GT(level->curLeftShtorka, 0);
    for (int i = 0; i < 6; ++i)
        World::Get().Step(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(level->curLeftShtorka, 0);
    EXPECT_FLOAT_EQ(level->curRightShtorka, 0);
    // The time scale is global, so it is restored before the test goes on.
    Time::timeScale = 1;

    // The second argument asks for the jump: the shutters are closed without any step in between.
    level->SetShtorki(true, true);
    EXPECT_FLOAT_EQ(level->curLeftShtorka, strip);
    level->shtokriSpeed = 0; // a zero duration from the scene completes at the next frame
    level->SetShtorki(false, false);
    World::Get().Step(0.25f);
    World::Get().Step(0.25f);
    EXPECT_FLOAT_EQ(level->curLeftShtorka, 0);
}

TEST_F(PlayZone, TheHeaderFillIsRevealedFromTheLeft) {
    GUISystem::Install();
    std::shared_ptr<GUISkin> skin = GUISkin::Default();
    GUIStyle back("LevelHeaderFone");
    back.normal.background = std::make_shared<Texture>("HeaderBack", Image(4, 4, 0xffffffffu));
    GUIStyle fill("LevelHeaderProgressFill");
    fill.normal.background = std::make_shared<Texture>("HeaderFill", Image(4, 4, 0xffffffffu));
    skin->AddStyle(back);
    skin->AddStyle(fill);
    // Picks the quads of one texture out of the latest frame's draw list, so it has to be called
    // after the step it is meant to check.
    auto drawn = [](const std::string& texture) {
        std::vector<guitest::Quad> out;
        for (const guitest::Quad& q : guitest::Quads(GUISystem::FrameDrawList()))
            if (q.texture == texture) out.push_back(q);
        return out;
    };

    MakeCamera(); // 1024 x 768: one GUI unit is one pixel
    BaseLevel* level = MakeLevel();
    World::Get().Step(0.25f);
    EXPECT_TRUE(drawn("HeaderBack").empty()); // the first frame hides the level's GUI

    level->SetGuiVisible(true);
    level->show_progress = 0.5f;
    World::Get().Step(0.25f);
    ASSERT_EQ(drawn("HeaderBack").size(), 1u);
    EXPECT_EQ(drawn("HeaderBack")[0].rect, level->realProgressRect);
    const std::vector<guitest::Quad> fills = drawn("HeaderFill");
    ASSERT_EQ(fills.size(), 1u);
    // This rectangle is relative to the header bar, hence the sum with realProgressRect.x below.
    const Rect& f = level->levelProgressFillRect;
    // The fill picture keeps its full size and is cut at the progress: its left half shows.
    EXPECT_FLOAT_EQ(fills[0].rect.x, level->realProgressRect.x + f.x);
    EXPECT_FLOAT_EQ(fills[0].rect.width, f.width * 0.5f);
    EXPECT_FLOAT_EQ(fills[0].uv0.x, 0);
    // Width and texture range are cut by the same half, so the picture is cropped and not
    // squeezed.
    EXPECT_FLOAT_EQ(fills[0].uv1.x, 0.5f);

    // Set after creation, the flag still hides the bar from the next frame on, so drawing follows
    // its current value.
    level->disableTopGuiLine = true;
    World::Get().Step(0.25f);
    EXPECT_TRUE(drawn("HeaderBack").empty());
}

} // namespace
} // namespace bd

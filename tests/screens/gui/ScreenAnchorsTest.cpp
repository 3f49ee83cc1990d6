/*
 * Checks the components that place, scale, stack or filter scene objects by the screen, the
 * level's play zone or their parent. A component test builds an object, adds the component, sets
 * its fields, triggers it by a frame or a direct call, and reads the transform, layer or texture
 * back. Where a component acts on its start, its fields have to be set before the frame is
 * stepped. Screen size and aspect are global, so the shared fixture puts them back after each
 * test; the play zone test also sets a profile and a level and clears them itself.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "level/BaseLevel.h"
#include "profile/Profile.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/ChildAutoZMapper.h"
#include "screens/gui/FoneToWholeScreen.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/gui/PlayZoneAnchor.h"
#include "screens/gui/RelativeRect.h"
#include "screens/gui/ScreenAnchor.h"
#include "screens/gui/TextureFilterAspectDisabler.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

// Each group of tests below uses this class under an alias, which gives the group its own suite
// name in the results while the clean-up stays in one place.
class ScreenAnchorsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The size goes back first, because the aspect is then worked out from it. In the other
        // order the next test would start with the aspect of this one's screen.
        Screen::Reset();
        AspectKeeper::AdjustCameraAspect();
    }
};

// The place is set after the parent, so pos is relative to the parent and not a world position.
GameObject* Child(GameObject* parent, const char* name, Vec3 pos) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition(pos);
    return go;
}

using RelativeRectTest = ScreenAnchorsTest;

TEST_F(RelativeRectTest, OffsetFromTheAnchorOfTheParent) {
    const Rect parent{100, 100, 400, 200};
    EXPECT_EQ(RelativeRect({10, 5, 50, 20}, ANCHOR::LEFT_TOP).GetGUIRect(parent), (Rect{110, 105, 50, 20}));
    // The offset is taken from the parent's far corner (500, 300) and the rect's own size is
    // subtracted: 500 - 10 - 50 = 440 and 300 - 5 - 20 = 275.
    EXPECT_EQ(RelativeRect({-10, -5, 50, 20}, ANCHOR::RIGHT_BOTTOM).GetGUIRect(parent),
              (Rect{440, 275, 50, 20}));
    // The middles are matched: 100 + 400 / 2 - 50 / 2 = 275 and 100 + 200 / 2 - 20 / 2 = 190.
    EXPECT_EQ(RelativeRect({0, 0, 50, 20}, ANCHOR::CENTER).GetGUIRect(parent), (Rect{275, 190, 50, 20}));
    // A value outside the named anchors returns the rect as it was given, without even the
    // parent's position added.
    EXPECT_EQ(RelativeRect({3, 4, 50, 20}, static_cast<ANCHOR>(9)).GetGUIRect(parent), (Rect{3, 4, 50, 20}));
}

using ScreenAnchorTest = ScreenAnchorsTest;

// A layout made for 4:3 on a 2:1 screen: right-hand objects move out by the extra half width.
TEST_F(ScreenAnchorTest, MovesWithItsAnchorPointFromTheBaseAspect) {
    Screen::SetSize(1536, 768);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    struct Case {
        ANCHOR anchor;
        Vec3 expected;
    };
    // The camera's half height is 5 units, so its half width is 10 at 2:1 and 5 × 4 / 3 = 20 / 3
    // at 4:3. The edges move by 10 - 20 / 3, about 3.33: the right-hand object goes from 1 to
    // about 4.33, the left-hand one to about -2.33. The centre and an unknown anchor do not move.
    const Case cases[] = {
        {ANCHOR::RIGHT_TOP, {1 + 10 - 20.0f / 3, 2, 0}},
        {ANCHOR::LEFT_MIDDLE, {1 - 10 + 20.0f / 3, 2, 0}},
        {ANCHOR::CENTER, {1, 2, 0}},
        {static_cast<ANCHOR>(9), {1, 2, 0}},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Anchored");
        go->transform().SetPosition({1, 2, 0});
        // The anchor is set before the first frame, since the component moves its object once,
        // when it starts.
        go->AddComponent<ScreenAnchor>()->anchor = c.anchor;
        Engine::StepFrame();
        EXPECT_NEAR(go->transform().position().x, c.expected.x, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(go->transform().position().y, c.expected.y, 1e-4f) << static_cast<int>(c.anchor);
        // Only once, when it starts.
        Engine::StepFrame();
        EXPECT_NEAR(go->transform().position().x, c.expected.x, 1e-4f);
    }
}

using PlayZoneAnchorTest = ScreenAnchorsTest;

TEST_F(PlayZoneAnchorTest, MovesWithItsAnchorPointFromTheDefaultZone) {
    Profile::current = std::make_shared<Profile>();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    GameObject* levelGo = GameObject::Create("Level");
    // The component is added between the two calls, as when a template is instantiated. The
    // assertion after them makes sure that this level is the current instance, which the anchors
    // below depend on.
    World::Get().BeginInstantiate();
    BaseLevel* level = levelGo->AddComponent<BaseLevel>();
    World::Get().EndInstantiate();
    ASSERT_EQ(BaseLevel::instance.get(), level);
    const Rect def = level->GetDefault43();
    // A zone two units wider on the right and one lower at the bottom.
    level->playZoneRect = Rect(def.x, def.y - 1, def.width + 2, def.height + 1);
    struct Case {
        ANCHOR anchor;
        Vec2 move;
    };
    // An anchor point moves with its edges, and the centre by half of each change: 2 / 2 = 1
    // across and -1 / 2 = -0.5 down.
    for (const Case& c : {Case{ANCHOR::RIGHT_TOP, {2, 0}}, Case{ANCHOR::LEFT_BOTTOM, {0, -1}},
                          Case{ANCHOR::CENTER, {1, -0.5f}}}) {
        GameObject* go = GameObject::Create("Anchored");
        go->transform().SetPosition({1, 2, 3});
        go->AddComponent<PlayZoneAnchor>()->anchor = c.anchor;
        Engine::StepFrame();
        EXPECT_NEAR(go->transform().position().x, 1 + c.move.x, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(go->transform().position().y, 2 + c.move.y, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(go->transform().position().z, 3);
    }
    // The objects are cleared while the profile is still set, so the level does not outlive the
    // profile it was made with.
    World::Reset();
    Profile::current.reset();
}

using FoneToWholeScreenTest = ScreenAnchorsTest;

TEST_F(FoneToWholeScreenTest, CoversScreensWiderThanItsReference) {
    struct Case {
        int width, height;
        float k;
    };
    // The reference is 16:9. A 2:1 screen is wider by 2 / (16 / 9) = 1.125; 4:3 is narrower and
    // would give 0.75, but the scale does not go below 1.
    for (const Case& c : {Case{1024, 768, 1}, Case{1920, 1080, 1}, Case{1536, 768, 1.125f}}) {
        Screen::SetSize(c.width, c.height);
        GameObject* fone = GameObject::Create("Fone");
        GameObject* side = Child(fone, "Side", {4, 1, 2});
        auto* scaler = fone->AddComponent<FoneToWholeScreen>();
        // The scale is already applied here, so adding the component has run its creation step, at
        // a time when the list of side objects was still empty.
        EXPECT_FLOAT_EQ(fone->transform().localScale().y, c.k);
        // The template sets the side objects before the creation step records them.
        scaler->xScaleObjects.push_back(Ref<GameObject>(side));
        // Called by hand to run the creation step again, now that there is a side object whose x
        // it can record.
        scaler->Awake();
        EXPECT_FLOAT_EQ(fone->transform().localScale().x, c.k) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fone->transform().localScale().z, c.k);
        EXPECT_FLOAT_EQ(side->transform().localPosition().x, 4 * c.k);
        EXPECT_FLOAT_EQ(side->transform().localPosition().y, 1);
        // Again after a resolution change: from the recorded x, not the moved one.
        scaler->UpdateScale();
        EXPECT_FLOAT_EQ(side->transform().localPosition().x, 4 * c.k);
    }
}

using ChildAutoZMapperTest = ScreenAnchorsTest;

TEST_F(ChildAutoZMapperTest, SpreadsZOverTheRangeAndLeavesSkippedChildren) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Child(root, "A", {0, 0, 7});
    GameObject* b = Child(root, "B", {0, 0, 7});
    GameObject* c = Child(root, "C", {0, 0, 7});
    GameObject* d = Child(root, "D", {0, 0, 7});
    GameObject* inner = Child(a, "Inner", {0, 0, 7});
    auto* mapper = root->AddComponent<ChildAutoZMapper>();
    // The range is divided by all four children, the skipped one included, so the step is 10 / 4 =
    // 2.5. The skipped child uses up no place, though: A, C and D get 0, 2.5 and 5, and the next
    // value, 7.5, goes to nobody.
    mapper->mapRangeZ = 10;
    mapper->skipObjects.push_back(Ref<GameObject>(b));
    Engine::StepFrame();
    EXPECT_FLOAT_EQ(a->transform().localPosition().z, 0);
    EXPECT_FLOAT_EQ(b->transform().localPosition().z, 7);
    EXPECT_FLOAT_EQ(c->transform().localPosition().z, 2.5f);
    EXPECT_FLOAT_EQ(d->transform().localPosition().z, 5);
    EXPECT_FLOAT_EQ(inner->transform().localPosition().z, 7);

    // With useChildChilds the grandchildren are mapped, one parent at a time.
    GameObject* root2 = GameObject::Create("Root2");
    GameObject* p = Child(root2, "P", {0, 0, 3});
    GameObject* p1 = Child(p, "P1", {0, 0, 9});
    GameObject* p2 = Child(p, "P2", {0, 0, 9});
    auto* deep = root2->AddComponent<ChildAutoZMapper>();
    // P keeps its own z of 3, and its two children share the range: 4 / 2 = 2, which gives 0 and
    // 2.
    deep->useChildChilds = true;
    deep->mapRangeZ = 4;
    Engine::StepFrame();
    EXPECT_FLOAT_EQ(p->transform().localPosition().z, 3);
    EXPECT_FLOAT_EQ(p1->transform().localPosition().z, 0);
    EXPECT_FLOAT_EQ(p2->transform().localPosition().z, 2);
}

using OverGUICameraTest = ScreenAnchorsTest;

TEST_F(OverGUICameraTest, TakesItsLayerFromTheMainCameraAndDrawsAfterTheGui) {
    GameObject* mainGo = GameObject::Create("Main Camera");
    mainGo->tag = "MainCamera";
    Camera* main = mainGo->AddComponent<Camera>();
    GameObject* overGo = GameObject::Create("OverGui");
    Camera* over = overGo->AddComponent<Camera>();
    over->transform().SetLocalPosition({0, 0, -10});
    GameObject* kid = Child(overGo, "Kid", {0, 0, 0});
    auto* og = overGo->AddComponent<OverGUICamera>();
    // Two layers are given. The main camera stops drawing both, but objects are put on the lowest
    // one, 12, because an object has a single layer index and not a mask.
    og->overGuiLayer = (1u << 12) | (1u << 20);
    og->autoSetLayetToChild = true;
    Engine::StepFrame();
    EXPECT_EQ(main->cullingMask, ~((1u << 12) | (1u << 20)));
    EXPECT_EQ(og->layerIndex, 12);
    EXPECT_EQ(overGo->layer, 12);
    EXPECT_EQ(kid->layer, 12);
    EXPECT_TRUE(over->renderRequested());

    GameObject* icon = GameObject::Create("Icon");
    GameObject* iconChild = Child(icon, "IconChild", {0, 0, 0});
    // Re-parented keeping its place: local z -2 under the camera at -10.
    icon->transform().SetLocalPosition({0, 0, -12});
    // Beyond changing the parent, Take gives the layer to the object and its children, and it
    // brings a place behind the camera to the front: local z is -12 + 10 = -2 and becomes 1.
    og->Take(icon);
    EXPECT_EQ(icon->transform().parent(), &overGo->transform());
    EXPECT_FLOAT_EQ(icon->transform().localPosition().z, 1);
    EXPECT_EQ(iconChild->layer, 12);
    GameObject* front = GameObject::Create("Front");
    front->transform().SetLocalPosition({0, 0, 3});
    // AttachChild only changes the parent and keeps the world place: 3 - (-10) = 13. The layer
    // stays at 0, unlike with Take.
    og->AttachChild(front);
    EXPECT_FLOAT_EQ(front->transform().localPosition().z, 13);
    EXPECT_EQ(front->layer, 0);

    const Vec3 world = og->ConverGuiToWold({512, 384, 0});
    const Vec3 expected = AspectKeeper::GameGUIToWorld(over, {512, 384, 0});
    // The result agrees with the plain conversion through the same camera in x, and lies 10 units
    // further along z.
    EXPECT_FLOAT_EQ(world.x, expected.x);
    EXPECT_FLOAT_EQ(world.z, expected.z + 10);
}

using TextureFilterAspectDisablerTest = ScreenAnchorsTest;

TEST_F(TextureFilterAspectDisablerTest, SwitchesTheTextureToBilinearWhenTheScaleChanges) {
    GameObject* go = GameObject::Create("Pixel");
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = std::make_shared<Material>("Sprite");
    auto texture = std::make_shared<Texture>("Pic", Image(4, 4, 0xffffffffu));
    texture->filterMode = FilterMode::Point;
    renderer->sharedMaterial->SetTexture("_MainTex", texture);
    // Listening begins as soon as the component is added; no frame is stepped before the first
    // notice below.
    auto* disabler = go->AddComponent<TextureFilterAspectDisabler>();
    EXPECT_FALSE(disabler->enableFilter);
    // The screen size has not changed here: the call itself is taken as a change of scale.
    AspectKeeper::AdjustCameraAspect();
    EXPECT_TRUE(disabler->enableFilter);
    EXPECT_EQ(texture->filterMode, FilterMode::Bilinear);
    // Disabled, it stops listening.
    texture->filterMode = FilterMode::Point;
    disabler->SetEnabled(false);
    AspectKeeper::AdjustCameraAspect();
    EXPECT_EQ(texture->filterMode, FilterMode::Point);
}

} // namespace
} // namespace bd

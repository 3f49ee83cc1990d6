/*
 * Builds three scenes for trying out debug and test components: an overlay with input tests, a GUI
 * scene, and a motion and physics scene. Register gives SceneManager an index, a name and a
 * builder for each. Every scene builder starts with BuildField, which sets up the art, camera,
 * background and launcher, and then adds its own objects. Components are wired by setting their
 * fields straight after AddComponent, and nothing is kept here between builds but the list of
 * names.
 */
#include "content/debug/DebugScenes.h"

#include "content/GameSkin.h"
#include "content/art/Art.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUISkin.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "foundation/DebugKeys.h"
#include "foundation/DrawLevelRange.h"
#include "foundation/FPS.h"
#include "foundation/GUITiledTextureTest.h"
#include "foundation/GUIWindow.h"
#include "foundation/InputLag.h"
#include "foundation/ObjectOff.h"
#include "foundation/SkinTest.h"
#include "foundation/TempTestReference.h"
#include "foundation/TempToutch.h"
#include "foundation/TempTriggerTest.h"
#include "foundation/TestAnimations.h"
#include "foundation/TestGUIFont.h"
#include "foundation/TestSpline.h"
#include "foundation/TestTween.h"
#include "screens/gui/TiledTexture.h"

#include <memory>

namespace bd {

namespace {

// Only x and y are scaled; z stays 1. The object is returned so that callers can add colliders,
// bodies and test components to it.
GameObject* MakeSprite(const char* name, const SpriteAtlasPtr& atlas, const std::string& frame, Vec3 pos,
                       float scale, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    go->transform().SetLocalScale({scale, scale, 1});
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(atlas, frame);
    s->sortingOrder = order;
    return go;
}

} // namespace

void DebugScenes::Register() {
    const auto& names = Names();
    // Matched to Names() by position, so both lists must keep the same length and order: i = 2
    // pairs "DebugMotion" with BuildMotion at kFirstSceneIndex + 2.
    const SceneManager::Builder builders[] = {BuildOverlay, BuildGui, BuildMotion};
    for (size_t i = 0; i < names.size(); ++i) {
        const int index = kFirstSceneIndex + static_cast<int>(i);
        // An index already in use keeps its scene, which also makes a second call to Register do
        // nothing.
        if (!SceneManager::HasScene(index)) SceneManager::RegisterScene(index, names[i], builders[i]);
    }
}

const std::vector<std::string>& DebugScenes::Names() {
    // Static, because a reference is returned and must stay valid after the call.
    static const std::vector<std::string> names{"DebugOverlay", "DebugGui", "DebugMotion"};
    return names;
}

GameObject* DebugScenes::BuildField() {
    // Comes first because the textures and atlases used below, and by the scene builders after
    // this returns, are taken from Art.
    Art::Init();
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 6;
    cam->backgroundColor = Color{0.08f, 0.1f, 0.14f, 1};

    GameObject* field = GameObject::Create("Field");
    auto quad = std::make_shared<Mesh>();
    quad->name = "Field";
    // The quad is 16 by 12 units round the origin, its height twice the camera's orthographicSize
    // of 6.
    quad->vertices = {{-8, -6, 0}, {8, -6, 0}, {8, 6, 0}, {-8, 6, 0}};
    // The coordinates run to 4 across and 3 down over 16 by 12 units, so one span of the texture
    // covers a 4 by 4 square. v is 0 at the top edge and grows downwards.
    quad->uv = {{0, 3}, {4, 3}, {4, 0}, {0, 0}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    field->AddComponent<MeshFilter>()->sharedMesh = quad;
    auto* fr = field->AddComponent<MeshRenderer>();
    fr->sharedMaterial = std::make_shared<Material>("Unlit/Texture");
    fr->sharedMaterial->SetMainTexture(Art::Texture("Field/Background"));
    field->AddComponent<DrawLevelRange>();

    // Sorting order 4 is one below the 5 given to the other sprites in these scenes. BuildOverlay
    // uses the returned launcher; the other two builders ignore it.
    GameObject* launcher = MakeSprite("Launcher", Art::Launchers(), "Player", {0, -4.6f, 0}, 1.2f, 4);
    launcher->tag = "Player";
    return launcher;
}

void DebugScenes::BuildOverlay() {
    GameObject* launcher = BuildField();

    GameObject* fps = GameObject::Create("FPS");
    fps->AddComponent<FPS>();
    fps->AddComponent<DebugKeys>();

    // The input-lag test lights a star, then a coin.
    auto icons = Art::Icons();
    GameObject* first = MakeSprite("First", icons, "Star", {-2, 1, 0}, 1.5f, 5);
    GameObject* second = MakeSprite("Second", icons, "Coin", {2, 1, 0}, 1.5f, 5);
    // Both start switched off, so that lighting them up is a visible change. The test holds
    // pointers to them and needs no search for inactive objects.
    first->SetActive(false);
    second->SetActive(false);
    auto* lag = GameObject::Create("InputLag")->AddComponent<InputLag>();
    lag->First = first;
    lag->Second = second;

    // The arrow keys scale the launcher; with pad 1's button 3 held they move it.
    auto* off = launcher->AddComponent<ObjectOff>();
    off->KeyCODE1 = KeyCode::UpArrow;
    off->KeyCODE2 = KeyCode::RightArrow;
    off->KeyCODE3 = KeyCode::DownArrow;
    off->KeyCODE4 = KeyCode::LeftArrow;
    off->posConsole = Rect{10, 700, 400, 50};
}

void DebugScenes::BuildGui() {
    BuildField();
    GameObject* gui = GameObject::Create("GuiTests");

    // Three skins: the engine's, the game's and a warm copy of the engine's.
    auto* skins = gui->AddComponent<SkinTest>();
    // A copy, not the shared skin itself: recolouring the default would also tint the first entry
    // of the list below and whatever else uses it.
    auto warm = std::make_shared<GUISkin>(*GUISkin::Default());
    // Only the text colour of the normal state changes; the other states keep what was copied.
    for (GUIStyle* style : {&warm->label, &warm->button, &warm->toggle, &warm->window, &warm->box,
                            &warm->textField, &warm->textArea})
        style->normal.textColor = Color{1, 0.85f, 0.5f, 1};
    skins->skins = {GUISkin::Default(), GameSkin::Get(), warm};

    gui->AddComponent<GUIWindow>();
    gui->AddComponent<TestGUIFont>()->rect = Rect{700, 440, 300, 40};

    auto* tiles = gui->AddComponent<GUITiledTextureTest>();
    auto tiled = std::make_shared<TiledTexture>();
    tiled->texture = Art::Texture("Field/Background");
    // One width for all four borders, in a single chained assignment.
    tiled->leftBorder = tiled->rightBorder = tiled->topBorder = tiled->bottomBorder = 16;
    tiles->tiled.tiledTexture = tiled;
    tiles->tiled.rect = Rect{700, 540, 300, 200};
}

void DebugScenes::BuildMotion() {
    BuildField();
    auto icons = Art::Icons();

    // This coin serves two tests: TestTween gets it as its sprite here, and TempTestReference gets
    // it as its object at the end.
    GameObject* sprite = MakeSprite("TweenSprite", icons, "Coin", {-6, -2, 0}, 1, 5);
    auto* tween = GameObject::Create("TestTween")->AddComponent<TestTween>();
    tween->sprite = sprite;

    // A skeleton stand-in with the five animations.
    auto data = std::make_shared<SkeletonData>();
    data->name = "TestCharacter";
    // The names, with "lose" and "lose_loop" as separate entries, are what the test has to go by;
    // the last member of each entry is left empty.
    data->animations = {{"ouch", 0.5f, false, {}},
                        {"lose", 1.0f, false, {}},
                        {"lose_loop", 1.0f, true, {}},
                        {"attack", 0.8f, false, {}},
                        {"win", 1.2f, true, {}}};
    GameObject* character = MakeSprite("Character", icons, "Heart", {5, 2, 0}, 1.5f, 5);
    // The data is in place before TestAnimations is added, so it is there however early that
    // component looks for it.
    character->AddComponent<SkeletonAnimation>()->data = data;
    character->AddComponent<TestAnimations>();

    GameObject::Create("TestSpline")->AddComponent<TestSpline>();

    // The cast test finds the wall on layer 2 ahead of it along +z.
    GameObject* caster = MakeSprite("Toutch", icons, "Crystal", {-3, 3, -5}, 0.8f, 5);
    caster->AddComponent<SphereCollider>()->SetRadius(0.3f);
    caster->AddComponent<TempToutch>();
    GameObject* wall = GameObject::Create("Wall");
    wall->layer = 2;
    wall->transform().SetPosition({-3, 3, 2});
    wall->AddComponent<BoxCollider>()->SetSize({2, 2, 0.5f});

    // A ball falls through a trigger onto a floor: two trigger and two contact reports.
    GameObject* trigger = GameObject::Create("Trigger");
    // Trigger, ball and floor share x = 3 and z = 0, at heights -1, 1 and -3, so a straight fall
    // passes through the trigger before it reaches the floor.
    trigger->transform().SetPosition({3, -1, 0});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetSize({2, 0.5f, 2});
    // Makes the box report the ball without stopping it; as a solid box it would catch the ball
    // above the floor.
    box->SetTrigger(true);
    trigger->AddComponent<TempTriggerTest>();
    GameObject* ball = MakeSprite("FallingBall", icons, "Star", {3, 1, 0}, 0.6f, 5);
    ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
    // Only the ball gets a Rigidbody; the trigger and the floor have colliders alone and stay
    // where they are.
    ball->AddComponent<Rigidbody>();
    // The ball and the trigger both carry this component, so each can report their meeting. The
    // floor has none, which leaves its contacts to be reported by the ball.
    ball->AddComponent<TempTriggerTest>();
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({3, -3, 0});
    floor->AddComponent<BoxCollider>()->SetSize({4, 0.5f, 2});

    GameObject::Create("TestReference")->AddComponent<TempTestReference>()->go = sprite;
}

} // namespace bd

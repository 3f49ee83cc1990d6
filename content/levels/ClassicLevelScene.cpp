#include "content/levels/ClassicLevelScene.h"

#include "content/art/Art.h"
#include "content/art/FitCameraToField.h"
#include "content/fx/FxTemplates.h"
#include "content/launchers/LauncherTemplates.h"
#include "content/levels/LevelFxTemplates.h"
#include "content/levels/LevelStarter.h"
#include "content/levels/RoadBand.h"
#include "content/levels/TimedCaption.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "level/KobkobLevel.h"
#include "level/RocketManager.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/CustomSpawnParams.h"
#include "road/Graph.h"
#include "road/SpawnersList.h"
#include "road/SplinePath.h"
#include "tutorial/IntroOutroSequences.h"

#include <cmath>
#include <memory>

namespace bd {

namespace {

// Drawing order: the ground, then the road (RoadBand), the balls at 0, effects and captions.
constexpr int kOrderGround = -10;
constexpr int kOrderCaption = 30;

// Points of an arc about `centre` from `fromDeg` to `toDeg`, both ends excluded.
void AddArc(std::vector<Vec3>& out, Vec2 centre, float radius, float fromDeg, float toDeg, int steps) {
    for (int i = 1; i < steps; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps) * kDeg2Rad;
        out.push_back(Vec3{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0});
    }
}

// Points from `from` to `to` on one row, about `spacing` apart, `to` included.
void AddRow(std::vector<Vec3>& out, Vec2 from, Vec2 to, float spacing) {
    const int n = std::max(1, static_cast<int>(std::lround(Vec2::Distance(from, to) / spacing)));
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        out.push_back(Vec3{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
    }
}

Camera* MakeCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition(
        Vec3{ClassicLevelScene::kField.center().x, ClassicLevelScene::kField.center().y, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = ClassicLevelScene::kField.height / 2;
    camera->backgroundColor = Color{0.06f, 0.08f, 0.12f, 1};
    go->AddComponent<FitCameraToField>()->field = ClassicLevelScene::kField;
    go->AddComponent<AudioListener>();
    return camera;
}

void MakeField() {
    GameObject* go = GameObject::Create("GroundBack");
    const Rect f = ClassicLevelScene::kField;
    // Wider than the 4:3 field so that wide screens show ground beside it.
    const float halfWidth = f.width;
    auto quad = std::make_shared<Mesh>();
    quad->name = "GroundBack";
    quad->vertices = {{-halfWidth, f.yMin(), 1},
                      {halfWidth, f.yMin(), 1},
                      {halfWidth, f.yMax(), 1},
                      {-halfWidth, f.yMax(), 1}};
    quad->uv = {{0, 3}, {6, 3}, {6, 0}, {0, 0}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    go->AddComponent<MeshFilter>()->sharedMesh = quad;
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = std::make_shared<Material>("Unlit/Texture");
    renderer->sharedMaterial->SetMainTexture(Art::Texture("Field/Background"));
    renderer->sortingOrder = kOrderGround;
}

void MakeRoad(const ClassicLevelSetup& setup) {
    GameObject* root = GameObject::Create("Graph");
    root->AddComponent<Graph>();
    GameObject* go = GameObject::Create("Road1", &root->transform());
    auto* piece = go->AddComponent<SplinePath>();
    piece->InitByPoints(setup.road);
    piece->ValidateSpline();
    const float length = piece->spline.GetLength();
    piece->rollout_marker = std::min(setup.rolloutMarker, length);
    piece->nearhole_marker = std::max(0.0f, length - setup.nearHoleZone);
    go->AddComponent<RoadBand>();
}

void MakeBallManager(const ClassicLevelSetup& setup) {
    GameObject* go = GameObject::Create("BallManager");
    go->AddComponent<BallManager>();
    auto* list = go->AddComponent<SpawnersList>();
    TrainSpawnerToRoadLink link;
    if (!setup.fixedBalls.empty()) {
        link.Init(SpawnParamsType::Custom);
        static_cast<CustomSpawnParams&>(*link.train_spawner_params).generated_types = setup.fixedBalls;
        link.balls_count = static_cast<int32_t>(setup.fixedBalls.size());
    } else if (setup.ballsCount > 0) {
        link.Init(SpawnParamsType::FullRandom);
        link.train_spawner_params->overrideBalls.types = setup.colours;
        link.balls_count = setup.ballsCount;
    } else {
        return;
    }
    link.pause_time = setup.spawnPause;
    link.abs_road_index = 0;
    list->spawners.push_back(std::move(link));
}

GameObject* MakeCaption(Transform& parent, const char* name, float lifetime) {
    GameObject* go = GameObject::Create(name, &parent);
    go->AddComponent<TimedCaption>()->lifetime = lifetime;
    return go;
}

void MakeLevelObject(const ClassicLevelSetup& setup) {
    GameObject* go = GameObject::Create("Level");
    go->AddComponent<RocketManager>();

    auto* sequences = go->AddComponent<IntroOutroSequences>();
    GameObject* intro = MakeCaption(go->transform(), "IntroLevelNumber", setup.introTime);
    auto* number = intro->AddComponent<SpriteText>();
    number->text = std::to_string(setup.levelNum);
    number->size = 2.2f;
    number->topColor = Color{1.0f, 0.95f, 0.55f};
    number->bottomColor = Color{0.95f, 0.5f, 0.1f};
    number->outline = true;
    number->outlineColor = Color{0.25f, 0.1f, 0.02f, 1};
    number->outlineWidth = 0.08f;
    number->sortingOrder = kOrderCaption;
    sequences->introSequence.emplace_back(intro);

    GameObject* win = MakeCaption(go->transform(), "OutroWin", setup.outroTime);
    auto* star = win->AddComponent<Sprite>();
    star->SetSprite(Art::Icons(), "Star");
    star->scale = Vec3{3, 3, 1};
    star->sortingOrder = kOrderCaption;
    sequences->winSequence.emplace_back(win);

    GameObject* loose = MakeCaption(go->transform(), "OutroLoose", setup.outroTime);
    auto* heart = loose->AddComponent<Sprite>();
    heart->SetSprite(Art::Icons(), "HeartEmpty");
    heart->scale = Vec3{3, 3, 1};
    heart->sortingOrder = kOrderCaption;
    sequences->looseSequence.emplace_back(loose);

    auto* level = go->AddComponent<KobkobLevel>();
    level->wideUshiWidth = setup.wideStrip;
    level->quadUchoWidth = setup.quadStrip;
}

} // namespace

ClassicLevelSetup ClassicLevelScene::Level1() {
    ClassicLevelSetup setup;
    setup.levelNum = 1;
    // Enters at the left edge, runs right, turns down, runs left, turns down and runs right to
    // the hole in the middle of the lowest row.
    constexpr float kTop = 2.5f, kMiddle = 0.3f, kLow = -1.9f, kRadius = 1.1f, kTurnX = 4.4f;
    std::vector<Vec3>& p = setup.road;
    p.push_back({-8.6f, kTop, 0});
    p.push_back({-8.0f, kTop, 0});
    AddRow(p, {-8.0f, kTop}, {kTurnX, kTop}, 2);
    AddArc(p, {kTurnX, (kTop + kMiddle) / 2}, kRadius, 90, -90, 6);
    p.push_back({kTurnX, kMiddle, 0});
    AddRow(p, {kTurnX, kMiddle}, {-kTurnX, kMiddle}, 2);
    AddArc(p, {-kTurnX, (kMiddle + kLow) / 2}, kRadius, 90, 270, 6);
    p.push_back({-kTurnX, kLow, 0});
    AddRow(p, {-kTurnX, kLow}, {2.8f, kLow}, 2);
    p.push_back({3.4f, kLow, 0});
    setup.rolloutMarker = 5;
    setup.nearHoleZone = 4;
    setup.ballsCount = 45;
    setup.colours = {BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR2_GREEN, BALL_TYPE::COLOR1_BLUE,
                     BALL_TYPE::COLOR4_YELLOW};
    return setup;
}

void ClassicLevelScene::RegisterTemplates() {
    Art::Init();
    FxTemplates::Register();
    LauncherTemplates::Register();
    LevelFxTemplates::Register();
}

KobkobLevel* ClassicLevelScene::Build(const ClassicLevelSetup& setup) {
    RegisterTemplates();
    MakeCamera();
    MakeField();
    MakeRoad(setup);
    MakeBallManager(setup);
    const char* launcher =
        setup.touchLauncher ? LauncherTemplates::kPlayerRocketMobile : LauncherTemplates::kPlayerRocket;
    if (!Resources::Instantiate(launcher, Vec3{0, LauncherTemplates::kLauncherY, 0}))
        Log::Error(std::string("ClassicLevelScene: no launcher template ") + launcher);
    Resources::Instantiate(LauncherTemplates::kBallKillArea, Vec3::Zero());
    MakeLevelObject(setup);
    GameObject::Create("LevelStarter")->AddComponent<LevelStarter>()->levelNum = setup.levelNum;
    return World::FindObjectOfType<KobkobLevel>(true);
}

} // namespace bd

#include "content/levels/ClassicLevelScene.h"

#include "content/HudTemplates.h"
#include "content/LevelWindowTemplates.h"
#include "content/OptionsTemplates.h"
#include "content/StoryTemplates.h"
#include "content/TutorialTemplates.h"
#include "content/art/Art.h"
#include "content/art/AvatarArt.h"
#include "content/art/FitCameraToField.h"
#include "content/duel/DuelCharacters.h"
#include "content/duel/DuelContent.h"
#include "content/duel/DuelPanelArt.h"
#include "content/fx/FxTemplates.h"
#include "content/launchers/LauncherTemplates.h"
#include "content/levels/DuelTemplates.h"
#include "content/levels/LevelFxTemplates.h"
#include "content/levels/LevelSource.h"
#include "content/levels/LevelStarter.h"
#include "content/levels/RoadBand.h"
#include "content/levels/TimedCaption.h"
#include "duel/DuelComponent.h"
#include "duel/ai/BestBallFinder.h"
#include "duel/ai/EnemyAI.h"
#include "engine/audio/AudioClip.h"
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
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/RandomChangeMusic.h"
#include "foundation/TemplateSetSwitcher.h"
#include "level/FoneToTexture.h"
#include "level/KobkobLevel.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobLoader.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/BonusSpawner.h"
#include "road/CoinsCollapseSpawner.h"
#include "road/CollapseSpawner.h"
#include "road/CustomSpawnParams.h"
#include "road/FinalShotCoinSpawner.h"
#include "road/Graph.h"
#include "road/NCAddShotSpawner.h"
#include "road/NCCoinSpawner.h"
#include "road/NestedCollapseWatcher.h"
#include "road/PathMeshGenerator.h"
#include "road/PlainRoadPiece.h"
#include "road/PredictableRandomSpawnParams.h"
#include "road/SpawnersList.h"
#include "road/SplinePath.h"
#include "tutorial/IntroOutroSequences.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace bd {

namespace {

// Drawing order: the ground, then the road (RoadBand), the balls at 0, effects and captions.
constexpr int kOrderGround = -10;
constexpr int kOrderCaption = 30;
// Seconds the intro caption (the level number) and the outro picture stay.
constexpr float kDefaultCaptionTime = 1.5f;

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

// The scene being built shows the wide left strip.
bool HasLeftStrip() {
    const std::vector<int>& wide = BaseLevel::WideLeftStripScenes();
    return std::find(wide.begin(), wide.end(), SceneManager::GetBuildingSceneIndex()) != wide.end();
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

void MakeGraph() {
    GameObject::Create("Graph")->AddComponent<Graph>();
}

void MakeBallManager() {
    GameObject* go = GameObject::Create("BallManager");
    go->AddComponent<BallManager>();
    go->AddComponent<SpawnersList>();
}

GameObject* MakeCaption(Transform& parent, const char* name, float lifetime) {
    GameObject* go = GameObject::Create(name, &parent);
    go->AddComponent<TimedCaption>()->lifetime = lifetime;
    return go;
}

void MakeLevelObject(int levelNum, float introTime, float outroTime, bool ownMusic, bool duel) {
    GameObject* go = GameObject::Create("Level");
    go->AddComponent<RocketManager>();
    ClassicLevelScene::AddLevelSequences(*go, levelNum, introTime, outroTime);

    // The roads use the whole 4:3 field, right of the wide left strip on the scenes that have one.
    auto* level = go->AddComponent<KobkobLevel>();
    const bool strip = HasLeftStrip();
    level->wideUshiWidth = strip ? BaseLevel::kHideZoneGuiLeftWide : 0;
    level->quadUchoWidth = strip ? BaseLevel::kHideZoneGuiLeftWide : 0;
    if (strip) level->leftShtorkaTexture = Art::Texture("Field/LeftStrip");
    // A duel's panels stand in strips of their own.
    if (duel) {
        level->wideUshiWidth = DuelTemplates::kStripWidth;
        level->quadUchoWidth = DuelTemplates::kStripWidth;
    }

    // A level without music of its own plays one of the level loops.
    if (ownMusic) return;
    // Only the loop picked is made or read.
    std::vector<std::string> loops;
    for (const char* name : ClassicLevelScene::kLevelMusic)
        if (Resources::Has<AudioClip>(name)) loops.emplace_back(name);
    go->AddComponent<RandomChangeMusic>(std::move(loops));
}

} // namespace

void ClassicLevelScene::AddLevelSequences(GameObject& level, int levelNum, float introTime, float outroTime) {
    GameObject* go = &level;
    auto* sequences = go->AddComponent<IntroOutroSequences>();
    GameObject* intro = MakeCaption(go->transform(), "IntroLevelNumber", introTime);
    auto* number = intro->AddComponent<SpriteText>();
    number->text = std::to_string(levelNum);
    number->size = 2.2f;
    number->topColor = Color{1.0f, 0.95f, 0.55f};
    number->bottomColor = Color{0.95f, 0.5f, 0.1f};
    number->outline = true;
    number->outlineColor = Color{0.25f, 0.1f, 0.02f, 1};
    number->outlineWidth = 0.08f;
    number->sortingOrder = kOrderCaption;
    sequences->introSequence.emplace_back(intro);

    GameObject* win = MakeCaption(go->transform(), "OutroWin", outroTime);
    auto* star = win->AddComponent<Sprite>();
    star->SetSprite(Art::Icons(), "Star");
    star->scale = Vec3{3, 3, 1};
    star->sortingOrder = kOrderCaption;
    sequences->winSequence.emplace_back(win);
    if (levelNum == StoryTemplates::kFirstMapLastLevel) StoryTemplates::AddFirstMapComics(*sequences);

    GameObject* loose = MakeCaption(go->transform(), "OutroLoose", outroTime);
    auto* heart = loose->AddComponent<Sprite>();
    heart->SetSprite(Art::Icons(), "HeartEmpty");
    heart->scale = Vec3{3, 3, 1};
    heart->sortingOrder = kOrderCaption;
    sequences->looseSequence.emplace_back(loose);
}

namespace {

// The chain-reaction watcher and its rewards beside it: coins for the collapses of a chain; in a
// duel also extra shots, the chain's price in coins and the coins of a turn's last shot.
void MakeCollapseWatcher(bool duel) {
    GameObject* go = GameObject::Create("NestedCollapseWatcher");
    go->AddComponent<NestedCollapseWatcher>();
    go->AddComponent<NCCoinSpawner>()->minCollapseForSpawn = ClassicLevelScene::kChainCoinsFromCollapse;
    if (!duel) return;
    go->AddComponent<NCAddShotSpawner>()->minTriggerCollapses = ClassicLevelScene::kChainCoinsFromCollapse;
    auto* prices = go->AddComponent<CoinsCollapseSpawner>();
    prices->minTriggerCollapses = ClassicLevelScene::kChainCoinsFromCollapse;
    prices->collapsePrices = {{1, 0.2f}, {2, 0.3f}, {4, 0.4f}};
    go->AddComponent<FinalShotCoinSpawner>();
}

// The scene section's side of the spawners, caps, bonuses and outro pauses.
void ApplySection(const LevelSceneSection& section, KobkobLevel& level) {
    BallManager* balls = World::FindObjectOfType<BallManager>(true);
    SpawnersList* list = balls ? balls->GetComponent<SpawnersList>() : nullptr;
    if (list) {
        list->max_trains_on_level = section.max_trains_on_level;
        const size_t n = std::min(list->spawners.size(), section.spawners.size());
        for (size_t i = 0; i < n; ++i) {
            TrainSpawnerToRoadLink& link = list->spawners[i];
            const LevelSceneSection::Spawner& s = section.spawners[i];
            link.pause_time = s.pause_time;
            if (!link.train_spawner_params) continue;
            link.train_spawner_params->overrideBalls.types = s.overrideBalls;
            if (auto* predictable =
                    dynamic_cast<PredictableRandomSpawnParams*>(link.train_spawner_params.get())) {
                for (const LevelSceneSection::Sequence& q : s.sequences) {
                    PredictableRandomSpawnParams::SequenceRnd seq(q.cycle, q.seq_len);
                    seq.customBalls.types = q.customBalls;
                    seq.isCustomFixed = q.isCustomFixed;
                    seq.isBombBall = q.isBombBall;
                    predictable->seq_rnds.push_back(std::move(seq));
                }
                predictable->OnLoaded();
            }
            if (auto* custom = dynamic_cast<CustomSpawnParams*>(link.train_spawner_params.get()))
                custom->generated_types = s.generated_types;
        }
    }
    if (balls && !section.sequenceBonuses.empty()) {
        balls->avaliableSequenceBonuses = section.sequenceBonuses;
        balls->bonusSequenceChance = ClassicLevelScene::kSequenceBonusChance;
    }
    level.maxCoinsOnLevel = section.maxCoinsOnLevel;
    float* pauses[] = {&level.finishLevelTimeOut, &level.endLevelOutroPause, &level.looseLevelOutroPause};
    for (size_t i = 0; i < section.outroPauses.size() && i < std::size(pauses); ++i)
        *pauses[i] = section.outroPauses[i];
    Transform* parent = balls ? &balls->transform() : nullptr;
    for (size_t i = 0; i < section.collapseSpawners.size(); ++i) {
        const LevelSceneSection::CollapseSpawner& c = section.collapseSpawners[i];
        GameObject* go = GameObject::Create("CollapseSpawner" + std::to_string(i), parent);
        go->AddComponent<BonusSpawner>()->collapseBonuses = c.collapseBonuses;
        go->AddComponent<CollapseSpawner>()->spawnTryCycle = c.spawnTryCycle;
    }
}

// The player's launcher: the section's kind and place, else the sliding one.
Rocket* MakeLauncher(const std::optional<LevelSceneSection>& section, const char* slideTemplate) {
    LevelSceneSection::Launcher def;
    def.position = Vec3{0, LauncherTemplates::kLauncherY, 0};
    const LevelSceneSection::Launcher& l = section && section->launcher ? *section->launcher : def;
    const char* name = l.kind == LevelSceneSection::LauncherKind::RotateRocket
                           ? LauncherTemplates::kPlayerRotateRocket
                           : slideTemplate;
    GameObject* go = Resources::Instantiate(name, l.position);
    if (!go) {
        Log::Error(std::string("ClassicLevelScene: no launcher template ") + name);
        return nullptr;
    }
    return go->GetComponent<Rocket>();
}

// A record with duel numbers makes a duel; the blob check keeps them all 0 or all at least 1.
bool HasDuelNumbers(const EditLevelParams& p) {
    return p.playerStepsCount >= 1 && p.enemyStepsCount >= 1 && p.enemyStartLife >= 1;
}

// The duel's objects: the opponent's launcher, the duel panel, the background object of the field
// stretch, and the duel object itself (rules, opponent's driver and shot finder), which takes its
// numbers once the blob is applied.
void MakeDuelObjects(const char* slideTemplate) {
    const bool mobile = std::string(slideTemplate) == LauncherTemplates::kPlayerRocketMobile;
    const char* enemy = mobile ? LauncherTemplates::kEnemyRocketMobile : LauncherTemplates::kEnemyRocket;
    if (!Resources::Instantiate(enemy, Vec3{0, LauncherTemplates::kEnemyLauncherY, 0}))
        Log::Error(std::string("ClassicLevelScene: no launcher template ") + enemy);

    // The template set of the screen mode replaces the panel when the duel object appears.
    if (!Resources::Instantiate(DuelTemplates::kDuelPanel))
        Log::Error(std::string("ClassicLevelScene: no template ") + DuelTemplates::kDuelPanel);

    // The field's ground moves with the duel's stretch; it is a mesh, not a picture to cache, so the
    // cache stays switched off.
    if (!World::FindObjectOfType<FoneToTexture>(true))
        if (GameObject* ground = World::Find("GroundBack"))
            ground->AddComponent<FoneToTexture>()->SetEnabled(false);

    GameObject* go = GameObject::Create("Duel");
    go->SetActive(false);
    go->AddComponent<DuelComponent>()->blobMode = true;
    go->AddComponent<EnemyAI>();
    go->AddComponent<BestBallFinder>();
    go->SetActive(true);
    auto* rules = go->GetComponent<DuelComponent>();
    DuelContent::SetUpDuel(*rules);
    rules->turnShowerPrefab = DuelTemplates::kTurnShower;
    rules->ballSelectorPrefab = DuelTemplates::kBallSelector;

    // Both characters beside the field, and a shot counter beside each launcher.
    DuelCharacters::AddToScene();
}

// The road look on every road that no road mesh follows.
void AddRoadLooks() {
    std::vector<std::string> meshed;
    for (const PathMeshGenerator* mesh : World::FindObjectsOfType<PathMeshGenerator>(true))
        meshed.push_back(mesh->genParams.splineName);
    for (SplinePath* piece : World::FindObjectsOfType<SplinePath>(true))
        if (std::find(meshed.begin(), meshed.end(), piece->gameObject()->name) == meshed.end())
            piece->gameObject()->AddComponent<RoadBand>();
}

KobkobLevel* BuildLevel(const LevelSource& source, const char* slideTemplate, float introTime,
                        float outroTime) {
    ClassicLevelScene::RegisterTemplates();
    MakeCamera();
    MakeField();
    MakeGraph();
    MakeBallManager();
    GameObject::Create("TemplateSetSwitcher")->AddComponent<TemplateSetSwitcher>()->UseGameSets();
    Resources::Instantiate(LauncherTemplates::kBallKillArea, Vec3::Zero());
    const bool duel = source.blob && HasDuelNumbers(source.blob->levelPlayParams);
    MakeLevelObject(source.levelNum, introTime, outroTime, source.blob && !source.blob->music.empty(), duel);
    // The HUD's stars bar; the level shows or hides it when loaded.
    LevelWindowTemplates::AddStarsProgress();
    // The launchers are in the scene before the blob, whose parameters may set their colours; the
    // duel's objects before the collapse watcher, which adds the duel's rewards.
    Rocket* rocket = duel ? MakeLauncher(source.scene, slideTemplate) : nullptr;
    if (duel) MakeDuelObjects(slideTemplate);
    MakeCollapseWatcher(duel);
    // The HUD: the button set with the corner options button, the money counter, the catch-coins message.
    HudTemplates::AddLevelHud(duel);
    GameObject::Create("LevelStarter")->AddComponent<LevelStarter>()->levelNum = source.levelNum;
    KobkobLevel* level = World::FindObjectOfType<KobkobLevel>(true);
    if (!source.blob) return level;
    if (!duel) rocket = MakeLauncher(source.scene, slideTemplate);
    if (!LevelBlobLoader::ApplyLoadedLevelToCurrentScene(source.blob.get(), source.levelNum)) {
        Log::Error("ClassicLevelScene: level " + std::to_string(source.levelNum) + " cannot be applied");
        return nullptr;
    }
    if (source.scene) ApplySection(*source.scene, *level);
    if (rocket && source.scene && source.scene->launcher && !source.scene->launcher->balls.empty())
        rocket->ball_generator.SetBalls(source.scene->launcher->balls);
    AddRoadLooks();
    return level;
}

} // namespace

Camera* ClassicLevelScene::MakeSceneCamera() {
    return MakeCamera();
}

void ClassicLevelScene::MakeSceneField() {
    MakeField();
}

void ClassicLevelScene::Prefetch(const LevelSource& source) {
    RegisterTemplates();
    for (const char* atlas :
         {"Art/Balls", "Art/Icons", "Art/BonusIcons", "Art/FX", "Art/Launchers", "Art/Road"})
        Prefetch::Start<SpriteAtlas>(atlas);
    Prefetch::Start<Texture>("Art/Field/Background");
    if (HasLeftStrip()) Prefetch::Start<Texture>("Art/Field/LeftStrip");
    LevelWindowTemplates::PrefetchStarsProgress();
    HudTemplates::PrefetchLevelHud();
    if (source.blob && HasDuelNumbers(source.blob->levelPlayParams)) {
        AvatarArt::Prefetch();
        DuelPanelArt::Prefetch();
        DuelContent::PrefetchDuel();
        DuelCharacters::PrefetchArt();
    }
    if (source.blob && !source.blob->music.empty()) {
        Prefetch::Start<AudioClip>(source.blob->music);
        return;
    }
    // One loop is picked by chance as the level wakes: none is kept in memory ahead of that.
    for (const char* loop : kLevelMusic)
        Prefetch::Start<AudioClip>(loop, false);
}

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
    DuelTemplates::Register();
    TutorialTemplates::Register();
}

KobkobLevel* ClassicLevelScene::BuildEmpty(int levelNum) {
    LevelSource empty;
    empty.levelNum = levelNum;
    return BuildLevel(empty, LauncherTemplates::kPlayerRocket, kDefaultCaptionTime, kDefaultCaptionTime);
}

KobkobLevel* ClassicLevelScene::Build(const LevelSource& source) {
    return BuildLevel(source, LauncherTemplates::kPlayerRocket, kDefaultCaptionTime, kDefaultCaptionTime);
}

KobkobLevel* ClassicLevelScene::Build(const ClassicLevelSetup& setup) {
    const char* launcher =
        setup.touchLauncher ? LauncherTemplates::kPlayerRocketMobile : LauncherTemplates::kPlayerRocket;
    KobkobLevel* level = BuildLevel(SourceOf(setup), launcher, setup.introTime, setup.outroTime);
    if (!level) return nullptr;
    // A set-up level stands at whatever scene index it is given.
    level->overrideLevelNum = setup.levelNum;
    level->wideUshiWidth = setup.wideStrip;
    level->quadUchoWidth = setup.quadStrip;
    return level;
}

LevelSource ClassicLevelScene::SourceOf(const ClassicLevelSetup& setup) {
    auto blob = std::make_shared<LevelBlob>();
    blob->name = "Level " + std::to_string(setup.levelNum);
    blob->roadModes = {LevelBlob::ROADMODE::KobKob};
    LevelBlob::Road road;
    road.splineName = "Road1";
    road.splinePoints = setup.road;
    PlainRoadPiece measured(road.splineName, road.splinePoints, road.smoooth);
    measured.ValidateSpline();
    const float length = measured.spline.GetLength();
    road.rollout_distance = std::min(setup.rolloutMarker, length);
    road.nearhole_distance = std::max(0.0f, length - setup.nearHoleZone);
    blob->roads.push_back(std::move(road));

    LevelSceneSection section;
    LevelSceneSection::Spawner spawner;
    spawner.pause_time = setup.spawnPause;
    LevelBlob::SpawnerParams params;
    params.abs_road_index = 0;
    if (!setup.fixedBalls.empty()) {
        params.type = SpawnParamsType::Custom;
        params.balls_count = static_cast<int32_t>(setup.fixedBalls.size());
        spawner.generated_types = setup.fixedBalls;
    } else {
        params.type = SpawnParamsType::FullRandom;
        params.balls_count = setup.ballsCount;
        spawner.overrideBalls = setup.colours;
    }
    blob->spawnParams.emplace();
    if (setup.ballsCount > 0 || !setup.fixedBalls.empty()) {
        blob->spawnParams->push_back(params);
        section.spawners.push_back(std::move(spawner));
    }

    LevelSource source;
    source.levelNum = setup.levelNum;
    source.blob = std::move(blob);
    source.scene = std::move(section);
    return source;
}

} // namespace bd

#include "content/levels/SpecialLevelScene.h"

#include "content/launchers/LauncherTemplates.h"
#include "content/levels/ClassicLevelScene.h"
#include "content/levels/LevelStarter.h"
#include "content/levels/MelodyScene.h"
#include "content/levels/PlaneScene.h"
#include "content/levels/RouletteTemplates.h"
#include "content/levels/SpecialLevelSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/TemplateSetSwitcher.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobLoader.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/special/CandleCircleController.h"
#include "level/special/CircleController.h"
#include "level/special/CircleLevel.h"
#include "level/special/CircleStopper.h"
#include "road/BallsPool.h"

#include <string>

namespace bd {

namespace {

constexpr float kCaptionTime = 1.5f;

void MakeLauncher(const SpecialLevelSection& scene) {
    const SpecialLevelSection::Launcher l =
        scene.launcher ? *scene.launcher : SpecialLevelSection::Launcher{};
    GameObject* go = Resources::Instantiate(LauncherTemplates::kPlayerRocket, l.position);
    if (!go) {
        Log::Error(std::string("SpecialLevelScene: no launcher template ") +
                   LauncherTemplates::kPlayerRocket);
        return;
    }
    if (Rocket* rocket = go->GetComponent<Rocket>(); rocket && !l.balls.empty())
        rocket->ball_generator.SetBalls(l.balls);
}

void MakeSwitcher() {
    GameObject::Create("TemplateSetSwitcher")->AddComponent<TemplateSetSwitcher>()->UseGameSets();
}

void MakeRings(const SpecialLevelSection& scene) {
    for (size_t i = 0; i < scene.rings.size(); ++i) {
        const SpecialLevelSection::Ring& r = scene.rings[i];
        GameObject* go = Resources::Instantiate(
            r.candle ? RouletteTemplates::kCandleRing : RouletteTemplates::kRing, r.position);
        CircleController* ring = go ? go->GetComponent<CircleController>() : nullptr;
        if (!ring) continue;
        go->name = "Ring" + std::to_string(i);
        ring->rewardCoins = r.rewardCoins;
        ring->ballColors.types = r.ballColors;
        ring->initRadius = r.initRadius;
        ring->rotateSpeed = r.rotateSpeed;
        ring->collapseSpeed = r.collapseSpeed;
        ring->disableInsertion = r.disableInsertion;
        ring->lessThenBallsDie = r.lessThenBallsDie;
        if (auto* candle = go->GetComponent<CandleCircleController>()) {
            candle->targetColors = r.targetColors;
            candle->targetBallSpawnPause = r.targetBallSpawnPause;
        }
    }
}

void MakeAmulets(const SpecialLevelSection& scene) {
    for (size_t i = 0; i < scene.amulets.size(); ++i) {
        const SpecialLevelSection::Amulet& a = scene.amulets[i];
        GameObject* go = Resources::Instantiate(RouletteTemplates::kAmulet, a.position);
        if (!go) continue;
        go->name = "Amulet" + std::to_string(i);
        go->transform().SetLocalScale(Vec3::One() * (a.radius / RouletteTemplates::kAmuletRadius));
        if (!a.marker) continue;
        // Under the amulet, so that it goes with the amulet's death.
        GameObject* marker = Resources::Instantiate(RouletteTemplates::kMarker, &go->transform());
        CircleStopper* stopper = marker ? marker->GetComponent<CircleStopper>() : nullptr;
        if (!stopper) continue;
        stopper->pulseScaleRange = a.marker->pulseScaleRange;
        stopper->pulsePeriod = a.marker->pulsePeriod;
        stopper->speedUpPulseDistance = a.marker->speedUpPulseDistance;
        stopper->rotateSpeed = a.marker->rotateSpeed;
        stopper->maxChastota = a.marker->maxChastota;
    }
}

BaseLevel* MakeLevel(const SpecialLevelSource& source) {
    GameObject* go = GameObject::Create("Level");
    ClassicLevelScene::AddLevelSequences(*go, source.levelNum, kCaptionTime, kCaptionTime);
    BaseLevel* level = nullptr;
    if (source.scene.kind == LEVEL_TYPE::ROULETTE) {
        auto* circle = go->AddComponent<CircleLevel>();
        circle->killRaySpeed = source.scene.killRaySpeed;
        circle->killRayPS = RouletteTemplates::kKillRay;
        circle->rocketExplodePS = RouletteTemplates::kRocketExplosion;
        level = circle;
    }
    if (source.scene.kind == LEVEL_TYPE::MELODY) level = MelodyScene::MakeLevel(*go, source.scene);
    if (source.scene.kind == LEVEL_TYPE::PLANE) level = PlaneScene::MakeLevel(*go, source.scene);
    if (!level) return nullptr;
    level->overrideLevelNum = source.levelNum;
    return level;
}

} // namespace

void SpecialLevelScene::RegisterTemplates() {
    ClassicLevelScene::RegisterTemplates();
    RouletteTemplates::Register();
    MelodyScene::RegisterTemplates();
    PlaneScene::RegisterTemplates();
}

BaseLevel* SpecialLevelScene::Build(const SpecialLevelSource& source) {
    RegisterTemplates();
    if (!SpecialLevelSection::IsBuiltKind(source.scene.kind)) {
        Log::Error("SpecialLevelScene: level " + std::to_string(source.levelNum) +
                   " has no scene of its kind");
        return nullptr;
    }
    ClassicLevelScene::MakeSceneCamera();
    ClassicLevelScene::MakeSceneField();
    // The plane level has no launcher: its plane shoots.
    const bool plane = source.scene.kind == LEVEL_TYPE::PLANE;
    if (!plane) {
        MakeLauncher(source.scene);
        GameObject::Create(LauncherTemplates::kRocketManager)->AddComponent<RocketManager>();
    }
    BallsPool::CreatePool();
    MakeSwitcher();
    BaseLevel* level = MakeLevel(source);
    MakeRings(source.scene);
    MakeAmulets(source.scene);
    if (level) MelodyScene::MakeObjects(*level, source.scene);
    if (level) PlaneScene::MakeObjects(*level, source.scene);
    if (source.record) {
        if (level && !source.record->music.empty())
            level->music = Resources::Load<AudioClip>(source.record->music);
        LevelBlobLoader::ApplyDecoration(*source.record);
    }
    if (!plane) Resources::Instantiate(LauncherTemplates::kBallKillArea, Vec3::Zero());
    GameObject::Create("LevelStarter")->AddComponent<LevelStarter>()->levelNum = source.levelNum;
    return level;
}

} // namespace bd

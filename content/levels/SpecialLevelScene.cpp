/*
 * Turns a special level source into live objects in the current scene. Build registers the
 * templates, refuses an unsupported kind, then makes the camera, field, launcher, pool and level
 * object before handing the sections of the source to the helpers here or to MelodyScene and
 * PlaneScene. Most helpers instantiate a template by name and overwrite its component fields with
 * the section's values. An object whose template or main component is missing is passed over, so
 * the rest still gets built. The helpers meet in the scene itself and in the level object, which
 * receives its candles and wisp spawner after it is created.
 */
#include "content/levels/SpecialLevelScene.h"

#include "content/OptionsTemplates.h"
#include "content/launchers/LauncherTemplates.h"
#include "content/levels/CandlesTemplates.h"
#include "content/levels/ClassicLevelScene.h"
#include "content/levels/GroundTemplates.h"
#include "content/levels/LevelStarter.h"
#include "content/levels/MelodyScene.h"
#include "content/levels/PlaneScene.h"
#include "content/levels/RouletteTemplates.h"
#include "content/levels/SpecialLevelSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/TemplateSetSwitcher.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobLoader.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/special/BeetleSpawner.h"
#include "level/special/Candle.h"
#include "level/special/CandleCircleController.h"
#include "level/special/CandleLevel2.h"
#include "level/special/CandleLight.h"
#include "level/special/CandlesLevelRocket.h"
#include "level/special/CircleController.h"
#include "level/special/CircleController2.h"
#include "level/special/CircleLevel.h"
#include "level/special/CircleStopper.h"
#include "level/special/RotatorAlpha.h"
#include "level/special/WispAI.h"
#include "level/special/WispSpawner.h"
#include "road/BallsPool.h"

#include <string>

namespace bd {

namespace {

// Passed for both time arguments of AddLevelSequences, so a change here moves the two together.
constexpr float kCaptionTime = 1.5f;

// Places the player's launcher. A source without a launcher section uses a default-constructed
// one, so position and balls then come from the defaults of the Launcher struct.
void MakeLauncher(const SpecialLevelSection& scene) {
    const SpecialLevelSection::Launcher l =
        scene.launcher ? *scene.launcher : SpecialLevelSection::Launcher{};
    const char* name = scene.kind == LEVEL_TYPE::CANDLES ? LauncherTemplates::kPlayerRocketCandles
                                                         : LauncherTemplates::kPlayerRocket;
    GameObject* go = Resources::Instantiate(name, l.position);
    if (!go) {
        Log::Error(std::string("SpecialLevelScene: no launcher template ") + name);
        return;
    }
    // The two components are looked up separately, so the template may carry either. The candles
    // component takes the list even when it is empty, while the generator of the Rocket keeps the
    // balls it already has in that case.
    if (auto* candles = go->GetComponent<CandlesLevelRocket>()) candles->balls = l.balls;
    if (Rocket* rocket = go->GetComponent<Rocket>(); rocket && !l.balls.empty())
        rocket->ball_generator.SetBalls(l.balls);
}

void MakeSwitcher() {
    GameObject::Create("TemplateSetSwitcher")->AddComponent<TemplateSetSwitcher>()->UseGameSets();
}

// Plain and candle rings share one list and one numbering: Ring, CandleRing, Ring gives Ring0,
// Ring1 and Ring2. A ring that cannot be built leaves a gap in the numbers instead of shifting the
// later names.
void MakeRings(const SpecialLevelSection& scene) {
    for (size_t i = 0; i < scene.rings.size(); ++i) {
        const SpecialLevelSection::Ring& r = scene.rings[i];
        GameObject* go = Resources::Instantiate(
            r.candle ? RouletteTemplates::kCandleRing : RouletteTemplates::kRing, r.position);
        CircleController* ring = go ? go->GetComponent<CircleController>() : nullptr;
        // Covers both a template that gave no object and an object without a CircleController.
        if (!ring) continue;
        go->name = "Ring" + std::to_string(i);
        ring->rewardCoins = r.rewardCoins;
        ring->ballColors.types = r.ballColors;
        ring->initRadius = r.initRadius;
        ring->rotateSpeed = r.rotateSpeed;
        ring->collapseSpeed = r.collapseSpeed;
        ring->disableInsertion = r.disableInsertion;
        ring->lessThenBallsDie = r.lessThenBallsDie;
        // Decided by the component on the object and not by r.candle. The section reader fills
        // these two fields for candle rings; on a plain ring they hold their defaults.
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
        // The scale is the wanted radius over the template's own, so a radius of twice
        // kAmuletRadius gives 2 and an equal one gives 1. The divisor has to stay in step with the
        // size the template is built at.
        go->transform().SetLocalScale(Vec3::One() * (a.radius / RouletteTemplates::kAmuletRadius));
        // The marker is optional. This continue ends the work on an unmarked amulet, so a setting
        // meant for all amulets belongs above it.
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

// --- Candles level and beetles ------------------------------------------------------------------

void MakeCandlesRing(const SpecialLevelSection::CandlesRing& r) {
    // A candles level has a single ring, so its name carries no number.
    GameObject* go = Resources::Instantiate(CandlesTemplates::kRing, r.position);
    auto* ring = go ? go->GetComponent<CircleController2>() : nullptr;
    if (!ring) return;
    go->name = "CandlesRing";
    ring->rewardCoins = r.rewardCoins;
    ring->ballColors.types = r.ballColors;
    ring->disableShuffleBalls = r.disableShuffleBalls;
    ring->initRadius = r.initRadius;
    ring->rotateSpeed = r.rotateSpeed;
    ring->collapseSpeed = r.collapseSpeed;
    ring->lessThenBallsDie = r.lessThenBallsDie;
    ring->maxRadius = r.maxRadius;
    ring->sparksRadiusStart = r.sparksRadiusStart;
    ring->sparksSpawnFreqRange = r.sparksSpawnFreqRange;
    ring->sparksSpread = r.sparksSpread;
    ring->sparksTangetnAngle = r.sparksTangetnAngle;
    ring->afterMaxRadiusCollapseSpeed = r.afterMaxRadiusCollapseSpeed;
    ring->afterMaxRadiusCollapseTime = r.afterMaxRadiusCollapseTime;
}

// Fills a candles level that already exists. level.overrideLevelNum must be set before the call,
// because the name of the wisp template is built from it; MakeLevel sets it before returning.
void MakeCandles(const SpecialLevelSection::Candles& c, CandleLevel2& level) {
    level.offCandleRayFX = CandlesTemplates::kOffRay;
    level.offCandleRaySpeed = c.offCandleRaySpeed;
    MakeCandlesRing(c.ring);
    for (size_t i = 0; i < c.candles.size(); ++i) {
        const SpecialLevelSection::Candle& d = c.candles[i];
        GameObject* go = Resources::Instantiate(CandlesTemplates::kCandle, d.position);
        auto* candle = go ? go->GetComponent<Candle>() : nullptr;
        // A candle that cannot be built is left out, so level.candles gets no null entries, but
        // its indices can then differ from the numbers in the object names.
        if (!candle) continue;
        go->name = "Candle" + std::to_string(i);
        // A candle without a light is still added to the level; it just keeps the settings of its
        // template.
        if (auto* light = go->GetComponentInChildren<CandleLight>()) {
            light->strengthK1 = d.strengthK1;
            light->range = d.range;
            light->timePeriodRange = d.timePeriodRange;
        }
        level.candles.emplace_back(candle);
    }
    if (c.wisps) {
        const SpecialLevelSection::Wisps& w = *c.wisps;
        GameObject* go = GameObject::Create("WispSpawner");
        auto* spawner = go->AddComponent<WispSpawner>();
        spawner->wispTemplate = CandlesTemplates::kWisp;
        spawner->boostMode = w.boostMode;
        spawner->maxWispsOnScreen = w.maxWispsOnScreen;
        spawner->spawnFreqRange = w.spawnFreqRange;
        spawner->boostWispFactor = w.boostWispFactor;
        spawner->forceSpeedFactor = w.forceSpeedFactor;
        spawner->disableAutoSpawn = w.disableAutoSpawn;
        spawner->wispFlyZone = Rect{w.flyZoneMin.x, w.flyZoneMin.y, w.flyZoneSize.x, w.flyZoneSize.y};
        // The wisps' settings go with their template.
        const std::string wispName =
            std::string(CandlesTemplates::kWisp) + "/" + std::to_string(level.overrideLevelNum);
        // w is a reference into the source, and capturing it by value copies the settings, so the
        // template can still be instantiated after the source is gone. For level 12 the name is
        // kWisp followed by "/12", which keeps the settings of different levels apart.
        Resources::RegisterTemplate(wispName, [w] {
            GameObject* wispGo = Resources::Instantiate(CandlesTemplates::kWisp);
            if (auto* wisp = wispGo ? wispGo->GetComponent<WispAI>() : nullptr) {
                wisp->spiralRadius = w.spiralRadius;
                wisp->attackRadius = w.attackRadius;
                wisp->moveSpeedRange = w.moveSpeedRange;
                wisp->spiralRotateSpeedRange = w.spiralRotateSpeedRange;
                wisp->attackMoveSpeedFactor = w.attackMoveSpeedFactor;
                wisp->rewardCoins = w.rewardCoins;
            }
            // Null when the shared wisp template gave no object, so whoever instantiates this
            // template has to expect that.
            return wispGo;
        });
        // Replaces the shared template assigned above, so that the spawner's wisps carry this
        // level's settings.
        spawner->wispTemplate = wispName;
        level.spawner = spawner;
    }
    for (size_t i = 0; i < c.decorations.size(); ++i) {
        const SpecialLevelSection::Decoration& d = c.decorations[i];
        GameObject* go = Resources::Instantiate(CandlesTemplates::kDecoration, d.position);
        auto* rotator = go ? go->GetComponent<RotatorAlpha>() : nullptr;
        if (!rotator) continue;
        go->name = "Decoration" + std::to_string(i);
        // The scale applies to x and y; z stays at 1.
        go->transform().SetLocalScale(Vec3{d.scale, d.scale, 1});
        rotator->rotateSpeed = d.rotateSpeed;
        rotator->minAlpha = d.minAlpha;
        rotator->animAlphaPeriod = d.animAlphaPeriod;
    }
}

// The spawner is created bare, with no template behind it, so a field that is not set here keeps
// the default of BeetleSpawner.
void MakeBeetles(const SpecialLevelSection::Beetles& b) {
    GameObject* go = GameObject::Create("BeetleSpawner");
    auto* spawner = go->AddComponent<BeetleSpawner>();
    spawner->beetleTemplate = CandlesTemplates::kBeetle;
    spawner->spawnFreqRange = b.spawnFreqRange;
    spawner->speedRange = b.speedRange;
    spawner->fireOffset = b.fireOffset;
    spawner->minimalTargetHeihgt = b.minimalTargetHeihgt;
    spawner->generator.ball_need_exist_in_trajectory = false;
    spawner->generator.SetBalls(b.colours);
}

// Adds the sequences first, so they are already on the object when the component of the kind is
// created. The result is null when no branch yields a level, and Build has to cope with that.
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
    } else if (source.scene.kind == LEVEL_TYPE::CANDLES) {
        auto* candles = go->AddComponent<CandleLevel2>();
        candles->killRaySpeed = source.scene.killRaySpeed;
        candles->killRayPS = RouletteTemplates::kKillRay;
        candles->rocketExplodePS = RouletteTemplates::kRocketExplosion;
        level = candles;
    }
    // These two kinds are made by their own modules, which receive the same object with the
    // sequences already on it.
    if (source.scene.kind == LEVEL_TYPE::MELODY) level = MelodyScene::MakeLevel(*go, source.scene);
    if (source.scene.kind == LEVEL_TYPE::PLANE) level = PlaneScene::MakeLevel(*go, source.scene);
    if (!level) return nullptr;
    level->overrideLevelNum = source.levelNum;
    return level;
}

} // namespace

// Registers the templates of all the kinds, not just the one being built, so Build can call it
// before looking at the kind.
void SpecialLevelScene::RegisterTemplates() {
    ClassicLevelScene::RegisterTemplates();
    GroundTemplates::Register();
    RouletteTemplates::Register();
    CandlesTemplates::Register();
    MelodyScene::RegisterTemplates();
    PlaneScene::RegisterTemplates();
}

BaseLevel* SpecialLevelScene::Build(const SpecialLevelSource& source) {
    RegisterTemplates();
    // Tested before the camera and field are made, so a refused kind adds no objects to the scene.
    // The section reader applies the same test.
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
    // May be null. The later steps that write into the level test for it; rings, amulets and
    // beetles are made without it.
    BaseLevel* level = MakeLevel(source);
    // Called whatever the kind: an empty list makes no objects, so no test is needed here.
    MakeRings(source.scene);
    MakeAmulets(source.scene);
    // The cast gives null for another kind of level and for a null level alike, so one test covers
    // both.
    if (auto* candles = dynamic_cast<CandleLevel2*>(level); candles && source.scene.candles)
        MakeCandles(*source.scene.candles, *candles);
    if (source.scene.beetles) MakeBeetles(*source.scene.beetles);
    if (level) MelodyScene::MakeObjects(*level, source.scene);
    if (level) PlaneScene::MakeObjects(*level, source.scene);
    // The record is optional; without it the level gets no music, scenery or lesson from here.
    if (source.record) {
        if (level && !source.record->music.empty())
            level->music = Resources::Load<AudioClip>(source.record->music);
        LevelBlobLoader::ApplyDecoration(*source.record);
        // A ground of the record covers the field's own.
        if (!source.record->decoration.groundName.empty())
            if (GameObject* back = World::Find("GroundBack")) back->SetActive(false);
    }
    // The lesson after the rings, amulets and candles it may point at.
    if (source.record) LevelBlobLoader::ApplyTutorial(*source.record);
    // Paired with the launcher test above: a level without a launcher gets no kill area either.
    if (!plane) Resources::Instantiate(LauncherTemplates::kBallKillArea, Vec3::Zero());
    OptionsTemplates::AddCallButton(OPTIONS_MODE::PLAY);
    // Created last, when the level's objects and the record's settings are in place. It is given
    // the level's number, not a pointer to the level.
    GameObject::Create("LevelStarter")->AddComponent<LevelStarter>()->levelNum = source.levelNum;
    return level;
}

} // namespace bd

#include "editor/GameEditor.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/ai/AIBonuses.h"
#include "duel/ai/BestBallFinder.h"
#include "editor/EditLevelParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/GamePrefs.h"
#include "level/BallTypeCounts.h"
#include "level/Rocket.h"
#include "level/RocketFilter.h"
#include "level/RocketManager.h"
#include "profile/Profile.h"
#include "road/BallManager.h"
#include "road/CustomSpawnParams.h"
#include "road/PredictableRandomSpawnParams.h"
#include "road/SpawnersList.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace bd {

namespace {

// This build's version text, from the tunables.
std::string BundleVersion() {
    return GamePrefs::instance()->BUNDLE_VER;
}

std::string GameDesignFile(const char* name) {
    return std::string(GameEditor::GAME_DESIGN_FOLDER) + "/" + name;
}

} // namespace

std::string GameEditor::rootFolder() {
    return Files::DataRoot();
}

void GameEditor::ClearOldLevelsParams() {
    ClearOldLevelsParams(BundleVersion());
}

void GameEditor::ClearOldLevelsParams(const std::string& bundleVersion) {
    if (Prefs::GetString(CUR_BUNDLE_NUMBER) == bundleVersion) return;
    Prefs::SetString(CUR_BUNDLE_NUMBER, bundleVersion);
    Prefs::Save();
    if (const std::shared_ptr<Profile>& profile = Profile::current) {
        // The blob versions stay: blobs are not parameter files.
        profile->gameParamsVersion = 0;
        profile->levelParamsVersion.clear();
        profile->rocketLevelVersion.clear();
        profile->multiplayerVersion.clear();
    }
    Files::Data().DeleteMatching(GAME_DESIGN_FOLDER, "*.xml");
}

// A readable file changes no table; an unreadable one clears the profile's version of it, so the
// server's copy is asked for again.
void GameEditor::ApplyGameParamsUpdateFromXML() {
    const std::optional<std::string> text = Files::Data().ReadText(GameDesignFile(GAME_PARAMS_NAME));
    pugi::xml_document doc;
    const bool readable = text && doc.load_string(text->c_str()) && doc.child("EditGameParams");
    if (!readable && Profile::current) Profile::current->gameParamsVersion = 0;
}

void GameEditor::ValidateGameParamsXMLVersion() {
    if (!Files::Data().Exists(GameDesignFile(GAME_PARAMS_NAME)) && Profile::current)
        Profile::current->gameParamsVersion = 0;
}

bool GameEditor::ApplyToSpawnerParams(TrainSpawnParams* spawnParams, const TrajectoryBalls& trajectoryBalls) {
    auto* predictable = dynamic_cast<PredictableRandomSpawnParams*>(spawnParams);
    if (!predictable) {
        Log::Warning("Not PredictableRandomSpawnParams");
        return false;
    }
    predictable->overrideBalls.types = trajectoryBalls.overrideBalls;
    predictable->seq_rnds.clear();
    for (const BallsLine& line : trajectoryBalls.ballsLines) {
        PredictableRandomSpawnParams::SequenceRnd seq(line.period, line.length);
        seq.isCustomFixed = line.isCustomFixed;
        seq.isBombBall = line.isBombBall;
        seq.customBalls.types = line.overrideBalls;
        predictable->seq_rnds.push_back(std::move(seq));
    }
    predictable->Reset();
    predictable->OnLoaded();
    return true;
}

namespace {

void ApplyDuel(DuelComponent& dc, const EditLevelParams& p) {
    dc.playerStepsCount = p.playerStepsCount;
    dc.enemyStepsCount = p.enemyStepsCount;
    dc.enemyStartLife = p.enemyStartLife;
    if (p.maxEnemyShield >= 0) dc.maxEnemyShield = p.maxEnemyShield;
    if (p.maxEnemyReflect >= 0) dc.maxEnemyReflect = p.maxEnemyReflect;
    dc.blackSpallFactor = p.blackSpallFactor;
    dc.enemySpellFactors.attack = static_cast<float>(p.enemyAttack);
    dc.enemySpellFactors.powerup = static_cast<float>(p.enemyPowerup);
    dc.enemySpellFactors.life = static_cast<float>(p.enemyLife);
    dc.enemySpellFactors.shield = static_cast<float>(p.enemyShield);
    dc.enemySpellFactors.reflect = static_cast<float>(p.enemyReflect);
}

} // namespace

std::optional<GameEditor::LiveLevelObjects> GameEditor::CollectLevelObects() {
    LiveLevelObjects objects;
    // The search first: while a level's scene is built beside the running one (a replay), the running
    // level's duel is still the instance, and the numbers are the new one's.
    objects.dc = World::FindObjectOfType<DuelComponent>(true);
    if (!objects.dc.alive()) objects.dc = DuelComponent::instance.get();
    objects.ballFinder = World::FindObjectOfType<BestBallFinder>(true);
    if (!objects.dc.alive() || !objects.ballFinder.alive()) return std::nullopt;
    CollectRockets(objects);
    objects.ballManager = World::FindObjectOfType<BallManager>(true);
    // The opponent's search is the level's shot finder.
    objects.aiBallFinder = objects.ballFinder;
    objects.aiBonuses = World::FindObjectOfType<AIBonuses>();
    // The search below the launcher takes inactive objects too: switching the launcher on and off
    // would run its enable and disable steps.
    if (!objects.aiBonuses.alive() && objects.enemyRocket.alive())
        objects.aiBonuses = objects.enemyRocket->gameObject()->GetComponentInChildren<AIBonuses>(true);
    return objects;
}

void GameEditor::CollectRockets(LiveLevelObjects& objects) {
    std::vector<Rocket*> all = World::FindObjectsOfType<Rocket>(true);
    if (all.empty() && RocketManager::IsInstanced()) {
        const RocketManager* manager = RocketManager::instance();
        Rocket* second = manager->rockets.size() > 1 ? manager->rockets[1].get() : nullptr;
        Rocket* first = manager->rockets.empty() ? nullptr : manager->rockets[0].get();
        if (first && second) all = {second, first};
    }
    Rocket* player = nullptr;
    Rocket* enemy = nullptr;
    if (all.size() == 1) {
        player = all[0];
    } else if (all.size() >= 2) {
        const bool firstIsPlayer = all[0]->gameObject()->tag == "Player";
        player = firstIsPlayer ? all[0] : all[1];
        enemy = firstIsPlayer ? all[1] : all[0];
    }
    objects.playerRocketFilter = player ? player->GetComponent<RocketFilter>() : nullptr;
    objects.enemyRocket = enemy;
    objects.enemyRocketFilter = enemy ? enemy->GetComponent<RocketFilter>() : nullptr;
}

void GameEditor::ApplyRockeyBalls(RocketFilter* filter, const std::shared_ptr<BallTypeCounts>& counts) {
    if (!filter || !counts || !counts->IsNotZero()) return;
    filter->overrideBalls.types = counts->CreateTypesArray();
    filter->Init();
}

std::shared_ptr<CustomSpawnParams>
GameEditor::CreateCustomSpawnParams(const TrajectoryBalls& trajectoryBalls) {
    auto custom = std::make_shared<CustomSpawnParams>();
    custom->generated_types = trajectoryBalls.customTypes;
    return custom;
}

// Each spawner takes the supply record of its road.
void GameEditor::ApplyTrajectoryBalls(BallManager* ballManager,
                                      const std::vector<TrajectoryBalls>& trajectories, int level) {
    if (!ballManager || trajectories.empty()) return;
    SpawnersList* list = ballManager->GetComponent<SpawnersList>();
    if (!list) return;
    if (list->spawners.size() != trajectories.size()) {
        Log::Error("Trajectorees count missmatch, in level: " + std::to_string(list->spawners.size()) +
                   " in params: " + std::to_string(trajectories.size()));
        return;
    }
    for (TrainSpawnerToRoadLink& link : list->spawners) {
        const int road = link.abs_road_index;
        if (road < 0 || static_cast<size_t>(road) >= trajectories.size()) {
            Log::Error("Level " + std::to_string(level) + ": no ball supply for road " +
                       std::to_string(road));
            continue;
        }
        const TrajectoryBalls& t = trajectories[static_cast<size_t>(road)];
        if (t.type == SpawnParamsType::Custom)
            link.train_spawner_params = CreateCustomSpawnParams(t);
        else
            ApplyToSpawnerParams(link.train_spawner_params.get(), t);
    }
}

// A duel level takes every part of the record; a level without a duel (no duel component or no shot
// finder) takes only its launcher colours and road supplies.
std::optional<GameEditor::LiveLevelObjects> GameEditor::ExportToLevel(const EditLevelParams& params,
                                                                      int level) {
    std::optional<LiveLevelObjects> objects = CollectLevelObects();
    if (!objects) {
        LiveLevelObjects plain;
        CollectRockets(plain);
        ApplyRockeyBalls(plain.playerRocketFilter.get(), params.playerBalls);
        ApplyTrajectoryBalls(World::FindObjectOfType<BallManager>(true), params.trajectoryBalls, level);
        return std::nullopt;
    }
    ApplyDuel(*objects->dc, params);
    objects->ballFinder->difficultyLevel = params.diffLevel;
    ApplyRockeyBalls(objects->playerRocketFilter.get(), params.playerBalls);
    ApplyRockeyBalls(objects->enemyRocketFilter.get(), params.enemyBalls);
    ApplyTrajectoryBalls(objects->ballManager.get(), params.trajectoryBalls, level);
    if (params.aiIntellect >= 0 && objects->aiBallFinder.alive())
        objects->aiBallFinder->difficultyLevel = params.aiIntellect;
    if (AIBonuses* bonuses = objects->aiBonuses.get()) {
        if (params.aiBonus1) bonuses->bonus1 = params.aiBonus1->Clone();
        if (params.aiBonus2) bonuses->bonus2 = params.aiBonus2->Clone();
    }
    return objects;
}

} // namespace bd

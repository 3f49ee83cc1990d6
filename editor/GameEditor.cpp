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

// The player's launcher and the opponent's, either missing.
struct Launchers {
    Rocket* player = nullptr;
    Rocket* enemy = nullptr;
};

Launchers CollectRockets() {
    std::vector<Rocket*> all = World::FindObjectsOfType<Rocket>(true);
    if (all.empty()) {
        if (RocketManager* manager = RocketManager::IsInstanced() ? RocketManager::instance() : nullptr) {
            Rocket* second = manager->rockets.size() > 1 ? manager->rockets[1].get() : nullptr;
            Rocket* first = manager->rockets.empty() ? nullptr : manager->rockets[0].get();
            if (first && second) all = {second, first};
        }
    }
    Launchers l;
    if (all.size() == 1) {
        l.player = all[0];
    } else if (all.size() >= 2) {
        const bool firstIsPlayer = all[0]->gameObject()->tag == "Player";
        l.player = firstIsPlayer ? all[0] : all[1];
        l.enemy = firstIsPlayer ? all[1] : all[0];
    }
    return l;
}

void ApplyRocketBalls(Rocket* rocket, const std::shared_ptr<BallTypeCounts>& counts) {
    if (!rocket || !counts || !counts->IsNotZero()) return;
    RocketFilter* filter = rocket->GetComponent<RocketFilter>();
    if (!filter) return;
    filter->overrideBalls.types = counts->CreateTypesArray();
    filter->Init();
}

// Each spawner takes the supply record of its road.
void ApplyTrajectoryBalls(BallManager* balls, const std::vector<TrajectoryBalls>& trajectories, int level) {
    if (!balls || trajectories.empty()) return;
    SpawnersList* list = balls->GetComponent<SpawnersList>();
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
        if (t.type == SpawnParamsType::Custom) {
            auto custom = std::make_shared<CustomSpawnParams>();
            custom->generated_types = t.customTypes;
            link.train_spawner_params = std::move(custom);
        } else {
            GameEditor::ApplyToSpawnerParams(link.train_spawner_params.get(), t);
        }
    }
}

void ApplyDuel(DuelComponent& dc, const EditLevelParams& p) {
    dc.blackSpallFactor = p.blackSpallFactor;
    if (!dc.system) return;
    Personage& player = dc.system->player;
    Personage& enemy = dc.system->enemy;
    player.step_count = player.init_step_count = p.playerStepsCount;
    enemy.step_count = enemy.init_step_count = p.enemyStepsCount;
    enemy.init_life = enemy.rpg_params.life = p.enemyStartLife;
    if (p.maxEnemyShield >= 0) enemy.shieldMaxValue = p.maxEnemyShield;
    if (p.maxEnemyReflect >= 0) enemy.reflectMaxValue = p.maxEnemyReflect;
    enemy.spell_factors.attack = static_cast<float>(p.enemyAttack);
    enemy.spell_factors.powerup = static_cast<float>(p.enemyPowerup);
    enemy.spell_factors.life = static_cast<float>(p.enemyLife);
    enemy.spell_factors.shield = static_cast<float>(p.enemyShield);
    enemy.spell_factors.reflect = static_cast<float>(p.enemyReflect);
}

} // namespace

// Each part of the record goes to the level's object that holds it; a missing object keeps its part.
void GameEditor::ExportToLevel(const EditLevelParams& params, int level) {
    if (DuelComponent* dc = DuelComponent::instance.get()) ApplyDuel(*dc, params);
    const Launchers launchers = CollectRockets();
    BestBallFinder* finder = World::FindObjectOfType<BestBallFinder>(true);
    if (finder) finder->difficultyLevel = params.diffLevel;
    ApplyRocketBalls(launchers.player, params.playerBalls);
    ApplyRocketBalls(launchers.enemy, params.enemyBalls);
    ApplyTrajectoryBalls(World::FindObjectOfType<BallManager>(true), params.trajectoryBalls, level);
    // The opponent's search is the level's one shot finder.
    if (params.aiIntellect >= 0 && finder) finder->difficultyLevel = params.aiIntellect;
    AIBonuses* bonuses = World::FindObjectOfType<AIBonuses>(true);
    if (!bonuses && launchers.enemy)
        bonuses = launchers.enemy->gameObject()->GetComponentInChildren<AIBonuses>(true);
    if (bonuses) {
        if (params.aiBonus1) bonuses->bonus1 = params.aiBonus1->Clone();
        if (params.aiBonus2) bonuses->bonus2 = params.aiBonus2->Clone();
    }
}

} // namespace bd

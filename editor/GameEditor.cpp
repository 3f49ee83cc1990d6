/*
 * Carries game and level parameters between XML files in the game-design folder, the running
 * game's tables and the loaded level. Reading goes through one path that parses and checks a file
 * before handing out a record, so callers get either a complete record or none. Game parameters
 * flow from the file into the stars table and the shop, with a copy of the stars table kept in
 * backupStarsDB so that stars the player has earned can survive changed thresholds. Level
 * parameters flow both ways: the live duel, launchers, spawners and AI bonuses are collected
 * first, then either read into a record or overwritten from one. The functions work on shared
 * state, namely GameManager::instance, Profile::current and backupStarsDB, and the backup has to
 * be taken before new parameters are exported.
 */
#include "editor/GameEditor.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/ai/AIBonuses.h"
#include "duel/ai/BestBallFinder.h"
#include "editor/EditGameParams.h"
#include "editor/EditLevelParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/LevelNumbering.h"
#include "foundation/XMLSerializator.h"
#include "level/BallTypeCounts.h"
#include "level/LevelBlobValidator.h"
#include "level/LevelsDB.h"
#include "level/Rocket.h"
#include "level/RocketFilter.h"
#include "level/RocketManager.h"
#include "profile/Profile.h"
#include "road/BallManager.h"
#include "road/CustomSpawnParams.h"
#include "road/PredictableRandomSpawnParams.h"
#include "road/SpawnersList.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace bd {

namespace {

// This build's version text, from the tunables.
std::string BundleVersion() {
    return GamePrefs::instance()->BUNDLE_VER;
}

// The result is relative to the data root, as Files::Data() expects it; the Get...Path functions
// build the absolute form instead.
std::string GameDesignFile(const std::string& name) {
    return std::string(GameEditor::GAME_DESIGN_FOLDER) + "/" + name;
}

// Level 12 gives "LevelParams12.xml". The pattern must keep its "{0}": if find came back with
// npos, replace would throw std::out_of_range.
std::string LevelParamsName(int level) {
    std::string name = GameEditor::LEVEL_PARAMS_NAME;
    name.replace(name.find("{0}"), 3, std::to_string(level));
    return name;
}

// Only raises a flag on the game manager; nothing is written here, and without a manager the
// request is dropped.
void AskProfileSave() {
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

// A parameter file from outside: read within the serial limits, parsed without DTD, then checked.
// None when missing (quietly) or refused (one warning naming the file and the reason).
template <class T>
std::optional<T> ReadParamsFile(const std::string& relative, std::optional<std::string> (*check)(const T&)) {
    std::string why;
    const std::optional<std::vector<uint8_t>> bytes =
        Files::Data().ReadBytes(relative, SerialLimits{}.maxBytes, &why);
    if (!bytes) {
        // The quiet case hangs on this exact text from ReadBytes; any other reason is logged.
        if (why != "missing") Log::Warning(relative + " refused: " + why);
        return std::nullopt;
    }
    T record{};
    std::string error;
    // A view into the buffer, not a copy, so `bytes` has to stay alive until parsing is done.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!XMLSerializator::GetSerializer<T>().Read(text, record, &error)) {
        Log::Warning(relative + " refused: " + error);
        return std::nullopt;
    }
    // The check runs on the parsed record before it is returned, so a file that parses but holds a
    // bad value is refused as a whole and no caller sees part of it.
    if (std::optional<std::string> fault = check(record)) {
        Log::Warning(relative + " refused: " + *fault);
        return std::nullopt;
    }
    return record;
}

// ReadParamsFile takes a plain function pointer, which a member function such as Validate cannot
// be passed as, hence this free function.
std::optional<std::string> CheckGameParams(const EditGameParams& p) {
    return p.Validate();
}

std::optional<std::string> CheckLevelParams(const EditLevelParams& p) {
    return LevelBlobValidator::ValidateLevelParams(p);
}

template <class T> bool WriteParamsFile(const std::string& relative, const T& record) {
    const Files data = Files::Data();
    // The folder has to exist before the file can be written into it; when it cannot be made,
    // nothing is serialized or written.
    if (!data.MakeFolder(GameEditor::GAME_DESIGN_FOLDER)) return false;
    return data.WriteText(relative, XMLSerializator::GetSerializer<T>().Write(record));
}

} // namespace

std::string GameEditor::rootFolder() {
    return Files::DataRoot();
}

std::string GameEditor::gameDesingFolder() {
    return rootFolder() + "/" + GAME_DESIGN_FOLDER + "/";
}

std::string GameEditor::GetGameParamsPath() {
    return gameDesingFolder() + GAME_PARAMS_NAME;
}

std::string GameEditor::GetLevelParamsPath(int level) {
    return gameDesingFolder() + LevelParamsName(level);
}

std::string GameEditor::GameParamsFile() {
    return GameDesignFile(GAME_PARAMS_NAME);
}

std::string GameEditor::LevelParamsFile(int level) {
    return GameDesignFile(LevelParamsName(level));
}

std::optional<EditGameParams> GameEditor::GetEditGameParams() {
    return ReadParamsFile<EditGameParams>(GameParamsFile(), &CheckGameParams);
}

std::optional<EditLevelParams> GameEditor::LoadLevelParams(int level) {
    return ReadParamsFile<EditLevelParams>(LevelParamsFile(level), &CheckLevelParams);
}

EditGameParams GameEditor::ImportGameParams() {
    const GameManager* gm = GameManager::instance.get();
    // Without a game manager both tables are passed as null.
    return EditGameParams::Create(gm ? gm->starsDB.get() : nullptr, gm ? gm->upgradesDB.get() : nullptr);
}

bool GameEditor::IsValidLevelParams(const EditLevelParams* params) {
    return params && params->IsValid();
}

bool GameEditor::SaveGameParams(const EditGameParams& params) {
    // Checked before the file is touched, so a refused record leaves the previous GameParams.xml
    // in place.
    if (std::optional<std::string> fault = params.Validate()) {
        Log::Warning("GameParams.xml not saved: " + *fault);
        return false;
    }
    if (!WriteParamsFile(GameParamsFile(), params)) return false;
    // The game is updated by reading the file back, not from `params`, so it gets exactly what a
    // later load would give. The returned true speaks for the write alone.
    ApplyGameParamsUpdateFromXML();
    return true;
}

bool GameEditor::SaveLevelParams(const EditLevelParams& params, int level) {
    if (!IsValidLevelParams(&params)) return false;
    return WriteParamsFile(LevelParamsFile(level), params);
}

// `level` only chooses the file name. The values come from whatever level is loaded now, so the
// caller has to pass the matching number.
bool GameEditor::SaveCurrentLevelToXML(int level) {
    const std::optional<EditLevelParams> params = ExtractLevelParams();
    return params && SaveLevelParams(*params, level);
}

bool GameEditor::SaveLevelsToCSV() {
    // The rows come from the file, not from the live stars table, so edits not yet saved do not
    // show up in the CSV.
    const std::optional<EditGameParams> params = GetEditGameParams();
    if (!params) return false;
    std::string csv;
    for (size_t i = 0; i < params->levelStars.size(); ++i) {
        const StarsDB::LevelStars& s = params->levelStars[i];
        // The first column is the 0-based table index. Entry 0 with steps 10, 20, 30 and rewards
        // 3, 2, 1 becomes "0,10,20,30,3,2,1".
        csv += std::to_string(i);
        for (int v : {s.stepsTo3Stars, s.stepsTo2Stars, s.stepsTo1Stars, s.reward3Stars, s.reward2Stars,
                      s.reward1Stars})
            csv += "," + std::to_string(v);
        csv += "\n";
    }
    return Files::Data().WriteText(GameDesignFile(GAME_PARAMS_CSV_NAME), csv);
}

void GameEditor::ClearOldLevelsParams() {
    ClearOldLevelsParams(BundleVersion());
}

void GameEditor::ClearOldLevelsParams(const std::string& bundleVersion) {
    // With the stored version equal to this one nothing is touched, so the clean-up runs once per
    // version change and not at each start.
    if (Prefs::GetString(CUR_BUNDLE_NUMBER) == bundleVersion) return;
    Prefs::SetString(CUR_BUNDLE_NUMBER, bundleVersion);
    Prefs::Save();
    // The profile is optional here: without one the version is still stored and the files are
    // still deleted.
    if (const std::shared_ptr<Profile>& profile = Profile::current) {
        // The blob versions stay: blobs are not parameter files.
        profile->gameParamsVersion = 0;
        profile->levelParamsVersion.clear();
        profile->rocketLevelVersion.clear();
        profile->multiplayerVersion.clear();
    }
    // The pattern leaves the exported GameParams.csv alone.
    Files::Data().DeleteMatching(GAME_DESIGN_FOLDER, "*.xml");
}

void GameEditor::ApplyGameParamsUpdateFromXML() {
    // Has to be read before BackupStarsDB, which always fills the backup; afterwards the first
    // application could no longer be told from later ones.
    const bool hadBackup = backupStarsDB.has_value();
    // Has to come before ExportToGame, which overwrites the table. The backup is renewed even when
    // the file then turns out to be unusable.
    BackupStarsDB();
    const std::optional<EditGameParams> params = GetEditGameParams();
    if (!params) {
        // The server's copy is asked for again.
        if (Profile::current) Profile::current->gameParamsVersion = 0;
        return;
    }
    ExportToGame(*params);
    // Compares the table as it was just before this export with the one now in force. The first
    // application skips this and leaves the player's steps as they are.
    if (hadBackup) RecalculateProfileLevelSteps();
}

void GameEditor::BackupStarsDB() {
    const GameManager* gm = GameManager::instance.get();
    const StarsDB* stars = gm ? gm->starsDB.get() : nullptr;
    std::vector<StarsDB::LevelStars> copy;
    if (stars)
        for (const StarsDB::LevelStars& s : stars->db)
            copy.push_back(s.Clone());
    // Without a manager or stars table the backup becomes an empty list, not none. It then counts
    // as taken, and RecalculateProfileLevelSteps finds no entries to compare.
    backupStarsDB = std::move(copy);
}

void GameEditor::ExportToGame(const EditGameParams& params) {
    GameManager* gm = GameManager::instance.get();
    params.Export(gm ? gm->starsDB.get() : nullptr, gm ? gm->upgradesDB.get() : nullptr);
}

namespace {

// The stars a table entry gives for `steps`, as the thresholds were compared when they were earned.
int StarsUnder(const StarsDB::LevelStars& e, int steps) {
    // Fewer steps are better and both thresholds are inclusive. With 10 for three stars and 20 for
    // two, 10 steps give 3, 11 to 20 give 2, and 21 or more give 1. The result is never 0, as
    // stepsTo1Stars is not consulted.
    if (e.stepsTo3Stars >= steps) return 3;
    if (e.stepsTo2Stars < steps) return 1;
    return 2;
}

} // namespace

// Keeps earned stars when thresholds move. Say a level was finished in 18 steps under a three-star
// limit of 20, and the new limits are 15 and 25. The 18 steps would now earn 2 stars, so they are
// replaced by the new table's steps for 3 stars, which is 15. It works the other way too: looser
// limits do not raise an old result.
void GameEditor::RecalculateProfileLevelSteps() {
    const GameManager* gm = GameManager::instance.get();
    const StarsDB* stars = gm ? gm->starsDB.get() : nullptr;
    Profile* profile = Profile::current.get();
    if (!stars || !profile || !backupStarsDB) return;
    // The same index addresses all three lists, so the shortest one bounds the loop; levels beyond
    // it keep their steps.
    const size_t n = std::min({backupStarsDB->size(), stars->db.size(), profile->levelSteps.size()});
    bool changed = false;
    for (size_t j = 0; j < n; ++j) {
        const int steps = profile->levelSteps[j];
        // Entries of 0 or less hold no step count to convert, and StarsUnder would rate a 0 as
        // three stars under any threshold that is not negative.
        if (steps <= 0) continue;
        const int before = StarsUnder((*backupStarsDB)[j], steps);
        // When the star count stays the same, the player's exact step count is kept and not
        // rounded to a threshold.
        if (before == StarsUnder(stars->db[j], steps)) continue;
        profile->levelSteps[j] = stars->db[j].GetStepsForStars(before);
        changed = true;
    }
    // One request after the loop covers all moved levels; an unchanged profile asks for none.
    if (changed) AskProfileSave();
}

std::optional<GameEditor::LiveLevelObjects> GameEditor::ApplyLevelParamsToLevel(int level) {
    // Tested before the file is read, so levels without their own scene cause no file access or
    // warning. A none from this function can also mean no usable file, or a level without a duel
    // whose launcher and road supplies were still changed.
    if (!LevelNumbering::IsInBuildScene(level)) return std::nullopt;
    const std::optional<EditLevelParams> params = LoadLevelParams(level);
    if (!params) return std::nullopt;
    return ExportToLevel(*params, level);
}

// Unlike ApplyLevelParamsToLevel, this does not ask whether the level has its own scene.
std::optional<GameEditor::LiveLevelObjects> GameEditor::ApplyLevelParamsToLevelFromEditor(int level) {
    Log::Info("Loading lp...");
    const std::optional<EditLevelParams> params = LoadLevelParams(level);
    Log::Info("EditLevelParams is null?");
    if (!params) {
        Log::Info("yes");
        return std::nullopt;
    }
    Log::Info("No");
    return ExportToLevel(*params, level);
}

void GameEditor::ExtractLevelDescFromLevel(int level, LevelDesc& levelDesc) {
    const std::optional<EditLevelParams> p = LoadLevelParams(level);
    // Without a usable record levelDesc keeps all its values; there is no partial fill.
    if (!p) return;
    SpellFactors factors;
    factors.attack = static_cast<float>(p->enemyAttack);
    factors.powerup = static_cast<float>(p->enemyPowerup);
    factors.life = static_cast<float>(p->enemyLife);
    factors.shield = static_cast<float>(p->enemyShield);
    factors.reflect = static_cast<float>(p->enemyReflect);
    // The factors are replaced as a whole, so any the record does not carry fall back to the
    // SpellFactors defaults.
    levelDesc.enemySpellFactors = factors;
    levelDesc.playerStepsCount = p->playerStepsCount;
    levelDesc.enemyStepsCount = p->enemyStepsCount;
    levelDesc.enemyStartLife = p->enemyStartLife;
}

// Reads the live level into a new record. aiIntellect is not filled and stays -1, so applying the
// record again leaves the shot finder at diffLevel.
std::optional<EditLevelParams> GameEditor::ExtractLevelParams() {
    const std::optional<LiveLevelObjects> objects = CollectLevelObects();
    if (!objects) return std::nullopt;
    const DuelComponent& dc = *objects->dc;
    EditLevelParams p;
    p.playerStepsCount = dc.playerStepsCount;
    p.enemyStepsCount = dc.enemyStepsCount;
    p.enemyStartLife = dc.enemyStartLife;
    p.maxEnemyShield = dc.maxEnemyShield;
    p.maxEnemyReflect = dc.maxEnemyReflect;
    p.blackSpallFactor = dc.blackSpallFactor;
    // The casts cut off the fraction: a live factor of 2.7 is stored as 2 and comes back as 2.0
    // when the record is applied.
    p.enemyAttack = static_cast<int>(dc.enemySpellFactors.attack);
    p.enemyPowerup = static_cast<int>(dc.enemySpellFactors.powerup);
    p.enemyLife = static_cast<int>(dc.enemySpellFactors.life);
    p.enemyShield = static_cast<int>(dc.enemySpellFactors.shield);
    p.enemyReflect = static_cast<int>(dc.enemySpellFactors.reflect);
    p.diffLevel = objects->ballFinder->difficultyLevel;
    // Without a filter the counts stay null, which ApplyRockeyBalls later takes as "leave the
    // launcher's colours alone". The same holds for the opponent's below.
    if (const RocketFilter* f = objects->playerRocketFilter.get())
        p.playerBalls = std::make_shared<BallTypeCounts>(f->GetBallTypesCount());
    if (const RocketFilter* f = objects->enemyRocketFilter.get())
        p.enemyBalls = std::make_shared<BallTypeCounts>(f->GetBallTypesCount());
    p.trajectoryBalls = ExtractTrajectoryBalls(objects->ballManager.get());
    if (const Rocket* enemy = objects->enemyRocket.get()) p.enemyRocketName = enemy->gameObject()->name;
    if (const AIBonuses* bonuses = objects->aiBonuses.get()) {
        if (bonuses->bonus1) p.aiBonus1 = bonuses->bonus1->Clone();
        if (bonuses->bonus2) p.aiBonus2 = bonuses->bonus2->Clone();
    }
    return p;
}

// A spawner that is left out makes the result shorter than the spawner list, and
// ApplyTrajectoryBalls accepts only lists of equal length.
std::vector<TrajectoryBalls> GameEditor::ExtractTrajectoryBalls(BallManager* ballManager) {
    std::vector<TrajectoryBalls> out;
    const SpawnersList* list = ballManager ? ballManager->GetComponent<SpawnersList>() : nullptr;
    if (!list) return out;
    for (const TrainSpawnerToRoadLink& link : list->spawners) {
        const TrainSpawnParams* params = link.train_spawner_params.get();
        // Custom is tested first because ExtractSpawnerParams warns about every kind but the
        // predictable one. A link without parameters fails this cast and ends up there too.
        if (const auto* custom = dynamic_cast<const CustomSpawnParams*>(params)) {
            out.push_back(ExtractCustomSpawnerParams(*custom));
        } else if (std::optional<TrajectoryBalls> t = ExtractSpawnerParams(params)) {
            out.push_back(std::move(*t));
        }
    }
    return out;
}

std::optional<TrajectoryBalls> GameEditor::ExtractSpawnerParams(const TrainSpawnParams* spawnParams) {
    const auto* predictable = dynamic_cast<const PredictableRandomSpawnParams*>(spawnParams);
    if (!predictable) {
        Log::Warning("Not PredictableRandomSpawnParams");
        return std::nullopt;
    }
    TrajectoryBalls t;
    t.type = SpawnParamsType::PredictableRandom;
    t.overrideBalls = predictable->overrideBalls.types;
    // Order is kept: the first sequence becomes the first line. ApplyToSpawnerParams is the
    // counterpart and builds each sequence from the same period and length.
    for (const PredictableRandomSpawnParams::SequenceRnd& seq : predictable->seq_rnds) {
        BallsLine line;
        line.period = seq.rnd.cycle();
        line.length = seq.seq_len;
        line.isCustomFixed = seq.isCustomFixed;
        line.isBombBall = seq.isBombBall;
        line.overrideBalls = seq.customBalls.types;
        t.ballsLines.push_back(std::move(line));
    }
    return t;
}

TrajectoryBalls GameEditor::ExtractCustomSpawnerParams(const CustomSpawnParams& csp) {
    TrajectoryBalls t;
    t.type = SpawnParamsType::Custom;
    t.customTypes = csp.generated_types;
    return t;
}

void GameEditor::ValidateGameParamsXMLVersion() {
    // Looks only at whether the file exists. One that exists but cannot be used is dealt with in
    // ApplyGameParamsUpdateFromXML, which resets the same version.
    if (!Files::Data().Exists(GameParamsFile()) && Profile::current) Profile::current->gameParamsVersion = 0;
}

bool GameEditor::ApplyToSpawnerParams(TrainSpawnParams* spawnParams, const TrajectoryBalls& trajectoryBalls) {
    // The object is changed in place, so everything that holds these spawn parameters sees the new
    // supply. The cast also fails on null, which is answered with the warning and false.
    auto* predictable = dynamic_cast<PredictableRandomSpawnParams*>(spawnParams);
    if (!predictable) {
        Log::Warning("Not PredictableRandomSpawnParams");
        return false;
    }
    predictable->overrideBalls.types = trajectoryBalls.overrideBalls;
    // The record replaces the sequences; without clearing, its lines would be added behind the
    // level's own.
    predictable->seq_rnds.clear();
    for (const BallsLine& line : trajectoryBalls.ballsLines) {
        PredictableRandomSpawnParams::SequenceRnd seq(line.period, line.length);
        seq.isCustomFixed = line.isCustomFixed;
        seq.isBombBall = line.isBombBall;
        seq.customBalls.types = line.overrideBalls;
        predictable->seq_rnds.push_back(std::move(seq));
    }
    // Both calls come after the colours and sequences are set, so that they work on the new supply
    // and not the old one.
    predictable->Reset();
    predictable->OnLoaded();
    return true;
}

namespace {

void ApplyDuel(DuelComponent& dc, const EditLevelParams& p) {
    dc.playerStepsCount = p.playerStepsCount;
    dc.enemyStepsCount = p.enemyStepsCount;
    dc.enemyStartLife = p.enemyStartLife;
    // Any negative cap keeps the level's value, while 0 is a real cap and is written. The other
    // numbers here have no such marker and always overwrite.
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
    // The instance is only a fallback for when the search finds nothing.
    if (!objects.dc.alive()) objects.dc = DuelComponent::instance.get();
    objects.ballFinder = World::FindObjectOfType<BestBallFinder>(true);
    // These two decide whether the level counts as a duel. The references filled in below may be
    // empty, so callers have to test them before use.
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
        // The pair is listed with rockets[1] first. If that one is not tagged "Player", the choice
        // below makes rockets[0] the player's launcher. With just one of the two present the list
        // stays empty and neither launcher is set.
        Rocket* second = manager->rockets.size() > 1 ? manager->rockets[1].get() : nullptr;
        Rocket* first = manager->rockets.empty() ? nullptr : manager->rockets[0].get();
        if (first && second) all = {second, first};
    }
    Rocket* player = nullptr;
    Rocket* enemy = nullptr;
    if (all.size() == 1) {
        // A lone launcher is taken as the player's without looking at its tag, and the opponent's
        // stays null.
        player = all[0];
    } else if (all.size() >= 2) {
        // Only the first launcher's tag is read, so when neither is tagged the second becomes the
        // player's. Launchers after the first two are ignored.
        const bool firstIsPlayer = all[0]->gameObject()->tag == "Player";
        player = firstIsPlayer ? all[0] : all[1];
        enemy = firstIsPlayer ? all[1] : all[0];
    }
    objects.playerRocketFilter = player ? player->GetComponent<RocketFilter>() : nullptr;
    objects.enemyRocket = enemy;
    objects.enemyRocketFilter = enemy ? enemy->GetComponent<RocketFilter>() : nullptr;
}

void GameEditor::ApplyRockeyBalls(RocketFilter* filter, const std::shared_ptr<BallTypeCounts>& counts) {
    // Counts that are all 0 are treated like none, so the launcher keeps its present colours and
    // is not given an empty set.
    if (!filter || !counts || !counts->IsNotZero()) return;
    filter->overrideBalls.types = counts->CreateTypesArray();
    // Has to follow the assignment, so that the filter is set up with the new types.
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
    // An empty list means the record carries no supplies: the level keeps its own, and no mismatch
    // is logged.
    if (!ballManager || trajectories.empty()) return;
    SpawnersList* list = ballManager->GetComponent<SpawnersList>();
    if (!list) return;
    // Compared before any spawner is touched, so a mismatch cannot leave some roads changed and
    // others not.
    if (list->spawners.size() != trajectories.size()) {
        Log::Error("Trajectorees count missmatch, in level: " + std::to_string(list->spawners.size()) +
                   " in params: " + std::to_string(trajectories.size()));
        return;
    }
    for (TrainSpawnerToRoadLink& link : list->spawners) {
        // Records are picked by road index, not by the spawner's place in the list. With two
        // records, roads 0 and 1 find theirs, while road 2 is logged and skipped and the loop goes
        // on. Two spawners on one road would take the same record.
        const int road = link.abs_road_index;
        // The negative test has to come first, as -1 cast to size_t would be a huge number.
        if (road < 0 || static_cast<size_t>(road) >= trajectories.size()) {
            Log::Error("Level " + std::to_string(level) + ": no ball supply for road " +
                       std::to_string(road));
            continue;
        }
        const TrajectoryBalls& t = trajectories[static_cast<size_t>(road)];
        // Custom puts a new object into the link, whatever kind was there before. Otherwise the
        // existing parameters are changed in place; if they are not predictable, they stay as they
        // are and a warning is logged.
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
        // CollectLevelObects gave nothing back, so the launchers are looked up afresh here. The
        // none returned below therefore does not mean that the level was left unchanged.
        CollectRockets(plain);
        ApplyRockeyBalls(plain.playerRocketFilter.get(), params.playerBalls);
        ApplyTrajectoryBalls(World::FindObjectOfType<BallManager>(true), params.trajectoryBalls, level);
        return std::nullopt;
    }
    ApplyDuel(*objects->dc, params);
    // Written before aiIntellect on purpose of order: CollectLevelObects makes aiBallFinder the
    // same object as ballFinder, so the later write wins. With diffLevel 2 and aiIntellect 4 the
    // finder ends at 4; with aiIntellect -1 it stays at 2.
    objects->ballFinder->difficultyLevel = params.diffLevel;
    ApplyRockeyBalls(objects->playerRocketFilter.get(), params.playerBalls);
    ApplyRockeyBalls(objects->enemyRocketFilter.get(), params.enemyBalls);
    ApplyTrajectoryBalls(objects->ballManager.get(), params.trajectoryBalls, level);
    if (params.aiIntellect >= 0 && objects->aiBallFinder.alive())
        objects->aiBallFinder->difficultyLevel = params.aiIntellect;
    // Bonuses are only set on a component the level already has; none is created. A bonus absent
    // from the record keeps the level's own.
    if (AIBonuses* bonuses = objects->aiBonuses.get()) {
        if (params.aiBonus1) bonuses->bonus1 = params.aiBonus1->Clone();
        if (params.aiBonus2) bonuses->bonus2 = params.aiBonus2->Clone();
    }
    return objects;
}

} // namespace bd

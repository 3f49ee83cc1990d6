#pragma once

#include "engine/core/Ref.h"
#include "level/StarsDB.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class AIBonuses;
class BallManager;
class BallTypeCounts;
class BestBallFinder;
class CustomSpawnParams;
class DuelComponent;
class EditGameParams;
class EditLevelParams;
class Rocket;
class RocketFilter;
class TrainSpawnParams;
class TrajectoryBalls;
struct LevelDesc;

// The level editor's class-wide services.
class GameEditor final {
public:
    GameEditor() = delete;

    // The objects of a loaded level that level parameters act on; any but the first two may be missing.
    struct LiveLevelObjects {
        Ref<DuelComponent> dc;
        Ref<BestBallFinder> ballFinder;
        Ref<RocketFilter> playerRocketFilter;
        Ref<Rocket> enemyRocket;
        Ref<RocketFilter> enemyRocketFilter;
        Ref<BallManager> ballManager;
        Ref<BestBallFinder> aiBallFinder;
        Ref<AIBonuses> aiBonuses;
    };

    // Folder of the parameter files under the data root, and their names ({0}: the level number).
    static constexpr const char* GAME_DESIGN_FOLDER = "GameDesign";
    static constexpr const char* GAME_PARAMS_NAME = "GameParams.xml";
    static constexpr const char* LEVEL_PARAMS_NAME = "LevelParams{0}.xml";
    static constexpr const char* GAME_PARAMS_CSV_NAME = "GameParams.csv";
    // Setting: the build version whose parameter files are on disk.
    static constexpr const char* CUR_BUNDLE_NUMBER = "CurBuildNumber";

    // The data root: the game's persistent data folder.
    static std::string rootFolder();
    // The root followed by "/GameDesign/".
    static std::string gameDesingFolder();
    static std::string GetGameParamsPath();
    static std::string GetLevelParamsPath(int level);
    // The same paths relative to the data root, as engine/files reaches them.
    static std::string GameParamsFile();
    static std::string LevelParamsFile(int level);

    // The record of "GameParams.xml"; none when the file is missing or refused (unreadable, a DTD, out
    // of range: one warning naming the file and the element or reason).
    static std::optional<EditGameParams> GetEditGameParams();
    // The record of the level's "LevelParams{0}.xml", refused like the game's when it is not a valid
    // duel record; none without a file.
    static std::optional<EditLevelParams> LoadLevelParams(int level);
    // A record of the game manager's stars and upgrade tables and the shop's bonus values.
    static EditGameParams ImportGameParams();
    // Whether `params` is one the editor saves: both step counts above 0.
    static bool IsValidLevelParams(const EditLevelParams* params);
    // Writes "GameParams.xml" (a record in range only) and applies it; false when nothing was written.
    static bool SaveGameParams(const EditGameParams& params);
    // Writes a valid record to the level's "LevelParams{0}.xml"; false when nothing was written.
    static bool SaveLevelParams(const EditLevelParams& params, int level);
    // Extracts the parameters of the level now loaded and writes them to that level's file.
    static bool SaveCurrentLevelToXML(int level);
    // "GameParams.csv" from "GameParams.xml": one line per stars entry, "i,steps3,steps2,steps1,
    // reward3,reward2,reward1"; without a readable "GameParams.xml" nothing is written.
    static bool SaveLevelsToCSV();

    // Set when new game parameters arrived from the server; the parameter editor reloads them.
    static inline std::atomic<bool> backupGameToDo{false};
    // The stars table before the last application of the game parameters; none before the first.
    static inline std::optional<std::vector<StarsDB::LevelStars>> backupStarsDB;
    // Whether the parameters are being edited against the server; this build never edits them.
    static bool IsEditParamsEnabled() { return false; }

    // Start-up clean-up: when the stored build version differs from this build's, stores the new one,
    // resets the profile's parameter versions and deletes every "*.xml" of the game-design folder.
    static void ClearOldLevelsParams();
    // The same against `bundleVersion`.
    static void ClearOldLevelsParams(const std::string& bundleVersion);
    // Applies "GameParams.xml" to the stars table and the shop's bonus values, after a backup of the
    // stars table; from the second application of a run the player's steps are moved so that earned
    // stars stay. A missing or refused file leaves the tables and sets the profile's
    // gameParamsVersion to 0 so the server copy is fetched again.
    static void ApplyGameParamsUpdateFromXML();
    // backupStarsDB = a copy of the game manager's stars entries.
    static void BackupStarsDB();
    // The record into the game manager's stars table and the shop.
    static void ExportToGame(const EditGameParams& params);
    // Moves the profile's steps of each level whose star count would change between the backup and the
    // present stars table onto the present threshold of the old count; saves the profile when any moved.
    static void RecalculateProfileLevelSteps();
    // For a level with a scene of its own: applies its "LevelParams{0}.xml" to the loaded level.
    static std::optional<LiveLevelObjects> ApplyLevelParamsToLevel(int level);
    // The same for any level, with the editor's log lines.
    static std::optional<LiveLevelObjects> ApplyLevelParamsToLevelFromEditor(int level);
    // The level's step counts, start life and opponent spell factors from its record, when it has one.
    static void ExtractLevelDescFromLevel(int level, LevelDesc& levelDesc);
    // The parameters of the level now loaded; none without a duel component or shot finder.
    static std::optional<EditLevelParams> ExtractLevelParams();
    // One record per spawner, in list order; spawners of neither custom nor predictable kind are left out.
    static std::vector<TrajectoryBalls> ExtractTrajectoryBalls(BallManager* ballManager);
    // A predictable spawner's record; none (warned) for another kind.
    static std::optional<TrajectoryBalls> ExtractSpawnerParams(const TrainSpawnParams* spawnParams);
    static TrajectoryBalls ExtractCustomSpawnerParams(const CustomSpawnParams& csp);
    // Without the game parameters' XML file in the design folder, the profile's gameParamsVersion
    // becomes 0.
    static void ValidateGameParamsXMLVersion();
    // Predictable spawn parameters take a road's common colours and one sequence per ball line
    // (period → cycle, length → run); any other kind is warned about and answers false.
    static bool ApplyToSpawnerParams(TrainSpawnParams* spawnParams, const TrajectoryBalls& trajectoryBalls);
    // Applies a level's parameters to the live level: the duel's numbers, the shot finder's
    // difficulty, the launchers' colour sets, the spawners' ball supplies and the AI's bonuses.
    // Without a duel component or a shot finder only the player's colours and the supplies apply,
    // and the answer is none.
    static std::optional<LiveLevelObjects> ExportToLevel(const EditLevelParams& params, int level);
    // The duel component and the shot finder, or none when either is missing; then the launchers,
    // the ball manager, the AI's finder and its bonuses (in the scene, else under the opponent's
    // launcher, inactive objects included).
    static std::optional<LiveLevelObjects> CollectLevelObects();
    // The scene's launchers (else the launcher manager's two): one is the player's; of two, the
    // first when tagged "Player", else the second.
    static void CollectRockets(LiveLevelObjects& objects);
    // A filter takes the colours of counts that are not all 0, and is initialised again.
    static void ApplyRockeyBalls(RocketFilter* filter, const std::shared_ptr<BallTypeCounts>& counts);
    // Each spawner takes the record at its road index; a count that differs from the spawners' is
    // logged and changes nothing, a road index outside the records keeps that spawner's parameters.
    static void ApplyTrajectoryBalls(BallManager* ballManager,
                                     const std::vector<TrajectoryBalls>& trajectories, int level);
    // Custom spawn parameters that deal the record's fixed types.
    static std::shared_ptr<CustomSpawnParams> CreateCustomSpawnParams(const TrajectoryBalls& trajectoryBalls);
};

} // namespace bd

#pragma once

#include "engine/core/Ref.h"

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
class EditLevelParams;
class Rocket;
class RocketFilter;
class TrainSpawnParams;
class TrajectoryBalls;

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

    // Folder of the parameter files under the data root.
    static constexpr const char* GAME_DESIGN_FOLDER = "GameDesign";
    static constexpr const char* GAME_PARAMS_NAME = "GameParams.xml";
    // Setting: the build version whose parameter files are on disk.
    static constexpr const char* CUR_BUNDLE_NUMBER = "CurBuildNumber";

    // The data root: the game's persistent data folder.
    static std::string rootFolder();
    // Whether the parameters are being edited against the server; this build never edits them.
    static bool IsEditParamsEnabled() { return false; }

    // Start-up clean-up: when the stored build version differs from this build's, stores the new one,
    // resets the profile's parameter versions and deletes every "*.xml" of the game-design folder.
    static void ClearOldLevelsParams();
    // The same against `bundleVersion`.
    static void ClearOldLevelsParams(const std::string& bundleVersion);
    // Applies "GameParams.xml" to the game's tables; when it cannot be read, the profile's
    // gameParamsVersion becomes 0 so the server copy is fetched again.
    static void ApplyGameParamsUpdateFromXML();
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

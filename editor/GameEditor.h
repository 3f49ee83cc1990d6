#pragma once

#include <string>

namespace bd {

class EditLevelParams;
class TrainSpawnParams;
class TrajectoryBalls;

// The level editor's class-wide services.
class GameEditor final {
public:
    GameEditor() = delete;

    // Folder of the parameter files under the data root.
    static constexpr const char* GAME_DESIGN_FOLDER = "GameDesign";
    static constexpr const char* GAME_PARAMS_NAME = "GameParams.xml";
    // Setting: the build version whose parameter files are on disk.
    static constexpr const char* CUR_BUNDLE_NUMBER = "CurBuildNumber";

    // The data root: the game's persistent data folder.
    static std::string rootFolder();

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
    static void ExportToLevel(const EditLevelParams& params, int level);
};

} // namespace bd

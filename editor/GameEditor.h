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
    // Rewrites predictable spawn parameters from a road's ball lines; false for any other kind.
    static bool ApplyToSpawnerParams(TrainSpawnParams* spawnParams, const TrajectoryBalls& trajectoryBalls);
    // Applies a level's duel parameters to the live level; nothing unless its duel and shot finder exist.
    static void ExportToLevel(const EditLevelParams& params, int level);
};

} // namespace bd

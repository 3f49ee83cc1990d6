#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bd {

// Stores level content delivered by the game server: the game parameters, the duel parameters of the
// first levels, level blobs, launcher levels and multiplayer levels with their pictures. Each content
// table carries one version per entry; the profile keeps the versions it holds, and every entry whose
// version differs is fetched, one at a time, written into the data root and recorded. A pass of the
// chain begins with a version-tables reply and asks for each entry at most once.
class LevelProcessor final {
public:
    LevelProcessor() = delete;

    // First id of each table: level parameters, level blobs, launcher levels, multiplayer levels.
    static constexpr int32_t LEVEL_PARAMS_START = 1;
    static constexpr int32_t LB_LEVEL_START = 92;
    static constexpr int32_t ROCKET_LEVEL_START = 20001;
    static constexpr int32_t MULTIPLAYER_LEVEL_START = 30001;
    // Pictures of multiplayer level id are numbered id − this.
    static constexpr int32_t MULTIPLAYER_IMAGE_OFFSET = 30000;

    // Full path templates of the content files under the data root ({0}: the id, or for a picture
    // the id − 30000).
    static std::string paramsPath();
    static std::string gameParamsPath();
    static std::string LBLevelPathTemplate();
    static std::string imagePathTemplate();

    // Readers of the server's content replies (the position is that of the body of a first read, 0 for
    // a continuation read).
    static void ProcessLevelParamsVersions(int index);
    static void ProcessLevelParam(int index);
    static void ProcessGameParam(int index);
    static void ProcessRocketLevelVersions(int index);
    static void ProcessRocketLevel(int index);
    static void ProcessLevelImage(int index);

    // The comparisons of the update chain: each asks for the first entry that differs, or goes on.
    static void CheckOtherLevels();
    static void CheckLbLevels();
    static void CheckRocketLevels();

    // Entry `index` of `array` = version, and the profile is saved; an index outside it is ignored.
    static void UpdateVersion(std::vector<uint8_t>* array, int index, int version);
    // Every entry 1.
    static void InitArray(std::vector<uint8_t>& array);
    // The profile's table lengthened to the server's length, new entries 1.
    static std::vector<uint8_t> AddNewLevels(std::vector<uint8_t> profileArray,
                                             const std::vector<uint8_t>& serverArray);

    // Forgets the entry being received.
    static void ResetReceiveState();

    // The server's version tables of the last pass.
    static inline std::vector<uint8_t> levelParamsVersion;
    static inline std::vector<uint8_t> lbLevelVersion;
    static inline std::vector<uint8_t> rocketLevelVersion;
    static inline std::vector<uint8_t> multiplayerVersion;

    // A full pass of the chain has ended in this run.
    static inline bool multiplayerUpdated = false;

    // The reply being received: its payload so far (as sent, byte for byte), its total length, id and
    // version.
    static inline std::string xml;
    static inline std::vector<uint8_t> lb;
    static inline std::vector<uint8_t> imageBufer;
    static inline int levelParamsLen = 0;
    static inline int gameParamsLen = 0;
    static inline int imageLen = 0;
    static inline int levelId = 0;
    static inline int version = 0;

    // Where the comparison of each table goes on within the current pass.
    static inline size_t levelParamsFrom = 0;
    static inline size_t lbLevelFrom = 0;
    static inline size_t rocketLevelFrom = 0;
    static inline size_t multiplayerFrom = 0;
};

} // namespace bd

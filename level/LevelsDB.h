#pragma once

#include "duel/SpellFactors.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"
#include "level/LEVEL_TYPE.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bd {

// One level's description.
struct LevelDesc {
    std::string levelName;
    LEVEL_TYPE levelType = LEVEL_TYPE::NOTINIT;
    // Frame names in the avatars atlas (AvatarsDB).
    std::string playerAvatarName;
    // The player's steps per turn in the duel.
    int32_t playerStepsCount = 0;
    std::string enemyAvatarName;
    int32_t enemyStepsCount = 0;
    // The opponent's starting health.
    int32_t enemyStartLife = 0;
    SpellFactors enemySpellFactors;
    // Text key of the opponent's description.
    std::string enemyDescID;

    // Every field but enemySpellFactors, which the levels table reads by hand.
    static const RecordType<LevelDesc>& Fields();
};

// A world map scene: it shows the levels after the previous entry's lastLevel up to its own.
struct MapScene {
    std::string scene;
    int32_t lastLevel = 0;

    static const RecordType<MapScene>& Fields();
    // `scene`, or "SelectLevel" when it is empty.
    std::string GetSceneName() const;
};

// The levels table, the data asset "LevelsDB" (assets/LevelsDB.xml): a description of every level for
// the duel and the level-info window, and the world map scenes with the levels each one shows.
class LevelsDB final : public Asset {
    BD_TYPE(LevelsDB, Asset)

public:
    // The map scene used when no entry holds a level.
    static constexpr const char* kDefaultMapScene = "SelectLevel";

    // Number of levels as set in the table.
    int32_t levelsCount = 0;
    // Built-in blob levels: the common levels are 1 to 91 plus this many.
    int32_t buildInLBCount = 0;
    // Entry n - 1 describes level n.
    std::vector<LevelDesc> descArray;
    std::vector<MapScene> mapScenes;

    static const RecordType<LevelsDB>& Fields();
    // Throws SerialError on a malformed value.
    void Read(const pugi::xml_node& root) override;

    // The first map scene whose range holds `level`, or null.
    const MapScene* FindMapScene(int32_t level) const;
    // That map scene's name, kDefaultMapScene when none holds the level.
    std::string FindMapSceneName(int32_t level) const;
    // Whether map scene `index` shows any level: its first level is not above `allLevelsCount`.
    bool IsMapSceneHaveLevels(size_t index, int32_t allLevelsCount) const;
};

} // namespace bd

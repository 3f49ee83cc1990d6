#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"
#include "engine/serial/Serial.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bd {

// One level's description for the duel and the map. Only the members used so far.
struct LevelDesc {
    std::string levelName;
    std::string playerAvatarName;
    int32_t playerStepsCount = 0;
    std::string enemyAvatarName;
    int32_t enemyStepsCount = 0;
    int32_t enemyStartLife = 0;
    std::string enemyDescID;

    static const RecordType<LevelDesc>& Fields() {
        static const RecordType<LevelDesc> type("LevelDesc", {
                                                                 BD_FIELD(LevelDesc, levelName),
                                                                 BD_FIELD(LevelDesc, playerAvatarName),
                                                                 BD_FIELD(LevelDesc, playerStepsCount),
                                                                 BD_FIELD(LevelDesc, enemyAvatarName),
                                                                 BD_FIELD(LevelDesc, enemyStepsCount),
                                                                 BD_FIELD(LevelDesc, enemyStartLife),
                                                                 BD_FIELD(LevelDesc, enemyDescID),
                                                             });
        return type;
    }
};

// The levels table: the data asset "LevelsDB". Only the members used so far.
class LevelsDB final : public Asset {
    BD_TYPE(LevelsDB, Asset)

public:
    int32_t levelsCount = 0;
    // Level blobs built into the game; common levels are 1 to 91 plus this many.
    int32_t buildInLBCount = 0;
    // Entry n - 1 describes level n.
    std::vector<LevelDesc> descArray;

    static const RecordType<LevelsDB>& Fields() {
        static const RecordType<LevelsDB> type("LevelsDB", {
                                                               BD_FIELD(LevelsDB, levelsCount),
                                                               BD_FIELD(LevelsDB, buildInLBCount),
                                                               BD_FIELD(LevelsDB, descArray),
                                                           });
        return type;
    }
    void Read(const pugi::xml_node& root) override { Serial::ReadFields(root, *this); }
};

} // namespace bd

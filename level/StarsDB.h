#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"
#include "engine/serial/Serial.h"

#include <cstdint>
#include <vector>

namespace bd {

// The stars table: per level the steps that earn one, two or three stars and the crystals they pay,
// and the gate levels that need collected stars. The data asset "StarsDB". Only the members used so far.
class StarsDB final : public Asset {
    BD_TYPE(StarsDB, Asset)

public:
    struct LevelStars {
        int32_t stepsTo3Stars = 0;
        int32_t stepsTo2Stars = 0;
        int32_t stepsTo1Stars = 0;
        int32_t reward3Stars = 0;
        int32_t reward2Stars = 0;
        int32_t reward1Stars = 0;

        // All six values set, and the rewards not falling with the stars.
        bool IsValid() const {
            return stepsTo3Stars != 0 && stepsTo2Stars != 0 && stepsTo1Stars != 0 && reward3Stars != 0 &&
                   reward2Stars != 0 && reward1Stars != 0 && reward3Stars >= reward2Stars &&
                   reward2Stars >= reward1Stars;
        }
        // The crystals a level pays for 1, 2 or 3 stars; 0 for any other count.
        int CalcCrystalsForStars(int stars) const {
            return stars == 1 ? reward1Stars : stars == 2 ? reward2Stars : stars == 3 ? reward3Stars : 0;
        }
        // 3 up to stepsTo3Stars, 2 up to stepsTo2Stars, else 1.
        int GetStarsForSteps(int steps) const {
            return steps <= stepsTo3Stars ? 3 : steps <= stepsTo2Stars ? 2 : 1;
        }

        static const RecordType<LevelStars>& Fields() {
            static const RecordType<LevelStars> type("LevelStars", {
                                                                       BD_FIELD(LevelStars, stepsTo3Stars),
                                                                       BD_FIELD(LevelStars, stepsTo2Stars),
                                                                       BD_FIELD(LevelStars, stepsTo1Stars),
                                                                       BD_FIELD(LevelStars, reward3Stars),
                                                                       BD_FIELD(LevelStars, reward2Stars),
                                                                       BD_FIELD(LevelStars, reward1Stars),
                                                                   });
            return type;
        }
    };

    struct LevelPass {
        int32_t levelNum = 0;
        int32_t starsCount = 0;

        static const RecordType<LevelPass>& Fields() {
            static const RecordType<LevelPass> type("LevelPass", {
                                                                     BD_FIELD(LevelPass, levelNum),
                                                                     BD_FIELD(LevelPass, starsCount),
                                                                 });
            return type;
        }
    };

    // Entry n belongs to common level n; entry n of specialDb to the special level of local number n.
    std::vector<LevelStars> db;
    std::vector<LevelStars> specialDb;
    // Gate levels, in order.
    std::vector<LevelPass> passData;

    // The entry of a common (below 10000) or special (10000 to 19999) level; none otherwise.
    const LevelStars* GetStars(int level) const {
        if (level >= 1 && level < 10000)
            return level < static_cast<int>(db.size()) ? &db[static_cast<size_t>(level)] : nullptr;
        if (level >= 10000 && level < 20000) {
            const int local = level - 10010;
            return local >= 0 && local < static_cast<int>(specialDb.size())
                       ? &specialDb[static_cast<size_t>(local)]
                       : nullptr;
        }
        return nullptr;
    }
    // The stars the first gate at that level asks; 0 when the level is no gate.
    int GetStarsToPass(int levelNum) const {
        for (const LevelPass& p : passData)
            if (p.levelNum == levelNum) return p.starsCount;
        return 0;
    }

    static const RecordType<StarsDB>& Fields() {
        static const RecordType<StarsDB> type("StarsDB", {
                                                             BD_FIELD(StarsDB, db),
                                                             BD_FIELD(StarsDB, specialDb),
                                                             BD_FIELD(StarsDB, passData),
                                                         });
        return type;
    }
    void Read(const pugi::xml_node& root) override { Serial::ReadFields(root, *this); }
};

} // namespace bd

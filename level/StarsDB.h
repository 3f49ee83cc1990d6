#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"

#include <cstdint>
#include <vector>

namespace bd {

// The stars table, the data asset "StarsDB" (assets/StarsDB.xml): per level the shots that earn one,
// two or three stars and the crystals each star count pays, the gate levels that need collected stars,
// and two duel factors. Level numbers: common levels below 10000 (entry n of `db` is level n, entry 0
// belongs to no level), special levels 10000 to 19999 by their local number (level - 10010).
class StarsDB final : public Asset {
    BD_TYPE(StarsDB, Asset)

public:
    // One level's stars entry.
    struct LevelStars {
        // Largest number of player steps (shots) that still earns three, two or one stars.
        int32_t stepsTo3Stars = 0;
        int32_t stepsTo2Stars = 0;
        int32_t stepsTo1Stars = 0;
        // Crystals the level pays in total for three, two or one stars.
        int32_t reward3Stars = 0;
        int32_t reward2Stars = 0;
        int32_t reward1Stars = 0;

        static const RecordType<LevelStars>& Fields();

        // All six values non-zero and the rewards not falling from three stars down to one.
        bool IsValid() const;
        // reward1Stars, reward2Stars or reward3Stars for 1, 2 or 3 stars; 0 for any other count.
        int32_t CalcCrystalsForStars(int32_t stars) const;
        // What the given star adds on top of the one before; 0 for a count outside 1 to 3.
        int32_t GetCrystalsForOneStar(int32_t stars) const;
        // stepsTo1Stars, stepsTo2Stars or stepsTo3Stars for 1, 2 or 3; else 0.
        int32_t GetStepsForStars(int32_t stars) const;
        // 3, 2 or 1 for that many steps (never 0).
        int32_t GetStarsForSteps(int32_t steps) const;
        LevelStars Clone() const { return *this; }
    };

    // A gate: the level that needs `starsCount` collected stars to be passed.
    struct LevelPass {
        int32_t levelNum = 0;
        int32_t starsCount = 0;

        static const RecordType<LevelPass>& Fields();
        LevelPass Clone() const { return *this; }
    };

    // The shop prices the unblocking of a gate by its index, up to this one (also the index of a
    // level that is no gate).
    static constexpr int32_t kMaxStarsBlockIndex = 6;

    std::vector<LevelStars> db;
    std::vector<LevelStars> specialDb;
    std::vector<LevelPass> passData;
    // Shield and reflection spell value per ball of a collapse.
    float shieldBallProcFactor = 10;
    float reflectBallProcFactor = 10;

    static const RecordType<StarsDB>& Fields();
    void Read(const pugi::xml_node& root) override;

    // Whether GetStars answers an entry for `level`.
    bool IsStarsPresented(int32_t level) const;
    // The level's entry, or null for a number outside the tables (do not keep the pointer past the table).
    const LevelStars* GetStars(int32_t level) const;
    // starsCount of the first gate at `levelNum`; 0 when the level is no gate.
    int32_t GetStarsToPass(int32_t levelNum) const;
    // Index of the first gate at `levelNum` in passData, at most kMaxStarsBlockIndex; that for no gate.
    int32_t GetStarsBlockIndex(int32_t levelNum) const;
};

} // namespace bd

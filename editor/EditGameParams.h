#pragma once

#include "engine/serial/RecordType.h"
#include "level/StarsDB.h"

#include <optional>
#include <string>
#include <vector>

namespace bd {

class UpgradesDB;

// The editable game parameters: stars and gates per level, the two duel factors, upgrade costs and the
// shop's bonus strengths. Stored as "GameParams.xml" in the game-design folder.
class EditGameParams final {
public:
    static const RecordType<EditGameParams>& Fields();

    // A record of the game's present tables and the shop's bonus strengths.
    static EditGameParams Create(const StarsDB* starsDB, const UpgradesDB* upgradesDB);
    // Writes the record back into the stars table and the shop's bonus strengths; the upgrade costs
    // are not written back.
    void Export(StarsDB* starsDB, UpgradesDB* upgradesDB) const;

    // None when every value lies in its range (the editor's fields use the same table), else the first
    // fault, naming the element ("EditGameParams/levelStars/LevelStars[2]/reward3Stars: ...").
    std::optional<std::string> Validate() const;

    // Largest values of the counts and rewards of the record.
    static constexpr int kMaxSteps = 10000;
    static constexpr int kMaxReward = 100000;
    static constexpr int kMaxCost = 1000000;
    static constexpr int kMaxBonusValue = 10000;
    static constexpr int kMaxAddSteps = 100;
    static constexpr float kMaxFactor = 100;
    static constexpr float kMaxBombRadius = 20;

    // The stars table's entries, index 0 first, and its gates.
    std::vector<StarsDB::LevelStars> levelStars;
    std::vector<StarsDB::LevelPass> passData;
    float shieldBallProcFactor = 0;
    float reflectBallProcFactor = 0;
    std::vector<int> attackCosts;
    std::vector<int> lifeCosts;
    std::vector<int> shieldCosts;
    std::vector<int> reflectCosts;
    std::vector<int> powerUpCosts;
    std::vector<int> ulmaHealthCosts;
    int BONUS_ADD_STEP_COUNT = 1;
    int BONUS_ATTACK = 25;
    int BONUS_SHIELD = 100;
    int BONUS_REFLECT = 100;
    int BONUS_POWERUP = 25;
    int BONUS_LIFE = 25;
    int BONUS_HP_REGEN = 3;
    float BONUS_BOMB_RADIUS = 1;
};

} // namespace bd

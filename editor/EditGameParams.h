#pragma once

#include "level/StarsDB.h"

#include <vector>

namespace bd {

class UpgradesDB;

// The editable game parameters: stars and gates per level, the two duel factors, upgrade costs and the
// shop's bonus strengths.
class EditGameParams final {
public:
    // A record of the game's present tables.
    static EditGameParams Create(const StarsDB* starsDB, const UpgradesDB* upgradesDB);
    // Writes the record back into the game's tables.
    void Export(StarsDB* starsDB, UpgradesDB* upgradesDB) const;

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

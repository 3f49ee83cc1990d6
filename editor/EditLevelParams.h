#pragma once

#include "editor/AIBonusParams.h"
#include "editor/TrajectoryBalls.h"
#include "engine/serial/RecordType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class BallTypeCounts;

// A level's duel parameters, as the editor and level blobs carry them; stored alone as
// "LevelParams{0}.xml" in the game-design folder.
class EditLevelParams final {
public:
    static const RecordType<EditLevelParams>& Fields();

    // Both step counts above 0: the only records the editor saves and a file may hold.
    bool IsValid() const { return playerStepsCount > 0 && enemyStepsCount > 0; }

    int playerStepsCount = 0;
    int enemyStepsCount = 0;
    int enemyStartLife = 0;
    int enemyAttack = 0;
    int enemyPowerup = 0;
    int enemyLife = 0;
    int enemyShield = 0;
    int enemyReflect = 0;
    // Difficulty of the shot finder.
    int diffLevel = 0;
    // Caps of the opponent's shield and reflection; -1 keeps the level's.
    int maxEnemyShield = -1;
    int maxEnemyReflect = -1;
    float blackSpallFactor = 1;
    // AI level of the opponent's shot finder; -1 keeps the level's.
    int aiIntellect = -1;
    // Weights of the ball types in the player's and the opponent's launcher; none keeps the level's.
    std::shared_ptr<BallTypeCounts> playerBalls;
    std::shared_ptr<BallTypeCounts> enemyBalls;
    // Name of the opponent's launcher.
    std::string enemyRocketName;
    std::optional<AIBonusParams> aiBonus1;
    std::optional<AIBonusParams> aiBonus2;
    // Ball supply of each road, in road order.
    std::vector<TrajectoryBalls> trajectoryBalls;
};

} // namespace bd

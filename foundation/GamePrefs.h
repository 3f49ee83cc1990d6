#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "road/BonusParams.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bd {

class BallInfo;
enum class BALL_TYPE : int32_t;

// Kind of ball shadow.
enum class BALL_SHADOW_TYPE : int32_t { NONE = 0, SPRITE = 1 };

// The game's tunables, one data asset named "GamePrefs". Only the fields read so far.
class GamePrefs final : public Asset {
    BD_TYPE(GamePrefs, Asset)

public:
    GamePrefs();
    ~GamePrefs() override;

    // Loads "GamePrefs" on first use (and again after the held record was destroyed); throws
    // "GamePrefs not found! Use KobKob/Game/Create GamePrefs" when there is none.
    static GamePrefs* instance();
    // BALLS[type], or null outside the table.
    BallInfo* GetBall(BALL_TYPE type) const;

    void Read(const pugi::xml_node& root) override;

    // One description per colour, in colour order.
    std::vector<std::shared_ptr<BallInfo>> BALLS;
    float REFERENCE_BALL_DIAMETER = 0.54f;
    float FIRE_BALL_SPEED = 20;
    float COLLAPSE_COMBO_TIMEOUT = 1;
    BonusParams BONUS_PARAMS;
    Vec2 THROW_RANGE{100, 240};
    BALL_SHADOW_TYPE SHADOW_TYPE = BALL_SHADOW_TYPE::NONE;
    bool MOBILE_QLTY_SHADOW = true;
    int TIME_BONUS_MAX = 300;
    int TIME_BONUS_DURATION = 600;
    int TIME_BOMB_DAMAGE = 1000;
    int CLOSE_BUTTON_SIZE = 0;
};

} // namespace bd

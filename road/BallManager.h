#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace bd {

class Ball;
enum class BALL_TYPE : int32_t;

// The level's ball manager: the parent of every ball and the owner of the chain system. Only
// the members used so far: the colour rule, the level speed factor and the making of spawned
// sequence balls.
class BallManager final : public Component {
    BD_TYPE(BallManager, Component)

public:
    BallManager() = default;

    static Ref<BallManager> instance;

    void Awake() override;
    void OnDestroy() override;

    // A ball of colour `ball_type` for a spawned sequence; a plain ball for now.
    Ball* CreateBallForSequence(BALL_TYPE ball_type, bool allow_bonus);
    // A uniformly random colour among the first three.
    BALL_TYPE GenerateBallType();

    // False when either is missing, else the colour rule on their colours.
    static bool IsBallMatch(const Ball* ball1, const Ball* ball2);
    // Equal colours match, COLOR_ANY matches every colour but COLOR_UNIQUE, and COLOR_UNIQUE
    // matches nothing.
    static bool IsColorMatch(BALL_TYPE color1, BALL_TYPE color2);

    // Multiplies the base train speed.
    float levelSpeedFactor = 1;
};

} // namespace bd

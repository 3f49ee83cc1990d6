#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace bd {

class Ball;
class Collider;
class GameObject;
enum class BALL_TYPE : int32_t;

// Kinds of bonus a ball can carry.
enum class BONUS_TYPE : int32_t {
    NONE = -1,
    COIN = 0,
    COIN_SAPPHIRE = 1,
    COIN_DIAMOND = 2,
    RADIUS_EXPLODE = 3,
    TIME_BOMB = 4,
};

// The money kind of a coin.
enum class COINT_TYPE : int32_t { COIN = 0, SAPPHIRE = 1, DIAMOND = 2 };

// The enumeration name of a bonus kind ("TIME_BOMB"); "NONE" for values outside it.
std::string_view BonusTypeName(BONUS_TYPE type);
std::string_view CoinTypeName(COINT_TYPE type);

// A behaviour carried by a ball, reacting to what happens to it. Held by the ball's `bonus`.
class Bonus : public std::enable_shared_from_this<Bonus> {
public:
    Bonus() = default;
    virtual ~Bonus() = default;
    Bonus(const Bonus&) = delete;
    Bonus& operator=(const Bonus&) = delete;

    // --- Factory -----------------------------------------------------------------------------

    // A bonus ball of that kind (a time bomb on a colour ball); none when no ball could be made.
    static Ball* Create(BONUS_TYPE bonus_type, BALL_TYPE ball_type);
    static Ball* CreateBonusBall(BONUS_TYPE bonus_type, BALL_TYPE ball_type);
    // A pool ball of that colour (the launcher's next colour for a non-colour) with the bonus effect.
    static Ball* CreateColorBonusBallWithFx(BONUS_TYPE bonus_type, BALL_TYPE ball_type);
    // Throws "Not registered Bonus class: " + name for a kind without a class.
    static std::shared_ptr<Bonus> CreateBonusClass(BONUS_TYPE bonus_type);
    // True for TIME_BOMB only: the one kind carried by a ball of a normal colour.
    static bool IsAdditionalBonusToNormalBallType(BONUS_TYPE bonus_type);

    // --- Hooks -------------------------------------------------------------------------------
    virtual BONUS_TYPE GetBonusType() const = 0;
    virtual void SetBall(Ball* ball);
    virtual void ActivateBonus() {}
    virtual void OnRocketFired() {}
    virtual void OnCollision(Ball* /*with*/) {}
    virtual void OnInserted() {}
    // Runs when the ball is freed and again when its object is destroyed; harmless to repeat.
    virtual void OnBallDie() {}
    // The carrying ball was part of a collapse: destroyed with its effect.
    virtual void OnMatchedInSiquence();
    virtual void OnCatched(Collider* collider);
    virtual GameObject* CreatePointerFx() { return nullptr; }
    virtual void Update() {}

    Ball* GetBall() const;
    // The carrying ball goes back to the current launcher as its first ball.
    void ToRocket();
    void OnRocketInserted() {}

    bool is_insertable = false;
    Ref<Ball> parent_ball;
};

} // namespace bd

#pragma once

#include "road/Bonus.h"

namespace bd {

// A coin, sapphire or diamond thrown from collapses and caught for money.
class Bonus_Coin final : public Bonus {
public:
    BONUS_TYPE GetBonusType() const override { return BONUS_TYPE::COIN; }
    void SetBall(Ball* ball) override;
    // Pays once: the ball is destroyed with its effect, then the level pays the coin.
    void OnCatched(Collider* collider) override;
    void OnBallDie() override;

    COINT_TYPE type = COINT_TYPE::COIN;
    bool is_catched = false;

private:
    // The coin visual's sprite animation plays its default clip from a random point.
    void PlayVisualFromRandomPoint(Ball* ball);
};

} // namespace bd

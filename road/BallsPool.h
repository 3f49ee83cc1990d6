#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "road/Ball.h"

#include <map>
#include <vector>

namespace bd {

// The level's store of reusable colour balls; every ball is made by it (Ball::Create) and
// freed through it (Ball::DestroyBall). Parked balls are inactive children of its object in
// NOT_INIT; a taken ball belongs to its taker until freed.
class BallsPool final : public Component {
    BD_TYPE(BallsPool, Component)

public:
    BallsPool() = default;
    ~BallsPool() override;

    // The registered pool; logs "BallsPool not created!" and answers null when there is none.
    static BallsPool* instance();
    // True when a pool is registered (no log).
    static bool HasInstance();
    // Makes "Balls POOL" when no pool is registered.
    static void CreatePool();

    void Awake() override;
    void OnDestroy() override;

    void PreInit(int count);
    Ball* GetBall(BALL_TYPE type);
    Ball* CreateBall(BALL_TYPE type);
    void DeactivateBall(Ball* ball);
    void ActivateBall(Ball* ball);
    // Bonus hook, then parked (colour balls with a pool) or destroyed.
    static void FreeBall(Ball* ball);

    // Parked balls of a colour.
    int ParkedCount(BALL_TYPE type) const;
    bool IsParked(const Ball* ball) const;

    std::map<BALL_TYPE, std::vector<Ref<Ball>>> pool;
    int defaultPoolSize = 3;

private:
    // Black balls share the game manager's black-power material.
    void ApplyBlackPower(Ball* ball);

    static Ref<BallsPool> _instance;
    bool registered_ = false;
};

} // namespace bd

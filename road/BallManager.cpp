#include "road/BallManager.h"

#include "engine/random/Random.h"
#include "road/Ball.h"

namespace bd {

Ref<BallManager> BallManager::instance;

void BallManager::Awake() {
    if (!instance) instance = this;
}

void BallManager::OnDestroy() {
    if (instance == this) instance.reset();
}

Ball* BallManager::CreateBallForSequence(BALL_TYPE ball_type, bool /*allow_bonus*/) {
    return Ball::Create(ball_type);
}

BALL_TYPE BallManager::GenerateBallType() {
    return BallColor(Random::Range(0, 3));
}

bool BallManager::IsBallMatch(const Ball* ball1, const Ball* ball2) {
    if (!ball1 || !ball2) return false;
    return IsColorMatch(ball1->type, ball2->type);
}

bool BallManager::IsColorMatch(BALL_TYPE a, BALL_TYPE b) {
    return (a != BALL_TYPE::COLOR_UNIQUE && a == b) ||
           (a == BALL_TYPE::COLOR_ANY && b != BALL_TYPE::COLOR_UNIQUE) ||
           (b == BALL_TYPE::COLOR_ANY && a != BALL_TYPE::COLOR_UNIQUE);
}

} // namespace bd

/*
 * Prepares a coin ball when the bonus is attached and reports it to the level when it is caught.
 * SetBall resets the mesh scale, starts the animation at a random point and may begin an automatic
 * catch.
 */
#include "road/Bonus_Coin.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "foundation/GameManager.h"
#include "level/BaseLevel.h"
#include "road/Ball.h"

namespace bd {

void Bonus_Coin::SetBall(Ball* ball) {
    Bonus::SetBall(ball);
    if (!ball) return;
    if (Transform* mesh = ball->MeshTransform()) mesh->SetLocalScale(Vec3::One());
    PlayVisualFromRandomPoint(ball);
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    const Vec2 pause = gm->autoCatchCoinsPause;
    const bool planeLevel = BaseLevel::instance && BaseLevel::instance->GetLevelType() == LEVEL_TYPE::PLANE;
    // A pause of (0, 0) turns automatic catching off, as does a PLANE level; a pause of (1, 3)
    // passes a random value between 1 and 3.
    if ((pause.x != 0 || pause.y != 0) && !planeLevel) ball->StartAutoCatch(Random::Range(pause.x, pause.y));
}

void Bonus_Coin::PlayVisualFromRandomPoint(Ball* ball) {
    Transform* mesh = ball->MeshTransform();
    Animation* anim = mesh ? mesh->gameObject()->GetComponent<Animation>() : nullptr;
    if (!anim || !anim->Play()) return;
    // Runs after Play, which enables the state to be moved; a length of 2 and a draw of 0.25 start
    // it at 0.5.
    for (const auto& st : anim->States())
        if (st->enabled) st->time = Random::value() * st->length();
}

void Bonus_Coin::OnCatched(Collider* /*collider*/) {
    if (is_catched) return;
    // Set before the ball is destroyed, so a repeated or nested catch cannot pay twice.
    is_catched = true;
    std::shared_ptr<Bonus> keep = shared_from_this(); // the ball drops its bonus when freed
    if (Ball* ball = GetBall()) ball->DestroyBall(true);
    if (BaseLevel::instance) BaseLevel::instance->OnCatchCoin(this);
}

void Bonus_Coin::OnBallDie() {
    if (Ball* ball = GetBall()) ball->FreeAttachedPS();
}

} // namespace bd

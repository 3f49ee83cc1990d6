/*
 * Builds balls that carry a bonus and supplies the behaviour that bonus kinds inherit. Create
 * makes the ball first, then the bonus object, and SetBall ties them together: the ball holds the
 * bonus by shared pointer, while the bonus refers back through parent_ball. Hooks here that free
 * or hand over the ball keep a local shared pointer to themselves, because losing the ball can
 * drop the last reference to the bonus.
 */
#include "road/Bonus.h"

#include "engine/core/GameObject.h"
#include "foundation/GameManager.h"
#include "level/KobkobLevel.h"
#include "level/Rocket.h"
#include "level/SFXManager.h"
#include "road/Ball.h"
#include "road/Bonus_Coin.h"
#include "road/Bonus_RadiusExplode.h"
#include "road/Bonus_TimerBomb.h"

#include <stdexcept>
#include <string>

namespace bd {

std::string_view BonusTypeName(BONUS_TYPE type) {
    switch (type) {
    case BONUS_TYPE::NONE:
        return "NONE";
    case BONUS_TYPE::COIN:
        return "COIN";
    case BONUS_TYPE::COIN_SAPPHIRE:
        return "COIN_SAPPHIRE";
    case BONUS_TYPE::COIN_DIAMOND:
        return "COIN_DIAMOND";
    case BONUS_TYPE::RADIUS_EXPLODE:
        return "RADIUS_EXPLODE";
    case BONUS_TYPE::TIME_BOMB:
        return "TIME_BOMB";
    }
    // Reached only by a value outside the enumeration, since each enumerator has its own case.
    return "NONE";
}

std::string_view CoinTypeName(COINT_TYPE type) {
    switch (type) {
    case COINT_TYPE::COIN:
        return "COIN";
    case COINT_TYPE::SAPPHIRE:
        return "SAPPHIRE";
    case COINT_TYPE::DIAMOND:
        return "DIAMOND";
    }
    return "COIN";
}

// --- Factory ---------------------------------------------------------------------------------

Ball* Bonus::Create(BONUS_TYPE bonus_type, BALL_TYPE ball_type) {
    Ball* ball = CreateBonusBall(bonus_type, ball_type);
    if (!ball) return nullptr;
    std::shared_ptr<Bonus> made = CreateBonusClass(bonus_type);
    // A live ball stores the shared pointer inside SetBall; without that the bonus would die with
    // this local on return.
    made->SetBall(ball);
    return ball;
}

Ball* Bonus::CreateBonusBall(BONUS_TYPE bonus_type, BALL_TYPE ball_type) {
    // A time bomb rides on an ordinary colour ball, so it takes the colour path; the other kinds
    // are instantiated by the game manager and ignore ball_type.
    if (bonus_type == BONUS_TYPE::TIME_BOMB) return CreateColorBonusBallWithFx(bonus_type, ball_type);
    GameManager* gm = GameManager::instance.get();
    if (!gm) return nullptr;
    GameObject* go = gm->InstantiateBonus(bonus_type);
    if (!go) return nullptr;
    Ball* ball = go->GetComponent<Ball>();
    if (!ball) return nullptr;
    // The type is replaced before Init runs, so Init already sees COLOR_UNIQUE.
    ball->type = BALL_TYPE::COLOR_UNIQUE;
    ball->Init();
    return ball;
}

Ball* Bonus::CreateColorBonusBallWithFx(BONUS_TYPE bonus_type, BALL_TYPE ball_type) {
    // A type that IsCommonColor rejects is swapped for the launcher's next one; with no current
    // launcher, NONE is what reaches Ball::Create.
    if (!Ball::IsCommonColor(ball_type))
        ball_type = Rocket::current ? Rocket::current->GenerateNextBall() : BALL_TYPE::NONE;
    Ball* ball = Ball::Create(ball_type);
    if (ball) SFXManager::CreateBonusSFX(bonus_type, ball);
    return ball;
}

std::shared_ptr<Bonus> Bonus::CreateBonusClass(BONUS_TYPE bonus_type) {
    switch (bonus_type) {
    case BONUS_TYPE::COIN:
    case BONUS_TYPE::COIN_SAPPHIRE:
    case BONUS_TYPE::COIN_DIAMOND:
        return std::make_shared<Bonus_Coin>();
    case BONUS_TYPE::TIME_BOMB:
        return std::make_shared<Bonus_TimerBomb>();
    case BONUS_TYPE::RADIUS_EXPLODE:
        return std::make_shared<Bonus_RadiusExplode>();
    // NONE and values outside the enumeration end in the throw below, so a new bonus kind needs
    // its own case here.
    default:
        break;
    }
    throw std::runtime_error("Not registered Bonus class: " + std::string(BonusTypeName(bonus_type)));
}

bool Bonus::IsAdditionalBonusToNormalBallType(BONUS_TYPE bonus_type) {
    return bonus_type == BONUS_TYPE::TIME_BOMB;
}

// --- Base hooks ------------------------------------------------------------------------------

void Bonus::SetBall(Ball* ball) {
    parent_ball = ball;
    // shared_from_this needs an owning shared_ptr, so a bonus must be made the way
    // CreateBonusClass does it. For a null or dead ball only parent_ball changes.
    if (ball && ball->IsLive()) ball->bonus = shared_from_this();
}

void Bonus::OnMatchedInSiquence() {
    std::shared_ptr<Bonus> keep = shared_from_this(); // the ball drops its bonus when freed
    if (Ball* ball = GetBall()) ball->DestroyBall(true);
}

void Bonus::OnCatched(Collider* /*collider*/) {
    if (!is_insertable) return;
    // Cleared before the ball moves, so a repeated catch does nothing until the flag is set again.
    is_insertable = false;
    ToRocket();
}

Ball* Bonus::GetBall() const {
    return parent_ball.get();
}

void Bonus::ToRocket() {
    std::shared_ptr<Bonus> keep = shared_from_this();
    Ball* ball = GetBall();
    if (!ball) return;
    ball->SetState(Ball::State::IDLE);
    if (KobkobLevel::instance) KobkobLevel::instance->ReplaceFirstBallWith(this);
}

} // namespace bd

#pragma once

#include "duel/ai/AIBotParams.h"
#include "duel/ai/BestBallFinder.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "road/Ball.h"
#include "road/BallRef.h"

#include <vector>

namespace bd {

class AIBonuses;
class DuelEnemyRocketSlide;
class NestedCollapseWatcher;

// The duel opponent's driver, on the duel component's object: aims and fires the opponent's
// launcher in its turns. The duel rules call it at the start of play, at each change of side and
// each frame of the opponent's turn. Each shot: wait the pause, ask the shot finder for a target,
// slide toward it, make a final approach that leads the moving chain, snap, fire, and steer the
// ball onto its target.
class EnemyAI final : public Component {
    BD_TYPE(EnemyAI, Component)

public:
    EnemyAI();
    ~EnemyAI() override;

    // Counts the driver's game time.
    void Update() override;
    // Two wire spheres around the target.
    void OnDrawGizmos() override;

    // Start of play: finds its objects and fills the opponent's launcher.
    void Init();
    // Finds the shot finder, the opponent's launcher, the collapse watcher and the AI bonuses.
    void InitObjects();
    // The opponent's turn begins.
    void OnStartTurns();
    // The player's turn begins.
    void OnFinshTurns();
    // One frame of the opponent's turn while nothing is pending.
    void UpdateAI();

    // --- Steps ---------------------------------------------------------------------------------

    void WaitToFire();
    // True while the shot keeps waiting, false to fire now.
    bool ProceedTargeting();
    Ball* FindTargetBall();
    // A random chain ball inside the launcher's slide range; none after ten misses.
    Ball* FindRandomBallToInsert();
    // False for the ball given up `oneTargetTryCount` times in a row.
    bool CanTargetTo(const Ball* ball) const;
    void LostTarget();
    // The finder's visibility test from the opponent's side; `offset` becomes the aim offset.
    bool IsBallCanReached(const Ball* ball, float& offset) const;
    // Where the ball will be when a launcher sliding at `slideSpeed` gets there.
    Vec3 CalcFuthurePos(const Ball* ball, float slideSpeed) const;
    // The ball's speed along x: its train's speed times the road's x direction at the ball.
    float GetBallSpeed(const Ball* ball) const;
    // Puts the result's ball on top when the launcher may swap.
    void TryChangeRocketBalls(const BestBallFinder::Result& result);
    // The target lies more than a ball radius off the launcher's depth.
    bool IsTargetBallTooDeep() const;
    void FireBall();
    void UpdateFly();
    void InterruptFly(bool need_destroy);
    void EndTurn();
    // Lowers `turn_time` by the frame time; true while time is left.
    bool WaitTurnTimeout();

    // --- Fields --------------------------------------------------------------------------------

    int oneTargetTryCount = 5;
    float firstTurnPause = 2;
    float turnPause = 1;
    // Personalities for games played through the game server.
    std::vector<AIBotParams> botParams;

    Ref<BestBallFinder> ball_finder;
    Ref<DuelEnemyRocketSlide> enemy_rocket;
    Ref<NestedCollapseWatcher> nc_watcher;
    Ref<AIBonuses> bonuses;

    BallRef target_ball;
    BallRef fired_ball;
    float turn_time = 0;
    Ball::FORCE_INSERT_SIDE force_insert_side = Ball::FORCE_INSERT_SIDE::NONE;
    BallRef last_lost_target_ball;
    int last_lost_target_ball_try_count = 0;
    bool second_targeting = false;
    float targeting_x_offset = 0;
    // Game time before which the turn does not begin.
    float timeToStartTurn = 0;
    // Game time as the driver counts it (from GameManager::dt).
    float clock = 0;

private:
    // A ball was fired and its shot has not ended yet.
    bool shotInFlight_ = false;
};

} // namespace bd

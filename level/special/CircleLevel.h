#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "level/BaseLevel.h"
#include "level/LogicEvent.h"

#include <string>
#include <vector>

namespace bd {

class Ball;
class BeetleSpawner;
class CircleController;
class CircleSensor;

// The roulette level: ball rings turn in the scene and take the player's shots. Won when every ring
// has broken up; lost when a ring ball touches an amulet, whose kill ray then destroys the player's
// launcher. Each frame it keeps the launcher supplied with colours the rings still hold.
class CircleLevel : public BaseLevel {
    BD_TYPE(CircleLevel, BaseLevel)

public:
    CircleLevel() = default;

    // The running roulette (or candles) level.
    static inline Ref<CircleLevel> instance;

    // --- Settings ------------------------------------------------------------------------------

    // Templates of the amulet's kill ray and of the explosion where the launcher is destroyed.
    std::string killRayPS = "Roulette/KillRay";
    float killRaySpeed = 1;
    std::string rocketExplodePS = "Roulette/RocketExplosion";
    // Raised when the level is won or lost.
    LogicEvent<void()> onCircleLevelEnd;

    // --- Run-time state ------------------------------------------------------------------------

    std::vector<Ref<CircleController>> circles;
    bool stop_all = false;
    Vec3 killStartPos;
    Ref<BeetleSpawner> beetle_spawner;
    int total_balls = 0;
    bool BallFindFirst = false;
    bool BallFindTwo = false;

    // --- Overridable operations added, in slot order --------------------------------------------

    // progress = 1 − places left / places at the start (1 for a level that started with none).
    virtual void UpdateCircleLeveleProgress();
    // Offers the fired ball to each ring in order; a ball no ring takes is destroyed.
    virtual bool OnBallTryInsert(Ball* ball, Ball* collided_ball, int player_id, bool& is_matched);
    // An amulet reports a ring ball touching it: the level is lost unless the ball is still growing in.
    virtual void OnCollide(Ball* ball, CircleSensor* sensor);

    // --- Overrides of the level base -----------------------------------------------------------

    LEVEL_TYPE GetLevelType() const override { return LEVEL_TYPE::ROULETTE; }
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLevelLoaded() override;
    void OnUpdate() override;
    void OnRelease() override;
    bool IsBallsBusy() const override;
    void OnLevelStartPlay() override;
    void OnLevelEndPlay() override;
    Routine Cor_OnLevelEnd() override;
    void ForceWin() override;

    // The launcher feed: keeps the current launcher's two balls to colours the rings hold.
    void CheckBalls();
    // The living rings.
    std::vector<CircleController*> Circles() const;

protected:
    Routine Cor_KillRay();

private:
    void OnBallClick(Ball* ball);

    EventSubscription ballClickSub_;
    EventSubscription tryInsertSub_;
};

} // namespace bd

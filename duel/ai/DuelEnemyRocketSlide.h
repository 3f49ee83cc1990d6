#pragma once

#include "duel/ai/AIBotParams.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "level/LogicEvent.h"
#include "level/SlideRocket.h"
#include "tutorial/TutorialBase.h"

#include <array>
#include <optional>
#include <vector>

namespace bd {

class Ball;

// The duel opponent's sliding launcher. No player input moves it: its driver (or a network
// duel's replicated position) tells it where to go, and it slides there on its own. In a game
// played through the game server it behaves like a human player, as its personality says: fake
// aims, swaps, pauses, uneven moves and idle wandering during the player's turns.
class DuelEnemyRocketSlide final : public SlideRocket {
    BD_TYPE(DuelEnemyRocketSlide, SlideRocket)

public:
    DuelEnemyRocketSlide() = default;

    // The sliding launcher's set-up; no player controls it.
    void Init() override;
    // Only the moves below place the launcher.
    void UpdateTransform() override {}
    // The network's queued type for this launcher in a duel with a real opponent, else the
    // launcher's generator.
    BALL_TYPE GenerateNextBall() override;
    void OnDestroy() override;

    // --- Balls ---------------------------------------------------------------------------------

    using Rocket::PushBall;
    // A ball of the generated type pushed in: the next ball becomes current, the new one next.
    void PushBall();
    // Two balls pushed in; in a game played through the game server, then the personality.
    void InitBalls();
    // Picks the personality once (kept across games until a first game) and listens to the
    // change of side.
    void InitBot();
    // Takes the current ball off and returns it; the current slot is left empty.
    Ball* ExtractPrimaryBall();
    Ball* primary_ball() const { return cur_ball.get(); }
    Ball* secondary_ball() const { return next_ball.get(); }
    float GetX() const;

    // --- Direct moves --------------------------------------------------------------------------

    // Toward `target_pos.x`; like a human player when `emulatePlayer`.
    void StartTargeting(Vec3 target_pos, float x_offset, bool emulatePlayer);
    // A direct slide with the launcher's own speed, longest time and ease.
    void TargetTo(Vec3 target_pos, float x_offset);
    // Slides to `targetX` over the distance to `targetX + x_offset` at `speed`, at most
    // `maxTargetTime` seconds; nothing for a move under 0.001.
    void StartMoveTweener(float targetX, float x_offset, float speed, float maxTargetTime, Ease easeType);
    // Puts the launcher at `position.x + offset` at once.
    void SetDirectlyTo(Vec3 position, float offset);
    // Stops every move, the approach routine and the idle routine.
    void BreakTargeting();
    // A tween runs on the launcher or a stepped move is in progress.
    bool IsTweeningTransform() const;
    // The approach routine runs or the launcher is moving.
    bool IsTargeting() const;

    // --- The human-like behaviour --------------------------------------------------------------

    // Keeps `realTargetsRange` runs drawn from the best ones and `fakeTarget` random others,
    // shuffled.
    std::vector<TutorialBase::BallsSeq> FindTargets(std::vector<TutorialBase::BallsSeq> list) const;
    // The approach to the remembered aim: a pause, fake aims (unless `onlyMove`), the ball to fire
    // put on top, the move, a pause.
    Routine PlayerMoveEmulate(bool onlyMove);
    // A pretended aim at `run`: move there, pause, and swap the balls when the run has the colour
    // of the second of `types`.
    Routine FakeTargetingEmulate(TutorialBase::BallsSeq run, std::array<BALL_TYPE, 2> types);
    // A move with the personality's speed noise and random stops, or a plain tween without noise.
    Routine BotMoveEmulate(float targetX, float x_offset, float speed, Ease easeType);
    // Idle moves during the player's turn.
    Routine IdleBotMove();
    // Ends once the launcher stands still.
    Routine WaitTargetingComplete();
    // The change of side while a personality is set.
    void OnChangePlayer(bool is_player);

    // The personality in use, or the defaults without one.
    const AIBotParams& Params() const;

    // Speed of the homing flight of its fired balls.
    float firedBallSpeed = 1;
    // Speed of direct moves, and the longest any move may take.
    float slideSpeed = 1;
    float maxTimeToTargeting = 1;
    Ease targetingEaseFunc = Ease::InOutQuad;
    // The aim remembered by the human-like approach.
    Vec3 saveTargetPos;
    float saveXOffset = 0;
    RoutineHandle emulMoveCorotune;
    RoutineHandle idleMove;
    // The personality of a game played through the game server; none elsewhere.
    std::optional<AIBotParams> botParams;
    // The personality kept from game to game.
    static inline std::optional<AIBotParams> oldBotParams;
    // A stepped move is running.
    bool emulateMoveInProgress = false;
    bool isBotRocket() const { return botParams.has_value(); }

private:
    void PlayMove();
    // Stops the approach and the idle routine, and any stepped move of theirs.
    void StopRoutines();
    EventSubscription onChangePlayer_;
};

} // namespace bd

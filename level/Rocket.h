#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"
#include "road/BallGenerator.h"
#include "road/BallRef.h"

#include <array>
#include <cstdint>

namespace bd {

class AIBonuses;
class Ball;
class ChatControl;
class RocketAnimCtrl;
class RocketControl;
class RocketPointer;
class Transform;

// Actions a launcher refuses, as bits.
enum class DISABLE_FLAGS : int32_t { NONE = 0, DRAG = 1, SWAP = 2, FIRE = 4, ALL = 7 };

constexpr DISABLE_FLAGS operator|(DISABLE_FLAGS a, DISABLE_FLAGS b) {
    return static_cast<DISABLE_FLAGS>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(DISABLE_FLAGS flags, DISABLE_FLAGS flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

// A launcher: holds the current and the next ball, follows the player's aim, fires the current
// ball into the chains, swaps the two and refills itself from its own generator. The base of every
// launcher kind; the kinds decide how the launcher follows `targetCursorPos`.
class Rocket : public Component {
    BD_TYPE(Rocket, Component)

public:
    Rocket();
    ~Rocket() override;

    void Awake() override;
    // A player-controlled launcher that is not the current one runs its own step here.
    void LateUpdate() override;

    // --- Class-wide state ----------------------------------------------------------------------

    // The current launcher.
    static Ref<Rocket> current;
    // Start pause in seconds before balls appear; counted down by the current launcher.
    static float init_wait_timer;
    // A HUD control took this frame's press: the next control pass is skipped once.
    static bool skipThisFrameUserControl;
    // Re-check the launchers' balls against the colours on the roads.
    static bool check_balls;
    // Refuses fire and swap of player-controlled launchers (the opponent's turn in a duel).
    static bool disable_player_fire;

    // --- Virtual steps -------------------------------------------------------------------------

    virtual void InitAfterLevelInit() {}
    virtual void Init();
    // Moves or turns the launcher toward targetCursorPos; a plain launcher stays where it is.
    virtual void UpdateTransform() {}
    // The override event's colour when it gives one, else the launcher's own generator's.
    virtual BALL_TYPE GenerateNextBall();
    virtual void PlayerFire();
    // Up direction, FIRE_BALL_SPEED.
    virtual void SetFiredBallDirSpeed(Ball* ball);

    // --- Operations ----------------------------------------------------------------------------

    // Current launcher and not disabled.
    bool is_active() const;
    // The per-frame step.
    void UpdateRocket();
    // Whether firing and swapping are allowed now.
    bool IsReadyFire() const;
    // The current or the next ball is missing.
    bool IsNeedBall() const;
    // One ball of a generated colour into the launcher; nothing for NONE.
    void GenBall();
    // The next ball becomes current and `ball` becomes next. With the current slot filled and the
    // next one empty, `ball` fills the next slot. A missing ball is logged and changes nothing.
    void PushBall(Ball* ball);
    // Reassigns the pair: old balls that are neither of the new ones are destroyed, the new ones are
    // placed in their holders and OnBallChanged is raised.
    void UpdateBalls(Ball* cur, Ball* next, bool need_fx);
    // Releases `ball` along the launcher's aim.
    void FireBall(Ball* ball);
    void SwapBalls();
    // Exchanges the pair without checks, counting or sound (a network duel mirrors the opponent).
    void SwapBallsForNet();
    void ClearBalls(bool clear_cur, bool clear_next, bool restore_deleted);
    // Replaces held balls whose colour no chain holds any more.
    void FilterInvalidBalls();
    // Missing, no plain colour, a bonus, or a colour some chain holds.
    static bool IsBallsValid(const Ball* ball);
    // The generator's colours as a mask, ANDed with `trajectoryBalls` when the generator wants
    // colours that are on the roads.
    int32_t FilterBallMask(int32_t trajectoryBalls) const;
    // 0 the current ball, 1 the next, anything else none.
    Ball* GetBall(int index) const;
    // [current type, next type], NONE for a missing ball.
    std::array<BALL_TYPE, 2> GetBallTypesInRocket() const;
    void SetFirstBall(Ball* ball);
    void SetSecondBall(Ball* ball);
    void SetLastBallFlag(bool flag);
    Transform* GetPointerFirstTransform() const;
    // Player-controlled launchers only: move the target along x inside the play zone; fire; swap.
    void TryMove(float move);
    void TryFire();
    void TryChangeBall();
    void OnMove(bool is_moved);
    void PlayFireAnimation();
    // Raise OnBallChanged with the present pair.
    void OnActiveteRocket();
    void NotifyBallChanged();
    void SetDisabled(bool flag);
    // Keeps held balls at their reference size whatever the ball scale.
    void InitBallSizes();

    // --- Fields --------------------------------------------------------------------------------

    // Raised whenever the pair is reassigned: current ball, next ball.
    LogicEvent<void(Ball*, Ball*)> OnBallChanged;
    bool skipWaitFlyBalls = false;
    // Network-duel fire permission; cleared by every shot.
    bool canFire = true;
    Ref<ChatControl> chatControl;
    Transform* activeBallTransform = nullptr;
    Transform* secondBallTransform = nullptr;
    Vec3 targetCursorPos;
    int swapBallCounter = 0;
    Transform* cached_transform = nullptr;
    BallRef cur_ball;
    BallRef next_ball;
    bool player_control = true;
    float compensateScale = 1;
    Ref<RocketControl> control;
    Ref<RocketPointer> rocketPointer;
    bool disabled = false;
    Ref<RocketAnimCtrl> anim_ctrl;
    BallGenerator ball_generator;
    // Refused actions, written by the tutorials.
    DISABLE_FLAGS disableFlags = DISABLE_FLAGS::NONE;
    Ref<AIBonuses> aiBonuses;

private:
    void ControlPass();
    void CheckBalls();
    void AttachBall(Ball* ball, Transform* holder);
};

} // namespace bd

/*
 * Runs a launcher with two ball slots, the current ball and the next one. Each UpdateRocket call
 * takes input, loads a missing ball and then moves the launcher. Colours come from
 * GenerateNextBall, and changes to the slots go through UpdateBalls, which also tells the
 * OnBallChanged listeners; firing instead empties the current slot directly and hands the ball to
 * the road. IsReadyFire gates loading, firing and swapping alike. The statics are shared by all
 * rockets, while `current` names the active one.
 */
#include "level/Rocket.h"

#include "duel/ai/AIBonuses.h"
#include "duel/gui/ChatControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "level/PlayStats.h"
#include "level/RocketAnimCtrl.h"
#include "level/RocketControl.h"
#include "level/RocketLinks.h"
#include "level/RocketManager.h"
#include "level/RocketPointer.h"
#include "net/Connector.h"
#include "net/NetworkDuel.h"
#include "profile/Profile.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "road/TrainManager.h"

namespace bd {

// --- Class-wide state --------------------------------------------------------------------------

Ref<Rocket> Rocket::current;
// Only the active rocket counts this down, in CheckBalls; no ball is loaded while it is above
// zero.
float Rocket::init_wait_timer = 0;
// A one-shot request: the ControlPass that reaches it clears it and ignores the control for that
// frame.
bool Rocket::skipThisFrameUserControl = false;
// Starts true so that the first CheckBalls past the pause filters the loaded balls once; set it
// again to ask for another pass.
bool Rocket::check_balls = true;
bool Rocket::disable_player_fire = false;

Rocket::Rocket() = default;
Rocket::~Rocket() = default;

void Rocket::Awake() {
    // This flag and init_wait_timer are static, so any rocket that wakes lifts the fire ban and
    // restarts the spawn pause for all of them.
    disable_player_fire = false;
    cached_transform = &transform();
    Vec3 p = cached_transform->position();
    p.z = 0;
    cached_transform->SetPosition(p);
    targetCursorPos = p;
    init_wait_timer = GamePrefs::instance()->ROCKET_BALLS_SPAWN_PAUSE;
    anim_ctrl = gameObject()->GetComponentInChildren<RocketAnimCtrl>(true);
    aiBonuses = gameObject()->GetComponentInChildren<AIBonuses>(true);
    rocketPointer = GetComponent<RocketPointer>();
    control = GetComponent<RocketControl>();
    if (RocketControl* c = control.get()) c->Init(this);
    Init();
}

void Rocket::LateUpdate() {
    // Steps the player's rocket only while it is not active. The active one must get its step from
    // another caller, and stepping it here too would run its frame twice.
    if (player_control && !is_active()) UpdateRocket();
}

void Rocket::Init() {
    InitBallSizes();
}

bool Rocket::is_active() const {
    return current.get() == this && !disabled;
}

// --- The frame step ----------------------------------------------------------------------------

void Rocket::UpdateRocket() {
    if (disabled) return;
    if (player_control) ControlPass();
    CheckBalls();
    if (!HasFlag(disableFlags, DISABLE_FLAGS::DRAG)) UpdateTransform();
    if (is_active())
        if (Ball* b = cur_ball.get())
            b->RotateBallBy(compensateScale * GameManager::dt *
                            GamePrefs::instance()->ROCKET_BALL_ROTATE_SPEED);
}

// Outside a drag, the control's pre-pass and then the chat may each claim the input and end the
// pass. During a drag both are skipped, so neither can interrupt it.
void Rocket::ControlPass() {
    RocketControl* touch = control.get();
    if (!touch || !touch->dragMode) {
        if (touch && touch->PreProcessControll()) return;
        if (ChatControl* chat = chatControl.get())
            if (chat->ProceedControl()) return;
    }
    if (skipThisFrameUserControl) {
        skipThisFrameUserControl = false;
        return;
    }
    if (touch) touch->ProceedControl();
}

// Loads at most one ball per call. An empty rocket therefore fills over two calls: ball A enters
// the next slot, then ball B pushes A into the current slot and takes its place.
void Rocket::CheckBalls() {
    if (!is_active()) return;
    if (init_wait_timer > 0) {
        init_wait_timer -= GameManager::dt;
        if (init_wait_timer > 0) return;
    }
    if (check_balls) {
        if (RocketManager::IsInstanced()) RocketManager::instance()->FilterInvalidBalls();
        check_balls = false;
    }
    if (!IsReadyFire() || !IsNeedBall()) return;
    // In a network game the colour must come from the queue; going on with an empty one would make
    // GenerateNextBall fall back to a local colour.
    if (GameManager::IsActiveNetGame() && Connector::instance()->rocketPlayerQueue.empty()) return;
    GenBall();
}

// The player's fire ban also stops loading and swapping, since both ask here. The canFire flag,
// cleared by FireBall, counts only for the player's rocket in a network game. Otherwise the rocket
// waits until no ball is in flight, unless skipWaitFlyBalls is set.
bool Rocket::IsReadyFire() const {
    if (player_control && disable_player_fire) return false;
    if (GameManager::IsActiveNetGame()) {
        if (player_control && (!canFire || !TrainManager::instance || !RocketLinks::IsAllTrainsStay()))
            return false;
        if (!NetworkDuel::instance()->collapseEnd) return false;
    }
    return skipWaitFlyBalls || Ball::fly_balls_counter == 0;
}

bool Rocket::IsNeedBall() const {
    return !cur_ball || !next_ball;
}

// --- Loading balls -----------------------------------------------------------------------------

BALL_TYPE Rocket::GenerateNextBall() {
    // Sources in order of priority: the network queue, a listener's override, the generator. A
    // queued colour is used up by the call, so call this only when a ball will be made from it.
    if (GameManager::IsActiveNetGame()) {
        auto& queue = Connector::instance()->rocketPlayerQueue;
        if (!queue.empty()) {
            const BALL_TYPE t = queue.front();
            queue.pop_front();
            return t;
        }
    }
    if (LogicEvents::OnOverrideRocketBallGenerate.HasListeners()) {
        const BALL_TYPE t = LogicEvents::RaiseOverrideRocketBallGenerate();
        if (t != BALL_TYPE::NONE) return t;
    }
    return ball_generator.NextBall();
}

void Rocket::GenBall() {
    const BALL_TYPE t = GenerateNextBall();
    // NONE leaves the slots as they are, and CheckBalls tries again on its next call.
    if (t == BALL_TYPE::NONE) return;
    PushBall(Ball::Create(t));
}

// Outside the case of a lone current ball, the balls move up: with A and B loaded, pushing C
// leaves B and C, and UpdateBalls destroys A.
void Rocket::PushBall(Ball* ball) {
    if (!ball) {
        Log::Error("Push null Ball!", this);
        return;
    }
    // A current ball with an empty next slot stays: the new ball takes the free slot.
    if (cur_ball && !next_ball)
        UpdateBalls(cur_ball.get(), ball, false);
    else
        UpdateBalls(next_ball.get(), ball, false);
}

void Rocket::AttachBall(Ball* ball, Transform* holder) {
    Transform& t = ball->transform();
    t.SetParent(holder, false);
    t.SetLocalPosition(Vec3::Zero());
    t.SetLocalRotation(Quat::Identity());
    t.SetLocalScale(Vec3::One());
    // The node turns with the road and the mesh spins: a ball from a chain or the pool keeps
    // neither turn here.
    if (Transform* node = ball->NodeTransform(); node && node != &t) node->SetLocalRotation(Quat::Identity());
    if (Transform* mesh = ball->MeshTransform(); mesh && mesh != &t) mesh->SetLocalRotation(Quat::Identity());
}

void Rocket::UpdateBalls(Ball* cur, Ball* next, bool need_fx) {
    Ball* oldCur = cur_ball.get();
    Ball* oldNext = next_ball.get();
    // A ball is destroyed only if it is in neither new slot, so a swap or a move up keeps it. The
    // last test below stops a ball held in both slots from being destroyed twice.
    if (oldCur && oldCur != cur && oldCur != next) oldCur->DestroyBall(need_fx);
    if (oldNext && oldNext != cur && oldNext != next && oldNext != oldCur) oldNext->DestroyBall(need_fx);
    cur_ball = BallRef(cur);
    next_ball = BallRef(next);
    if (cur) AttachBall(cur, activeBallTransform ? activeBallTransform : &transform());
    if (next) AttachBall(next, secondBallTransform ? secondBallTransform : &transform());
    OnBallChanged.Raise(cur_ball.get(), next_ball.get());
}

// --- Firing and swapping -----------------------------------------------------------------------

void Rocket::PlayerFire() {
    if (HasFlag(disableFlags, DISABLE_FLAGS::FIRE) || !IsReadyFire()) return;
    Ball* ball = cur_ball.get();
    if (!ball) return;
    // Emptied before firing, so that the next UpdateBalls does not destroy the ball in flight and
    // CheckBalls sees a free slot.
    cur_ball = BallRef();
    FireBall(ball);
    if (PlayStats::instance) PlayStats::instance->shotCount += 1;
    if (const SoundDB* db = SoundDB::instance) SoundManager::Play(db->playerShot);
    AchievementManager::Send(Achieve::EVENT::PLAYER_FIRE);
}

void Rocket::FireBall(Ball* ball) {
    if (!ball) return;
    canFire = false;
    PlayFireAnimation();
    Transform& t = ball->transform();
    // Keeps the world pose while changing parent, so the ball leaves from where it sat in the
    // launcher; only scale and rotation are reset after that.
    t.SetParent(Ball::parent_transform ? &Ball::parent_transform->transform() : nullptr, true);
    t.SetLocalScale(Vec3::One());
    t.SetLocalRotation(Quat::Identity());
    SetFiredBallDirSpeed(ball);
    // Raised once the ball has its direction and speed, so listeners see it already launched.
    LogicEvents::OnBallFired.Raise(ball, player_control);
    ball->OnRocketFired();
}

void Rocket::SetFiredBallDirSpeed(Ball* ball) {
    Vec3 up = transform().up();
    // Flattened before normalising, so a tilted launcher still fires within the plane at full
    // speed.
    up.z = 0;
    ball->FireDir(up.Normalized(), GamePrefs::instance()->FIRE_BALL_SPEED);
}

void Rocket::SwapBalls() {
    if (HasFlag(disableFlags, DISABLE_FLAGS::SWAP) || !IsReadyFire()) return;
    swapBallCounter += 1;
    if (player_control && Profile::current) Profile::current->swap_used = true;
    // Both balls go back in, so neither is destroyed; with one slot empty, the ball just changes
    // sides.
    UpdateBalls(next_ball.get(), cur_ball.get(), false);
    if (const SoundDB* db = SoundDB::instance) SoundManager::Play(db->swapBalls);
}

// Exchanges the balls without the swap flag, the readiness test, the counters or the sound.
void Rocket::SwapBallsForNet() {
    UpdateBalls(next_ball.get(), cur_ball.get(), false);
}

void Rocket::ClearBalls(bool clear_cur, bool clear_next, bool restore_deleted) {
    Ball* cur = clear_cur ? nullptr : cur_ball.get();
    Ball* next = clear_next ? nullptr : next_ball.get();
    // The removal is its own pass because it plays the effects. With restore_deleted a second pass
    // fills the slots, so OnBallChanged is raised twice.
    UpdateBalls(cur, next, true);
    if (!restore_deleted) return;
    auto fresh = [this]() -> Ball* {
        const BALL_TYPE t = GenerateNextBall();
        return t == BALL_TYPE::NONE ? nullptr : Ball::Create(t);
    };
    // The current slot draws first, which decides who gets the front colour of a network queue.
    if (clear_cur) cur = fresh();
    if (clear_next) next = fresh();
    UpdateBalls(cur, next, false);
}

// Empty slots, bonus balls and types outside the common colours always pass. The colour test must
// come before the lookup, because the type serves as the array index.
bool Rocket::IsBallsValid(const Ball* ball) {
    if (!ball || !Ball::IsCommonColor(ball->type) || ball->IsBonus()) return true;
    return Ball::trajectory_colors[static_cast<size_t>(ball->type)] != 0;
}

void Rocket::FilterInvalidBalls() {
    const bool clearCur = !IsBallsValid(cur_ball.get());
    const bool clearNext = !IsBallsValid(next_ball.get());
    // Skipped when both balls are valid, so listeners get no needless change event.
    if (clearCur || clearNext) ClearBalls(clearCur, clearNext, true);
}

int32_t Rocket::FilterBallMask(int32_t trajectoryBalls) const {
    int32_t mask = ball_generator.GetBallMask();
    // With a generator mask of binary 0111 and trajectory balls 0101, the result is 0101; it is 0
    // when they share no colour.
    if (ball_generator.ball_need_exist_in_trajectory) mask &= trajectoryBalls;
    return mask;
}

// --- Queries and small operations --------------------------------------------------------------

Ball* Rocket::GetBall(int index) const {
    if (index == 0) return cur_ball.get();
    if (index == 1) return next_ball.get();
    return nullptr;
}

std::array<BALL_TYPE, 2> Rocket::GetBallTypesInRocket() const {
    const Ball* c = cur_ball.get();
    const Ball* n = next_ball.get();
    return {c ? c->type : BALL_TYPE::NONE, n ? n->type : BALL_TYPE::NONE};
}

void Rocket::SetFirstBall(Ball* ball) {
    if (!ball) return;
    // A ball that already sits in the next slot moves over and leaves that slot empty, so it is
    // never held twice. Another ball in the current slot is destroyed without effects.
    UpdateBalls(ball, next_ball.get() == ball ? nullptr : next_ball.get(), false);
    ball->OnRocketInserted();
}

void Rocket::SetSecondBall(Ball* ball) {
    if (!ball) return;
    UpdateBalls(cur_ball.get() == ball ? nullptr : cur_ball.get(), ball, false);
    ball->OnRocketInserted();
}

void Rocket::SetLastBallFlag(bool flag) {
    if (RocketPointer* p = rocketPointer.get()) p->SetLastBall(flag);
}

Transform* Rocket::GetPointerFirstTransform() const {
    const RocketPointer* p = rocketPointer.get();
    return p ? p->GetFrstPointerPart() : nullptr;
}

void Rocket::TryMove(float move) {
    if (!player_control) return;
    // Moves only the target. Clamping the stored value keeps overshoot from piling up: in a zone
    // from -5 to 5, moving 3 from 4 stops at 5, and moving back by 1 gives 4 at once.
    targetCursorPos.x += move;
    if (BaseLevel* level = BaseLevel::instance.get()) {
        const Rect& zone = level->playZoneRect;
        targetCursorPos.x = math::Clamp(targetCursorPos.x, zone.xMin(), zone.xMax());
    }
}

void Rocket::TryFire() {
    if (player_control) PlayerFire();
}

void Rocket::TryChangeBall() {
    if (player_control) SwapBalls();
}

void Rocket::OnMove(bool is_moved) {
    RocketAnimCtrl* a = anim_ctrl.get();
    if (!a) return;
    if (is_moved)
        a->PlayMoveAnimation();
    else
        a->PlayIdleAnimation();
}

void Rocket::PlayFireAnimation() {
    if (RocketAnimCtrl* a = anim_ctrl.get()) a->PlayFireAnimation();
}

void Rocket::OnActiveteRocket() {
    NotifyBallChanged();
}

void Rocket::NotifyBallChanged() {
    // Sends the balls as they are, even if nothing changed, so listeners can catch up with this
    // rocket.
    OnBallChanged.Raise(cur_ball.get(), next_ball.get());
}

void Rocket::SetDisabled(bool flag) {
    disabled = flag;
}

// Holders shrink by the factor that balls exceed the reference: diameter 2 against reference 1
// gives compensateScale 2 and halves them. The fallback to 1 avoids a division by zero. The
// present scale is multiplied, so a second call would apply the factor again.
void Rocket::InitBallSizes() {
    const float reference = GamePrefs::instance()->REFERENCE_BALL_DIAMETER;
    compensateScale = reference > 0 ? Ball::DIAMETER() / reference : 1;
    if (compensateScale <= 0) compensateScale = 1;
    for (Transform* holder : {activeBallTransform, secondBallTransform})
        if (holder) holder->SetLocalScale(holder->localScale() * (1.0f / compensateScale));
}

} // namespace bd

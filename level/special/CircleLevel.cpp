/*
 * Runs a level of turning ball rings from its first frame to a win or a loss. The first frame
 * initialises the rings and adds up their balls, which fixes the total that progress is measured
 * against. After that an update moves the rings, refreshes progress, feeds the launcher and checks
 * for the win. Shots and clicks arrive through event subscriptions and are passed on to the rings.
 * Sensors report contacts through OnCollide, which ends the level as lost and sets stop_all to
 * halt further updates. The end routine then plays the kill ray after a loss or lets the sensors
 * die after a win.
 */
#include "level/special/CircleLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/SoundDB.h"
#include "level/BaseLevelServices.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/special/BeetleSpawner.h"
#include "level/special/CircleController.h"
#include "level/special/CircleSensor.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "road/BallsPool.h"

#include <array>

namespace bd {

namespace {

// Colours past the fourteen plain ones are never produced by a launcher.
bool Producible(int32_t mask, int colour) {
    // The range test comes first because shifting by a negative or too large amount is undefined.
    // With mask 5 (binary 101), colours 0 and 2 pass and colour 1 does not.
    return colour >= 0 && colour < kBallColorCount && ((mask >> colour) & 1) != 0;
}

} // namespace

void CircleLevel::OnCreate() {
    BaseLevel::OnCreate();
    BallsPool::CreatePool();
    instance = this;
}

void CircleLevel::OnFirstFrame() {
    BaseLevel::OnFirstFrame();
    circles.clear();
    total_balls = 0;
    for (CircleController* ring : World::FindObjectsOfType<CircleController>()) {
        // Init runs before the count is read. The sum is taken only here, so total_balls keeps the
        // starting amount while the rings shrink.
        ring->Init();
        circles.emplace_back(ring);
        total_balls += ring->balls_count();
    }
    beetle_spawner = World::FindObjectOfType<BeetleSpawner>();
    // Beetles and launcher stay off until OnLevelStartPlay turns them on.
    if (BeetleSpawner* beetles = beetle_spawner.get()) beetles->SetEnabled(false);
    if (Rocket* rocket = Rocket::current.get()) rocket->SetDisabled(true);
}

void CircleLevel::OnLevelLoaded() {
    if (Rocket* rocket = Rocket::current.get()) rocket->skipWaitFlyBalls = true;
    ballClickSub_ = LogicEvents::OnBallClick.Add([this](Ball* ball) { OnBallClick(ball); });
    tryInsertSub_ =
        LogicEvents::OnBallTryInsert.Add([this](Ball* ball, Ball* with, int player, bool& matched) {
            return OnBallTryInsert(ball, with, player, matched);
        });
}

void CircleLevel::OnLevelStartPlay() {
    BaseLevel::OnLevelStartPlay();
    if (Rocket* rocket = Rocket::current.get()) rocket->SetDisabled(false);
    if (BeetleSpawner* beetles = beetle_spawner.get()) beetles->SetEnabled(true);
}

void CircleLevel::OnLevelEndPlay() {
    BaseLevel::OnLevelEndPlay();
    if (BeetleSpawner* beetles = beetle_spawner.get()) beetles->SetEnabled(false);
}

void CircleLevel::OnRelease() {
    // Both handlers capture this, so they must be gone before the level is.
    ballClickSub_.Reset();
    tryInsertSub_.Reset();
    // Another level may have registered itself meanwhile; its pointer must not be cleared.
    if (instance.get() == this) instance.reset();
}

// Builds a new list on each call and leaves out rings whose reference has gone null, so callers
// need no check of their own.
std::vector<CircleController*> CircleLevel::Circles() const {
    std::vector<CircleController*> out;
    for (const Ref<CircleController>& ring : circles)
        if (CircleController* c = ring.get()) out.push_back(c);
    return out;
}

// --- Frame -------------------------------------------------------------------------------------

void CircleLevel::OnUpdate() {
    if (stop_all) return;
    bool all_done = true;
    for (CircleController* ring : Circles()) {
        // The update stands outside the && below, so a ring that is not done cannot stop the later
        // rings from moving.
        ring->UpdateCircle(GameManager::dt);
        all_done = all_done && ring->IsDone();
    }
    UpdateCircleLeveleProgress();
    CheckBalls();
    // IsLevelEnded keeps the win from being raised again on later frames, since stop_all is set
    // only by a loss.
    if (all_done && !IsLevelEnded()) {
        onCircleLevelEnd.Raise();
        AchievementManager::Send(Achieve::EVENT::WIN_ROULETELEVEL);
        FinishLevel(LevelState::Result::WIN);
        ForceProgress();
    }
    if (!sequences_in_progress) ProcessLevelInput();
}

// With 40 balls at the start and 10 left, progress is 1 - 10/40 = 0.75.
void CircleLevel::UpdateCircleLeveleProgress() {
    int left = 0;
    for (const CircleController* ring : Circles())
        left += ring->balls_count();
    // A level that starts with no place is done.
    set_progress_k1(total_balls > 0 ? 1.0f - static_cast<float>(left) / static_cast<float>(total_balls)
                                    : 1.0f);
}

void CircleLevel::CheckBalls() {
    // Both flags are recomputed from the rings on each call; they tell whether the first and
    // second held colours still occur.
    BallFindFirst = false;
    BallFindTwo = false;
    Rocket* rocket = Rocket::current.get();
    if (!rocket) return;
    const std::array<BALL_TYPE, 2> held = rocket->GetBallTypesInRocket();
    int withPlaces = 0;
    const CircleController* last = nullptr;
    for (const CircleController* ring : Circles()) {
        if (ring->balls_count() > 0) {
            ++withPlaces;
            last = ring;
        }
        for (const Sector& s : ring->sectors) {
            const Ball* ball = s.Get();
            if (!ball) continue;
            if (ball->type == held[0]) BallFindFirst = true;
            if (ball->type == held[1]) BallFindTwo = true;
        }
    }
    // The last ring holds a colour the launcher cannot make: the launcher keeps what it has.
    if (withPlaces == 1) {
        // Exactly one ring has places here, so last is set. Types without a colour index (-1) are
        // passed over, and a single colour outside the mask is enough to leave both held balls
        // alone.
        const int32_t mask = rocket->ball_generator.GetBallMask();
        for (const Sector& s : last->sectors) {
            const Ball* ball = s.Get();
            if (!ball) continue;
            const int colour = BallIndex(ball->type);
            if (colour != -1 && !Producible(mask, colour)) return;
        }
    }
    if (BallFindFirst && BallFindTwo) return;
    if (BallFindFirst) {
        // The first ball is still useful and the second is not. Swapping them gives the same
        // situation as the next branch, so one GenBall serves both.
        rocket->SwapBalls();
        rocket->GenBall();
    } else if (BallFindTwo) {
        rocket->GenBall();
    } else {
        rocket->GenBall();
        rocket->GenBall();
    }
}

bool CircleLevel::IsBallsBusy() const {
    for (const CircleController* ring : Circles())
        if (ring->is_busy) return true;
    return false;
}

void CircleLevel::ForceWin() {
    // Only empties the rings; the win itself is declared by OnUpdate once they report done.
    for (CircleController* ring : Circles())
        ring->DestroyAllBalls(true);
}

// --- Shots, clicks, amulets --------------------------------------------------------------------

bool CircleLevel::OnBallTryInsert(Ball* ball, Ball* collided_ball, int player_id, bool& is_matched) {
    for (CircleController* ring : Circles())
        if (ring->OnTryInsert(ball, collided_ball, player_id, is_matched)) return true;
    if (ball) ball->DestroyBall(true);
    return false;
}

void CircleLevel::OnBallClick(Ball* ball) {
    if (CircleController* ring = CircleController::GetParentCircle(ball)) ring->OnClickBall(ball);
}

void CircleLevel::OnCollide(Ball* ball, CircleSensor* sensor) {
    // The level is lost once; later contacts change nothing.
    if (stop_all) return;
    if (CircleController* ring = CircleController::GetParentCircle(ball)) {
        if (ring->IsBallInInsertion(ball)) return;
        // Cor_KillRay later starts the ray from this point.
        if (sensor) killStartPos = sensor->transform().position();
        ring->DestroyAllBalls(false);
    }
    DisableRockets();
    FinishLevel(LevelState::Result::LOOSE);
    stop_all = true;
    onCircleLevelEnd.Raise();
}

// --- End ---------------------------------------------------------------------------------------

Routine CircleLevel::Cor_OnLevelEnd() {
    if (IsLevelLoose()) {
        co_await Cor_KillRay();
    } else {
        for (CircleSensor* sensor : World::FindObjectsOfType<CircleSensor>())
            sensor->Die();
    }
    co_await WaitAllBallsDestroy();
}

Routine CircleLevel::Cor_KillRay() {
    GameObject* ray = Resources::Instantiate(killRayPS, killStartPos - Vec3{0, 0, 1});
    RocketManager* manager = rocketManager.get();
    Rocket* rocket = manager ? manager->GetRocket(true) : nullptr;
    if (!rocket) {
        // With no launcher to hit, the ray is removed at once and there is no explosion.
        if (ray) World::Destroy(ray);
        co_return;
    }
    const Vec3 target = rocket->transform().position() + Vec3{0, 0.7f, -1};
    if (ray) {
        TweenPtr move = Tweens::MoveTo(ray->transform(), target, killRaySpeed);
        // Speed-based makes killRaySpeed a rate rather than a duration: at speed 2, a path of 6
        // units takes 3 seconds.
        move->SetSpeedBased(true).SetEase(Ease::Linear);
        // The wait also ends when the tween stops being active before it completes, so a cut-off
        // flight cannot hold up the level's end.
        const auto moving = [move] { return move->IsActive() && !move->IsComplete(); };
        co_await WaitWhile(moving);
        World::Destroy(ray, 0.1f);
    }
    // Reached without a ray object too, so the launcher still blows up when the ray could not be
    // made.
    Resources::Instantiate(rocketExplodePS, rocket->transform().position() - Vec3{0, 0, 1});
    BaseLevelServices::PlaySound(&SoundDB::playerRocketExplosion);
    rocket->gameObject()->SetActive(false);
}

} // namespace bd

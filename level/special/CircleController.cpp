/*
 * Runs a ring of balls kept as an ordered, cyclic list of places, each with its own arc length. In
 * a frame UpdateCircle checks flagged places for runs, shrinks empty places, derives the radius
 * from the summed widths, turns the ring and lays the balls out again. Destroyed balls leave an
 * empty place behind, and a gap that closes between matching balls flags a new check, so collapses
 * chain over several frames.
 */
#include "level/special/CircleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "road/BallManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bd {

namespace {

constexpr float kRadToDegree = 57.29578f;
// The roulette level, whose ring keeps turning at its smallest radius.
constexpr int kRouletteLevelNum = 152;

} // namespace

void CircleController::Awake() {
    ball_generator.ball_need_exist_in_trajectory = false;
    ball_generator.SetBalls(ballColors.types);
    Init();
}

void CircleController::Init() {
    if (is_inited) return;
    cur_radius = 0;
    is_inited = true;
    min_radius = Ball::RADIUS();
    SpawnBalls();
    // The radius can be derived only once the places exist, and the balls can be placed only once
    // the radius is known.
    cur_radius = std::max(min_radius, CalcLength() / kTwoPi);
    UpdateBallsPos(0);
}

void CircleController::SpawnBalls() {
    // With initRadius 2 and a ball diameter of 0.5, 12.57 / 0.5 gives 25 places; the fraction is
    // dropped and Init fits the radius to the places made.
    const int n = static_cast<int>(initRadius * kTwoPi / Ball::DIAMETER());
    for (int i = 0; i < n; ++i) {
        Ball* ball = Ball::Create(ball_generator.NextBall());
        if (!ball) continue;
        ball->gameObject()->name += " " + std::to_string(i);
        AddSpawnedBall(ball, balls_count());
        ball->RotateBallBy(Random::Range(0.0f, 1.0f));
    }
}

void CircleController::AddSpawnedBall(Ball* ball, int index) {
    ball->SetState(Ball::State::TRAJECTORY);
    Sector s;
    s.ball = BallRef(ball);
    s.width = Ball::DIAMETER();
    sectors.insert(sectors.begin() + index, s);
    AttachBall(ball, false);
}

void CircleController::AttachBall(Ball* ball, bool spin) {
    ball->transform().SetParent(&transform(), true);
    if (spin) ball->RotateBallBy(Random::Range(0.0f, 1.0f));
}

// --- Frame -------------------------------------------------------------------------------------

void CircleController::UpdateCircle(float dt) {
    const int n = balls_count();
    // Breaking up brings n to 0, so later calls return at once and this branch pays the reward a
    // single time.
    if (n < lessThenBallsDie) {
        if (n > 0) DestroyAllBalls(true);
        return;
    }
    old_radius = cur_radius;
    // Checking before CollapseEmpty lets the places of a run start shrinking in this same step,
    // while a match made by a closing gap waits for the next one.
    if (need_check_match3) {
        CheckMatch3();
        need_check_match3 = false;
    }
    CollapseEmpty(dt);
    cur_radius = std::max(min_radius, CalcLength() / kTwoPi);
    const BaseLevel* level = BaseLevel::instance.get();
    const int levelNum = level ? level->overrideLevelNum : -1;
    is_busy = need_check_match3 || cur_radius != old_radius ||
              (cur_radius <= Ball::DIAMETER() * 0.5f && levelNum != kRouletteLevelNum);
    // c is the change in circumference. If a growing ball lengthened the ring from 12 to 12.5,
    // add_move and c are both 0.5, so they cancel and rotateSpeed alone is left; while min_radius
    // holds, c is 0 and add_move counts in full.
    const float c = old_radius == 0 ? 0.0f : (cur_radius - old_radius) * kTwoPi;
    const float move = add_move + rotateSpeed * dt - c;
    if (!Stop && !is_busy) transform().Rotate(Vec3{0, 0, move / cur_radius * -kRadToDegree});
    if (balls_count() < lessThenBallsDie) Stop = true;
    // Cleared before UpdateBallsPos, because the growth added there belongs to the next call, when
    // CalcLength first includes it.
    add_move = 0;
    UpdateBallsPos(move);
}

// Walks the places in order, with s as the arc length before each. Widths of 0.5, 0.2 and 0.5 with
// a diameter of 0.5 put the centres at 0.25, 0.75 and 0.95: a growing ball aims at the centre of a
// full place, and its width pushes the later balls along.
bool CircleController::UpdateBallsPos(float move) {
    float s = 0;
    bool growing = false;
    for (size_t i = 0; i < sectors.size(); ++i) {
        if (Ball* ball = sectors[i].Get()) {
            if (sectors[i].is_insertion) {
                growing = true;
                // While checks are suspended the place still keeps its own flag, so the next
                // CheckMatch3 looks at it.
                if (StepInsertion(sectors[i]) && !MatchChecksSuspended()) need_check_match3 = true;
            }
            SetBallPos(ball, s + Ball::RADIUS(), move);
            // Tested again because StepInsertion may just have ended the growth; a finished ball
            // takes its place exactly, the others slide there from insertion_pos in proportion to
            // their width.
            if (sectors[i].is_insertion) {
                const float t = std::clamp(sectors[i].width / Ball::DIAMETER(), 0.0f, 1.0f);
                ball->transform().SetPosition(
                    Vec3::Lerp(sectors[i].insertion_pos, ball->transform().position(), t));
            }
        }
        s += sectors[i].width;
    }
    return growing;
}

void CircleController::SetBallPos(Ball* ball, float p, float move) {
    ball->path_distance = p;
    const float r = cur_radius > 0 ? cur_radius : min_radius;
    // Arc length over radius gives the angle, negated so that places run towards negative angles
    // from the local x axis: p = 1 at radius 2 is -0.5 rad.
    const float a = r > 0 ? -p / r : 0.0f;
    ball->transform().SetLocalPosition(Vec3{r * std::cos(a), r * std::sin(a), 0});
    if (Transform* node = ball->NodeTransform())
        node->SetLocalRotation(Quat::AngleAxis((a - 1.5707964f) * kRadToDegree, Vec3::Forward()));
    ball->RotateBallBy(move);
}

bool CircleController::StepInsertion(Sector& s) {
    const float step = GamePrefs::instance()->TRAIN_DYNAMICS.BALL_INSERTION_SPEED * Time::deltaTime;
    s.width += step;
    add_move += step;
    if (s.width <= Ball::DIAMETER()) return false;
    s.width = Ball::DIAMETER();
    s.is_insertion = false;
    Ball* ball = s.Get();
    ball->transform().SetLocalRotation(Quat::Identity());
    // A beetle's ball goes in without a check of its own.
    if (ball->parent_id == 1) return false;
    s.need_check_match3 = true;
    LogicEvents::OnBallInserted.Raise(ball);
    return true;
}

// --- Matching and collapsing -------------------------------------------------------------------

void CircleController::CheckMatch3() {
    // Each pass clears the flag it found, which is what ends the loop. Destroyed balls leave their
    // places in the list, so indices stay valid between passes.
    for (int i = FindMatch3Sector(); i != -1; i = FindMatch3Sector()) {
        sectors[static_cast<size_t>(i)].need_check_match3 = false;
        if (!sectors[static_cast<size_t>(i)].Get()) continue;
        std::vector<int> run{i};
        const int n = balls_count();
        const auto inRun = [&run](int k) { return std::find(run.begin(), run.end(), k) != run.end(); };
        // Each neighbour is matched against the one taken before it, so wildcards join runs.
        for (int step : {1, -1}) {
            if (n < 2) break;
            int cur = i;
            for (;;) {
                const int next = (cur + step + n) % n;
                Sector& s = sectors[static_cast<size_t>(next)];
                // An empty place ends the run, so balls on either side of a gap do not join until
                // it has closed. The inRun test stops the walk when the whole ring matches.
                if (!s.Get() || inRun(next) ||
                    !BallManager::IsBallMatch(s.Get(), sectors[static_cast<size_t>(cur)].Get()))
                    break;
                run.push_back(next);
                s.need_check_match3 = false;
                cur = next;
            }
        }
        // The run includes i itself, so this asks for three balls. Places 3 to 6 found from 4
        // arrive as 4, 5, 6, 3.
        if (run.size() > 2) Match3Balls(run);
    }
}

void CircleController::Match3Balls(const std::vector<int>& run) {
    // The report reads the balls from their places, so it has to come before DestroyRun empties
    // them.
    ReportRun(run);
    DestroyRun(run);
}

void CircleController::ReportRun(const std::vector<int>& run) {
    LogicEvents::BallList balls;
    for (int k : run)
        if (Ball* b = sectors[static_cast<size_t>(k)].Get()) balls.push_back(b);
    LogicEvents::OnCollapseBalls(balls, true, BALL_TYPE::COLOR1_BLUE);
}

void CircleController::DestroyRun(const std::vector<int>& run) {
    for (int k : run) {
        Sector& s = sectors[static_cast<size_t>(k)];
        if (Ball* b = s.Get()) b->DestroyBall(true);
        s.ball = BallRef();
    }
}

bool CircleController::CollapseEmpty(float dt) {
    const float shrink = collapseSpeed * dt;
    bool shrinking = false;
    for (size_t i = 0; i < sectors.size();) {
        if (sectors[i].Get()) {
            ++i;
            continue;
        }
        sectors[i].width -= shrink;
        add_move -= shrink;
        if (sectors[i].width <= 0) {
            // OnCollapse erases this place and the next one moves to index i, so i must not
            // advance.
            OnCollapse(static_cast<int>(i));
            continue;
        }
        shrinking = true;
        ++i;
    }
    return shrinking;
}

void CircleController::OnCollapse(int index) {
    const int n = balls_count();
    const int prev = n > 1 ? (index - 1 + n) % n : -1;
    const int next = n > 1 ? (index + 1) % n : -1;
    sectors.erase(sectors.begin() + index);
    if (prev < 0 || next < 0 || prev == next) return;
    // Erasing shifts the higher indices down by one: for index 0 of 5 places, prev 4 and next 1
    // become 3 and 0.
    const int p = prev > index ? prev - 1 : prev;
    const int q = next > index ? next - 1 : next;
    if (BallManager::IsBallMatch(sectors[static_cast<size_t>(p)].Get(),
                                 sectors[static_cast<size_t>(q)].Get()) &&
        !MatchChecksSuspended()) {
        sectors[static_cast<size_t>(q)].need_check_match3 = true;
        need_check_match3 = true;
    }
}

void CircleController::DestroyAllBalls(bool needRewards) {
    for (Sector& s : sectors) {
        if (Ball* b = s.Get()) b->DestroyBall(true);
        s.ball = BallRef();
    }
    sectors.clear();
    // A ring with no place left has nothing to settle.
    is_busy = false;
    if (!needRewards) return;
    if (BaseLevel* level = BaseLevel::instance.get())
        StartRoutine(level->ThrowReward(transform().position(), rewardCoins));
}

// --- Insertion and clicks ----------------------------------------------------------------------

bool CircleController::OnTryInsert(Ball* ball, Ball* collided_ball, int /*player_id*/, bool& is_matched) {
    if (disableInsertion || !ball || !collided_ball) return false;
    const int i = FindSectorIndex(collided_ball);
    if (i == -1) return false;
    // A hit on the ball at place 3 puts the new ball either at 3, moving the hit ball to 4, or at
    // 4; after the last place it is appended.
    const int index = Ball::IsForwardSide(*ball, *collided_ball) ? i : i + 1;
    InsertBall(ball, index);
    // Fetched after InsertBall, since inserting can move the places in memory. A match with one
    // neighbour is enough for is_matched, though a collapse needs three balls.
    const Sector* prev = GetPrevSector(index);
    const Sector* next = GetNextSector(index);
    is_matched = (prev && BallManager::IsBallMatch(ball, prev->Get())) ||
                 (next && BallManager::IsBallMatch(ball, next->Get()));
    return true;
}

void CircleController::InsertBall(Ball* ball, int index) {
    ball->SetState(Ball::State::TRAJECTORY);
    Sector s;
    s.ball = BallRef(ball);
    sectors.insert(sectors.begin() + index, s);
    AttachBall(ball, false);
    Sector& placed = sectors[static_cast<size_t>(index)];
    placed.is_insertion = true;
    placed.width = 0;
    placed.insertion_pos = ball->transform().position();
}

void CircleController::OnClickBall(Ball* ball) {
    if (Input::GetKey(KeyCode::LeftShift)) {
        DestroyAllBalls(true);
        return;
    }
    const int i = FindSectorIndex(ball);
    // A run of one skips the length test of CheckMatch3 and goes through the virtual Match3Balls,
    // so a derived ring adds its own effects.
    if (i >= 0) Match3Balls({i});
}

bool CircleController::IsBallInInsertion(const Ball* ball) const {
    for (const Sector& s : sectors)
        if (s.Get() == ball && ball) return s.is_insertion;
    return false;
}

CircleController* CircleController::GetParentCircle(const Ball* ball) {
    const Transform* parent = ball ? ball->transform().parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<CircleController>() : nullptr;
}

// --- Look-ups ----------------------------------------------------------------------------------

int CircleController::FindSectorIndex(const Ball* ball) const {
    // Without this, null would match the first empty place, whose Get is also null.
    if (!ball) return -1;
    for (size_t i = 0; i < sectors.size(); ++i)
        if (sectors[i].Get() == ball) return static_cast<int>(i);
    return -1;
}

Sector* CircleController::GetPrevSector(int index) {
    const int n = balls_count();
    if (n < 2 || index < 0 || index >= n) return nullptr;
    return &sectors[static_cast<size_t>((index - 1 + n) % n)];
}

Sector* CircleController::GetNextSector(int index) {
    const int n = balls_count();
    if (n < 2 || index < 0 || index >= n) return nullptr;
    return &sectors[static_cast<size_t>((index + 1) % n)];
}

int CircleController::FindMatch3Sector() const {
    for (size_t i = 0; i < sectors.size(); ++i)
        if (sectors[i].need_check_match3) return static_cast<int>(i);
    return -1;
}

float CircleController::CalcLength() const {
    float sum = 0;
    for (const Sector& s : sectors)
        sum += s.width;
    return sum;
}

void CircleController::ReplaceSector(int index, BALL_TYPE type) {
    if (index < 0 || index >= balls_count()) return;
    Sector& s = sectors[static_cast<size_t>(index)];
    Ball* old = s.Get();
    if (!old) return;
    const Quat rotation = old->transform().rotation();
    const Vec3 local = old->transform().localPosition();
    // Rotation and position are read before this, while the old ball still stands. If Create then
    // fails, the place stays empty and shrinks away like a collapsed one.
    old->DestroyBall(true);
    s.ball = BallRef();
    Ball* ball = Ball::Create(type);
    if (!ball) return;
    ball->SetState(Ball::State::TRAJECTORY);
    s.ball = BallRef(ball);
    ball->transform().SetRotation(rotation);
    AttachBall(ball, true);
    ball->transform().SetLocalPosition(local);
}

} // namespace bd

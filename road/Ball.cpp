/*
 * Drives a ball through its life as a state machine: SetState undoes the old state in LeaveState,
 * then gives the new one its layer, rigidbody, colour count and shadow. A fired ball moves by its
 * body's velocity or by ManualFlyBall, and both routes end in OnCollision, which offers it to the
 * chain through LogicEvents. Chain balls are placed by SetSplinePos instead, which also rolls the
 * mesh and turns the node. Init must run before any placement, because it fills the cached
 * transforms. The class-wide tallies stay right only if states change through SetState, with
 * OnDestroy settling those of balls that die.
 */
#include "road/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "level/PlayStats.h"
#include "level/SFXManager.h"
#include "road/BallManager.h"
#include "road/BallRef.h"
#include "road/BallsPool.h"
#include "road/Layer.h"
#include "road/Spline.h"
#include "road/SplineProxy.h"
#include "road/TrainManager.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace bd {

float Ball::BALL_SCALE = 1;
int Ball::last_fire_player_id = 0;
std::array<int, kBallColorCount> Ball::trajectory_colors{};
int Ball::fly_balls_counter = 0;
Ref<GameObject> Ball::parent_transform;

namespace {

constexpr float kRadToDeg = 57.29578f;

// Indexed by the enumeration value, so the order must follow BALL_TYPE from 0 to 15. NONE is -1
// and is answered by the range check in BallTypeName.
constexpr std::string_view kBallTypeNames[] = {
    "COLOR1_BLUE",       "COLOR2_GREEN",        "COLOR3_RED",         "COLOR4_YELLOW",
    "COLOR5_VIOLET",     "COLOR6_WHITE",        "COLOR7_BLACK",       "COLOR8_REDGREEN",
    "COLOR9_BLUEYELLOW", "COLOR10_YELLOWRED",   "COLOR11_VIOLETBLUE", "COLOR12_GREENVIOLET",
    "COLOR13_REDBLUE",   "COLOR14_GREENYELLOW", "COLOR_UNIQUE",       "COLOR_ANY",
};

// Relies on the states being numbered without gaps; a state added after SAMOLET_FIRED is rejected
// until this upper bound moves.
bool ValidState(Ball::State s) {
    return static_cast<int32_t>(s) >= static_cast<int32_t>(Ball::State::NOT_INIT) &&
           static_cast<int32_t>(s) <= static_cast<int32_t>(Ball::State::SAMOLET_FIRED);
}

} // namespace

std::string_view BallTypeName(BALL_TYPE type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(std::size(kBallTypeNames))) return "NONE";
    return kBallTypeNames[i];
}

Ball::Ball() {
    // ResetState destroys components of other types, so a component that should survive reuse has
    // to be listed here.
    valid_types = {&Ball::StaticType(), &Rigidbody::StaticType(), &SphereCollider::StaticType()};
}

Ball::~Ball() = default;

// --- Class level ---------------------------------------------------------------------------

float Ball::DIAMETER() {
    // Computed anew on each call, while a ball's mesh scale, collider radius and cached_radius
    // keep the values from its last Init. With a reference diameter of 0.6 and a BALL_SCALE of 0.5
    // this gives 0.3, and RADIUS gives 0.15.
    return GamePrefs::instance()->REFERENCE_BALL_DIAMETER * BALL_SCALE;
}
float Ball::RADIUS() {
    return DIAMETER() * 0.5f;
}
float Ball::CUR_DIAMETR_SCALE() {
    return BALL_SCALE;
}

Ball* Ball::Create(BALL_TYPE type) {
    if (!IsCommonColor(type)) return nullptr;
    BallsPool* pool = BallsPool::instance();
    return pool ? pool->GetBall(type) : nullptr;
}

bool Ball::IsCommonColor(BALL_TYPE type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kBallColorCount;
}

void Ball::ResetTrajectoryColors() {
    // Clears the counts but not the balls' own registered flags. Call it with no ball in
    // TRAJECTORY: one that leaves the state afterwards takes its count to -1, and UnregisterColor
    // throws.
    trajectory_colors.fill(0);
}

bool Ball::IsForwardSide(const Ball& fly_ball, const Ball& target_ball) {
    if (fly_ball.force_side != FORCE_INSERT_SIDE::NONE) return fly_ball.force_side == FORCE_INSERT_SIDE::BACK;
    return IsForwardSide(fly_ball.transform().position(), target_ball);
}

bool Ball::IsForwardSide(Vec3 point, const Ball& target_ball) {
    return IsForwardSide(point, target_ball.RoadDirection(), target_ball.transform().position());
}

bool Ball::IsForwardSide(Vec3 point, Vec3 road_dir, Vec3 target_pos) {
    // With the road running along +x and the target at x = 5, a point at x = 4 gives -1 and so
    // true. A point level with the target gives 0 and counts as in front.
    return Vec3::Dot(road_dir, point - target_pos) < 0;
}

// --- Set-up and state machine ----------------------------------------------------------------

void Ball::Init() {
    cached_radius = RADIUS();
    cached_transform = &transform();
    // The node is the first child, so child order in the ball's object matters. A ball without
    // children serves as its own node, and its heading then turns the whole object.
    node_cached_transform = transform().childCount() > 0 ? transform().GetChild(0) : &transform();
    // Needs the node set just above. FindMeshTransform falls back to the node itself, so the
    // result can be used without a null check.
    mesh_cached_transform = FindMeshTransform();
    mesh_cached_transform->SetLocalScale(Vec3::One() * DIAMETER());
    collider_ = gameObject()->GetComponentInChildren<SphereCollider>(true);
    if (collider_) collider_->SetRadius(cached_radius);
    if (parent_transform) transform().SetParent(&parent_transform->transform());
    // Does nothing if the ball is already IDLE; otherwise this step also sets the ignore-all layer
    // and removes the body.
    SetState(State::IDLE);
}

void Ball::SetState(State new_state) {
    // Entering the current state again has no effect, so the counters and the colour registry
    // can't be bumped twice by a repeated call.
    if (new_state == state) return;
    // Checked before LeaveState, so a bad value throws with the old state and its tallies
    // untouched.
    if (!ValidState(new_state)) throw std::runtime_error("Invalid Ball state");
    LeaveState(state);
    state = new_state;
    switch (new_state) {
    case State::NOT_INIT:
    case State::IDLE:
        SetLayer(Layer::INDEX_IGNORE_ALL());
        RemoveRigidbody();
        break;
    case State::FLY:
        SetLayer(Layer::INDEX_FLY_BALLS());
        MakeRigidbody(false);
        // Paired with the decrement in LeaveState, or in OnDestroy when the ball dies in flight.
        fly_balls_counter += 1;
        set_ignore_ball_collision(false);
        break;
    case State::TRAJECTORY:
        SetLayer(Layer::INDEX_TRAJECTORY_BALLS());
        RemoveRigidbody();
        // Counts under the current type, so the type must be set before entering TRAJECTORY and
        // stay the same until the ball leaves it. Otherwise another colour's count would be
        // lowered.
        RegisterColor();
        ShowShadow();
        set_ignore_ball_collision(false);
        break;
    case State::THROWED:
        SetLayer(Layer::INDEX_THROWED_BALLS());
        MakeRigidbody(true);
        if (mesh_cached_transform)
            mesh_cached_transform->SetPosition(mesh_cached_transform->position() + Vec3{0, 0, -0.4f});
        break;
    case State::SAMOLET_FIRED:
        // Shares the flying layer but is not part of fly_balls_counter, and any rigidbody is left
        // as it was.
        SetLayer(Layer::INDEX_FLY_BALLS());
        break;
    }
}

void Ball::LeaveState(State old_state) {
    if (old_state == State::FLY) fly_balls_counter -= 1;
    if (old_state == State::TRAJECTORY) {
        UnregisterColor();
        HideShadow();
    }
}

void Ball::SetLayer(int layer) {
    gameObject()->layer = layer;
    // The collider may sit on a child object. The sphere cast in GetCollidedBall selects by layer,
    // so that object has to change along with the ball.
    if (collider_ && collider_->gameObject() != gameObject()) collider_->gameObject()->layer = layer;
}

void Ball::MakeRigidbody(bool forThrow) {
    // An existing body is reused, so a flying ball that gets thrown keeps its velocity and merely
    // gains gravity.
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) body = gameObject()->AddComponent<Rigidbody>();
    body->useGravity = forThrow;
    body->freezePositionZ = true;
}

void Ball::RemoveRigidbody() {
    if (Rigidbody* body = GetComponent<Rigidbody>()) World::Destroy(body);
}

Rigidbody* Ball::Body() const {
    return GetComponent<Rigidbody>();
}

void Ball::ResetState() {
    // The state is not changed here, so the tallies are not settled either; that takes a separate
    // SetState.
    SetLayer(Layer::INDEX_IGNORE_ALL());
    RemoveRigidbody();
    transform().SetLocalScale(Vec3::One());
    transform().SetLocalRotation(Quat::Identity());
    bonus.reset();
    fly_speed = 0;
    parent_id = -1;
    force_side = FORCE_INSERT_SIDE::NONE;
    // Drops a pending AutoCatch as well, so it can't fire in the ball's next life.
    CancelInvoke();
    StopAllRoutines();
    for (const auto& c : gameObject()->Components()) {
        if (c->IsDestroying()) continue;
        bool keep = false;
        for (const TypeInfo* t : valid_types)
            keep |= c->GetType().IsA(*t);
        if (!keep) World::Destroy(c.get());
    }
    // Extra children go, while the node stays because the cached pointers lead into it. Below the
    // mesh everything attached is removed, but the mesh object itself is kept.
    for (Transform* child : transform().children())
        if (child != node_cached_transform) World::Destroy(child->gameObject());
    if (mesh_cached_transform && mesh_cached_transform != &transform())
        for (Transform* child : mesh_cached_transform->children())
            World::Destroy(child->gameObject());
    // With the reference empty, the next ShowShadow creates a new shadow instead of reusing the
    // old one.
    shadow_go.reset();
}

// --- Flight -------------------------------------------------------------------------------------

void Ball::FireDir(Vec3 dir, float speed) {
    if (state == State::THROWED) Log::Error("опа!", this);
    if (state != State::FLY) SetState(State::FLY);
    // The direction is not normalized here or in ManualFlyBall, so it must have length 1 for the
    // ball to travel at `speed`.
    if (Rigidbody* body = Body()) body->velocity = dir * speed;
    move_dir = dir;
    // A non-zero speed is also what makes IsTrainSpawnedBall false, until ResetState sets it back
    // to 0.
    fly_speed = speed;
}

void Ball::DestroyBall(bool need_fx) {
    if (!IsLive()) return; // already back in the pool: a ball is freed once
    const BallRef self(this);
    if (need_fx && gameObject()->activeInHierarchy()) SFXManager::CreateBallDestroySFX(this);
    RemoveRigidbody();
    if (LogicEvents::OnBallDestroy.HasListeners()) LogicEvents::OnBallDestroy.Raise(this);
    if (!self) return; // a listener freed it already
    BallsPool::FreeBall(this);
}

void Ball::ManualFlyBall() {
    float step = fly_speed * Time::deltaTime;
    // The step is passed by reference and shortened to the contact distance. At speed 10 and a
    // frame of 0.02 s it is 0.2; a chain ball touched after 0.05 makes the ball move just 0.05, so
    // it can't jump through the chain.
    Ball* hit = GetCollidedBall(step);
    transform().SetPosition(transform().position() + move_dir * step);
    // Comes after the move, because the hand-over works from the contact position and may end the
    // ball.
    if (hit) OnCollision(hit, 0);
}

Ball* Ball::GetCollidedBall(float& distance) {
    if (ignore_ball_collision()) return nullptr;
    const Vec3 dir = move_dir.Normalized();
    auto hit =
        Physics::SphereCast(transform().position(), RADIUS(), dir, distance, Layer::MASK_TRAJECTORY_BALLS());
    if (!hit) return nullptr;
    // Overwritten on any hit, even if no Ball is found above the object that was hit.
    distance = hit->distance;
    GameObject* go = hit->gameObject();
    return go ? go->GetComponentInParent<Ball>() : nullptr;
}

void Ball::OnCollision(Ball* with, int player_id) {
    if (!with) return;
    last_fire_player_id = player_id;

    const Vec3 target = with->transform().position();
    const Vec3 d = (target - transform().position()).Normalized();
    // Puts the centres exactly one diameter apart on the line between them. With a diameter of 2,
    // a target at x = 10 and the ball at x = 8.5, the ball is moved back to x = 8.
    transform().SetPosition(target - d * DIAMETER());

    // The bonus and the insertion listeners can both free the ball, so each is followed by a look
    // at this reference.
    const BallRef self(this);
    // The local copy keeps the bonus alive should its handler take it off the ball. A ball without
    // a bonus loses its body here, so physics stops moving it before the insertion.
    if (std::shared_ptr<Bonus> b = bonus)
        b->OnCollision(with);
    else
        RemoveRigidbody();
    if (!self) return; // the bonus ended the ball
    if (!IsInsertable()) return;

    bool is_matched = false;
    const bool inserted = LogicEvents::RaiseBallTryInsert(this, with, player_id, is_matched);
    // Taken right after the insertion attempt, so that a ball the listeners have already freed is
    // not destroyed again below.
    const bool stillMine = static_cast<bool>(self);

    if (SoundDB* db = SoundDB::instance)
        SoundManager::Play3D(is_matched ? db->collisionBall : db->wrongCollisionBall, transform().position());

    if (inserted) {
        if (is_matched && PlayStats::instance) PlayStats::instance->matchShotCount += 1;
        // The last argument tells listeners whether the shot came from player 0.
        if (LogicEvents::OnBallInsertionStart.HasListeners())
            LogicEvents::OnBallInsertionStart.Raise(this, is_matched, player_id == 0);
    } else if (stillMine && KobkobLevel::instance) {
        // A refused ball is destroyed here only while a KobkobLevel exists; elsewhere nothing more
        // is done to it.
        Log::Warning("Ball collided, but not inserted!", this);
        DestroyBall(true);
    }
}

void Ball::OnBallContact(GameObject* other_object, Vec3 point) {
    if (state != State::THROWED && state != State::FLY) return;
    Ball* other = other_object ? other_object->GetComponentInParent<Ball>() : nullptr;
    bool handOver = false;
    // Against another thrown ball there is just the effect, without the frame limit. Other
    // contacts pass once per frame: a ball touching two chain balls in frame 120 is handed to the
    // first, and the second contact returns early.
    if (!other || other->state != State::THROWED) {
        if (last_collision_frame == Time::frameCount) return;
        last_collision_frame = Time::frameCount;
        handOver = true;
    }
    SFXManager::SpawnFX("FX_Collide", point);
    if (handOver && other && other != this) OnCollision(other, 0);
}

void Ball::OnCollisionEnter(const Collision& collision) {
    OnBallContact(collision.gameObject(), collision.point);
}

// --- Placement on a road ---------------------------------------------------------------------

namespace {

// Quat::AngleAxis about one axis, kept for the last angle: every ball of a rolling train turns by
// the same angle each frame, and on a straight road they all face the same way.
class TurnAbout {
public:
    explicit TurnAbout(Vec3 axis) : axis_(axis) {}
    Quat Get(float degrees) {
        const uint32_t bits = std::bit_cast<uint32_t>(degrees);
        // Compares bit patterns, so a hit needs exactly the same angle; 0 and -0 count as
        // different and merely cost one more computation.
        if (!known_ || bits != bits_) {
            turn_ = Quat::AngleAxis(degrees, axis_);
            bits_ = bits;
            known_ = true;
        }
        return turn_;
    }

private:
    Vec3 axis_;
    bool known_ = false;
    uint32_t bits_ = 0;
    Quat turn_;
};

// Both caches are shared by all balls and written without a lock, so placement has to stay on one
// thread.
TurnAbout g_spin{Vec3::Up()};
TurnAbout g_heading{Vec3::Forward()};

// The bodies of RotateBallBy and SetDirectionBall, for the placement to inline.
inline void SpinBy(Ball& ball, float delta) {
    Transform* mesh = ball.mesh_cached_transform;
    if (!mesh || ball.cached_radius <= 0) return;
    // Distance over radius is the rolled angle in radians. A radius of 0.5 and a move of 0.25 give
    // 0.5 rad, a turn of about -28.65 degrees.
    const Quat spin = g_spin.Get(delta / ball.cached_radius * -kRadToDeg);
    // Adds to the present rotation, so each call rolls the mesh further; FaceTo sets an absolute
    // angle instead.
    mesh->SetLocalRotation(mesh->localRotation() * spin);
}

inline void FaceTo(Ball& ball, float azimuth) {
    // The azimuth is in radians. RoadDirection reads the node's right vector, so this turn also
    // decides which side IsForwardSide reports for the ball.
    if (Transform* node = ball.node_cached_transform)
        node->SetLocalRotation(g_heading.Get(azimuth * kRadToDeg));
}

} // namespace

void Ball::SetSplinePos(const SplineProxy& spline, float distance, float delta_move_for_rotate) {
    float heading = 0;
    const Vec3 pos = spline.GetDistancePos(distance, heading);
    PlaceOnRoad(pos, heading, delta_move_for_rotate);
}

void Ball::SetSplinePos(const Spline& spline, float distance, float delta_move_for_rotate) {
    float heading = 0;
    const Vec3 pos = spline.GetDistancePos(distance, heading);
    PlaceOnRoad(pos, heading, delta_move_for_rotate);
}

void Ball::PlaceOnRoad(Vec3 pos, float heading, float delta) {
    last_delta_move = delta;
    Transform& t = *cached_transform;
    // Must be read before the position is set, since move_dir is the difference of the two. Here
    // it is a displacement, not a unit vector: going from x = 3 to x = 3.2 gives 0.2 along x.
    const Vec3 old = t.position();
    t.SetPosition(pos);
    move_dir = pos - old;
    SpinBy(*this, delta);
    FaceTo(*this, heading);
}

void Ball::RotateBallBy(float delta) {
    SpinBy(*this, delta);
}

void Ball::SetDirectionBall(float azimuth) {
    FaceTo(*this, azimuth);
}

Vec3 Ball::RoadDirection() const {
    const Transform* node = node_cached_transform ? node_cached_transform : &transform();
    const Vec3 r = node->right();
    // Dropping z and normalizing again keeps the direction in the play plane with tilted nodes
    // too.
    return Vec3{r.x, r.y, 0}.Normalized();
}

// --- Throwing and catching -------------------------------------------------------------------

void Ball::Throw() {
    const Vec2 range = GamePrefs::instance()->THROW_RANGE;
    // Each component gets half to all of its range, and only x may change sign. A THROW_RANGE of
    // (200, 400) gives x from 100 to 200 to either side and y from 200 to 400.
    float fx = range.x * Random::Range(0.5f, 1.0f);
    const float fy = range.y * Random::Range(0.5f, 1.0f);
    if (Random::value() > 0.5f) fx = -fx;
    Throw(Vec2{fx, fy});
}

void Ball::Throw(Vec2 force) {
    if (TrainManager::instance) TrainManager::instance->ExcludeBallFromTrain(this);
    // Has to precede AddForce, as this creates the rigidbody when the ball has none. Leaving
    // TRAJECTORY here also takes the ball's colour off the count.
    SetState(State::THROWED);
    if (Rigidbody* body = Body()) body->AddForce(Vec3{force.x, force.y, 0});
    transform().Rotate(Vec3{0, 0, Random::value() * 360.0f});
    if (BallManager::instance)
        transform().SetParent(&BallManager::instance->transform());
    else if (BaseLevel::instance)
        transform().SetParent(&BaseLevel::instance->transform());
}

void Ball::StartAutoCatch(float pause) {
    Invoke(
        "AutoCatch",
        [this, self = BallRef(this)] {
            // The ball may have gone back to the pool during the pause, so the reference is tested
            // before `this` is used.
            if (!self) return;
            LogicEvents::OnBallCatch.Raise(this, nullptr);
        },
        pause);
}

Ball* Ball::Clone() {
    const BONUS_TYPE kind = GetBonusType();
    // A ball without a bonus whose type is outside the fourteen colours can't be cloned: Create
    // returns null for it.
    if (kind == BONUS_TYPE::NONE) return Create(type);
    return Bonus::Create(kind, type);
}

// --- Queries ---------------------------------------------------------------------------------

bool Ball::IsInsertable() const {
    // A bonus ball with one of the fourteen colours is insertable whatever its bonus says; the
    // flag matters for other types.
    return IsCommonColor(type) || (bonus && bonus->is_insertable);
}
bool Ball::IsBonus() const {
    return bonus && bonus->GetBonusType() != BONUS_TYPE::NONE;
}
BONUS_TYPE Ball::GetBonusType() const {
    return bonus ? bonus->GetBonusType() : BONUS_TYPE::NONE;
}
bool Ball::IsColor() const {
    // The exact opposite of IsBonus. It looks at the bonus and not at the type, so COLOR_UNIQUE
    // without a bonus still counts as a colour ball.
    return !bonus || bonus->GetBonusType() == BONUS_TYPE::NONE;
}

bool Ball::ignore_ball_collision() const {
    return collider_ && collider_->isTrigger();
}

void Ball::set_ignore_ball_collision(bool on) {
    if (collider_) collider_->SetTrigger(on);
}

void Ball::OnRocketFired() {
    // The copied pointer keeps the bonus alive through the call, even if the handler clears the
    // ball's `bonus`. The two methods below do the same.
    if (std::shared_ptr<Bonus> b = bonus) b->OnRocketFired();
}

void Ball::OnRocketInserted() {
    if (std::shared_ptr<Bonus> b = bonus) b->OnRocketInserted();
}

GameObject* Ball::CreatePointerFx() {
    std::shared_ptr<Bonus> b = bonus;
    return b ? b->CreatePointerFx() : nullptr;
}

std::string_view Ball::StateName(State s) {
    switch (s) {
    case State::NOT_INIT:
        return "NOT_INIT";
    case State::IDLE:
        return "IDLE";
    case State::FLY:
        return "FLY";
    case State::TRAJECTORY:
        return "TRAJECTORY";
    case State::THROWED:
        return "THROWED";
    case State::SAMOLET_FIRED:
        return "SAMOLET_FIRED";
    }
    return "?";
}

std::string Ball::ToString() const {
    return "[Ball] " + std::string(BallTypeName(type)) + " id:" + std::to_string(GetInstanceID()) +
           " state:" + std::string(StateName(state)) + " train:" + std::to_string(parent_id) +
           " bonus:" + std::string(BonusTypeName(GetBonusType()));
}

// --- Engine hooks ----------------------------------------------------------------------------

void Ball::Update() {
    if (bonus) {
        // Held while it runs: its update may take it off the ball.
        const std::shared_ptr<Bonus> b = bonus;
        b->Update();
    }
    if (state == State::THROWED) {
        const Vec3 p = transform().position();
        // Each axis is tested alone, so a ball at (99, 99) stays and one at (101, 0) goes back to
        // the pool without an effect.
        if (std::fabs(p.x) > 100 || std::fabs(p.y) > 100) {
            Log::Info("Deleted outside throwed ball", this);
            DestroyBall(false);
        }
    }
}

void Ball::OnDestroy() {
    // Keep the class-wide tallies exact for balls that die with their scene.
    if (state != State::NOT_INIT) {
        // Repeats only the counting of LeaveState, without its exceptions or shadow work. A tally
        // added there needs its counterpart here.
        if (state == State::FLY) fly_balls_counter -= 1;
        if (state == State::TRAJECTORY && IsCommonColor(type) && is_trajectory_color_registered) {
            trajectory_colors[static_cast<size_t>(type)] -= 1;
            is_trajectory_color_registered = false;
        }
        state = State::NOT_INIT;
    }
    // Runs after the state became NOT_INIT, so a DestroyBall called from the bonus returns at
    // once.
    if (std::shared_ptr<Bonus> b = bonus) b->OnBallDie();
}

// --- Colour registry and shadow --------------------------------------------------------------

void Ball::RegisterColor() {
    // Only the fourteen colours have a slot; COLOR_UNIQUE (14) and COLOR_ANY (15) would index past
    // the end of the table.
    if (IsCommonColor(type)) {
        if (is_trajectory_color_registered) Log::Error("Color is allready registered!", this);
        trajectory_colors[static_cast<size_t>(type)] += 1;
    }
    is_trajectory_color_registered = true;
}

void Ball::UnregisterColor() {
    if (type == BALL_TYPE::NONE) throw std::runtime_error("Wrong ball type unregistering");
    if (!IsCommonColor(type)) return;
    int& count = trajectory_colors[static_cast<size_t>(type)];
    count -= 1;
    if (!is_trajectory_color_registered) Log::Error("Color is not registered!", this);
    is_trajectory_color_registered = false;
    if (count < 0) throw std::runtime_error("");
}

void Ball::ShowShadow() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    const GamePrefs& prefs = *GamePrefs::instance();
    // Mobile devices follow the shadow preference, other platforms the graphics quality setting.
    const bool wanted = gm->isMobile() ? prefs.MOBILE_QLTY_SHADOW : gm->highQualityGraph();
    if (!wanted) {
        if (shadow_go) World::Destroy(shadow_go.get());
        shadow_go.reset();
        return;
    }
    if ((!shadow_go || shadow_go->IsDestroying()) && prefs.SHADOW_TYPE == BALL_SHADOW_TYPE::SPRITE &&
        Resources::HasTemplate(gm->spriteShadow)) {
        if (GameObject* s = Resources::Instantiate(gm->spriteShadow)) {
            ExtensionMethods::AttachLocal(transform(), s->transform());
            shadow_go = s;
        }
    }
    if (shadow_go && !shadow_go->IsDestroying()) {
        shadow_go->SetActive(true);
        // Set again on every show, because a reused shadow may date from a different BALL_SCALE.
        shadow_go->transform().SetLocalScale(Vec3::One() * BALL_SCALE);
    }
}

Transform* Ball::FindMeshTransform() const {
    // The visible mesh hangs below the node; the first renderer there is it.
    Transform* node = node_cached_transform ? node_cached_transform : &transform();
    if (Renderer* r = node->gameObject()->GetComponentInChildren<Renderer>(true)) return &r->transform();
    return node->childCount() > 0 ? node->GetChild(0) : node;
}

void Ball::FreeAttachedPS() {
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (ps->IsDestroying() || ps->gameObject()->IsDestroying()) continue;
        GameObject* go = ps->gameObject();
        // The object is activated before Play and then detached, so the effect outlives the ball.
        // Call this before ResetState, which destroys the ball's extra children along with their
        // effects.
        go->SetActive(true);
        ps->Play();
        go->transform().SetParent(nullptr, true);
        World::Destroy(go, ps->duration);
    }
}

void Ball::HideShadow() {
    // Only switched off, so the next ShowShadow can use the same object again.
    if (shadow_go && !shadow_go->IsDestroying()) shadow_go->SetActive(false);
}

} // namespace bd

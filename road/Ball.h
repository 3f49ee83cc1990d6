#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "road/Bonus.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class Collider;
class GameObject;
class Rigidbody;
class SphereCollider;
struct Collision;
class Spline;
class SplineProxy;
class Transform;
struct TypeInfo;

// Ball colours: 0 … 13 are the fourteen colours; bonus balls without a colour are COLOR_UNIQUE
// (matches nothing, not even itself); COLOR_ANY matches every colour but COLOR_UNIQUE.
enum class BALL_TYPE : int32_t {
    NONE = -1,
    COLOR1_BLUE = 0,
    COLOR2_GREEN = 1,
    COLOR3_RED = 2,
    COLOR4_YELLOW = 3,
    COLOR5_VIOLET = 4,
    COLOR6_WHITE = 5,
    COLOR7_BLACK = 6,
    COLOR8_REDGREEN = 7,
    COLOR9_BLUEYELLOW = 8,
    COLOR10_YELLOWRED = 9,
    COLOR11_VIOLETBLUE = 10,
    COLOR12_GREENVIOLET = 11,
    COLOR13_REDBLUE = 12,
    COLOR14_GREENYELLOW = 13,
    COLOR_UNIQUE = 14,
    COLOR_ANY = 15,
};

// Number of ball colours; every per-colour table has this many entries.
inline constexpr int kBallColorCount = 14;

// The enumeration name of a ball type ("COLOR3_RED"); "NONE" for values outside it.
std::string_view BallTypeName(BALL_TYPE type);
// Colour `index` (0 … 13) as a ball type.
constexpr BALL_TYPE BallColor(int index) {
    return static_cast<BALL_TYPE>(index);
}
constexpr int BallIndex(BALL_TYPE type) {
    return static_cast<int>(type);
}

// One ball of the game: held by a launcher, flying, rolling in a chain, thrown off the board or
// parked in the pool. The component on every ball object; it owns the ball's state machine.
class Ball final : public Component {
    BD_TYPE(Ball, Component)

public:
    enum class State : int32_t {
        NOT_INIT = 0,      // in the pool or dead
        IDLE = 1,          // made, held by a launcher or moved by a level
        FLY = 2,           // fired, moved by physics
        TRAJECTORY = 3,    // part of a chain on a road or ring
        THROWED = 4,       // thrown off the board under gravity
        SAMOLET_FIRED = 5, // fired by the plane level's gun
    };

    enum class FORCE_INSERT_SIDE : int32_t { NONE = 0, BACK = 1, FRONT = 2 };

    Ball();
    ~Ball() override;

    // --- Class-level state -------------------------------------------------------------------

    // Scale of all balls (1 at start).
    static float BALL_SCALE;
    // Player id passed with the last collision that was handed over (0 the player, 1 the opponent).
    static int last_fire_player_id;
    // Number of colour balls per colour in TRAJECTORY.
    static std::array<int, kBallColorCount> trajectory_colors;
    // Number of balls in FLY.
    static int fly_balls_counter;
    // The object under whose transform every new ball is placed (the ball manager's), or none.
    static Ref<GameObject> parent_transform;

    // REFERENCE_BALL_DIAMETER × BALL_SCALE, its half, and BALL_SCALE.
    static float DIAMETER();
    static float RADIUS();
    static float CUR_DIAMETR_SCALE();

    // A live ball of that colour from the pool, IDLE, at the scene root; none for a type outside
    // 0 … 13 or without a pool.
    static Ball* Create(BALL_TYPE type);
    // True for the colours 0 … 13.
    static bool IsCommonColor(BALL_TYPE type);
    static void ResetTrajectoryColors();

    // Insertion side of a flying ball at a chain ball: true inserts behind the target (towards
    // the road's start). A side forced by the AI wins; otherwise the geometric test below with
    // the flying ball's position.
    static bool IsForwardSide(const Ball& fly_ball, const Ball& target_ball);
    // The geometric test: true when `point` lies behind the target along the target's road
    // direction (the direction its road runs at the target's distance). The aim pointer's insert
    // marker uses this one too.
    static bool IsForwardSide(Vec3 point, const Ball& target_ball);
    // The same on plain vectors: true when road_dir · (point − target_pos) < 0.
    static bool IsForwardSide(Vec3 point, Vec3 road_dir, Vec3 target_pos);

    // --- Per-ball operations -----------------------------------------------------------------

    // Caches radius and transforms, sizes mesh and collider, parents under parent_transform, IDLE.
    void Init();
    void SetState(State new_state);
    State GetState() const { return state; }
    bool IsLive() const { return state != State::NOT_INIT; }
    // Clears the ball for reuse (keeps its state).
    void ResetState();

    void FireDir(Vec3 dir, float speed);
    Vec3 GetDir() const { return move_dir; }
    // Ends the ball: effect, destroy event, back to the pool. Does nothing on a ball that is
    // already back in the pool (NOT_INIT), so a ball is never freed twice.
    void DestroyBall(bool need_fx);

    // Frame step of a flying ball done by hand: cast, move, hand over.
    void ManualFlyBall();
    // The chain ball the flying ball would touch within `distance`; `distance` becomes the hit
    // distance. None when the ball ignores collisions.
    Ball* GetCollidedBall(float& distance);
    // Hand-over of a flying ball that touched chain ball `with`.
    void OnCollision(Ball* with, int player_id);
    // A physics contact of this ball's collider with `other_object` at `point` (the contact hook).
    void OnBallContact(GameObject* other_object, Vec3 point);

    // Placement on a road: position at `distance`, heading, rolling spin by `delta_move_for_rotate`.
    void SetSplinePos(const SplineProxy& spline, float distance, float delta_move_for_rotate);
    void SetSplinePos(const Spline& spline, float distance, float delta_move_for_rotate);
    void RotateBallBy(float delta);
    void SetDirectionBall(float azimuth);
    // The direction the ball's road runs at the ball (the node's right vector in the play plane).
    Vec3 RoadDirection() const;

    // Throws the ball off the board with a random force, or with `force`.
    void Throw();
    void Throw(Vec2 force);
    // After `pause` seconds of game time raises the catch event with no collider.
    void StartAutoCatch(float pause);
    // Plays every particle system under the ball, detaches it and lets it finish on its own.
    void FreeAttachedPS();
    // A new ball of the same kind (same colour, same bonus kind).
    Ball* Clone();

    bool IsInsertable() const;
    bool IsBonus() const;
    BONUS_TYPE GetBonusType() const;
    bool IsColor() const;
    bool IsCommonColor() const { return IsCommonColor(type); }
    bool IsTrainSpawnedBall() const { return fly_speed == 0; }

    // The trigger flag of the ball's collider: a trigger ball makes no contacts.
    bool ignore_ball_collision() const;
    void set_ignore_ball_collision(bool on);

    void OnRocketFired();
    void OnRocketInserted();
    GameObject* CreatePointerFx();

    // "[Ball] {type} id:{id} state:{state} train:{parent_id} bonus:{bonus kind}".
    std::string ToString() const;
    static std::string_view StateName(State s);

    // The mesh, node and own transforms cached at Init.
    Transform* NodeTransform() const { return node_cached_transform; }
    Transform* MeshTransform() const { return mesh_cached_transform; }

    // --- Engine hooks ------------------------------------------------------------------------
    void Update() override;
    void OnDestroy() override;
    // The contact hook: hands over to OnBallContact.
    void OnCollisionEnter(const Collision& collision) override;

    // --- Fields ------------------------------------------------------------------------------
    // What a chain's frame reads of every ball comes first, close together.
    Transform* cached_transform = nullptr;
    Transform* node_cached_transform = nullptr;
    Transform* mesh_cached_transform = nullptr;
    int parent_id = -1;
    float last_delta_move = 0;
    float path_distance = 0;
    float cached_radius = 0;
    Vec3 move_dir;
    BALL_TYPE type = BALL_TYPE::NONE;
    bool is_frozen = false;
    State state = State::NOT_INIT;
    float fly_speed = 0;
    std::shared_ptr<Bonus> bonus;
    Ref<GameObject> shadow_go;
    bool is_trajectory_color_registered = false;
    FORCE_INSERT_SIDE force_side = FORCE_INSERT_SIDE::NONE;
    std::vector<const TypeInfo*> valid_types;
    int last_collision_frame = -1;
    // Grows each time the pool hands the ball out, so a holder can tell a reused ball from the
    // one it held.
    uint32_t life_id = 0;

private:
    void LeaveState(State old_state);
    void MakeRigidbody(bool forThrow);
    void RemoveRigidbody();
    void RegisterColor();
    void UnregisterColor();
    void ShowShadow();
    void HideShadow();
    void PlaceOnRoad(Vec3 pos, float heading, float delta);
    void SetLayer(int layer);
    Rigidbody* Body() const;
    Transform* FindMeshTransform() const;

    SphereCollider* collider_ = nullptr;
};

} // namespace bd

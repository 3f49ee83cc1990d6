#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"
#include "level/Rocket.h"

#include <cstdint>
#include <string>

namespace bd {

class Ball;
class GameObject;
class Transform;

// The aim pointer: where the launcher's current ball would strike. Each frame it casts a sphere of
// the ball's size along the launcher's up axis; at the first chain ball or obstacle it shows the
// pointer object with small copies of the current and next balls, an optional glow ray, and on a
// chain ball the marker of the side the ball would go in.
class RocketPointer final : public Component {
    BD_TYPE(RocketPointer, Component)

public:
    enum class PART_TYPE : int32_t { FIRST = 0, SECOND = 1 };

    RocketPointer() = default;
    ~RocketPointer() override;

    // Subscribes to the launcher and makes the pointer object from its template.
    void Awake() override;
    void LateUpdate() override;
    // Debug layer: the line to the aim point and the pointer's sphere.
    void OnDrawGizmos() override;
    void OnDestroy() override;

    // The launcher's ball-change handler: new copies of the pair on the pointer.
    void UpdatePointer(Ball* cur_ball, Ball* next_ball);
    // The last-ball flash of the next-ball copy on or off, applied at once.
    void SetLastBall(bool flag);

    Ball* GetCurrentHitBall() const { return hit_ball.get(); }
    bool IsPointerVisibile() const { return is_pointer_visible; }
    Transform* GetFrstPointerPart() const { return pointerpart_first; }
    Transform* GetPointerPartTransform(PART_TYPE part) const;

    // The cast; false when it touches nothing.
    bool GetHitPoint();
    void SetPointerVisibility(bool visible);
    // The side of the hit ball the fired ball would go in: true behind it (towards the road's start).
    bool IsHitForwardSide() const;

    bool showMarker = true;
    std::string pointerLocatorPrefab;
    Ref<GameObject> insertMarker;
    float marker_depth = 0;
    float radius = 0;
    Ref<Rocket> rocket;
    Ref<GameObject> pointer;
    Vec3 hit_point;
    Vec3 hit_normal;
    bool is_pointer_visible = false;
    bool flashVisible = false;
    bool flashEnabled = false;
    float flashTimer = 0;
    BallRef first_ball;
    BallRef second_ball;
    Transform* pointerpart_first = nullptr;
    Transform* pointerpart_second = nullptr;
    // The optional ray between launcher and pointer.
    Ref<GameObject> GlowAimRay;
    // Factor of the ray's vertical offset: 1 for a launcher firing up, -1 for one firing down.
    int enemy = 1;
    bool onetime = true;
    BallRef hit_ball;
    Ref<GameObject> pointerFx;

private:
    void UpdateFlash(float dt);
    void ApplyFlash();
    void ReleaseCopies();
    void PlaceMarker();

    EventSubscription ballChanged_;
};

} // namespace bd

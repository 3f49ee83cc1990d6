/*
 * Finds where the current ball would strike and shows a pointer, ball copies, a ray and an insert
 * marker there. LateUpdate casts first and then places things, because placement reads the
 * hit_point, hit_normal and hit_ball the cast has just stored. The ball copies follow another
 * path: the launcher's ball-change event rebuilds them through UpdatePointer. The flash works on
 * the second copy alone and must be applied again whenever that copy is replaced.
 */
#include "level/RocketPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/RocketLinks.h"
#include "road/Ball.h"
#include "road/BallsPool.h"
#include "road/Layer.h"

namespace bd {

namespace {

// Depth-first search by object name: a child is tested before its own subtree, and the subtree
// before the next sibling. The root's own name is not tested.
Transform* FindDeep(Transform* root, std::string_view name) {
    if (!root) return nullptr;
    for (Transform* child : root->children()) {
        if (child->gameObject()->name == name) return child;
        if (Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

void SetMeshVisible(Ball* ball, bool visible) {
    Transform* mesh = ball ? ball->MeshTransform() : nullptr;
    if (!mesh) return;
    for (Renderer* r : mesh->gameObject()->GetComponents<Renderer>())
        r->SetEnabled(visible);
}

// Resets local position and rotation but not scale, so callers that need a particular scale set it
// themselves.
void PlaceUnder(Transform& t, Transform* parent) {
    t.SetParent(parent, false);
    t.SetLocalPosition(Vec3::Zero());
    t.SetLocalRotation(Quat::Identity());
}

} // namespace

RocketPointer::~RocketPointer() = default;

void RocketPointer::Awake() {
    rocket = GetComponent<Rocket>();
    // Subscribed before the template is made, so a missing template leaves the handler active; it
    // then finds null parts and makes no copies.
    if (Rocket* r = rocket.get())
        ballChanged_ = r->OnBallChanged.Add([this](Ball* cur, Ball* next) { UpdatePointer(cur, next); });
    GameObject* p = Resources::Instantiate(pointerLocatorPrefab, &transform());
    if (!p) {
        Log::Error("Not found pointer template: " + pointerLocatorPrefab, this);
        return;
    }
    PlaceUnder(p->transform(), &transform());
    pointer = p;
    pointerpart_first = FindDeep(&p->transform(), "PrimaryPart");
    pointerpart_second = FindDeep(&p->transform(), "SecondaryPart");
    if (Transform* marker = FindDeep(&p->transform(), "InsertMarker")) insertMarker = marker->gameObject();
    SetPointerVisibility(false);
    const float reference = GamePrefs::instance()->REFERENCE_BALL_DIAMETER;
    // Scales the pointer to the real ball size, and the parts by the inverse so that the copies on
    // them are not scaled twice. With diameter 0.6 and reference 0.5, k is 1.2 and the parts get 1
    // / 1.2, a product of 1.
    const float k = reference > 0 ? Ball::DIAMETER() / reference : 1;
    if (k > 0) {
        p->transform().SetLocalScale(p->transform().localScale() * k);
        for (Transform* part : {pointerpart_first, pointerpart_second})
            if (part) part->SetLocalScale(part->localScale() * (1.0f / k));
    }
}

void RocketPointer::OnDestroy() {
    ballChanged_.Reset();
}

void RocketPointer::LateUpdate() {
    Rocket* r = rocket.get();
    // The cast stands last in the condition, so it is skipped for a launcher that is inactive or
    // not ready. In that case hit_ball keeps the result of the last cast.
    if (!r || !r->is_active() || !r->IsReadyFire() || !GetHitPoint()) {
        SetPointerVisibility(false);
        return;
    }
    SetPointerVisibility(true);
    if (flashEnabled) UpdateFlash(GameManager::dt);
    if (onetime) {
        // Cleared before the call, so UpdateBalls runs once, on the first frame in which the
        // pointer can be shown.
        onetime = false;
        r->UpdateBalls(r->next_ball.get(), r->cur_ball.get(), false);
    }
}

bool RocketPointer::GetHitPoint() {
    Rocket* r = rocket.get();
    if (!r) return false;
    const Transform* holder = r->activeBallTransform ? r->activeBallTransform : &r->transform();
    // A template radius of 0 means the ball's own, from the first cast on (a ray would miss the
    // edges of the balls the shot touches).
    if (radius == 0) radius = Ball::RADIUS();
    Vec3 dir = r->transform().up();
    // A near-zero axis becomes the zero vector instead of being normalised, which would divide by
    // almost nothing.
    dir = dir.Length() <= 0.00001f ? Vec3::Zero() : dir.Normalized();
    auto hit = Physics::SphereCast(holder->position(), radius, dir, 100,
                                   Layer::MASK_TRAJECTORY_BALLS() | Layer::MASK_OBSTACLES());
    if (!hit) {
        hit_ball = BallRef();
        return false;
    }
    hit_point = hit->point;
    hit_normal = hit->normal;
    GameObject* go = hit->gameObject();
    // An obstacle has no Ball among its parents, so hit_ball becomes empty while the method still
    // answers true: the pointer shows but the marker does not.
    hit_ball = BallRef(go ? go->GetComponentInParent<Ball>() : nullptr);
    return true;
}

void RocketPointer::SetPointerVisibility(bool visible) {
    GameObject* p = pointer.get();
    GameObject* ray = GlowAimRay.get();
    if (!visible) {
        if (p && p->activeSelf()) p->SetActive(false);
        if (ray && ray->activeSelf()) ray->SetActive(false);
        is_pointer_visible = false;
        return;
    }
    if (p && !p->activeSelf()) p->SetActive(true);
    if (radius == 0) radius = Ball::RADIUS();
    // The centre of the fired ball at the moment of touch, one radius off the surface. A hit at y
    // 4.7 with normal (0, -1) and radius 0.3 puts it at y 4.4.
    const Vec3 contact = hit_point + hit_normal * radius;
    if (p) p->transform().SetPosition(contact);
    if (ray) {
        if (!ray->activeSelf()) ray->SetActive(true);
        const Rocket* r = rocket.get();
        const float d = r ? Vec3::Distance(contact, r->transform().position()) : 0;
        Vec3 pos = ray->transform().position();
        // Puts the ray's centre halfway back to the launcher. With contact y 4.4, d 8 and enemy 1
        // it lies at 0.4; with enemy -1 the offset goes upwards, to 8.4. x and z stay as they
        // were.
        pos.y = contact.y - 0.5f * d * static_cast<float>(enemy);
        ray->transform().SetPosition(pos);
        ray->transform().SetLocalScale(Vec3{0.15f, 2 * 0.9f * d, 1});
    }
    is_pointer_visible = true;
    PlaceMarker();
}

// Judged from the centre of the fired ball, not from the touched point. Without a hit ball the
// answer is false.
bool RocketPointer::IsHitForwardSide() const {
    const Ball* target = hit_ball.get();
    return target && Ball::IsForwardSide(hit_point + hit_normal * radius, *target);
}

void RocketPointer::PlaceMarker() {
    GameObject* marker = insertMarker.get();
    if (!marker) return;
    Ball* target = hit_ball.get();
    if (!showMarker || !target) {
        marker->SetActive(false);
        return;
    }
    marker->SetActive(true);
    const bool forward = IsHitForwardSide();
    Vec3 pos;
    Quat rot;
    // When the road gives no neighbour slot, the marker goes one radius beside the hit ball along
    // its node's right axis, to the negative side for forward.
    if (!RocketLinks::GetNearBallPos(forward, *target, pos, rot)) {
        const Transform* node = target->NodeTransform() ? target->NodeTransform() : &target->transform();
        pos = target->transform().position() + node->right() * (forward ? -radius : radius);
        rot = node->rotation();
    }
    pos.z += marker_depth;
    marker->transform().SetPosition(pos);
    marker->transform().SetRotation(rot);
}

void RocketPointer::ReleaseCopies() {
    for (BallRef* copy : {&first_ball, &second_ball}) {
        if (Ball* b = copy->get()) {
            // The flash may have switched the renderers off. They are turned on again before the
            // ball goes back to the pool, which may hand it out for another use.
            SetMeshVisible(b, true);
            BallsPool::FreeBall(b);
        }
        *copy = BallRef();
    }
}

void RocketPointer::UpdatePointer(Ball* cur_ball, Ball* next_ball) {
    Rocket* r = rocket.get();
    // An inactive launcher is still served while its pointer is on screen, so the visible copies
    // do not go stale.
    if (!r || (!r->is_active() && !is_pointer_visible)) return;
    ReleaseCopies();
    auto copyInto = [](Ball* source, Transform* part) -> Ball* {
        if (!source || !part) return nullptr;
        Ball* copy = source->Clone();
        if (!copy) return nullptr;
        Transform& t = copy->transform();
        PlaceUnder(t, part);
        t.SetLocalScale(Vec3::One());
        // A mesh on a child transform keeps the source ball's rolling angle, so it is straightened
        // separately; when the mesh is the ball's own transform, PlaceUnder has already done it.
        if (Transform* mesh = copy->MeshTransform(); mesh && mesh != &t)
            mesh->SetLocalRotation(Quat::Identity());
        copy->gameObject()->SetActive(part->gameObject()->activeSelf());
        return copy;
    };
    first_ball = BallRef(copyInto(cur_ball, pointerpart_first));
    second_ball = BallRef(copyInto(next_ball, pointerpart_second));
    // The new second copy knows nothing of the flash phase; without this call it could appear
    // during a hidden phase.
    ApplyFlash();
    if (Ball* first = first_ball.get()) {
        if (GameObject* old = pointerFx.get()) World::Destroy(old);
        pointerFx.reset();
        if (GameObject* fx = first->CreatePointerFx()) {
            PlaceUnder(fx->transform(), pointerpart_first);
            pointerFx = fx;
        }
    }
}

Transform* RocketPointer::GetPointerPartTransform(PART_TYPE part) const {
    return part == PART_TYPE::FIRST ? pointerpart_first : pointerpart_second;
}

void RocketPointer::SetLastBall(bool flag) {
    flashEnabled = flag;
    ApplyFlash();
}

void RocketPointer::UpdateFlash(float dt) {
    flashTimer += dt;
    const float period = GamePrefs::instance()->LAST_BALL_FLASH_PERIOD;
    if (period > 0 && flashTimer > period) {
        // Subtracts the period instead of zeroing, so the overshoot counts towards the next phase:
        // period 0.25 and timer 0.27 leave 0.02. One call toggles at most once, and a period of 0
        // or less never toggles.
        flashTimer -= period;
        flashVisible = !flashVisible;
    }
    ApplyFlash();
}

void RocketPointer::ApplyFlash() {
    // Hidden only while flashing is on and in its dark phase; switching the flash off therefore
    // brings the copy back at once.
    if (Ball* copy = second_ball.get()) SetMeshVisible(copy, !flashEnabled || flashVisible);
}

} // namespace bd

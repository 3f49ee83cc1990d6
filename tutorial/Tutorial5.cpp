/*
 * Shows a hint at the sphere until it is clicked away, then updates the distance hint at intervals
 * until play ends. The distance comes from the stopper's own minDistance, while its nearest ring
 * gives only the direction.
 */
#include "tutorial/Tutorial5.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DebugDraw.h"
#include "level/special/CircleController.h"
#include "level/special/CircleStopper.h"
#include "tutorial/TutorialTooltip.h"

namespace bd {

void Tutorial5::Awake() {
    TutorialBase::Awake();
    SetShown(sphereTooltip, false);
    SetShown(distanceTooltip, false);
}

void Tutorial5::Start() {
    StartRoutine(Main());
}

void Tutorial5::UpdateDistanceTooltip() {
    const CircleStopper* s = sphere.get();
    TutorialTooltip* tip = distanceTooltip.get();
    if (!s || !tip) return;
    const Vec3 from = s->transform().position();
    Vec3 dir = Vec3::Zero();
    if (const CircleController* ring = s->nearCircle.get()) {
        const Vec3 to = ring->transform().position();
        const Vec2 d{to.x - from.x, to.y - from.y};
        // Centres that nearly coincide give no usable direction, so dir stays zero and the hint
        // sits on the sphere.
        if (d.Length() >= 0.00001f) {
            const Vec2 n = d * (1.0f / d.Length());
            dir = Vec3{n.x, n.y, 0};
        }
    }
    // The limit itself is outside: with maxDistanceTooltip = 3, a distance of 2.9 shows the hint
    // and 3 hides it.
    const bool near = s->minDistance < maxDistanceTooltip;
    if (tip->gameObject()->activeSelf() != near) tip->gameObject()->SetActive(near);
    if (!near) return;
    // Halfway along the measured distance: a sphere at x = 1, a ring to its right and minDistance
    // = 2 put the hint at x = 2.
    tip->transform().SetPosition(from + dir * (s->minDistance * 0.5f));
    tip->UpdateWindowPosAndSize();
}

Routine Tutorial5::Main() {
    co_await WaitPlayStart();
    Begin();
    SetShown(sphereTooltip, true);
    if (TutorialTooltip* t = sphereTooltip.get()) t->UpdateWindowPosAndSize();
    co_await WaitPauseAndClick(waitAfterShoot);
    SetShown(sphereTooltip, false);
    while (!playEnded()) {
        UpdateDistanceTooltip();
        co_await WaitForSeconds{distanceCheckPeriod > 0 ? distanceCheckPeriod : 0.0f};
    }
    End();
}

void Tutorial5::OnDrawGizmos() {
    if (const CircleStopper* s = sphere.get())
        DebugDraw::WireSphere(s->transform().position(), maxDistanceTooltip, Color{1, 1, 0, 1});
}

} // namespace bd

/*
 * Turns one touch snapshot per frame into at most one launcher action. While `dragMode` is false a
 * new touch may open a gesture; once it is true, snapshots are measured against `dragStartPos` and
 * `dragTime` until touch 0 is released or gone. A gesture begins undecided in WAIT and may settle
 * as DRAG or SWIPE. Init must run first, since without a launcher the resulting phase is dropped.
 */
#include "level/RocketControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "foundation/VideoModeSupport.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketButtonControl.h"

#include <cmath>

namespace bd {

namespace {

// The main camera's world point under a screen position (screen z 0); false without a camera.
bool WorldPoint(Vec2 screen, Vec3& world) {
    const Camera* cam = Camera::main();
    if (!cam) return false;
    world = cam->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0});
    return true;
}

bool Released(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

} // namespace

RocketControl::Snapshot RocketControl::Snapshot::FromInput() {
    Snapshot s;
    for (const Touch& t : Input::touches())
        s.touches.push_back({t.position, t.phase});
    s.deltaTime = Time::deltaTime;
    s.time = Time::time;
    return s;
}

void RocketControl::Init(Rocket* owner) {
    rocket = owner;
    rocketButtonControl = GetComponent<RocketButtonControl>();
}

bool RocketControl::PreProcessControll() {
    RocketButtonControl* pad = rocketButtonControl.get();
    return pad && pad->ProceedControl();
}

void RocketControl::ProceedControl() {
    if (!isActiveAndEnabled()) return;
    UpdateTouchControl(UpdateTouchPhase(Snapshot::FromInput()));
}

void RocketControl::UpdateTouchControl(TOUCH_PHASE phase) {
    Rocket* r = rocket.get();
    if (!r || phase == TOUCH_PHASE::NONE) return;
    // A drag writes the target even while the launcher is not active; a swap or a shot needs
    // `is_active`.
    if (phase == TOUCH_PHASE::DRAG_ROCKET) {
        r->targetCursorPos = dragWolrdPos;
        return;
    }
    if (!r->is_active()) return;
    if (phase == TOUCH_PHASE::SWIPE_ROCKET)
        r->SwapBalls();
    else if (phase == TOUCH_PHASE::TAP_ROCKET)
        r->PlayerFire();
}

Rect RocketControl::TapZone() const {
    const Vec3 p = transform().position();
    return Rect(rocketZone.x + p.x, rocketZone.y + p.y, rocketZone.width, rocketZone.height);
}

RocketControl::TOUCH_PHASE RocketControl::UpdateTouchPhase(const Snapshot& input) {
    return dragMode ? ContinueGesture(input) : StartGesture(input);
}

RocketControl::TOUCH_PHASE RocketControl::StartGesture(const Snapshot& input) {
    if (input.touches.empty()) return TOUCH_PHASE::NONE;
    dragSwipeMode = MODE::WAIT;
    lastSwipeTime = 0;
    swipeCounter = 0;
    const Snapshot::Finger& t = input.touches.front();
    // Only the frame in which touch 0 begins can open a gesture, so a touch refused by the checks
    // below is not tried again while it is held.
    if (t.phase != TouchPhase::Began) return TOUCH_PHASE::NONE;
    if (!LogicEvents::IsCanRocketFireOnClickAt(t.position.x, t.position.y)) return TOUCH_PHASE::NONE;
    Vec3 world;
    if (!WorldPoint(t.position, world)) return TOUCH_PHASE::NONE;
    dragWolrdPos = world;
    if (world.y > dragZoneOffset) return TOUCH_PHASE::NONE;
    dragStartPos = Vec3{t.position.x, t.position.y, 0};
    dragMode = true;
    dragTime = 0;
    return TOUCH_PHASE::NONE;
}

RocketControl::TOUCH_PHASE RocketControl::ContinueGesture(const Snapshot& input) {
    dragTime += input.deltaTime;
    if (input.touches.empty()) {
        dragMode = false;
        // Touches that vanish without a release phase end the gesture with no action, yet still
        // count as a release for the tap spacing.
        lastReleaseTapTime = input.time;
        return TOUCH_PHASE::NONE;
    }
    const Snapshot::Finger& t = input.touches.front();
    const float density = VideoModeSupport::dpiFactor;
    const float a = std::fabs(t.position.x - dragStartPos.x);
    const float b = std::fabs(t.position.y - dragStartPos.y);
    WorldPoint(t.position, dragWolrdPos);
    const bool inside = TapZone().Contains(Vec2{dragWolrdPos.x, dragWolrdPos.y});
    // With a density of 2 and the default limits, travel must stay under 10 pixels on both axes
    // and the touch under 0.1 seconds.
    const bool small = dragTime < maxTapTimeDelta && a < maxTapDelta * density && b < maxTapDelta * density;
    const bool tapCandidate = small && inside && dragSwipeMode == MODE::WAIT;

    if (Released(t.phase)) {
        dragMode = false;
        const float elapsed = input.time - lastReleaseTapTime;
        lastReleaseTapTime = input.time;
        if (tapCandidate && t.phase == TouchPhase::Ended && elapsed > minTimeBetweenTap)
            return LogicEvents::IsCanRocketFireOnClickAt(t.position.x, t.position.y) ? TOUCH_PHASE::TAP_ROCKET
                                                                                     : TOUCH_PHASE::NONE;
        // A release that is neither tap nor swipe counts as a final drag, so a short touch outside
        // the tap zone sends the target to the finger.
        return dragSwipeMode == MODE::SWIPE ? TOUCH_PHASE::NONE : TOUCH_PHASE::DRAG_ROCKET;
    }
    if (input.touches.size() > 1 && input.touches[1].phase == TouchPhase::Ended) {
        dragSwipeMode = MODE::SWIPE;
        return TOUCH_PHASE::SWIPE_ROCKET;
    }
    if (tapCandidate) return TOUCH_PHASE::NONE;

    if (dragSwipeMode == MODE::WAIT) {
        // Either travel below the threshold keeps the gesture undecided; so a finger moving
        // straight up, with no sideways travel, never becomes a swipe and turns into a drag.
        const float c = minDragDelta * density;
        if (a < c || b < c) {
            if (dragTime > maxTapTimeDelta) {
                dragSwipeMode = MODE::DRAG;
                return TOUCH_PHASE::DRAG_ROCKET;
            }
            return TOUCH_PHASE::NONE;
        }
        lastSwipeTime = 0;
        swipeCounter = 0;
        // Travel of 3 pixels sideways and 8 up gives SWIPE, 8 and 3 gives DRAG, and a tie gives
        // DRAG; the chosen mode is handled in this same frame.
        dragSwipeMode = b > a ? MODE::SWIPE : MODE::DRAG;
    }

    if (dragSwipeMode == MODE::DRAG) {
        if (b > minYSwipeDelta) dragStartPos = Vec3{t.position.x, t.position.y, 0};
        return TOUCH_PHASE::DRAG_ROCKET;
    }

    // A swipe that turns sideways becomes a drag, reported from the next frame on.
    if (a > b) {
        lastSwipeTime = 0;
        swipeCounter = 0;
        dragSwipeMode = MODE::DRAG;
        return TOUCH_PHASE::NONE;
    }
    if (b > minYSwipeDelta) {
        // The start point moves even when the step comes too soon, so that travel is spent. With
        // the defaults, steps at 0.2, 0.4 and 0.8 seconds swap at 0.2 and 0.8 only.
        dragStartPos = Vec3{t.position.x, t.position.y, 0};
        if (swipeCounter == 0 || dragTime - lastSwipeTime > minSwipePeriod) {
            lastSwipeTime = dragTime;
            swipeCounter += 1;
            return TOUCH_PHASE::SWIPE_ROCKET;
        }
    }
    return TOUCH_PHASE::NONE;
}

} // namespace bd

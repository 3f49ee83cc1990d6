#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

#include <cstdint>
#include <vector>

namespace bd {

class Rocket;
class RocketButtonControl;

// The launcher's touch control. A small gesture recogniser, fed one input snapshot per frame,
// tells a drag (move the launcher under the finger), a tap (fire) and a vertical swipe or the lift
// of a second finger (swap) apart. With a mouse, the held left button is touch 0.
class RocketControl final : public Component {
    BD_TYPE(RocketControl, Component)

public:
    enum class TOUCH_PHASE : int32_t { NONE = 0, DRAG_ROCKET = 1, TAP_ROCKET = 2, SWIPE_ROCKET = 3 };
    enum class MODE : int32_t { WAIT = 0, DRAG = 1, SWIPE = 2 };
    // Debug layer: the drag line and the tap zone.
    void OnDrawGizmos() override;

    // What the recogniser sees of one frame.
    struct Snapshot {
        struct Finger {
            Vec2 position; // screen pixels, origin bottom-left
            TouchPhase phase = TouchPhase::Began;
        };
        std::vector<Finger> touches; // touch 0 first
        float deltaTime = 0;         // the engine's frame time
        float time = 0;              // the engine's time now

        // This frame's touches (the mouse as touch 0) and time.
        static Snapshot FromInput();
    };

    RocketControl() = default;

    // Stores the launcher and finds the pad control on the same object.
    void Init(Rocket* owner);
    // The pad control's pass when there is one; true when it took input this frame.
    bool PreProcessControll();
    // The touch control, when this control is enabled.
    void ProceedControl();
    // Turns the recogniser's result into the launcher's move, swap or fire.
    void UpdateTouchControl(TOUCH_PHASE phase);
    // One step of the recogniser.
    TOUCH_PHASE UpdateTouchPhase(const Snapshot& input);

    // The tap zone moved to the control object's position (world units).
    Rect TapZone() const;

    // A touch may start a gesture only at a world y up to this.
    float dragZoneOffset = 3;
    // The tap zone, relative to the control object's position; no tap fires without one.
    Rect rocketZone;
    // Longest touch that still counts as a tap; a still touch held longer becomes a drag.
    float maxTapTimeDelta = 0.1f;
    // Largest travel of a tap, in pixels times the density factor.
    float maxTapDelta = 5;
    // Travel, in pixels times the density factor, that classifies a gesture.
    float minDragDelta = 1;
    // Vertical travel in plain pixels of one swipe step.
    float minYSwipeDelta = 30;
    // Least time between two swipe steps of one gesture.
    float minSwipePeriod = 0.5f;
    // A tap counts only this long after the previous release.
    float minTimeBetweenTap = 0.1f;

    Ref<Rocket> rocket;
    Ref<RocketButtonControl> rocketButtonControl;
    bool dragMode = false;
    Vec3 dragWolrdPos;
    Vec3 dragStartPos;
    float dragTime = 0;
    float lastReleaseTapTime = 0;
    float lastSwipeTime = 0;
    int swipeCounter = 0;
    MODE dragSwipeMode = MODE::WAIT;

private:
    TOUCH_PHASE StartGesture(const Snapshot& input);
    TOUCH_PHASE ContinueGesture(const Snapshot& input);
};

} // namespace bd

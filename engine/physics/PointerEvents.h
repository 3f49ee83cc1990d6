#pragma once

namespace bd {

// Sends the mouse callbacks of Component to the objects of colliders under the pointer. Once a frame,
// after the GUI, it finds the front-most collider under the mouse (touch 0 when the mouse is idle): a
// ray from each enabled camera, the camera drawn last first, through the pointer when it lies in the
// camera's viewport, over the layers the camera draws; colliders of inactive objects and disabled
// colliders are skipped, triggers count. A press a GUI control took reaches no collider.
class PointerEvents final {
public:
    // Hooks the frame loop; colliders call it when they are enabled.
    static void Install();
    // Runs the check and the callbacks of one frame now; the frame hook calls it.
    static void Process();
};

} // namespace bd

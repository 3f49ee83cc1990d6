#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class InputBackend;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;      // screen pixels, origin bottom-left, y up
    Vec2 deltaPosition; // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// The frame's input: keys, mouse, touches, named axes and buttons, pads. Events from the backend are
// taken in once per frame (NewFrame before the frame, else at the first question or the end of the
// frame); "down" and "up" mean "this frame". Main thread only.
class Input final {
public:
    // Chooses where events come from (once at start-up; tests may swap it). Null: no input.
    static void SetBackend(std::unique_ptr<InputBackend> backend);
    static InputBackend* backend();
    // Takes in the events that arrived, for the frame about to run. The frame driver calls it before
    // each frame; without that, the first question of a frame does it.
    static void NewFrame();
    // Forgets every state (keys, mouse, touches, pads) and the axis table goes back to the defaults.
    static void Reset();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Mouse buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom-left, y up (z 0).
    static Vec3 mousePosition();
    static Vec2 mouseScrollDelta();
    // Characters typed this frame.
    static const std::u32string& inputString();
    // While taken (a GUI text field has focus), keyboard keys read up and no text is typed for the
    // game; mouse buttons and pads are unaffected.
    static void SetKeyboardTaken(bool taken);
    static bool keyboardTaken();
    // Asks the backend for typed text (on while a text field has focus).
    static void SetTextInput(bool on);

    // With this on (the desktop default) a held left mouse button is touch 0.
    static bool simulateTouchWithMouse;
    static int touchCount();
    // The touch at `index` (0 .. touchCount - 1); a default touch when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Named axes: GetAxis smooths key input, GetAxisRaw does not; 0 for an unknown name.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // Every axis reads 0 and every button and key reads up for the rest of this frame.
    static void ResetInputAxes();
    static void SetAxes(std::vector<InputAxis> axes);
    static const std::vector<InputAxis>& axes();

    // Names of the connected pads, in the order they were connected.
    static std::vector<std::string> GetJoystickNames();
    // Every key, mouse button and pad button held in this frame, in key code order.
    static std::vector<KeyCode> HeldKeys();

    // This frame's raw events in arrival order (for the GUI and window handling).
    static const std::vector<InputEvent>& frameEvents();
    // True when this frame's events include a close of the window or a quit request.
    static bool quitRequested();
};

} // namespace bd

#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace bd {

enum class InputEventType {
    KeyDown,
    KeyUp,
    Text, // a typed character
    MouseDown,
    MouseUp,
    MouseMove,
    MouseWheel,
    TouchDown,
    TouchMove,
    TouchUp,
    PadAdded,
    PadRemoved,
    PadButtonDown,
    PadButtonUp,
    PadAxis,
    WindowResized,
    WindowClose, // the window's close button
    FocusGained,
    FocusLost,
    Quit,
};

// One input event as the backend delivers it. The GUI reads the frame's events as they are.
struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    Vec2 position;  // mouse and touch: window pixels, origin top-left, y down; resize: new size
    Vec2 delta;     // mouse move: motion in pixels (y down); wheel: scroll (y > 0 away from the user)
    int button = 0; // mouse: 0 left, 1 right, 2 middle; pad: button index (see KeyCode)
    KeyCode key = KeyCode::None; // KeyDown, KeyUp
    bool repeat = false;         // KeyDown from auto-repeat
    char32_t character = 0;      // Text
    int pad = -1;                // pad events: the pad's id
    int axis = 0;     // PadAxis: 0 left x, 1 left y, 2 right x, 3 right y, 4 left trigger, 5 right trigger
    float value = 0;  // PadAxis: sticks -1..1 with y up, triggers 0..1
    int touchId = 0;  // touch events
    std::string name; // PadAdded: the pad's name

    static InputEvent Key(InputEventType t, KeyCode k) {
        InputEvent e;
        e.type = t;
        e.key = k;
        return e;
    }
    static InputEvent Mouse(InputEventType t, Vec2 pos, int button = 0) {
        InputEvent e;
        e.type = t;
        e.position = pos;
        e.button = button;
        return e;
    }
};

} // namespace bd

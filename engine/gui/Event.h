#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace bd {

enum class EventType {
    Layout,  // sizes are gathered; no input query answers true
    Repaint, // controls draw
    MouseDown,
    MouseUp,
    MouseDrag, // the mouse moved with a button held
    KeyDown,   // a key went down, or a character was typed (keyCode 0)
    ScrollWheel,
    Used,      // an event some control consumed
    MouseMove, // the mouse moved with no button held
    KeyUp,
};

const char* EventTypeName(EventType type);

// The GUI event being handled by the current OnGUI pass.
class Event final {
public:
    // The event of the pass running now (a Layout event outside passes).
    static Event& current();

    // Marks the event consumed; no component after this one receives it.
    void Use();
    // The mouse in the current GUI coordinates: through the inverse of GUI::matrix, minus the offsets
    // of the open groups and areas.
    Vec2 mousePosition() const;
    bool isMouse() const {
        return type == EventType::MouseDown || type == EventType::MouseUp || type == EventType::MouseDrag ||
               type == EventType::MouseMove || type == EventType::ScrollWheel;
    }
    bool isKey() const { return type == EventType::KeyDown || type == EventType::KeyUp; }

    EventType type = EventType::Layout;
    int button = 0;                     // mouse button: 0 left, 1 right, 2 middle
    int keyCode = 0;                    // the input module's key code of a key event
    uint32_t character = 0;             // the character typed, 0 for none
    Vec2 delta{};                       // wheel: notches, y > 0 toward the user (the content moves up)
    Vec2 screenMouse{-100000, -100000}; // screen pixels, y down
};

} // namespace bd

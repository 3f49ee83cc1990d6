/*
 * Ties controls to the one event held in GUIState, so a Use() by one control is seen by later
 * calls to current().
 */
#include "engine/gui/Event.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUIState.h"

namespace bd {

const char* EventTypeName(EventType type) {
    switch (type) {
    case EventType::Layout:
        return "Layout";
    case EventType::Repaint:
        return "Repaint";
    case EventType::MouseDown:
        return "MouseDown";
    case EventType::MouseUp:
        return "MouseUp";
    case EventType::MouseDrag:
        return "MouseDrag";
    case EventType::KeyDown:
        return "KeyDown";
    case EventType::ScrollWheel:
        return "ScrollWheel";
    case EventType::Used:
        return "Used";
    case EventType::MouseMove:
        return "MouseMove";
    case EventType::KeyUp:
        return "KeyUp";
    }
    return "?";
}

Event& Event::current() {
    return GUIState::Get().event;
}

void Event::Use() {
    // Layout and repaint go to everyone.
    if (type == EventType::Layout || type == EventType::Repaint) return;
    // Only the type changes, so later switches on it match no input case.
    type = EventType::Used;
}

// Worked out on each call, so the answer shifts when a group opens or GUI::matrix changes, while
// screenMouse stays put.
Vec2 Event::mousePosition() const {
    return GUI::ScreenToGUIPoint(screenMouse);
}

} // namespace bd

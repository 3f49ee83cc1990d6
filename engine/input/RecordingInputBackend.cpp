/*
 * Queues hand-made input events and gives them out on the next Poll in the order they were pushed.
 * The helpers each fill in one kind of event and pass it to Push.
 */
#include "engine/input/RecordingInputBackend.h"

#include "engine/input/Utf8.h"

namespace bd {

// Appends, so events already in `out` stay. Clearing the queue at the end hands each event out
// once, while `delivered` keeps growing.
void RecordingInputBackend::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    delivered.insert(delivered.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void RecordingInputBackend::MouseMove(Vec2 pos) {
    InputEvent e = InputEvent::Mouse(InputEventType::MouseMove, pos);
    // Motion is measured from the previous MouseMove; MouseDown and MouseUp leave lastMouse_
    // alone. Going from (10, 10) to (15, 8) gives a delta of (5, -2).
    e.delta = pos - lastMouse_;
    lastMouse_ = pos;
    Push(e);
}

void RecordingInputBackend::Text(char32_t c) {
    InputEvent e;
    e.type = InputEventType::Text;
    e.character = c;
    Push(e);
}

void RecordingInputBackend::TypeText(std::string_view text) {
    std::u32string chars;
    if (!utf8::Decode(text, chars)) return;
    for (char32_t c : chars)
        Text(c);
}

void RecordingInputBackend::Touch(InputEventType type, int id, Vec2 pos) {
    InputEvent e;
    e.type = type;
    e.touchId = id;
    e.position = pos;
    Push(e);
}

void RecordingInputBackend::PadAdded(int pad, const std::string& name) {
    InputEvent e;
    e.type = InputEventType::PadAdded;
    e.pad = pad;
    e.name = name;
    Push(e);
}

void RecordingInputBackend::PadRemoved(int pad) {
    InputEvent e;
    e.type = InputEventType::PadRemoved;
    e.pad = pad;
    Push(e);
}

void RecordingInputBackend::PadButton(int pad, int button, bool down) {
    InputEvent e;
    e.type = down ? InputEventType::PadButtonDown : InputEventType::PadButtonUp;
    e.pad = pad;
    e.button = button;
    Push(e);
}

void RecordingInputBackend::PadAxis(int pad, int axis, float value) {
    InputEvent e;
    e.type = InputEventType::PadAxis;
    e.pad = pad;
    e.axis = axis;
    e.value = value;
    Push(e);
}

} // namespace bd

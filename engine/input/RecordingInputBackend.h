#pragma once

#include "engine/input/InputBackend.h"

#include <string_view>
#include <vector>

namespace bd {

// Input injected by tests and tutorials; every event handed out is kept in `delivered`.
class RecordingInputBackend final : public InputBackend {
public:
    const char* name() const override { return "recording"; }
    void Poll(std::vector<InputEvent>& out) override;

    void Push(const InputEvent& e) { pending_.push_back(e); }
    void KeyDown(KeyCode k) { Push(InputEvent::Key(InputEventType::KeyDown, k)); }
    void KeyUp(KeyCode k) { Push(InputEvent::Key(InputEventType::KeyUp, k)); }
    // Mouse positions in window pixels, origin top-left.
    void MouseMove(Vec2 pos);
    void MouseDown(Vec2 pos, int button = 0) {
        Push(InputEvent::Mouse(InputEventType::MouseDown, pos, button));
    }
    void MouseUp(Vec2 pos, int button = 0) { Push(InputEvent::Mouse(InputEventType::MouseUp, pos, button)); }
    void Text(char32_t c);
    // Text as a backend receives it: one event per character; a broken sequence gives none.
    void TypeText(std::string_view utf8);
    void Touch(InputEventType type, int id, Vec2 pos);
    void PadAdded(int pad, const std::string& name);
    void PadRemoved(int pad);
    void PadButton(int pad, int button, bool down);
    void PadAxis(int pad, int axis, float value);

    const std::vector<InputEvent>& pending() const { return pending_; }
    std::vector<InputEvent> delivered;

private:
    std::vector<InputEvent> pending_;
    Vec2 lastMouse_;
};

} // namespace bd

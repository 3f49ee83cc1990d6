#pragma once

namespace bd {

// A game controller that SDL itself simulates: plugged in, played and unplugged as a real one, and
// reported by the SDL input backend as any other (for scripted runs and tests). Buttons are the
// input layer's pad button numbers (0 A, 1 B, 2 X, 3 Y, ..., 11 to 14 the D-pad up, down, left,
// right); axes 0 and 1 are the left stick, -1..1 with y up.
class SdlVirtualPad final {
public:
    SdlVirtualPad() = default;
    ~SdlVirtualPad();
    SdlVirtualPad(const SdlVirtualPad&) = delete;
    SdlVirtualPad& operator=(const SdlVirtualPad&) = delete;

    // Plugs the pad in; false when SDL cannot make one (the reason is logged).
    bool Attach();
    // Unplugs it; nothing when it is not plugged in.
    void Detach();
    bool attached() const { return joystick_ != nullptr; }
    void SetButton(int button, bool down);
    void SetAxis(int axis, float value);

private:
    void* joystick_ = nullptr;
    int index_ = -1;
};

} // namespace bd

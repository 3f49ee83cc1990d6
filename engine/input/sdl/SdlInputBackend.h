#pragma once

#include "engine/input/InputBackend.h"

#include <map>

struct _SDL_GameController;

namespace bd {

// Input from SDL's event queue: keyboard, mouse, touch, game controllers and window events.
// Polling also keeps SDL's window responsive, so the windowed game polls it every frame.
class SdlInputBackend final : public InputBackend {
public:
    SdlInputBackend();
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    const char* name() const override { return "sdl"; }
    void Poll(std::vector<InputEvent>& out) override;
    void SetTextInput(bool on) override;

private:
    std::map<int, _SDL_GameController*> pads_; // by joystick instance id
    bool inited_ = false;
};

} // namespace bd
